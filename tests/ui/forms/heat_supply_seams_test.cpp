// The heat-production window as the program opens it, through its builder after a default project's run:
// it shows the open project's heat supply, its source-power calculator works on the project's floor area,
// and its OK stores the typed efficiency there, dates the change, marks the results stale and runs the
// project, whose fuel bought is then the heat produced over the efficiency times the energy content.
#include "common/number_input.h"
#include "engine/run_driver.h"
#include "heatsupply/forms/calculate_max_power_from_fluid.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "hvac/fluid_power.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_heat_windows.h"
#include "ui_energi_tillforsel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace qel;

class HeatSupplySeams : public qeltest::CalculatedProgram {};

// The year's accounts of a unit over its three uses: 2 heat produced, 3 fuel bought.
double account(const heat::Primärenergi &supply, int step, int unit) {
    double sum = 0;
    for (int use = 1; use <= 3; ++use)
        sum += supply.Energy(0, use, step, unit);
    return sum;
}

TEST_F(HeatSupplySeams, TheHeatProductionWindowShowsTheProjectsSupplyAndItsOkRunsTheTypedEfficiency) {
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE("default project " + std::to_string(kind));
        NewProject(kind);
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
        heat::Primärenergi &supply = heat::HeatSupply();
        const int nr = supply.UnitNr;
        ASSERT_NE(supply.Unit(nr), nullptr);
        const heat::PrimärEnergiUnits &unit = *supply.Unit(nr);
        ASSERT_LE(unit.Heater_TypeNr, 1) << "a heater that burns its fuel";
        ASSERT_GT(unit.Energy, 0.0f);
        // An efficiency no default heater has, exact in binary.
        const float typed = 0.625f;
        ASSERT_NE(unit.Efficiency, typed);
        // The calculator's defaults: air at 0.35 l/s per m² of floor from 22 to -15 °C, 3 minutes of
        // defrosting an hour; in kW.
        heat::oMaxPFF() = FluidPowerCalculation{};
        const double area = project().Qe_Totalyta;
        ASSERT_GT(area, 0.0);
        const double sourceKw = (60.0 - 3.0) / 60.0 * 1.005 * 1.293 * 0.35 * area * (22.0 + 15.0) / 1000.0;
        projectGlobals().ResultsRefresh = 0;
        project().Pv_ChangeTime = -1;
        {
            heat::EnergiTillforsel w(programHeatSupplyContext());
            w.show();
            // The open project's units, the shown one with its efficiency.
            const QListWidget *list = w.controls().SelectSystem;
            ASSERT_NE(list->currentItem(), nullptr);
            EXPECT_EQ(list->currentItem()->text().toStdString(), unit.Name);
            bool calculatorShown = false;
            qeltest::whenShown<heat::CalculateMaxPower_fromFluid>(
                "CalculateMaxPower_fromFluid", [&](heat::CalculateMaxPower_fromFluid &calculator) {
                    calculatorShown = true;
                    const QString shown = calculator.findChild<QLabel *>("Result")->text();
                    EXPECT_NEAR(NumValue(shown.toStdString()), sourceKw, 0.006) << shown.toStdString();
                });
            w.controls().Command2->click();
            EXPECT_TRUE(calculatorShown);
            QLineEdit *efficiency = w.controls().DetailDataText_1;
            EXPECT_FLOAT_EQ(static_cast<float>(NumValue(efficiency->text().toStdString())), unit.Efficiency);

            qeltest::typeInto(efficiency, "0.625");
            emit efficiency->editingFinished();
            prompt.answer(MsgResult::Yes); // store the shown unit's edits
            w.controls().ok->click();
            EXPECT_FALSE(w.isVisible()) << "OK closed the window";
        }
        EXPECT_EQ(prompt.answersLeft(), 0u);
        EXPECT_EQ(heat::HeatSupply().Unit(nr)->Efficiency, typed) << "OK stored it in the project's supply";
        EXPECT_EQ(projectGlobals().ResultsRefresh, 1) << "the result windows show the units anew";
        EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
        // The run after OK books the typed efficiency: fuel bought = heat produced / (efficiency × energy
        // content of the fuel).
        const heat::Primärenergi &after = heat::HeatSupply();
        const double produced = account(after, 2, nr);
        ASSERT_GT(produced, 0.0) << "the default project's heater produces heat";
        const double expected = produced / (typed * static_cast<double>(after.Unit(nr)->Energy));
        EXPECT_NEAR(account(after, 3, nr), expected, expected * 1e-4) << "OK ran the project";
    }
}

} // namespace
