// The heat-pump data grid and its chart, and the heat-pump operation test with TempIncrease.
#include "common/services.h"
#include "heatsupply/production_cop_chart.h"
#include "heatsupply/production_pump_test.h"

#include "heat_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace qel::heat;

// Keeps the COP of each point and drops its x, so a curve can be compared as a plain list.
std::vector<float> copsOf(const CopCurve &c) {
    std::vector<float> v;
    for (const auto &p : c.points)
        v.push_back(p.second);
    return v;
}

// With no use box set the grid has three curves of three points. The last column is counted from
// 0, so 2 means three columns.
TEST(HeatPumpDataGrid, StartsWithThreeFlatCurves) {
    qel::UnattendedServices none;
    HeatPumpDataGrid g;
    const CopChart c = g.chart(none.services);
    ASSERT_EQ(c.curves.size(), 3u);
    EXPECT_EQ(c.lastColumn, 2);
    EXPECT_EQ(copsOf(c.curves[1]), (std::vector<float>{3, 3, 3}));
    EXPECT_EQ(c.xMin, -18);
    EXPECT_EQ(c.xMax, 0);
    EXPECT_EQ(c.curves[0].rgb, 0xFF0000u);
}

TEST(HeatPumpDataGrid, TheBuiltInPumpGivesItsCurves) {
    qel::UnattendedServices none;
    HeatPumpDataGrid g;
    // State left from before the choice: selectPump must clear the use boxes again, while cells
    // outside the pump's own block keep their text. Cells lie seven to a row, so 7 * 3 + 3 is row
    // 3, column 3.
    g.setBrainUse(1, true);
    g.data[7 * 3 + 3] = "4";
    ASSERT_TRUE(g.selectPump(HeatPumpDataGrid::pumpNames().at(0)));
    EXPECT_EQ(g.COP, "3");
    EXPECT_EQ(g.POwer, "9");
    EXPECT_EQ(g.varm[0], "70");
    EXPECT_EQ(g.brain[2], "10");
    EXPECT_EQ(g.data[7 * 3 + 3], "4"); // outside the pump's rows and columns
    EXPECT_FALSE(g.brainUse(0));
    const CopChart c = g.chart(none.services);
    ASSERT_EQ(c.curves.size(), 3u);
    EXPECT_EQ(copsOf(c.curves[0]), (std::vector<float>{3, 3, 9}));
    EXPECT_EQ(copsOf(c.curves[1]), (std::vector<float>{3, 3, 6}));
    EXPECT_EQ(copsOf(c.curves[2]), (std::vector<float>{3, 3, 6}));
    EXPECT_EQ(c.xMin, -10);
    EXPECT_EQ(c.xMax, 10);

    // The points follow the COP field when the chart is drawn. The first curve is 1, 1 and 3 times
    // the COP: 3, 3, 9 at COP 3 and 4, 4, 12 at COP 4.
    g.COP = "4";
    EXPECT_EQ(copsOf(g.chart(none.services).curves[0]), (std::vector<float>{4, 4, 12}));
    // Picking the empty choice reports false and leaves the typed COP of 4 in place.
    EXPECT_FALSE(g.selectPump(HeatPumpDataGrid::noChoice()));
    EXPECT_EQ(g.COP, "4");
}

// Switching a box on also switches on those before it; switching one off also switches off those
// after it. This keeps the extra columns and curves without gaps. Three extra columns after the
// fixed three make column 5 the last, and four extra rows after the fixed three give seven curves.
TEST(HeatPumpDataGrid, UseBoxesCascadeAndGrowTheChart) {
    qel::UnattendedServices none;
    HeatPumpDataGrid g;
    g.setBrainUse(2, true);
    EXPECT_TRUE(g.brainUse(0) && g.brainUse(1) && g.brainUse(2));
    EXPECT_FALSE(g.brainUse(3));
    EXPECT_EQ(g.chart(none.services).lastColumn, 5);
    EXPECT_EQ(g.chart(none.services).xMax, 20);
    g.setVarmUse(3, true);
    EXPECT_EQ(g.chart(none.services).curves.size(), 7u);
    EXPECT_EQ(g.chart(none.services).curves[6].rgb, 0x000000u);
    g.setVarmUse(0, false);
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(g.varmUse(k)) << k;
    // One extra column and no extra row remain: rows 0 to 2 and columns 0 to 3 are visible. Cell
    // (2, 3) is the last of them, and the next row and the next column are hidden.
    g.setBrainUse(0, true);
    g.setBrainUse(1, false);
    EXPECT_TRUE(g.cellVisible(2, 3));
    EXPECT_FALSE(g.cellVisible(3, 3));
    EXPECT_FALSE(g.cellVisible(0, 4));
    // An empty cell is drawn as 0 and does not stop the chart.
    g.data[0] = "";
    EXPECT_EQ(g.chart(none.services).curves[0].points[0].second, 0.0f);
}

