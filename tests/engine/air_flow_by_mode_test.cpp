// Air flow by system kind and control mode, the two-speed and outdoor-controlled fans, and when active
// night cooling starts.
#include "engine/air_flow_by_mode.h"

#include "air_flow_fixture.h"
#include "loads/shema.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// The heat-balance operations are not these tests' concern: fixed answers that record their arguments.
class FlowOnly : public AirFlowModel {
public:
    using AirFlowModel::AirFlowModel;
    float neededFlow = 0.7f;
    float askedTarget = 0, askedSupply = 0, askedInfiltration = 0;
    float AirFlowForIndoorTemp(std::int16_t, std::int16_t, float Tt, float Ts, float Ti) override {
        askedTarget = Tt;
        askedSupply = Ts;
        askedInfiltration = Ti;
        return neededFlow;
    }
    float AirTempBySystemMode(std::int16_t, std::int16_t, float, float) override { return 0; }
    float IndoorTempAtAirFlowLimit(std::int16_t, std::int16_t, float) override { return 0; }
    float LimitToClassTemperature(std::int16_t, std::int16_t, float) override { return 0; }
    float IndoorTempAtAirFlow(std::int16_t, std::int16_t, float, float) override { return 0; }
};

struct AirFlowTest : ::testing::Test {
    std::unique_ptr<test::AirSideTablesOwner> t = test::MakeTables();
    AirFlowSettings s;
    AirFlowState state;
    AirFlowTest() {
        s.Qe_Systemval = 1;
        s.Qe_SupplyAirFlow_Dim = 2.0f;
        s.Qe_MinFlow = 1.0f;
        s.Qe_HygienFlow.at(1) = 0.35f;
        s.Qe_HygienFlow.at(2) = 0.1f;
        s.Qe_NightFan = 1;
        s.NightCoolMinTempUte = 10;
        s.NightCoolMaxTempUte = 25;
    }
    FlowOnly Model(Shema *schedule = nullptr) { return FlowOnly(1, s, state, t->view, schedule); }
};

TEST_F(AirFlowTest, NoSystemRunsNoAirAndHasNoLimit) {
    s.Qe_Systemval = 0;
    auto m = Model();
    for (std::int16_t dp = 1; dp <= 2; ++dp) {
        EXPECT_EQ(m.AirFlowBySystemMode(dp, 5), 0);
        EXPECT_EQ(m.AirFlowLimitBySystemMode(dp, 5, true), 10000);
    }
}

TEST_F(AirFlowTest, NaturalDraughtNeverRunsBelowZero) {
    s.Qe_Systemval = 5;
    for (float hyg : {-0.2f, 0.0f, 0.4f}) {
        s.Qe_HygienFlow.at(1) = hyg;
        auto m = Model();
        EXPECT_EQ(m.AirFlowBySystemMode(1, 0), std::max(hyg, 0.0f)) << hyg;
        EXPECT_EQ(m.AirFlowLimitBySystemMode(1, 0, true), std::max(hyg, 0.0f)) << hyg;
    }
}

TEST_F(AirFlowTest, TwoSpeedFanSwitchesStrictlyBelowTheBreak) {
    s.Bl_TwoFlow = 1;
    s.Qe_DFlowBreak = 5;
    struct Case {
        std::int16_t nightOnlyLow, dp;
        float T, expected;
    };
    const Case cases[] = {
        {0, 1, 4.5f, 1.0f}, {0, 1, 5.0f, 2.0f}, {0, 2, 4.5f, 1.0f}, {0, 2, 5.0f, 2.0f},
        {1, 1, -10, 2.0f},  {1, 1, 20, 2.0f},   {1, 2, -10, 1.0f},  {1, 2, 20, 1.0f},
    };
    for (const Case &k : cases) {
        s.Qe_NightOnlyLowFlow = k.nightOnlyLow;
        auto m = Model();
        EXPECT_FLOAT_EQ(m.AirFlowAtOutdoorTemp(k.dp, k.T, false), k.expected)
            << "night only low " << k.nightOnlyLow << " dp " << k.dp << " T " << k.T;
    }
}

