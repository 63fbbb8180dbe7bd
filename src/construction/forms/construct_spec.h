#pragma once
// The construction window (ConstructSpec): the drawing's constructions in a list, one of them in a working
// copy on the panel of its type, add, delete, store, and store-and-return to the facade-type window that
// opened it. Nothing reaches the drawing before a store or a Yes to the question about unsaved edits;
// Cancel drops the working copy.
#include "common/required_function.h"
#include "construction/forms/spec_window.h"
#include "drawing/construct_spec_edit.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class ConstructSpec;
}

namespace qel {

class FasadeSpec;
class Language;

class ConstructSpec : public SpecWindow {
    Q_OBJECT
public:
    // What the opener sets before showing the window; it outlives the window.
    struct State {
        int IndexToEdit = 0;             // the construction shown first; 0 or less none
        QPointer<FasadeSpec> Supervisor; // the facade-type window that opened it, or none
        bool hideStore = false;          // "store and return" hidden until a construction is chosen
    };

    // stamp renews the project's change stamp after every write; calculators are the opener's, given at
    // each opening.
    ConstructSpec(State &state, QELArchFile &drawing, const Services &services, const Language &language,
                  RequiredFunction<void()> stamp, ConstructionCalculators calculators,
                  QWidget *parent = nullptr);
    ~ConstructSpec() override;

    drawing::ConstructSpecEdit &edit() { return edit_; }

    // A U-value calculator's result for the working copy.
    Q_INVOKABLE void SetUVal(const QString &text);
    // A window type's U-value and solar factor, as typed into every panel's boxes.
    Q_INVOKABLE void SetWindowValues(const QString &uValue, const QString &solarFactor);
    // The leakage lists afresh from the drawing, each with its first entry.
    void SetLeakageList();
    // The construction at list position row, as a click in the list.
    void DataLista_Click(int row);

protected:
    bool queryUnload() override;

private:
    void fillList();
    void ShowWorking();
    void showPanel(int type);
    void MenuType_Click(int k);
    void heavyness_Click(int option);
    using PanelBoxes = std::array<plat::TextBox *, 6>;
    // A box's text left after an edit, shown in the same box of every panel.
    void mirrorText(const PanelBoxes &boxes, plat::TextBox *from, const QString &text);
    void openLeakage(int i);
    void openShading();
    void AddFasade_Click();
    void DelFasade_Click();
    void StorIt_Click();
    void store_Click();

    State &state_;
    ConstructionCalculators calculators_;
    drawing::ConstructSpecEdit edit_;
    int ReturnPosition = 0;
    void gatherControls();
    void connectButtons();
    std::unique_ptr<Ui::ConstructSpec> ui_;
    std::array<std::array<plat::OptionButton *, 3>, 6> heavyness_{};
    std::array<plat::TextBox *, 6> Area_{};
    std::array<plat::CommandButton *, 6> Change_Leakage_{};
    std::array<plat::TextBox *, 6> GlasPart_{};
    std::array<plat::ComboBox *, 6> LeakageLista_{};
    std::array<plat::Frame *, 6> Menu_{};
    std::array<plat::OptionButton *, 6> MenuType_{};
    std::array<plat::TextBox *, 6> SolarFactor_{};
    std::array<plat::TextBox *, 6> Thickness_{};
    std::array<plat::TextBox *, 6> Uval_{};
    std::array<plat::CommandButton *, 6> UvalBaseCalc_{};
    std::array<plat::CommandButton *, 6> UvalCalc_{};
    std::array<plat::CommandButton *, 6> WindowList_{};
    std::array<plat::CheckBox *, 6> intshade_{};
    std::array<plat::CommandButton *, 6> skf_{};
    std::array<plat::CheckBox *, 6> skugg_{};
};

// Shows the construction window modally over owner, on construction indexToEdit (-1: none chosen, and
// "store and return" hidden), handing back to supervisor when one is given.
ConstructSpec &showConstructSpec(QELArchFile &drawing, const Services &services, const Language &language,
                                 RequiredFunction<void()> stamp, int indexToEdit, FasadeSpec *supervisor,
                                 ConstructionCalculators calculators, QWidget *owner = nullptr);

} // namespace qel
