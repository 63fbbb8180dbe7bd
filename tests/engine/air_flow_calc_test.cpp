// The design air flow of a day type: the worst heat gain, the flow that holds the highest indoor
// temperature, the cooling flow and its limit, the fan schedule's running factors and the design step.
#include "engine/air_flow_calc.h"

#include "air_flow_fixture.h"
#include "loads/shema.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Floor 100 m², UA windows 50, opaque 100, base 30 W/K, ground 10 °C, highest indoor 26 °C. The warmest
// class is 50 (25 °C) by day and night; its day supply air is 16 °C, the flow calculation's air 26 °C.
// At class 50 the losses are 150·1 + 30·16 = 630 W, so a gain of 20 W/m² needs
// 1000·(20 − 6.3)/1215.6 = 11.2702 (l/s m²)·K of supply air.
struct DesignFlowTest : ::testing::Test {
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
    DiagnosticSink sink;
    int supplyAirCalls = 0;
    static constexpr std::int16_t c = 50;

    DesignFlowTest() {
        s.Qe_Systemval = 1;
        s.Qe_SupplyAirFlow_Max = 3;
        s.Qe_Totalyta = 100;
        s.Qe_HygienFlow.at(1) = 0.5f;
        s.Qe_HygienFlow.at(2) = 0.1f;
        s.Qe_NightFan = 1;
        s.Qe_CoolFactor = 1;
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
        solar.at(1).at(0).at(1).at(30) = 20; // the peak: 20 W/m² at 15 °C
        tab->SupplyAirByTempClass.at(1).at(1).at(c) = 16;
        flowCalcAir.at(1).at(1).at(c) = 26;
        h.SupplyAirCalc = [this](std::int16_t) { ++supplyAirCalls; };
        h.ControlledAreaTemp = [](std::int16_t, float Tin, float, float) { return Tin; };
    }
    float Mode0(FanScheduleRef fan = {}) { return CalcAirFlowsMode0(1, 16, c, 1, s, t, h, fan, state, sink); }
};

TEST_F(DesignFlowTest, RequiredFlowDividesByTheTemperatureLiftUnlessItIsTooSmall) {
    struct Case {
        float supply, gain, expected;
    };
    const Case cases[] = {
        {16, 20, 1.127017f}, {25.5f, 20, 22.54034f},
        {26, 20, 11.27017f},             // lift below 0.01 K: not divided
        {27, 20, 11.27017f}, {16, 0, 0}, // a surplus never gives less than 0
    };
    for (const Case &k : cases)
        EXPECT_NEAR(RequiredAirFlow(1, k.supply, c, 1, k.gain, s, t, h), k.expected, 1e-4) << k.supply;
}

TEST_F(DesignFlowTest, WorstGainSearchTakesTheFirstPeakAndTheLargestBalance) {
    // A second, equal peak at 20 °C with a larger loss factor: the first class (15 °C) wins the tie.
    solar.at(1).at(0).at(1).at(40) = 20;
    for (std::int16_t dp = 1; dp <= 2; ++dp) {
        loss.at(dp).at(30) = 100;
        loss.at(dp).at(40) = 200;
    }
    DesignHeatGain g = DesignHeatGainSearch(1, s, t);
    EXPECT_FLOAT_EQ(g.Balance, 20 + 100 * (15 - 26) / 100.0f);
    EXPECT_EQ(g.CaseNo, 0);
    EXPECT_EQ(g.Gain, 20);
    // An internal gain whose balance beats the solar peak takes over, in the order 1, 2, 3, 4.
    struct Case {
        int gainIndex;
        std::int16_t caseNo;
    };
    for (const Case &k : {Case{4, 1}, Case{5, 2}, Case{7, 3}, Case{8, 4}}) {
        gains.fill(0);
        gains.at(k.gainIndex) = 30;
        g = DesignHeatGainSearch(1, s, t);
        EXPECT_EQ(g.CaseNo, k.caseNo) << k.gainIndex;
        EXPECT_EQ(g.Gain, 30);
    }
}

TEST_F(DesignFlowTest, NoUpperIndoorLimitTakesTheHighestFlow) {
    tab->Lv_InDoorTemp_Max(1, c, 1) = 999;
    EXPECT_EQ(Mode0(), 3);
    EXPECT_EQ(supplyAirCalls, 0);
    tab->Lv_InDoorTemp_Max(1, c, 1) = 100;
    EXPECT_EQ(Mode0(), RequiredAirFlow(1, 16, c, 1, 20, s, t, h));
    EXPECT_EQ(supplyAirCalls, 1);
    s.Qe_SupplyAirFlow_Max = -2; // a negative design flow becomes 1
    tab->Lv_InDoorTemp_Max(1, c, 1) = 999;
    EXPECT_EQ(Mode0(), 1);
}

