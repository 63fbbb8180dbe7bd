#include "results/forms/energy_balance.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/forms/numeric_boxes.h"
#include "common/number_locale.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "ui_energy_balance.h"

#include <utility>

namespace qel {

EnergyBalanceForm::EnergyBalanceForm(State &, BalanceWindowContext ctx, QWidget *parent)
    : BalanceWindowForm(QStringLiteral("EnergyBalance"), BalanceWindow::Year, 3, std::move(ctx), parent),
      ui_(std::make_unique<Ui::EnergyBalance>()) {
    ui_->setupUi(this);
    Ui::EnergyBalance &u = *ui_;
    // The chart's font size in points; a text that is no such size draws at 10.
    numericBoxes(*this).number(u.FontSizes, boxRange("FontSizes", 1, 200, "pt"), u.Label1);
    setUpBalanceWindow(balanceControlsOf(u, {u.Month, u.Temp, u.Day},
                                         {BalanceButton::Month, BalanceButton::Temp, BalanceButton::Day}));
}

EnergyBalanceForm::~EnergyBalanceForm() = default;

BalanceFigures EnergyBalanceForm::drawFigures(ResultStore &store) const {
    return DrawEnergyBalance(store, context().format);
}

void showEnergyBalance(BalanceWindowContext context, bool modal) {
    showBalanceWindow<EnergyBalanceForm>(std::move(context), modal);
}

BalanceWindowContext programEnergyBalanceContext() {
    BalanceWindowContext c;
    c.store = [] { return programResultStore(); };
    const ClimateGlobals &cl = climate();
    c.ClimateFileFlag = cl.ClimateFileFlag;
    c.DetaljedTemp = cl.ProjectClimate && cl.ProjectClimate->DetaljedTemp;
    // The day type the results window shows; the run may have left the current one at its last pass.
    c.USERDAY_I = mainModule().ShownDayType == 2 ? 2 : 1;
    c.format = machineNumberFormat();
    c.language = &popt().Language();
    c.popt = &popt();
    c.frameInputs = [dayType = c.USERDAY_I] {
        PageFrameInputs in = PageFrameInputsOf(project(), dayType);
        in.climateName = climate().ChosenSiteName;
        return in;
    };
    c.openers = programBalanceOpeners();
    return c;
}

} // namespace qel
