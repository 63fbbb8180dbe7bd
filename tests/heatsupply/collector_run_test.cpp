// A solar collector in the program's run of the default project: the run's sun reaches the collector, so
// both its share of the supply and the solar page's estimate come from the climate.
#include "engine/engine_state.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/solar_figures.h"
#include "platform/folders.h"
#include "project/project_model.h"
#include "settings/register.h"
#include "startup/calculation_run.h"
#include "startup/data_root_fixture.h"
#include "startup/heat_supply_state.h"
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
        auto u = supply.NewUnit();
        u->Name = "Collector";
        u->SetStandardValues(PrimEnergy(), kCollectorHeater, supply.services());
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

// The collector's output follows the class's sun and temperature: in the classes below 0 °C its losses eat
// the sun and the unit after it makes all the hot water. A summer surplus stands in for that shortfall as
// far as it goes, so the collector and the unit after it together make the hot water needed, no more.
void expectTheHotWaterNeedMadeOnce(const PrimärEnergiUnits &collector, bool surplusCoversShortfall) {
    const HeatRun &run = qel::state().run.heat;
    const EngineState &e = calculationRun().engine();
    const Primärenergi &supply = HeatSupply();
    ASSERT_EQ(supply.Unit(1), &collector);
    double need = 0;
    int coldClasses = 0;
    for (int t = -100; t <= 100; ++t)
        for (int p = 1; p <= 2; ++p) {
            const float hotWater = e.classResults.TempClassHeat1.at(p, t);
            need += static_cast<double>(hotWater) * run.in.TempClassEnergy(p, t);
            if (run.in.TempOfClass(1, t) < 0.0f && run.in.TempClassEnergy(p, t) > 0.0f) {
                ++coldClasses;
                EXPECT_EQ(run.out.UnitBalanceByClass(p, 3, 0, 1, t), 0.0f) << "class " << t;
                EXPECT_EQ(run.out.UnitBalanceByClass(p, 3, 1, 1, t), hotWater) << "class " << t;
            }
        }
    ASSERT_GT(coldClasses, 10);
    ASSERT_GT(need, 1000.0);
    double made = 0;
    for (int u = 1; u <= supply.UnitNr; ++u)
        made += supply.Energy(0, 3, 2, u);
    EXPECT_NEAR(made, need, need * 1e-4);
    const float offered = supply.Energy(0, 3, 1, 1), collected = supply.Energy(0, 3, 2, 1);
    if (surplusCoversShortfall) {
        EXPECT_EQ(collected, offered);
        EXPECT_GT(supply.ToMuch(1), 0.0f);
    } else {
        // The summer classes still give more than the hot water needs.
        double surplus = 0;
        for (int t = -100; t <= 100; ++t) {
            const float P = collector.SolarProdFast(t, run) / 1000.0f;
            const float M =
                (10 * e.classResults.TempClassHeat1.at(1, t) + 14 * e.classResults.TempClassHeat1.at(2, t)) /
                24;
            if (P > M)
                surplus += (P - M) * (run.in.TempClassEnergy(1, t) + run.in.TempClassEnergy(2, t));
        }
        EXPECT_GT(surplus, 100.0);
        EXPECT_LT(collected, offered * 0.9f);
    }
}

TEST_F(CollectorRun, ALargeCollectorsSurplusCoversItsWinterShortfall) {
    const PrimärEnergiUnits &collector = addCollector(10.0f);
    CalculateOpenProject(ProgramRunRequest{"test"});
    expectTheHotWaterNeedMadeOnce(collector, true);
}

TEST_F(CollectorRun, ASmallCollectorsSurplusCoversPartOfItsWinterShortfall) {
    const PrimärEnergiUnits &collector = addCollector(4.0f);
    CalculateOpenProject(ProgramRunRequest{"test"});
    expectTheHotWaterNeedMadeOnce(collector, false);
}

} // namespace