TEST_F(DesignFlowTest, CoolingAirAndItsSupplyTemperature) {
    EXPECT_NEAR(Mode0(), 1.127017f, 2e-5);
    EXPECT_EQ(state.CoolSupplyAirTemp, 16);
    EXPECT_NEAR(state.CoolAirFlow, 1.127017f, 2e-5);
    // Supply air as warm as the highest indoor temperature: 5 K below it instead.
    tab->SupplyAirByTempClass.at(1).at(1).at(c) = 26;
    Mode0();
    EXPECT_EQ(state.CoolSupplyAirTemp, 21);
    EXPECT_NEAR(state.CoolAirFlow, 11.27017f / 5, 2e-5);
    // With the fan off at night the cooling flow is the flow required, not a multiple of it.
    s.Qe_NightFan = 0;
    Mode0();
    EXPECT_NEAR(state.CoolAirFlow, 11.27017f / 5, 2e-5);
}

TEST_F(DesignFlowTest, CoolingPowerLimitOfAWaterCoolingSystem) {
    s.Qe_Systemval = 3;
    s.CoolLimitOn = 1;
    // The first hygiene flow brings 0.5 · 1215.6 · 100 · 10 / 1000 = 607.8 W; 1 kW leaves 392.2 W,
    // which 10 K of lift carry at 0.32264 l/s m², below the hygiene flow of 0.5.
    s.MaxCoolPower = 1;
    Mode0();
    EXPECT_FLOAT_EQ(state.CoolAirFlow, 0.5f);
    Mode0();
    ASSERT_EQ(sink.messages().size(), 1u); // told once a run
    EXPECT_EQ(sink.messages()[0].pieces[0].textNo, 1296);
    EXPECT_EQ(sink.messages()[0].pieces[1].literal, "1.1");
    EXPECT_EQ(sink.messages()[0].pieces[3].literal, "0.3");
    // A cooling factor of 0 reads as 0.01: 60 780 W, above the limit, and nothing divides by 0.
    s.Qe_CoolFactor = 0;
    sink.clear();
    Mode0();
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].pieces[0].textNo, 1295);
    EXPECT_EQ(sink.messages()[0].pieces[1].literal, "60780");
    EXPECT_NEAR(state.CoolAirFlow, 1.127017f, 2e-5); // unchanged
}

TEST_F(DesignFlowTest, FanScheduleRunningFactors) {
    // None assigned: factors 1, the schedule flows untouched.
    state.AirFlowFactor.fill(0.3f);
    state.FanScheduleFlow.fill(7);
    Mode0();
    EXPECT_EQ(state.AirFlowFactor.at(1), 1);
    EXPECT_EQ(state.AirFlowFactor.at(2), 1);
    EXPECT_EQ(state.FanScheduleFlow(1, 1), 7);

    // A schedule without change points averages its full flow: the design flow.
    Shema fan;
    const float flow = Mode0({true, &fan});
    EXPECT_TRUE(fan.Vag);
    EXPECT_EQ(fan.VagHel, flow);
    EXPECT_EQ(fan.VagHygDag, 0.1f);
    EXPECT_EQ(fan.VagHygNatt, 0.1f);
    for (std::int16_t p = 1; p <= 2; ++p) {
        EXPECT_FLOAT_EQ(state.AirFlowFactor.at(p), fan.Avg(p) / (flow + 0.0001f));
        EXPECT_EQ(state.FanScheduleFlow(1, p), s.Qe_HygienFlow.at(p));
    }

    // Water-borne cooling with no full flow set: the averages become the design flow, factors 1.
    s.Qe_Systemval = 3;
    Shema water;
    water.VagHel = 0;
    const float f3 = Mode0({true, &water});
    EXPECT_EQ(water.Avg(1), f3);
    EXPECT_EQ(state.AirFlowFactor.at(1), 1);
    EXPECT_EQ(state.FanScheduleFlow(1, 2), f3);
}

