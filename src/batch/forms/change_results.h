#pragma once
// "Change results": the key figures of a result set (the energies of day, night and the whole, and the
// largest powers) of 18 components, per m² or for the whole building, typed over by hand. The window
// edits the caller's result set itself; OK writes back only the figures the user changed.
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/resultat_class.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Ui {
class ChangeResults;
}

namespace qel {

class Language;
struct BatchWindowsState;
struct Project;

struct ChangeResultsContext {
    ResultatRef result; // the result set edited; the caller's own
    int ForceT = 0;     // the batch cell it belongs to; 0, 0: none
    int ForceA = 0;
    float area = 0;      // m², shown in the area box
    bool okShown = true; // the main menu's command edits through "Save as" only
    Project &project;
    Language &language;
    Services services; // reads the typed figures
    BatchWindowsState &windows; // the slot the window is kept in
    RequiredFunction<void(const std::string &)> tell;
    // "Save as": the project written under a name the user chooses, keeping its own name.
    RequiredFunction<void()> saveAs;
};

// The rows of the window and the component behind each; row numbers 0..20, separators left out.
struct ChangeResultsRow {
    int row;
    const char *name;
    ComponentId component;
};
extern const std::array<ChangeResultsRow, 18> kChangeResultsRows;

// A value as the boxes show it: value × the factor of the code, three decimals with the decimal sign
// given; "XXX" outside 0..4.
std::string Stra(int code, double value, std::string_view decimalSign);

class ChangeResultsForm : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    ChangeResultsForm(State &state, ChangeResultsContext context, QWidget *parent = nullptr);
    ~ChangeResultsForm() override;

    int view() const { return view_; }
    void Showalls_Click();
    void PRI();
    void ok_Click();
    void SaveAs_Click();
    // Another result handed over while open: the rows show it at the next switch of the view.
    void handOver(ChangeResultsContext context);

private:
    void SetRow(const ChangeResultsRow &r);
    void HideRow(int row);
    // The changed boxes into the result set; false in the totals view.
    bool readBack();
    void tell(const std::string &s);

    std::unique_ptr<Ui::ChangeResults> ui_;
    ChangeResultsContext ctx_;
    int view_ = 1;
    // What each box showed when filled, so that only a box the user changed is read back.
    std::array<std::array<QString, 6>, 24> shown_{};
    // Each row's boxes (in the order of kBoxes) and labels, gathered from the form once.
    std::array<std::array<plat::TextBox *, 6>, 24> box_{};
    std::array<plat::Label *, 24> typeOfResult_{}, energySort_{}, powerSort_{};
    QString shownArea_;
};

ChangeResultsForm &showChangeResults(ChangeResultsContext context);

} // namespace qel