// ---- TempIncrease -------------------------------------------------------------------------------------

TempIncreaseInput pump(float need, float compressor, float cop) {
    // The shared starting point: a wanted mean of 40 °C, a band of 5 K and 100 litres of water.
    // Tests vary the load and the pump, and change volume or dead time afterwards where they need
    // to.
    TempIncreaseInput in;
    in.heatCarrierTemp = 40;
    in.dT = 5;
    in.powerNeed = need;
    in.compressorPower = compressor;
    in.cop = cop;
    in.volume = 100;
    in.deadTime = 30;
    return in;
}

// The pump gives compressor power × COP, here 5 × 3 = 15 kW. A need of exactly 15 is already too
// much, because no heat is left to warm the circuit. A COP of 0 gives no heat and is refused the
// same way.
TEST(TempIncrease, NoNeedAndTooSmallPumpGiveNoCurve) {
    struct Case {
        float need, compressor, cop;
        TempIncreaseStatus status;
    };
    for (const Case &c :
         {Case{0.0f, 5, 3, TempIncreaseStatus::NoNeed}, Case{15.0f, 5, 3, TempIncreaseStatus::TooSmallPump},
          Case{16.0f, 5, 3, TempIncreaseStatus::TooSmallPump},
          Case{2.0f, 5, 0, TempIncreaseStatus::TooSmallPump}}) {
        int points = 0;
        // The last argument holds two callbacks: one asked whether to go on, left empty here, and
        // one that receives the points of the curve.
        const TempIncreaseResult r =
            TempIncrease(pump(c.need, c.compressor, c.cop), {{}, [&](float, float) { ++points; }});
        EXPECT_EQ(r.status, c.status) << c.need;
        EXPECT_EQ(points, 0) << c.need;
        std::array<std::string, 54> boxes;
        // Boxes are filled first, so it can be seen that a result without a curve empties its own
        // boxes and leaves those of other curves alone.
        boxes.fill("5");
        writeDynamicResult(boxes, 2, 2, r);
        const DynamicBoxes b = dynamicBoxes(2, 2);
        EXPECT_EQ(boxes[static_cast<size_t>(b.mean)], "");
        EXPECT_EQ(boxes[static_cast<size_t>(b.energyOut)], "");
        EXPECT_EQ(boxes[0], "5"); // another curve's box
    }
}