TEST_F(DesignFlowTest, MissingFanScheduleIsCountedAndToldOnce) {
    for (int i = 0; i < 3; ++i)
        Mode0({true, nullptr});
    EXPECT_EQ(state.ScheduleWarningCount, 3);
    EXPECT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(state.AirFlowFactor.at(2), 1);
    StartAirFlowCalcRun(state);
    EXPECT_EQ(state.ScheduleWarningCount, 0);
}

TEST(DesignBuildingAirStep, DesignAndReducedFlowsBySystemKind) {
    struct Case {
        const char *what;
        std::int16_t kind, selection, flowSort;
        float high;
        float dim, max, minFlow, buildingFlow;
        std::size_t messages;
    };
    // Found flow 2.0, highest 1.5, hygiene 0.5 / 0.8, reduced 50 % or 0.4 l/s m².
    const Case cases[] = {
        {"none", 0, 0, 0, 20, 0, 1.5f, 0, 0, 0},
        {"CAV found", 1, -1, 0, 20, 2.0f, 1.5f, 50, 0, 0},
        {"CAV found, held to the highest", 1, 0, 0, 20, 1.5f, 1.5f, 50, 0, 0},
        {"CAV highest", 1, 1, 0, 20, 1.5f, 1.5f, 50, 0, 0},
        {"CAV no upper supply temperature", 1, -1, 0, -999, 1.5f, 1.5f, 50, 0, 0},
        {"CAV unknown selection keeps the design flow", 1, 7, 0, 20, 1.0f, 1.5f, 50, 0, 1},
        {"VAV found sets the highest too", 2, -1, 0, 20, 2.0f, 2.0f, 1.0f, 2.0f, 0},
        {"VAV reduced as a flow", 2, 0, 1, 20, 1.5f, 1.5f, 0.4f, 0, 0},
        {"VAV unknown reduced kind", 2, 0, 3, 20, 1.5f, 1.5f, 0.4f, 0, 1},
        {"exhaust raised to hygiene", 4, 0, 0, 20, 1.0f, 1.5f, 0, 0, 0},
    };
    for (const Case &k : cases) {
        DesignFlowSettings s;
        s.Qe_Systemval = k.kind;
        s.Bl_UserFlowSel = k.selection;
        s.Qe_FlowSort5 = k.flowSort;
        s.Qe_SupplyAirTemp_high = k.high;
        s.Qe_HygienFlow.at(1) = 0.5f;
        s.Qe_HygienFlow.at(2) = 0.8f;
        s.Qe_MinFlow0 = 50;
        s.Qe_MinFlow1 = 0.4f;
        float dim = 1.0f, max = 1.5f;
        AirFlowCalcState state;
        DiagnosticSink sink;
        DesignBuildingAirStep(1, 2.0f, s, {dim, max}, state, sink);
        EXPECT_FLOAT_EQ(dim, k.kind == 0 ? 0 : std::max(k.dim, 0.8f)) << k.what;
        EXPECT_FLOAT_EQ(max, k.max) << k.what;
        EXPECT_FLOAT_EQ(state.DesignMinAirFlow, k.minFlow) << k.what;
        EXPECT_FLOAT_EQ(state.DesignBuildingFlow.at(1), k.buildingFlow) << k.what;
        EXPECT_EQ(sink.messages().size(), k.messages) << k.what;
    }
}

} // namespace

namespace {

using namespace qel;

TEST(DesignFlowSettingsFor, ReadsTheCoolingLimitAndTheRunsHighestFlow) {
    Project p;
    p.Qe_SupplyAirFlow_Max.at(1) = 9;
    p.MaxCoolPercent.at(1) = 12.5f; // the cooling-power limit, kW
    p.CoolLimitOn.at(1) = 1;
    p.Qe_CoolFactor.at(1) = 0; // read as 0.01 where it divides; kept as typed here
    p.Qe_FlowSort.at(5) = 1;
    p.Qe_MinFlow.at(1, 1) = 0.4f;
    const DesignFlowSettings s = DesignFlowSettingsFor(p, 1, 2.5f);
    EXPECT_EQ(s.Qe_SupplyAirFlow_Max, 2.5f);
    EXPECT_EQ(s.MaxCoolPower, 12.5f);
    EXPECT_EQ(s.CoolLimitOn, 1);
    EXPECT_EQ(s.Qe_CoolFactor, 0);
    EXPECT_EQ(s.Qe_FlowSort5, 1);
    EXPECT_EQ(s.Qe_MinFlow1, 0.4f);
    EXPECT_EQ(p.Qe_CoolFactor.at(1), 0);
}

} // namespace
