#pragma once
// What the yearly and monthly energy-balance windows share: what the program gives them, their label
// rows, chart and printout, and the window itself, which only reads the result store and is drawn once,
// when it loads.
#include "common/forms/window_slot.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"
#include "results/balance_charts.h"
#include "results/forms/balance_switching.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class ChartControl;
}

namespace qel {

class Language;
class ProgramSettings;
class ResultStore;

// What the yearly and monthly balance windows are given by the program.
struct BalanceWindowContext {
    Services services;                       // the message of a failed print
    RequiredFunction<ResultStore *()> store; // the last run's results; nullptr: none yet
    RequiredFunction<PageFrameInputs()> frameInputs;
    const Language &language;         // the message of a failed print
    ProgramSettings &popt;            // the printout's settings
    std::int16_t ClimateFileFlag = 0; // 1: the climate's monthly statistics are loaded
    bool DetaljedTemp = false;        // the project climate has detailed day temperatures
    std::int16_t USERDAY_I = 1;       // the shown day type, the month window's: 1 weekday, 2 holiday
    NumberFormat format{};
    plat::PrintOutput print{}; // where the printed page's PDF goes, and the user told so
    BalanceOpeners openers{};  // the targets of the switching buttons
};

// A designed window's table labels by label array (Rad0 to Rad21), element 0 to the unit.
using BalanceLabelRows = std::array<std::vector<plat::Label *>, 22>;

// What the two windows share: the label rows by label array, the chart, the printout.
class BalanceTableWindow {
public:
    BalanceTableWindow(plat::Form &form, BalanceWindow kind, int columns, const BalanceLabelRows &labels);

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

// The controls both designed windows have, by their designed names.
struct BalanceWindowControls {
    plat::ChartControl *EnergyBalanceChart = nullptr;
    plat::PictureBox *ChartHolder = nullptr;
    plat::Frame *OptionScreen = nullptr;
    plat::TextBox *FontSizes = nullptr;
    plat::Label *Label1 = nullptr;
    plat::Label *Label5 = nullptr;
    plat::CommandButton *Print = nullptr;
    plat::CommandButton *Cancel = nullptr;
    // The switching buttons under "Uppdelat på" in screen order, the day button last, and where each goes.
    std::array<plat::CommandButton *, 3> switches{};
    std::array<BalanceButton, 3> targets{};
    BalanceLabelRows rows{};
};

// The shared controls of a designed window, and its switching buttons with where each goes.
template <class U>
BalanceWindowControls balanceControlsOf(U &u, std::array<plat::CommandButton *, 3> switches,
                                        std::array<BalanceButton, 3> targets, BalanceLabelRows rows) {
    return {u.EnergyBalanceChart,
            u.ChartHolder,
            u.OptionScreen,
            u.FontSizes,
            u.Label1,
            u.Label5,
            u.Print,
            u.Cancel,
            switches,
            targets,
            std::move(rows)};
}

// The yearly or monthly window: the figures of one balance drawn as bars and table.
class BalanceWindowForm : public plat::Form {
    Q_OBJECT
public:
    ~BalanceWindowForm() override;

    const BalanceFigures &figures() const { return figures_; }
    plat::ChartControl &chart() const { return *controls_.EnergyBalanceChart; }

    QString Print_Click();
    // The switching buttons' clicks.
    void switchTo(BalanceButton button);

protected:
    BalanceWindowForm(const QString &name, BalanceWindow kind, int columns, BalanceWindowContext context,
                      QWidget *parent);
    // After setupUi: wires the shared controls and loads the window; an empty caption keeps the designed one.
    void setUpBalanceWindow(const BalanceWindowControls &controls, const QString &caption = {});

    const BalanceWindowContext &context() const { return ctx_; }

private:
    // The window's figures from the last run.
    virtual BalanceFigures drawFigures(ResultStore &store) const = 0;
    void Form_Load(const QString &caption);
    void DrawBalance();

    BalanceWindow kind_;
    int columns_;
    BalanceWindowContext ctx_;
    BalanceWindowControls controls_;
    BalanceFigures figures_;
    std::unique_ptr<BalanceTableWindow> table_;
};

// Opens a balance window: a loaded one is only brought forward, as it was drawn. modal waits until it
// closes.
template <class F> void showBalanceWindow(plat::FormSlot<F> &slot, BalanceWindowContext context, bool modal) {
    if (!slot.isLoaded())
        slot.load(std::move(context));
    if (modal)
        plat::showModal(slot.form());
    else
        slot.form()->showInFront();
}

} // namespace qel