TEST(TempIncrease, CyclesHoldTheWantedMeanAndBalanceTheLoad) {
    const TempIncreaseInput in = pump(5.0f, 4.0f, 3.0f); // 12 kW of heat against 5 kW
    // The starting values lie outside any temperature the circuit reaches, so the first point
    // replaces both extremes.
    float lastHour = -1, lowest = 1e9f, highest = -1e9f;
    int points = 0;
    const TempIncreaseResult r = TempIncrease(in, {{}, [&](float h, float t) {
                                                       ++points;
                                                       lastHour = h;
                                                       lowest = std::min(lowest, t);
                                                       highest = std::max(highest, t);
                                                   }});
    ASSERT_EQ(r.status, TempIncreaseStatus::Converged);
    EXPECT_NEAR(r.meanTemp, 40.0f, kConvergence);
    // The start and stop temperatures may shift while the mean is sought, but their distance stays
    // the band dT.
    EXPECT_NEAR(r.stopTemp - r.startTemp, 5.0f, 1e-4f);
    EXPECT_GT(r.cycles, 1);
    // Over the day the heat put into the circuit meets the load (5 kW × 24 h) within one band's heat.
    EXPECT_NEAR(r.energyOut, 120.0f, 4.18f * 100 * 5 / 3600 + 0.5f);
    // The compressor runs through its dead time without heat, so the day's COP is below the pump's.
    EXPECT_LT(r.cop, 3.0f);
    EXPECT_GT(r.cop, 2.5f);
    // Utilisation is the energy taken in over what the compressor would take in 24 hours without a
    // pause: 4 kW × 24 h = 96 kWh.
    EXPECT_NEAR(r.utilisation, r.energyIn / (4.0f * 24.0f), 1e-4f);
    EXPECT_NEAR(r.cycleTime, 86400.0f / r.cycles, 1e-2f);
    // One day is delivered: a point for each step and one more for the start, which is why the
    // last point lies at 24 hours.
    EXPECT_EQ(points, kStepsPerDay + 1);
    EXPECT_FLOAT_EQ(lastHour, 24.0f);
    EXPECT_LT(lowest, r.startTemp); // the dead time lets the circuit fall below the start temperature
    // The circuit overshoots the stop temperature by at most one step's net heat.
    EXPECT_LE(highest, r.stopTemp + (12.0f - 5.0f) * kStepSeconds / (4.18f * 100) + 1e-3f);
}

// The circuit is water, 4.18 kJ per litre and K: each 10 s step the load alone cools it by need × 10 /
// (4.18 × volume), and with the compressor's heat flowing it warms by (compressor × COP − need) × 10 /
// (4.18 × volume); during the dead time it cools as if off. Every step of the curve is one of the two.
TEST(TempIncrease, EachStepMovesTheCircuitByItsNetHeatOverTheWaterHeatCapacity) {
    struct Case {
        float need, compressor, cop, volume;
        double fall, rise; // K per step, by hand
    };
    for (const Case &c : {
             Case{4.18f, 4, 3, 100, 4.18 * 10 / 418, (12 - 4.18) * 10 / 418},    // 0.1 and 0.18708
             Case{2.09f, 2, 2, 50, 2.09 * 10 / 209, (4 - 2.09) * 10 / 209},      // 0.1 and 0.091388
             Case{8.36f, 5, 4, 200, 8.36 * 10 / 836, (20 - 8.36) * 10 / 836},    // 0.1 and 0.139234
         }) {
        TempIncreaseInput in = pump(c.need, c.compressor, c.cop);
        in.volume = c.volume;
        // Collects the whole curve so that neighbouring points can be subtracted.
        std::vector<float> temps;
        const TempIncreaseResult r = TempIncrease(in, {{}, [&](float, float t) { temps.push_back(t); }});
        // Without a simulated round there would be no steps to look at and the classification
        // below would prove nothing.
        ASSERT_GT(r.rounds, 0) << c.need;
        ASSERT_EQ(temps.size(), static_cast<size_t>(kStepsPerDay + 1));
        int falls = 0, rises = 0, others = 0;
        double firstOther = 0;
        for (size_t i = 1; i < temps.size(); ++i) {
            // The subtraction is done in double, so it adds no rounding beyond what the float
            // temperatures already carry.
            const double step = static_cast<double>(temps[i]) - temps[i - 1];
            // Near 40 a float resolves about 4e-6, so 2e-5 leaves room for rounding yet keeps the
            // steps of about 0.1 K apart from wrong ones. The fall is given as a positive number,
            // hence the plus sign.
            if (std::fabs(step + c.fall) < 2e-5) {
                ++falls;
            } else if (std::fabs(step - c.rise) < 2e-5) {
                // The increment runs for each odd step, but only the first one is kept for the
                // failure message.
                ++rises;
            } else if (others++ == 0) {
                firstOther = step;
            }
        }
        EXPECT_EQ(others, 0) << c.need << ": a step of " << firstOther << " K";
        // Both kinds must occur; a curve that only cooled would otherwise pass with no odd steps.
        EXPECT_GT(falls, 0) << c.need;
        EXPECT_GT(rises, 0) << c.need;
    }
}

