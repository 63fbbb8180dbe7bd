// Losses per m², the power and flow texts, the design flow and the storage tank's power conversion.
#include "hotwater/hot_water_class.h"

#include "hot_water_test_support.h"

#include <gtest/gtest.h>

namespace {

using hotwatertest::building;

using qel::HotWater_Class;
using qel::HotWaterSurroundings;

// The four texts share the value but switch units at different places: at 1000 the flow is already
// in m3/h (1000 l/min × 60 / 1000 = 60), while the power still reads kW at 9999 and MW at 12000.
// PowerC and FlowC carry no unit, so they stay in kW and l/min throughout.
TEST(HotWaterTexts, PowerAndFlowByMagnitude) {
    struct Case {
        double value;
        const char *showPower, *powerC, *waterFlow, *flowC;
    };
    const Case cases[] = {
        {0.00005, "0", "0", "0 l/m", "0"},
        {0.0005, "0.5 W", "0.0005", "0 l/m", "0"},
        {0.05, "50 W", "0.050", "0.050 l/m", "0.050"},
        {0.5, "0.50 kW", "0.50", "0.50 l/m", "0.50"},
        {8.5, "8.5 kW", "8.5", "8.5 l/m", "8.5"},
        {12.34, "12 kW", "12", "12 l/m", "12"},
        {999, "999 kW", "999", "999 l/m", "999"},
        {1000, "1000 kW", "1000", "60 m3/h", "1000"},
        {9999, "9999 kW", "9999", "600 m3/h", "9999"},
        {12000, "12 MW", "12000", "720 m3/h", "12000"},
        {-3, "0", "0", "0 l/m", "0"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(HotWater_Class::ShowPower(c.value), c.showPower) << c.value;
        EXPECT_EQ(HotWater_Class::PowerC(c.value), c.powerC) << c.value;
        EXPECT_EQ(HotWater_Class::WaterFlow(c.value), c.waterFlow) << c.value;
        EXPECT_EQ(HotWater_Class::FlowC(c.value), c.flowC) << c.value;
    }
    // The optional second argument gives the separators, decimal sign first, so the same 8.5 comes
    // out with a comma.
    EXPECT_EQ(HotWater_Class::ShowPower(8.5, {",", " "}), "8,5 kW");
}

// Positive codes shorten large numbers and negative ones set decimals: code 4 turns 1234 into
// 1200, and code -1 turns 0.35 into 0.4. At code 3 the half is not rounded up, so 155 gives 150.
TEST(HotWaterTexts, AxisLabelsByPrecisionCode) {
    EXPECT_EQ(HotWater_Class::MyFormat(1234, 4), "1200");
    EXPECT_EQ(HotWater_Class::MyFormat(0.35, -2), "0.35");
    EXPECT_EQ(HotWater_Class::MyFormat(0.35, -1), "0.4");
    EXPECT_EQ(HotWater_Class::MyFormat(7, 1), "7");
    EXPECT_EQ(HotWater_Class::MyFormat(7, 0), "7");
    EXPECT_EQ(HotWater_Class::MyFormat(150, 3), "150");
    EXPECT_EQ(HotWater_Class::MyFormat(155, 3), "150");
}

// Without flats the function answers 1E10 instead of a flow, so callers must check for that before
// using the number. The tolerance is relative, which lets one comparison serve both 0.202 and
// 1E10.
TEST(HotWaterFlow, DesignFlowFromFlats) {
    const std::pair<float, double> cases[] = {{0, 1E10},   {-3, 1E10}, {1, 0.202},    {5, 0.25},
                                              {7.5, 0.28}, {230, 1.5}, {300, 1.7917}, {140, 1.095}};
    for (auto [flats, flow] : cases)
        EXPECT_NEAR(HotWater_Class::Flow(flats), flow, flow * 1E-4) << flats;
}

// A dwelling without a stored count gets one flat per 60 m² (1200 / 60 = 20); a stored count wins,
// and the area per flat follows from it (1200 / 16 = 75). Other buildings count tapping points,
// here one per 100 m². The same object is used throughout, so the last call must also clear the 16
// flats left by the one before.
TEST(HotWaterFlow, BasisByBuildingType) {
    HotWater_Class h;
    HotWaterSurroundings dwelling = building(1200, 2, 0);
    h.SelTappStällen(dwelling);
    EXPECT_FLOAT_EQ(h.FlatsCount(), 20);
    EXPECT_FLOAT_EQ(h.AreaPerFlat(), 60);
    EXPECT_NEAR(h.FlowFromFlats(), 0.40, 1E-6);
    EXPECT_EQ(h.FlowBasisText(), "20st lägenheter");

    HotWaterSurroundings counted = building(1200, 2, 16);
    h.SelTappStällen(counted);
    EXPECT_FLOAT_EQ(h.AreaPerFlat(), 75);
    EXPECT_EQ(h.FlowBasisText(), "16st lägenheter");

    HotWaterSurroundings office = building(1200, 1, 7);
    h.SelTappStällen(office);
    EXPECT_FLOAT_EQ(h.TappingPoints(), 12);
    EXPECT_FLOAT_EQ(h.FlatsCount(), 0);
    EXPECT_NEAR(h.FlowFromFlats(), 0.238, 1E-6);
    EXPECT_EQ(h.FlowBasisText(), "12st tappställen");
}

// The kinds work as a chain: kind 2 starts from the result of kind 1, and kind 3 from that of kind
// 2, so 100 goes to 54.87, 30.69 and 7.547.
TEST(HotWaterStorage, AccumulatorPowerBothWays) {
    struct Case {
        double power;
        int direction, kind;
        double result;
        double leftInArgument;
    };
    const Case cases[] = {
        {100, 0, 1, 54.87, 100},  {100, 0, 2, 30.69, 54.87}, {100, 0, 3, 7.547, 30.69},
        {100, 1, 1, 182.25, 100}, {700, 0, 1, 700, 700},     {700, 1, 3, 700, 700},
        {400, 0, 2, 400, 400}, // beyond the curves: the power as it is, never negative
    };
    for (const Case &c : cases) {
        // The power is passed by reference and overwritten with the input of the last step, 30.69
        // for kind 3, so the call needs a variable of its own. A caller that still needs the
        // original power must keep a copy.
        double p = c.power;
        EXPECT_NEAR(HotWater_Class::AccumulatorPower(p, c.direction, c.kind), c.result, 0.01)
            << c.power << " " << c.direction << " " << c.kind;
        EXPECT_NEAR(p, c.leftInArgument, 0.01);
    }
}

// The first loss is (55 + 5) × 2 / 100 = 1.2 and stops at zero when the surroundings are as warm
// as the water. The second weighs the indoor temperature by 10 day hours and 14 night hours: (34 ×
// 10 + 37 × 14) / 24 × 2 / 100 = 0.715.
TEST(HotWaterLosses, PerSquareMetreOfFloorArea) {
    qel::HotWaterClimateTables climate;
    climate.IndoorTempTable[-10][6] = 21; // day part of weekdays
    climate.IndoorTempTable[-10][8] = 18; // night part
    climate.IndoorTempTable[-10][7] = 70; // holidays, not weighed
    HotWaterSurroundings env = building(100, 0, 0, &climate);
    HotWater_Class h;
    EXPECT_FLOAT_EQ(h.GetLoss_1(55, -5, 2, env), 60 * 2 / 100.0f);
    EXPECT_EQ(h.GetLoss_1(20, 20, 2, env), 0);
    EXPECT_EQ(h.GetLoss_1(20, 25, 2, env), 0);
    EXPECT_NEAR(h.GetLoss_2(55, -10, 2, env), ((55 - 21) * 10 / 24.0 + (55 - 18) * 14 / 24.0) * 2 / 100,
                1E-5);
    EXPECT_LT(h.GetLoss_2(10, -10, 2, env), 0); // indoor above the hot water
    EXPECT_THROW(h.GetLoss_2(55, 101, 2, env), vb::SubscriptOutOfRange);
    // The three middle arguments of GetLoss_3 do not affect its result, and GetLoss_4 ignores both
    // temperatures: 3 / 100 = 0.03 in either call.
    EXPECT_FLOAT_EQ(h.GetLoss_3(5, 1, 2, 3, 2, env), h.GetLoss_3(5, 9, 8, 7, 2, env));
    EXPECT_FLOAT_EQ(h.GetLoss_4(55, -100, 3, env), 0.03f);
    EXPECT_FLOAT_EQ(h.GetLoss_4(10, 100, 3, env), 0.03f);
}

// The exact comparison with 0 fails for infinity as well as for NaN, so a division by the area
// that slips through is caught whatever the numerator is.
TEST(HotWaterLosses, ZeroFloorAreaGivesNoLossRatherThanInfinity) {
    qel::HotWaterClimateTables climate;
    HotWaterSurroundings env = building(0, 0, 0, &climate);
    HotWater_Class h;
    EXPECT_EQ(h.GetLoss_1(55, -5, 2, env), 0);
    EXPECT_EQ(h.GetLoss_2(55, 0, 2, env), 0);
    EXPECT_EQ(h.GetLoss_3(55, 0, 0, 0, 2, env), 0);
    EXPECT_EQ(h.GetLoss_4(55, 0, 2, env), 0);
}

} // namespace
