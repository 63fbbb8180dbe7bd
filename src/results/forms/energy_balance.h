#pragma once
// The yearly energy-balance window: the stacked bars "Dag", "Natt", "Totalt" of the last run's balance
// items with their figure table, its printed page and the buttons to the other balance windows. It only
// reads the result store; it is drawn once, when it loads.
#include "common/number_locale.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "printing/page_frame.h"
#include "results/balance_charts.h"
#include "results/forms/balance_switching.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class EnergyBalance;
}

namespace plat {
class ChartControl;
}

namespace qel {

class Language;
class ProgramSettings;
class ResultStore;

// What the yearly and monthly balance windows are given by the program.
struct BalanceWindowContext {
    std::function<ResultStore *()> store; // the last run's results; nullptr: none yet
    std::int16_t ClimateFileFlag = 0;     // 1: the climate's monthly statistics are loaded
    bool DetaljedTemp = false;            // the project climate has detailed day temperatures
    std::int16_t USERDAY_I = 1;           // the shown day type, the month window's: 1 weekday, 2 holiday
    NumberFormat format;
    Language *language = nullptr; // the message of a failed print
    ProgramSettings *popt = nullptr;
    std::function<PageFrameInputs()> frameInputs;
    std::string printFolder; // where the printed page's PDF goes; empty: the documents folder
    BalanceOpeners openers;  // the targets of the switching buttons
};

// What the two windows share: the label rows by label array, the chart, the printout.
class BalanceTableWindow {
public:
    BalanceTableWindow(plat::Form &form, BalanceWindow kind, int columns);

    // The figures, the row texts and the chart, at the chart font size of the options panel.
    void show(const BalanceFigures &figures, plat::ChartControl &chart, const QString &fontSize);
    // The captions as the window shows them, element 0 to the unit.
    BalanceLabelTable captions() const;
    plat::Label *label(int array, int element) const;
    // The printed page as PDF; its path, or empty when it failed (the user is told).
    QString print(const BalanceWindowContext &ctx, plat::ChartControl &chart, plat::PictureBox &holder);
    // The switching buttons under "Uppdelat på", in screen order, as the climate allows.
    void layoutSwitches(const BalanceWindowContext &ctx, plat::Label &label, plat::CommandButton &first,
                        plat::CommandButton &second, plat::CommandButton &day,
                        std::array<BalanceButton, 3> buttons);

private:
    plat::Form &form_;
    BalanceWindow kind_;
    int columns_;
    std::array<std::vector<plat::Label *>, 22> rows_{};
};

struct EnergyBalanceState {};

class EnergyBalanceForm : public plat::Form {
    Q_OBJECT
public:
    using State = EnergyBalanceState;
    EnergyBalanceForm(State &state, BalanceWindowContext context, QWidget *parent = nullptr);
    ~EnergyBalanceForm() override;

    const BalanceFigures &figures() const { return figures_; }
    plat::ChartControl &chart() const;

    QString Print_Click();
    // Day_Click, Month_Click, Temp_Click.
    void switchTo(BalanceButton button);

private:
    void Form_Load();
    void DrawEnergyBalance();

    std::unique_ptr<Ui::EnergyBalance> ui_;
    BalanceWindowContext ctx_;
    BalanceFigures figures_;
    std::unique_ptr<BalanceTableWindow> table_;
};

// Opens the window: a loaded one is only brought forward, as it was drawn. modal waits until it closes.
void showEnergyBalance(BalanceWindowContext context, bool modal = false);
// The program's: its last run, the open project's climate, its settings and the other balance windows.
BalanceWindowContext programEnergyBalanceContext();

} // namespace qel