TEST(TempIncrease, TheCallerStopsItBetweenRounds) {
    // A long dead time pulls the first day's mean below the wanted one, so more rounds are needed.
    TempIncreaseInput slow = pump(5, 4, 3);
    slow.deadTime = 900;
    // Makes sure that the full calculation needs more than one round, as otherwise there would be
    // no second question at which to stop.
    ASSERT_GT(TempIncrease(slow, {}).rounds, 1);
    int asked = 0;
    // The callback is asked before each round. It says yes once and no the second time, so exactly
    // one round is done.
    const TempIncreaseResult stopped = TempIncrease(slow, {[&] { return ++asked < 2; }, {}});
    EXPECT_EQ(stopped.status, TempIncreaseStatus::Stopped);
    EXPECT_EQ(stopped.rounds, 1);
    int never = 0;
    // A refusal at the first question gives the same status but no simulated day, and therefore no
    // points.
    const TempIncreaseResult atOnce =
        TempIncrease(pump(5, 4, 3), {[] { return false; }, [&](float, float) { ++never; }});
    EXPECT_EQ(atOnce.status, TempIncreaseStatus::Stopped);
    EXPECT_EQ(never, 0);
    std::array<std::string, 54> boxes;
    boxes.fill("5");
    writeDynamicResult(boxes, 1, 1, atOnce);
    EXPECT_EQ(boxes[0], ""); // no day was simulated: nothing to show
    writeDynamicResult(boxes, 1, 1, stopped);
    EXPECT_NE(boxes[0], ""); // the last whole day stays
}

TEST(TempIncrease, ResultsGoToTheCurvesBoxes) {
    std::array<std::string, 54> boxes{};
    TempIncreaseResult r;
    r.status = TempIncreaseStatus::Converged;
    r.rounds = 3;
    r.meanTemp = 40.1234f;
    r.startTemp = 37.5f;
    r.stopTemp = 42.5f;
    r.utilisation = 0.5f;
    r.cop = 2.9f;
    r.energyIn = 41.0f;
    r.energyOut = 120.0f;
    // Both times are in seconds: 754 is 12 min 34 s, and 3725 is 1 h 2 min 5 s.
    r.runTimePerCycle = 754;
    r.cycleTime = 3725;
    writeDynamicResult(boxes, 1, 1, r);
    EXPECT_EQ(boxes[0], "40.123"); // mean, radiators by day
    EXPECT_EQ(boxes[18], "37.500");
    EXPECT_EQ(boxes[24], "42.500");
    EXPECT_EQ(boxes[1], "00:12:34");
    EXPECT_EQ(boxes[36], "01:02:05");
    EXPECT_EQ(boxes[2], "0.500");
    EXPECT_EQ(boxes[30], "2.900");
    EXPECT_EQ(boxes[42], "41.000");
    EXPECT_EQ(boxes[48], "120.000");
    // From box 18 on each quantity has a block of six, one box per curve. Energy out starts at 48,
    // and service 3 by night is the sixth curve, so it ends at 53, the last of the 54 boxes. Mean
    // and run time do not keep this stride, so indices should be taken from dynamicBoxes.
    const DynamicBoxes night = dynamicBoxes(3, 2);
    EXPECT_EQ(night.mean, 7);
    EXPECT_EQ(night.energyOut, 53);
    EXPECT_EQ(night.runTime, 12);
}

// ---- The static table ---------------------------------------------------------------------------------

// A heat pump whose COP table gives 3 at every point inside wide limits.
PrimärEnergiUnits testPump() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.Connect = 1;
    u.OutdoorTempLow = -20;
    u.OutdoorTempHigh = 20;
    u.SysTempBrineLow = -5;
    u.SysTempBrineHigh = 5;
    // The circuit is hottest at the cold end: 55 °C at -20 °C outdoors and 35 °C at 20 °C. Both
    // lie well within the limits of 20 and 70 set below.
    for (int k = 1; k <= 3; ++k) {
        u.SysTempHeatCircLow(k, 55);
        u.SysTempHeatCircHigh(k, 35);
    }
    u.BrineLowLimit = -20;
    u.BrineHighLimit = 20;
    u.HeatCircLowLimit = 20;
    u.HeatCircHighLimit = 70;
    u.BrineLow = -10;
    u.BrineHigh = 10;
    u.HeatCircLow = 30;
    u.HeatCircHigh = 60;
    u.COPBrineHighHeatCircHigh = u.COPBrineLowHeatCircHigh = 3;
    u.COPBrineHighHeatCircLow = u.COPBrineLowHeatCircLow = 3;
    return u;
}