TEST_F(AirFlowTest, FanOffAtNightGivesHygieneFlowUnlessNightCoolingRuns) {
    s.Qe_NightFan = 0;
    auto m = Model();
    EXPECT_FLOAT_EQ(m.AirFlowAtOutdoorTemp(2, 15, false), 0.1f);
    state.Bl_ForcedNightCool.at(1) = 1; // start mode 0: starts at once inside 10..25 °C
    EXPECT_FLOAT_EQ(m.AirFlowAtOutdoorTemp(2, 15, false), 2.0f);
    // A CAV system that goes down to the hygiene flow when it gets cold gives the hygiene flow again.
    EXPECT_FLOAT_EQ(m.AirFlowBySystemMode(2, 15), 0.1f);
    s.NightCoolLowTempAction = 1;
    EXPECT_FLOAT_EQ(m.AirFlowBySystemMode(2, 15), 2.0f);
}

TEST_F(AirFlowTest, OutdoorControlledDayFlowFollowsTheLine) {
    s.OutdoorControlledFlow = 1;
    struct Case {
        float temp5, temp4, T, expected;
    };
    const Case cases[] = {
        {-10, 10, -20, 2.0f}, {-10, 10, 20, 1.0f}, {-10, 10, 0, 1.5f}, {-10, 10, 5, 1.25f},
        {10, -10, -20, 1.0f}, {10, -10, 20, 2.0f}, {10, -10, 0, 1.5f}, {10, -10, 5, 1.75f},
    };
    for (const Case &k : cases) {
        s.OutdoorControlTemp5 = k.temp5;
        s.OutdoorControlTemp4 = k.temp4;
        auto m = Model();
        EXPECT_FLOAT_EQ(m.AirFlowAtOutdoorTemp(1, k.T, false), k.expected) << k.temp5 << " " << k.T;
    }
    // The schedule factor applies to the controlled flow whatever the caller asks.
    t->AirFlowFactor.at(1) = 0.5f;
    s.OutdoorControlTemp5 = -10;
    s.OutdoorControlTemp4 = 10;
    EXPECT_FLOAT_EQ(Model().AirFlowAtOutdoorTemp(1, 0, false), 0.75f);
}

