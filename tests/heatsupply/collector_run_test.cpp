// A solar collector in the program's run of the default project: the run's sun reaches the collector, so
// both its share of the supply and the solar page's estimate come from the climate.
#include "engine/engine_state.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/solar_figures.h"
#include "platform/folders.h"
#include "project/project_model.h"
#include "settings/register.h"
#include "startup/calculation_run.h"
#include "startup/data_root_fixture.h"
#include "startup/init_program.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace qel;
using namespace qel::heat;

// The shipped library's solar collector.
constexpr int kCollectorHeater = 10;

class CollectorRun : public qeltest::DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        fs::copy(plat::folders::dataFolder(), root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        calculationRun().backups = false;
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
    }

    // The collector as the first unit, ahead of the project's own units, serving hot water only.
    static PrimärEnergiUnits &addCollector(float area) {
        Primärenergi &supply = HeatSupply();
        const int n = supply.NrOfUnits;
        for (int i = n; i >= 1; --i)
            supply.Unit(i + 1, std::make_unique<PrimärEnergiUnits>(*supply.Unit(i)));
        auto u = std::make_unique<PrimärEnergiUnits>();
        u->Name = "Collector";
        u->SetStandardValues(PrimEnergy(), kCollectorHeater);
        u->SolarArea = area;
        u->SolarDirection = 0;
        u->SolarInClin = 45;
        u->UseHorisont = 0;
        u->DoRad = 0, u->DoVent = 0, u->DoWater = 1;
        u->Right();
        supply.Unit(1, std::move(u));
        supply.UnitNr = supply.NrOfUnits = static_cast<std::int16_t>(n + 1);
        return *supply.Unit(1);
    }

    static HeatPumpTestDemand lastDemand(const EngineState &e) {
        HeatPumpTestDemand demand;
        for (int d = 1; d <= 2; ++d)
            for (int c = -100; c <= 100; ++c) {
                demand.heat(d, 1, c) = e.classResults.TempClassHeat2.at(d, c);
                demand.heat(d, 2, c) = e.classResults.TempClassHeat3.at(d, c);
                demand.heat(d, 3, c) = e.classResults.TempClassHeat1.at(d, c);
            }
        return demand;
    }
};

TEST_F(CollectorRun, TheCollectorTakesItsYieldFromTheRunsSun) {
    PrimärEnergiUnits &collector = addCollector(10.0f);
    CalculateOpenProject(ProgramRunRequest{"test"});
    HeatRun &run = qel::state().run.heat;
    ASSERT_NE(run.in.solar, nullptr);
    EXPECT_EQ(run.problems.noSunData, 0);

    // The supply's accounts: heat produced by the collector over the year, kWh.
    const float produced = HeatSupply().Energy(0, 3, 2, 1);
    EXPECT_GT(produced, 0.0f);

    // The solar page's estimate over the same climate.
    const EngineState &e = calculationRun().engine();
    SolarTableClasses classes;
    classes.tempMin = e.climate.TempClassMin[0];
    classes.tempMax = e.climate.TempClassMax[0];
    classes.hourMin = e.climate.HourClassMin[0];
    classes.hourMax = e.climate.HourClassMax[0];
    const auto rows = SolarCollectorTestTable(collector, run, lastDemand(e), classes);
    const float yearlyPerM2 = std::stof(rows[6]);
    EXPECT_GT(std::stof(rows[0]), 0.0f) << "peak irradiance per m²";
    EXPECT_GT(yearlyPerM2, 0.0f) << "yearly yield per m²";
    // The sun comes from the south: the same collector upright and facing north collects less.
    PrimärEnergiUnits north = collector;
    north.SolarDirection = 180;
    north.SolarInClin = 90;
    north.Right();
    EXPECT_LT(std::stof(SolarCollectorTestTable(north, run, lastDemand(e), classes)[6]), yearlyPerM2 / 2);
}

} // namespace