// The test unit is built from the stored unit plus the texts of the editor, so values that were
// typed but not yet stored take part.
TEST(HeatPumpOperationTest, TheUnitTakesWhatTheEditorShowsAsTyped) {
    qel::UnattendedServices none;
    PrimärEnergiUnits edited = testPump();
    HeatPumpTestEditorInput typed;
    // Printing the stored unit gives the heat-pump texts as the editor would show them, so reading
    // them back must not change its values, as the check on BrineHigh shows.
    typed.heatPumpFields = Print_HPtext_AllData(edited);
    typed.limitedPower = "12";
    typed.limitedPowerTypeData = "3";
    typed.fuelName = "El";
    typed.fuelSort = "kWh";
    typed.fuelEnergy = "1,5";
    typed.fuelPrice = "0,8";
    struct Case {
        int option;
        float compressor;
    };
    // The option says what the typed 12 means. Option 0 takes it as compressor power, option 1 as
    // heat at COP 3, which gives 12 / 3 = 4 kW. With no option chosen the compressor power is 0,
    // while the typed limit of 12 is kept in each case.
    for (const Case &c : {Case{0, 12.0f}, Case{1, 4.0f}, Case{-1, 0.0f}}) {
        typed.limitedPowerInputType = c.option;
        const PrimärEnergiUnits u = heatPumpTestUnit(edited, typed, ",", none.services);
        EXPECT_FLOAT_EQ(u.LimitedPowerTemp, c.compressor) << c.option;
        EXPECT_EQ(u.LimitedPower, 12.0f);
        EXPECT_EQ(u.Heater_TypeNr, 2);
        EXPECT_EQ(u.Limited, 1);
        EXPECT_EQ(u.Fuel().Name, "El");
        EXPECT_FLOAT_EQ(u.Energy, 1.5f);
        EXPECT_FLOAT_EQ(u.Fuel().Price(), 0.8f);
        EXPECT_EQ(u.BrineHigh, edited.BrineHigh);
    }
    typed.heatPumpFields[0] = "7"; // a heat-pump value typed but not stored takes part
    EXPECT_EQ(Print_HPtext_UnoData(heatPumpTestUnit(edited, typed, ",", none.services), 0), "7");
}

TEST(HeatPumpOperationTest, TemperatureClassesAndRefusals) {
    qel::UnattendedServices none;
    // Classes are half degrees, and a tie goes to the even number: 2.25 × 2 = 4.5 gives 4, and
    // 2.75 × 2 = 5.5 gives 6.
    EXPECT_EQ(HeatPumpOperationTest::classOf(2.25), 4);
    EXPECT_EQ(HeatPumpOperationTest::classOf(2.75), 6);
    EXPECT_EQ(HeatPumpOperationTest::classOf(-50), -100);
    for (const char *ok : {"50", "-50", "0", "2,25"})
        EXPECT_TRUE(HeatPumpOperationTest::temperatureAccepted(ok, none.services)) << ok;
    // All three are readable numbers; they are refused because they lie outside -50 to 50.
    for (const char *bad : {"50.5", "-51", "1e9"})
        EXPECT_FALSE(HeatPumpOperationTest::temperatureAccepted(bad, none.services)) << bad;

    auto run = heattest::plainRun();
    HeatPumpTestDemand demand;
    HeatPumpOperationTest t(testPump(), none.services);
    // A refused temperature must stop autoFill before it writes to the table, so the mark in cell
    // 40 has to survive.
    t.Temp = "60";
    t.Powerneed[40] = "x";
    EXPECT_FALSE(t.autoFill(run->in, demand));
    EXPECT_EQ(t.Powerneed[40], "x");
}