TEST_F(AirFlowTest, OrDefaultUsesTheDayIntakeAirAndSwappedEnds) {
    s.OutdoorControlledFlow = 1;
    s.OutdoorControlTemp5 = -10;
    s.OutdoorControlTemp4 = 10;
    t->IntakeAirTempDay.at(0) = -20; // class 0 by day takes in air at -20 °C: the low end
    auto m = Model();
    EXPECT_FLOAT_EQ(m.AirFlowAtOutdoorTempOrDefault(1, 0, 0.35f, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(m.AirFlowAtOutdoorTempOrDefault(2, 0, 0.35f, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(m.AirFlowAtOutdoorTempOrDefault(1, 10, 0.35f, 0.1f), 0.35f);
    s.Qe_NightOnlyLowFlow = 1;
    EXPECT_EQ(m.AirFlowAtOutdoorTempOrDefault(2, 0, 0.35f, 0.1f), 0);
    s.Qe_NightFan = 0;
    EXPECT_FLOAT_EQ(m.AirFlowAtOutdoorTempOrDefault(2, 0, 0.35f, 0.1f), 0.1f);
    EXPECT_EQ(m.AirFlowAtOutdoorTempOrDefault(3, 0, 0.35f, 0.1f), 0);
}

TEST_F(AirFlowTest, WaterCoolingClearsTheRunsNightCoolingButNotTheProject) {
    Project p;
    p.Bl_ForcedNightCool.at(1) = 1;
    StartAirFlowRun(state, p);
    s.Qe_Systemval = 3;
    auto m = Model();
    EXPECT_FALSE(m.NightCoolingActive(15));
    EXPECT_EQ(state.Bl_ForcedNightCool.at(1), 0);
    EXPECT_EQ(p.Bl_ForcedNightCool.at(1), 1);
    s.Qe_Systemval = 1; // once cleared it stays off for the run
    EXPECT_FALSE(m.NightCoolingActive(15));
}

TEST_F(AirFlowTest, NightCoolingWindowIsStrict) {
    state.Bl_ForcedNightCool.at(1) = 1;
    auto m = Model();
    EXPECT_FALSE(m.NightCoolingActive(10));
    EXPECT_FALSE(m.NightCoolingActive(25));
    EXPECT_TRUE(m.NightCoolingActive(10.5f));
}

TEST_F(AirFlowTest, OnceStartedNightCoolingStaysOnAtWarmerClasses) {
    state.Bl_ForcedNightCool.at(1) = 1;
    auto m = Model();
    // Mode 0: any temperature inside the window starts it, and a lower one lowers the start.
    EXPECT_TRUE(m.NightCoolingActive(15));
    EXPECT_TRUE(m.NightCoolingActive(20));
    EXPECT_TRUE(m.NightCoolingActive(12));
    EXPECT_EQ(state.NightCoolLowestStartTemp, 12);

    // Mode 1: cooling need by day at the class below, met only at 18 °C.
    StartAirFlowDayType(state);
    s.NightCoolStartMode = 1;
    for (int c = -100; c <= 100; ++c)
        t->Lv_BalansTemp.at(1).at(1).at(c) = 30;
    t->Lv_BalansTemp.at(1).at(1).at(35) = 17; // class 35 lies below 18 °C (class 36)
    EXPECT_TRUE(m.NightCoolingActive(18));
    EXPECT_FALSE(m.NightCoolingActive(16));
    EXPECT_TRUE(m.NightCoolingActive(20));
}

TEST_F(AirFlowTest, StartModesReadTheClassBelow) {
    state.Bl_ForcedNightCool.at(1) = 1;
    // Class 30 (15 °C) reads class 29: indoor day 22, night 20.5; balance day 14, night 16.
    t->IndoorTempTable.at(1).at(1).at(29) = 22;
    t->IndoorTempTable.at(1).at(2).at(29) = 20.5f;
    t->Lv_BalansTemp.at(1).at(1).at(29) = 14;
    t->Lv_BalansTemp.at(1).at(2).at(29) = 16;
    struct Case {
        std::int16_t mode;
        float startTemp;
        bool expected;
    };
    const Case cases[] = {{1, 0, true},     {2, 0, false},  {3, 0, true}, {4, 0, true},
                          {5, 21.9f, true}, {5, 22, false}, {6, 0, false}};
    for (const Case &k : cases) {
        StartAirFlowDayType(state);
        s.NightCoolStartMode = k.mode;
        s.NightCoolIndoorStartTemp = k.startTemp;
        EXPECT_EQ(Model().NightCoolingActive(15), k.expected) << "mode " << k.mode;
    }
    t->Lv_InDoorTemp_Set(1, 30, 2) = 22.5f; // at or above the set point: 22 is not
    StartAirFlowDayType(state);
    s.NightCoolStartMode = 4;
    EXPECT_FALSE(Model().NightCoolingActive(15));
}

TEST_F(AirFlowTest, VavNightCoolingHoldsTheLowestIndoorTemperature) {
    s.Qe_Systemval = 2;
    state.Bl_ForcedNightCool.at(1) = 1;
    t->SupplyAirByTempClass.at(1).at(2).at(30) = 14;
    auto m = Model();
    EXPECT_FLOAT_EQ(m.AirFlowBySystemMode(1, 15), 0.35f); // by day only the hygiene flow
    EXPECT_FLOAT_EQ(m.AirFlowBySystemMode(2, 15), 0.7f);
    EXPECT_EQ(m.askedTarget, 20);
    EXPECT_EQ(m.askedSupply, 14);
    EXPECT_EQ(m.askedInfiltration, 15);
    m.neededFlow = 0.05f; // never below the hygiene flow of the night
    EXPECT_FLOAT_EQ(m.AirFlowBySystemMode(2, 15), 0.1f);
    s.NightCoolLowTempAction = 1;
    EXPECT_FLOAT_EQ(m.AirFlowBySystemMode(2, 15), 2.0f);
    // The limit: the design flow times the factor, none at night with the fan off unless night cooling.
    t->AirFlowFactor.at(1) = 0.5f;
    EXPECT_FLOAT_EQ(m.AirFlowLimitBySystemMode(1, 15, true), 1.0f);
    EXPECT_FLOAT_EQ(m.AirFlowLimitBySystemMode(1, 15, false), 2.0f);
    s.Qe_NightFan = 0;
    EXPECT_FLOAT_EQ(m.AirFlowLimitBySystemMode(2, 5, true), 0.1f);
    EXPECT_FLOAT_EQ(m.AirFlowLimitBySystemMode(2, 15, true), 2.0f);
}

TEST_F(AirFlowTest, ExhaustAirFollowsTheOutdoorLineFromHygieneToLowFlow) {
    s.Qe_Systemval = 4;
    s.OutdoorControlledFlow = 1;
    s.OutdoorControlTemp5 = 0;
    s.OutdoorControlTemp4 = 20;
    t->AirFlowFactor.at(1) = 0.5f;
    auto m = Model();
    EXPECT_FLOAT_EQ(m.AirFlowBySystemMode(1, -5), 0.35f * 0.5f);
    EXPECT_FLOAT_EQ(m.AirFlowBySystemMode(1, 25), 0.5f);
    EXPECT_FLOAT_EQ(m.AirFlowLimitBySystemMode(1, 25, false), 0.5f);
}

TEST_F(AirFlowTest, WaterCoolingAveragesTheFanScheduleWithHygieneLevels) {
    s.Qe_Systemval = 3;
    Shema fan;
    fan.VagHel = 9;
    auto m = Model(&fan);
    const float flow = m.AirFlowBySystemMode(1, 15);
    EXPECT_FLOAT_EQ(fan.VagHel, 0.35f);
    EXPECT_FLOAT_EQ(fan.VagHygDag, 0.1f);
    EXPECT_FLOAT_EQ(fan.VagHygNatt, 0.1f);
    EXPECT_EQ(fan.MaxEVärdeAuto, 0);
    EXPECT_EQ(flow, fan.Avg(1));
    // Without a schedule: the hygiene flow when positive.
    EXPECT_FLOAT_EQ(Model().AirFlowBySystemMode(2, 15), 0.1f);
}

TEST_F(AirFlowTest, ClassOutsideTheTablesIsARangeError) {
    auto m = Model();
    EXPECT_THROW(m.AirFlowBySystemMode(1, 50.5f), vb::SubscriptOutOfRange);
    EXPECT_THROW(FlowOnly(3, s, state, t->view, nullptr), vb::SubscriptOutOfRange);
}

} // namespace

namespace {

using namespace qel;

TEST(AirFlowSettingsFor, ReadsTheDayTypesSlotsAndTheRunsDesignFlow) {
    Project p;
    p.Qe_SupplyAirFlow_Dim.at(2) = 9; // as typed; the run's design flow is given
    p.SpecialFlag.at(2, 1) = 0;       // the intake-air curve
    p.SpecialFlag.at(2, 2) = 1;       // the outdoor-controlled flow
    p.SpecialValue.at(2, 4) = 12;
    p.SpecialValue.at(2, 5) = -8;
    p.Qe_MinFlow.at(2, 0) = 0.6f;
    p.Qe_DFlowBreak.at(2, 1) = 4;
    p.Qe_HygienFlow.at(2, 2) = 0.2f;
    const AirFlowSettings s = AirFlowSettingsFor(p, 2, 1.5f);
    EXPECT_EQ(s.Qe_SupplyAirFlow_Dim, 1.5f);
    EXPECT_EQ(s.OutdoorControlledFlow, 1);
    EXPECT_EQ(s.OutdoorControlTemp4, 12);
    EXPECT_EQ(s.OutdoorControlTemp5, -8);
    EXPECT_EQ(s.Qe_MinFlow, 0.6f);
    EXPECT_EQ(s.Qe_DFlowBreak, 4);
    EXPECT_EQ(s.Qe_HygienFlow.at(2), 0.2f);
}

} // namespace
