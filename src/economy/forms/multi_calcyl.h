#pragma once
// The life-cycle-cost window: up to five alternatives side by side, their yearly operating costs, present
// values and differences against a reference, a bar chart, the options panel, help texts and the printed
// page. It works on a copy of the program's life-cycle object and hands it back only on OK.
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "economy/life_cycle_view.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/life_cycle_page.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

QT_BEGIN_NAMESPACE
class QPrinter;
QT_END_NAMESPACE

namespace Ui {
class MultiCalcyl;
}

namespace plat {
class ChartControl;
}

namespace qel {

class Language;
class ProgramSettings;

// What the window is given by the program.
struct MultiCalcylContext {
    const Language &language;
    NumberFormat format;
    ProgramSettings &popt;                       // the program's prices and same-price setting
    std::reference_wrapper<MultiCalkyl> lifeCycle; // the program's life-cycle object
    RequiredFunction<LcRunFigures()> runFigures; // the last run's figures a fetch takes
    RequiredFunction<void()> refreshEconomy;     // the project's economy pair, after OK
    RequiredFunction<PageFrameInputs()> frameInputs;
    Services services; // the numbers typed, read as the program reads them
    // The printer dialog; false: cancelled. Empty: no dialog.
    std::function<bool(QPrinter &)> optionalPrinterDialog;
    plat::PrintOutput print{}; // where the printed page's PDF goes, and the user told so
};

struct MultiCalcylState {};

class MultiCalcyl : public plat::Form {
    Q_OBJECT
public:
    using State = MultiCalcylState;
    MultiCalcyl(State &state, MultiCalcylContext context, QWidget *parent = nullptr);
    ~MultiCalcyl() override;

    MultiCalkyl &Calk() { return calk_; }
    const LcView &view() const { return view_; }
    int GraphView() const { return GraphView_; }

    // A key released in the box of row at column index (Enter accepts it).
    void keyReleased(LcRow row, int index, int key);
    void SetData_Click(int index);
    void SetReference_Click(int index);
    void Back_Click(LcKind kind, int index);
    void ok_Click();
    void Cancel_Click();
    void MnuEgenskaper_Click();
    void AnalyseType_Click(int index);
    void OptionOk_Click();
    void OptionCancel_Click();
    void Help_Click(int index);
    // The main window's price dialog has set new program prices while the window is open: every
    // alternative takes them now, and the options panel's OK takes them again.
    void centralPricesChanged();
    int ChangeCentralEnergyPrice() const { return ChangeCentralEnergyPrice_; }
    // The printed page as PDF; its path, or empty when nothing was printed (cancelled, or the user told).
    QString MNUFilePrint_Click();

    plat::TextBox *box(LcRow row, int index) const;
    plat::Label *result(LcResult r, int index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void declareBoxes();
    // The steps of the constructor.
    void buildMenu();
    void gatherControls();
    void connectControls();
    // The steps of SetForm.
    void showColumns(const LcView &v);
    void showWhole(plat::Label &l) const;
    void placeCaptions(const LcView &v);
    void Form_Load();
    void SetForm();
    void refresh(); // calculate, then fill
    void writeCentralPrices();
    void tell(const std::string &text);
    std::string text(int n) const;
    std::string currency() const;
    LifeCyclePrintTable printTable() const;

    std::unique_ptr<Ui::MultiCalcyl> ui_;
    MultiCalcylContext ctx_;
    MultiCalkyl calk_;
    LcSavedEnergies SavedEnergy_{};
    LcPendingSettings pending_;
    LcView view_;
    int GraphView_ = 0;
    int ChangeCentralEnergyPrice_ = 0;
    std::array<std::array<plat::TextBox *, 5>, kLcRowCount> input_{};
    std::array<std::array<plat::Label *, 5>, kLcResultCount> result_{};
    std::array<plat::TextBox *, 5> Descript_{};
    std::array<plat::CommandButton *, 5> SetData_{}, SetReference_{}, BackH_{}, BackE_{}, BackC_{};
    std::array<plat::OptionButton *, 4> DiagraphOption_{};
    std::array<plat::OptionButton *, 2> FetchShoice_{}, AnalyseType_{};
    std::array<plat::CommandButton *, 17> Help_{};
    // The box and key of the last key press in a box: a release counts only after its own press, so the
    // release of the Enter that closed a message box is no new entry.
    const QObject *pressedIn_ = nullptr;
    int pressedKey_ = 0;
    std::array<plat::Label *, kLifeCycleRows> rowUnits_{};
    plat::MenuItem *MNUFile_ = nullptr, *MNUFilePrint_ = nullptr, *MNUOk_ = nullptr, *MNUCancel_ = nullptr,
                   *MnuEgenskaper_ = nullptr;
};

// Opens the window in slot over the program's life-cycle object (brought to the front when it is open).
void showMultiCalcyl(plat::FormSlot<MultiCalcyl> &slot, MultiCalcylContext context);
// After the program's prices changed: an open life-cycle window in slot takes them into every alternative.
void multiCalcylPricesChanged(plat::FormSlot<MultiCalcyl> &slot);

} // namespace qel
