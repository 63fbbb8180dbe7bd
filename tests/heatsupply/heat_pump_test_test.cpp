// The editor's heat-pump test on a small last-run fixture: demand paired with its own service, classes
// without demand skipped, the energies summed, and nothing but the test unit written.
#include "heat_test_support.h"
#include "heatsupply/heat_pump_test.h"
#include "heatsupply/primar_energi_units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qel::heat;

namespace {

// COP 3 whatever the temperatures, and compressor power to spare.
PrimärEnergiUnits copThreePump() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.Energy = 1;
    u.COPBrineLowHeatCircLow = u.COPBrineHighHeatCircLow = u.COPBrineLowHeatCircHigh =
        u.COPBrineHighHeatCircHigh = 3;
    u.BrineLow = 0, u.BrineHigh = 10, u.HeatCircLow = 30, u.HeatCircHigh = 60;
    u.BrineLowLimit = -50, u.BrineHighLimit = 50, u.HeatCircLowLimit = -50, u.HeatCircHighLimit = 100;
    u.OutdoorTempMin = -50, u.OutdoorTempMax = 50;
    u.LimitedPowerTemp = 100;
    return u;
}

// Radiators 2 kW by day and 3 kW by night at -20 °C, hot water 1 kW at 0 °C, nothing else; 10 and 14 hours.
HeatPumpTestDemand demandFixture() {
    HeatPumpTestDemand d;
    d.heat(1, 1, -40) = 2.0f;
    d.heat(2, 1, -40) = 3.0f;
    d.heat(1, 3, 0) = 1.0f;
    d.heat(2, 3, 0) = 1.0f;
    return d;
}

} // namespace

TEST(HeatPumpTest, SumsTheDemandOfTheClassesThatHaveSome) {
    auto run = heattest::plainRun();
    PrimärEnergiUnits unit = copThreePump();
    PrimärEnergiUnits edited = copThreePump();
    edited.Prior(1, 1, 1);
    edited.Prior(2, 3, 1);
    const PrimärEnergiUnits editedBefore = edited;

    const HeatPumpTestResult r = HeatPumpTest(unit, edited, 1, demandFixture(), *run);

    // Two classes with demand, four runs; the other 199 classes are never calculated.
    EXPECT_EQ(r.classesCalculated, 8);
    const float radiators = 10 * 2.0f + 14 * 3.0f, water = 10 * 1.0f + 14 * 1.0f; // kWh
    EXPECT_FLOAT_EQ(r.Z[1][3], radiators);
    EXPECT_FLOAT_EQ(r.Z[2][3], 0.0f);
    EXPECT_FLOAT_EQ(r.Z[3][3], water);
    EXPECT_FLOAT_EQ(r.Z[1][4], radiators);
    EXPECT_FLOAT_EQ(r.Z[3][4], water);
    EXPECT_FLOAT_EQ(r.mwh(1, 3), radiators / 1000.0f);
    EXPECT_FLOAT_EQ(r.sum(4), radiators + water);

    // Served alone, each service is covered; under the entered priorities too, at COP 3.
    EXPECT_NEAR(r.Z[1][1], radiators, 1e-3f);
    EXPECT_NEAR(r.Z[3][1], water, 1e-3f);
    EXPECT_NEAR(r.Z[1][5], radiators, 1e-3f);
    EXPECT_NEAR(r.Z[3][5], water, 1e-3f);
    EXPECT_NEAR(r.Z[1][2], radiators / 3.0f, 1e-3f);
    EXPECT_NEAR(r.averageCop(1), 3.0, 1e-3);
    EXPECT_NEAR(r.averageCopAll(), 3.0f, 1e-3f);

    // The test unit carries the entered priorities; the edited unit is as it was.
    EXPECT_EQ(unit.Prior(1, 1), 1);
    EXPECT_EQ(unit.Prior(2, 3), 1);
    EXPECT_EQ(unit.Connect, 1);
    EXPECT_EQ(unit.Heater_TypeNr, 2);
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(edited.Prior(l, s), editedBefore.Prior(l, s));
    EXPECT_EQ(edited.Connect, editedBefore.Connect);
}

TEST(HeatPumpTest, UpperTablePairsEachCopWithItsOwnService) {
    auto run = heattest::plainRun();
    PrimärEnergiUnits unit = copThreePump();
    // Different circuit temperatures per service give different COPs.
    unit.COPBrineLowHeatCircLow = 4.3f, unit.COPBrineHighHeatCircLow = 5.5f;
    unit.COPBrineLowHeatCircHigh = 3.0f, unit.COPBrineHighHeatCircHigh = 3.7f;
    unit.HeatCircLow = 35, unit.HeatCircHigh = 55;
    unit.SysTempBrineLow = -20, unit.SysTempBrineHigh = 20, unit.OutdoorTempLow = -20,
    unit.OutdoorTempHigh = 20;
    const float circuit[4] = {0, 55.0f, 45.0f, 35.0f};
    for (int k = 1; k <= 3; ++k) {
        unit.SysTempHeatCircLow(k, circuit[k]);
        unit.SysTempHeatCircHigh(k, circuit[k]);
    }
    unit.LimitedPowerTemp = 2.0f;
    PrimärEnergiUnits reference = unit;
    reference.Right();

    const HeatPumpTestResult r = HeatPumpTest(unit, PrimärEnergiUnits(), -1, demandFixture(), *run);
    for (int row = 0; row < 5; ++row) {
        reference.CalcHeatPumpCOP(
            static_cast<float>(HeatPumpTestResult::kRowTemps[static_cast<size_t>(row)]));
        for (int s = 1; s <= 3; ++s)
            EXPECT_FLOAT_EQ(r.output[row][s], 2.0f * reference.ResultingCOP(s)) << row << " " << s;
    }
    EXPECT_NE(r.output[2][1], r.output[2][3]);
    // Peak demand: the larger day part at the row's class (-20 °C is class -40).
    EXPECT_FLOAT_EQ(r.peakDemand[0][1], 3.0f);
    EXPECT_FLOAT_EQ(r.peakDemand[0][3], 0.0f);
    EXPECT_FLOAT_EQ(r.peakDemand[2][3], 1.0f);
    EXPECT_FLOAT_EQ(r.peakDemand[2][1], 0.0f);
}

TEST(HeatPumpTest, NoDemandCalculatesNothing) {
    auto run = heattest::plainRun();
    PrimärEnergiUnits unit = copThreePump();
    const HeatPumpTestResult r = HeatPumpTest(unit, PrimärEnergiUnits(), 3, HeatPumpTestDemand(), *run);
    EXPECT_EQ(r.classesCalculated, 0);
    EXPECT_EQ(r.sum(4), 0.0f);
    EXPECT_NEAR(r.averageCop(1), 0.0, 1e-12);
    EXPECT_EQ(unit.Connect, 123);
}

TEST(HeatPumpTest, CompressorPowerByInputOption) {
    EXPECT_FLOAT_EQ(testCompressorPower(9.0f, 3.0f, 0), 9.0f);
    EXPECT_NEAR(testCompressorPower(9.0f, 3.0f, 1), 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(testCompressorPower(9.0f, 3.0f, -1), 0.0f);
    EXPECT_TRUE(std::isfinite(testCompressorPower(9.0f, 0.0f, 1)));
}
