// The design-flow estimate of the air-flow dialogs: the typed highest indoor temperature, no lower bound
// and no rule for a small lift, a negative flow read as 1, and the fan schedule's running factors.
#include "engine/design_flow_estimate.h"

#include "air_flow_fixture.h"
#include "loads/shema.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Floor 100 m², UA windows 50, opaque 100, base 30 W/K, ground 10 °C; the warmest class is 50 (25 °C);
// the worst gain is the solar peak of 20 W/m². With supply air at 16 °C a typed maximum T needs
// 1000·(20 − (150·(T − 25) + 30·(T − 10))/100)/1215.6/(T − 16) l/s m².
struct EstimateTest : ::testing::Test {
    std::unique_ptr<test::AirSideTablesOwner> tab = test::MakeTables();
    vb::OffsetArray<float, 0, 12> UA{};
    ByDayPartClass<float> loss{}, ground{};
    vb::OffsetArray<float, 1, 2> groundWarmest{};
    SolarLoadTable solar{};
    vb::OffsetArray<float, 0, 8> gains{};
    DayTypeDayPartClass<float> flowCalcAir{};
    DesignClimate climate;
    DesignFlowTables t{tab->Lv_InDoorTemp_Max,    UA,          loss,   ground, groundWarmest, solar, gains,
                       tab->SupplyAirByTempClass, flowCalcAir, climate};
    DesignFlowSettings s;
    DesignFlowHooks h;
    AirFlowCalcState state;
    int supplyAirCalls = 0;
    int refreshes = 0;
    static constexpr std::int16_t c = 50;

    EstimateTest() {
        s.Qe_Systemval = 1;
        s.Qe_SupplyAirFlow_Max = 3;
        s.Qe_Totalyta = 100;
        UA.at(8) = 50;
        UA.at(6) = 100;
        UA.at(5) = 30;
        for (int k = -100; k <= 100; ++k)
            for (std::int16_t dp = 1; dp <= 2; ++dp)
                ground.at(dp).at(k) = 10;
        climate.ClimateMinClassIndex = -40;
        climate.ClimateMaxClassIndex = c;
        for (std::int16_t dp = 1; dp <= 2; ++dp) {
            climate.ClimateMaxTempDayPart.at(dp) = 25;
            climate.ClimateMinTempDayPart.at(dp) = -20;
            climate.TempClassMax.at(dp) = c;
            climate.TempClassMin.at(dp) = -40;
        }
        climate.ClimateMaxTempClass = 25;
        solar.at(1).at(0).at(1).at(30) = 20;
        h.RefreshEnvelope = [this](std::int16_t) { ++refreshes; };
        h.SupplyAirCalc = [this](std::int16_t) { ++supplyAirCalls; };
        h.ControlledAreaTemp = [](std::int16_t, float Tin, float, float) { return Tin; };
    }
    std::optional<float> estimate(double typed, FanScheduleRef fan = {}) {
        return AutoDesignAirFlow(1, 16, c, 1, typed, s, t, h, fan, state);
    }
};

TEST_F(EstimateTest, FlowByTheTypedHighestIndoorTemperature) {
    struct Case {
        double typed;
        float expected;
        int supplyAirCalls;
    };
    const Case cases[] = {
        {26, 1.127015f, 1},     // the run's own maximum gives the run's flow
        {30, 0.3819395f, 1},    // the typed value, not the run's 26 °C
        {20, 5.038664f, 1},     //
        {16.005, 5214.051f, 1}, // a lift of 0.005 K is divided by, as it is
        {40, 1, 1},             // the losses exceed the gain: a negative flow reads 1
        {16, 3, 1},             // no lift: the highest flow
        {10, 3, 1},             //
        {999, 3, 0},            // no limit: the highest flow, no supply-air step
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed);
        supplyAirCalls = refreshes = 0;
        const std::optional<float> flow = estimate(k.typed);
        ASSERT_TRUE(flow.has_value());
        EXPECT_NEAR(*flow, k.expected, 2e-6 * k.expected + 1e-6);
        EXPECT_EQ(supplyAirCalls, k.supplyAirCalls);
        EXPECT_EQ(refreshes, 1);
    }
    // A highest flow that is negative is read as 1 as well.
    s.Qe_SupplyAirFlow_Max = -2;
    EXPECT_EQ(estimate(999), 1.0f);
}

TEST_F(EstimateTest, RunningFactorsOfTheFanSchedule) {
    Shema fan;
    fan.Avg(1) = 0.6f;
    fan.Avg(2) = 0.3f;
    const float flow = *estimate(26, {true, &fan});
    EXPECT_FLOAT_EQ(state.AirFlowFactor.at(1), 0.6f / flow);
    EXPECT_FLOAT_EQ(state.AirFlowFactor.at(2), 0.3f / flow);
    EXPECT_EQ(fan.Avg(1), 0.6f); // the schedule is only read

    // A day average of 1.2 and a flow of 2.4 (the highest flow): 0.5.
    s.Qe_SupplyAirFlow_Max = 2.4f;
    fan.Avg(1) = 1.2f;
    EXPECT_EQ(estimate(999, {true, &fan}), 2.4f);
    EXPECT_FLOAT_EQ(state.AirFlowFactor.at(1), 0.5f);

    // No schedule, or water-borne cooling: both factors 1.
    struct Case {
        std::int16_t system;
        bool assigned;
    };
    for (const Case &k : {Case{1, false}, Case{3, true}}) {
        state.AirFlowFactor.fill(0.2f);
        s.Qe_Systemval = k.system;
        EXPECT_EQ(estimate(999, {k.assigned, &fan}), 2.4f);
        EXPECT_EQ(state.AirFlowFactor.at(1), 1.0f);
        EXPECT_EQ(state.AirFlowFactor.at(2), 1.0f);
    }
}

// A run-time error ends the call without a message: the flow found so far is the result, and the factors
// keep their values.
TEST_F(EstimateTest, AnErrorEndsTheCallWithWhatWasFound) {
    Shema fan;
    fan.Avg(1) = 1;
    state.AirFlowFactor.fill(0.7f);
    s.Qe_SupplyAirFlow_Max = 0; // a flow of 0 divides the schedule's averages
    EXPECT_EQ(estimate(999, {true, &fan}), 0.0f);
    EXPECT_EQ(state.AirFlowFactor.at(1), 0.7f);
    EXPECT_EQ(state.AirFlowFactor.at(2), 0.7f);

    // A schedule assigned but missing.
    s.Qe_SupplyAirFlow_Max = 2;
    EXPECT_EQ(estimate(999, {true, nullptr}), 2.0f);
    EXPECT_EQ(state.AirFlowFactor.at(1), 0.7f);

    // Before the flow is found (no floor area): nothing.
    s.Qe_Totalyta = 0;
    EXPECT_FALSE(estimate(26).has_value());
    EXPECT_EQ(state.AirFlowFactor.at(1), 0.7f);
}

} // namespace