TEST(HeatPumpOperationTest, UtilisationTurnsRedAboveOne) {
    qel::UnattendedServices none;
    HeatPumpOperationTest t(testPump(), none.services);
    struct Case {
        const char *need, *output;
        const char *shown;
        bool red;
    };
    // With first argument 0 the cell shows need divided by output: 5 / 5 is exactly 1 and stays
    // normal, while 10.005 / 10 is above 1 and turns red. An output of 0 gives a very large number
    // instead of a division by zero.
    for (const Case &c : {Case{"5", "5", "1.000", false}, Case{"10.005", "10", "1.001", true},
                          Case{"2", "8", "0.250", false}, Case{"1", "0", "100000000.000", true}}) {
        t.Powerneed[0] = c.need;
        t.Powerneed[15] = c.output;
        t.ShowUtilisation(0, 23, 0, 15);
        EXPECT_EQ(t.Powerneed[23], c.shown) << c.need;
        EXPECT_EQ(t.overloaded[23], c.red) << c.need;
    }
    // With first argument 1 the result is the sum of three neighbouring cells from 23 on: 0.5 +
    // 0.4 + 0.2 = 1.1. Each part is below 1, but the total is overloaded.
    t.Powerneed[23] = "0.5";
    t.Powerneed[24] = "0.4";
    t.Powerneed[25] = "0.2";
    t.ShowUtilisation(1, 29, 23, 0);
    EXPECT_EQ(t.Powerneed[29], "1.100");
    EXPECT_TRUE(t.overloaded[29]);
}

TEST(HeatPumpOperationTest, AutoFillTakesTheLastRunsNeedsAndComputesTheTable) {
    qel::UnattendedServices none;
    auto run = heattest::plainRun();
    HeatPumpTestDemand demand;
    const int cls = 4; // 2.25 °C
    // The first index is 1 for day and 2 for night, the second the service. Different needs make
    // each table cell traceable to its source.
    demand.heat.at(1, 1, cls) = 6;
    demand.heat.at(1, 2, cls) = 2;
    demand.heat.at(1, 3, cls) = 1;
    demand.heat.at(2, 1, cls) = 7;
    HeatPumpOperationTest t(testPump(), none.services);
    // autoFill reads the temperature and the compressor power from these texts, so they are set
    // before the call.
    t.Temp = "2.25";
    t.Kompressoreffekt = "2";
    t.Autos = true;
    ASSERT_TRUE(t.autoFill(run->in, demand));
    EXPECT_EQ(t.TestTempClass, 4);
    EXPECT_EQ(t.Powerneed[40], "2.00");
    EXPECT_EQ(t.Powerneed[0], "6.000");
    EXPECT_EQ(t.Powerneed[1], "2.000");
    EXPECT_EQ(t.Powerneed[3], "7.000");
    EXPECT_EQ(t.Powerneed[12], "3.000"); // COP by day, radiators
    EXPECT_EQ(t.Powerneed[15], "6.000"); // 2 kW × COP 3
    // 6 kW of need against 6 kW of heat is exactly 1, which does not count as overloaded.
    EXPECT_EQ(t.Powerneed[23], "1.000");
    EXPECT_FALSE(t.overloaded[23]);
    EXPECT_EQ(t.Powerneed[26], "1.167"); // 7 kW against 6 kW by night
    EXPECT_TRUE(t.overloaded[26]);
    // The day's needs together: 6 + 2 + 1 = 9 kW.
    EXPECT_EQ(t.Powerneed[21], "9.000");
    EXPECT_TRUE(t.RecalcOnNeedChange);

    // Joining radiators and ventilation changes the need only when the table is filled again: 6 +
    // 2 = 8 kW.
    t.RadVent = true;
    ASSERT_TRUE(t.autoFill(run->in, demand));
    EXPECT_EQ(t.Powerneed[0], "8.000"); // radiators and ventilation together

    // The input of a curve is read from the filled table, so autoFill has to run first. The pump
    // gives 2 × 3 = 6 kW against a need of 8, and the curve is therefore refused.
    const TempIncreaseInput in = t.curveInput(1, 1);
    EXPECT_EQ(in.powerNeed, 8.0f);
    EXPECT_EQ(in.cop, 3.0f);
    EXPECT_EQ(in.compressorPower, 2.0f);
    EXPECT_EQ(in.volume, 100.0f);
    EXPECT_EQ(TempIncrease(in, {}).status, TempIncreaseStatus::TooSmallPump);
}

} // namespace
