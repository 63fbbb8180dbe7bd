// The building's steady heat balance under the air system: indoor temperature from a flow, the flow for a
// target, the temperatures by system kind, and the balance temperatures of a class.
#include "engine/air_temps_by_mode.h"

#include "air_flow_fixture.h"
#include "loads/shema.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Class 10 (5 °C): floor 100 m², UA 6/8/5/7 = 100/50/30/20 W/K, leakage 10 W/K, ground 5 °C, controlled
// part 18 °C, solar 2 W/m². Without supply air: (10·3 + 150·5 + 20·18 + 30·5 + 100·2) / 210 at 3 °C air.
struct HeatBalanceTest : ::testing::Test {
    std::unique_ptr<test::AirSideTablesOwner> t = test::MakeTables();
    ByDayPartClass<float> ground{}, loss{}, invLoss{}, balanceByClass{};
    SolarLoadTable solar{};
    DayTypeDayPartClass<float> rise{}, indoorBalance{}, heatNeed{};
    AirFlowSettings s;
    AirFlowState state;
    AirBalanceInputs in;
    AirBalanceTables bt{ground, solar, rise, loss, invLoss};
    static constexpr std::int16_t c = 10;

    HeatBalanceTest() {
        s.Qe_Systemval = 1;
        s.Qe_SupplyAirFlow_Dim = 1.0f;
        s.Qe_NightFan = 1;
        in.Qe_Totalyta = 100;
        in.UAByDirection.at(6) = 100;
        in.UAByDirection.at(8) = 50;
        in.UAByDirection.at(5) = 30;
        in.UAByDirection.at(7) = 20;
        in.ControlledAreaTemp.at(1) = 18;
        in.ControlledAreaTemp.at(2) = 18;
        in.optionalLeakageCoefficient = [](std::int16_t, float, float) { return 10.0f; };
        for (std::int16_t dp = 1; dp <= 2; ++dp) {
            ground.at(dp).at(c) = 5;
            solar.at(1).at(0).at(dp).at(c) = 2;
            t->SupplyAirByTempClass.at(1).at(dp).at(c) = 16;
        }
    }
    AirSideModel Model() { return AirSideModel(1, s, state, t->view, nullptr, in, bt); }

    // What the tests of held balances share: a leakage that follows both temperatures, a cooling flow
    // and flows of each day part of their own.
    void HeldBalanceSettings() {
        in.optionalLeakageCoefficient = [](std::int16_t, float Tin, float Tout) {
            return 0.5f * Tin - 0.1f * Tout;
        };
        in.CoolAirFlow = 1.5f;
        in.CoolSupplyAirTemp = 14;
        s.Qe_HygienFlow.at(1) = 0.7f;
        s.Qe_HygienFlow.at(2) = 0.3f;
        s.Qe_SupplyAirFlow_Dim = 2;
        s.Qe_MinFlow = 0.4f;
    }
    // Class k's ground 5 °C, solar load 2 W/m², supply air 16 °C and room temperatures by day part.
    void ClassCells(std::int16_t k, float roomDay, float roomNight) {
        for (std::int16_t dp = 1; dp <= 2; ++dp) {
            ground.at(dp).at(k) = 5;
            solar.at(1).at(0).at(dp).at(k) = 2;
            t->SupplyAirByTempClass.at(1).at(dp).at(k) = 16;
            t->IndoorTempTable.at(1).at(dp).at(k) = dp == 1 ? roomDay : roomNight;
        }
    }
};

TEST_F(HeatBalanceTest, IndoorTemperatureFromTheBalance) {
    auto m = Model();
    constexpr float freeRunning = 1490.0f / 210;
    EXPECT_FLOAT_EQ(m.IndoorTempFromHeatBalance(1, c, 0, 16, 21, 3), freeRunning);
    EXPECT_FLOAT_EQ(m.IndoorTempFromHeatBalance(1, c, 0, 40, 21, 3), freeRunning); // no flow, no supply air
    EXPECT_FLOAT_EQ(m.IndoorTempFromHeatBalance(1, c, 1, 16, 21, 3), 10.359995f);
    // Nothing couples the room: 1.
    in.UAByDirection.fill(0);
    in.optionalLeakageCoefficient = nullptr;
    EXPECT_EQ(m.IndoorTempFromHeatBalance(1, c, 0, 16, 21, 3), 1);
}

TEST_F(HeatBalanceTest, FlowForATargetInvertsTheBalance) {
    auto m = Model();
    const float Tin = m.IndoorTempFromHeatBalance(1, c, 1.25f, 16, 21, 3);
    EXPECT_NEAR(m.AirFlowForIndoorTemp(1, c, Tin, 16, 3), 1.25f, 1e-5);
    // A target below the free-running temperature with warmer supply air needs a negative flow: 0.
    EXPECT_EQ(m.AirFlowForIndoorTemp(1, c, 6, 16, 3), 0);
    // Target at the supply-air temperature: 1000 W/K of supply air.
    EXPECT_FLOAT_EQ(m.AirFlowForIndoorTemp(1, c, 16, 16, 3), 1e6f / (1215.6f * 100));
    // Supply air at the free-running temperature does nothing.
    EXPECT_EQ(m.AirFlowForIndoorTemp(1, c, 20, 1490.0f / 210, 3), 0);
    in.Qe_Totalyta = 0;
    EXPECT_THROW(m.AirFlowForIndoorTemp(1, c, 20, 16, 3), vb::DivisionByZero);
}

TEST_F(HeatBalanceTest, NoSystemGivesMarkersAndTheFreeRunningTemperature) {
    s.Qe_Systemval = 0;
    auto m = Model();
    EXPECT_EQ(m.IndoorTempAtAirFlow(1, c, 3, 1), -999);
    EXPECT_EQ(m.IndoorTempAtAirFlowLimit(1, c, 3), -999);
    EXPECT_EQ(m.LimitToClassTemperature(1, c, 3), 20);
    EXPECT_FLOAT_EQ(m.AirTempBySystemMode(1, c, 20, 3), 1490.0f / 210); // below Tmin, not raised
}

TEST_F(HeatBalanceTest, ConstantFlowIsHeldAtTheLowestTemperatureAndUsesTheDaySetPoint) {
    // The leakage follows the reference indoor temperature, so the set point used shows.
    in.optionalLeakageCoefficient = [](std::int16_t, float Tin, float) { return Tin; };
    t->Lv_InDoorTemp_Set(1, c, 2) = 18;
    auto m = Model();
    const float night = m.AirTempBySystemMode(2, c, -9999, 3);
    EXPECT_FLOAT_EQ(night, m.IndoorTempFromHeatBalance(2, c, 1, 16, 21, 3));
    EXPECT_NE(night, m.IndoorTempFromHeatBalance(2, c, 1, 16, 18, 3));
    EXPECT_EQ(m.AirTempBySystemMode(2, c, 20, 3), 20);
    // At a flow the caller gives, the day part's own set point.
    EXPECT_FLOAT_EQ(m.IndoorTempAtAirFlow(2, c, 3, 0.5f), m.IndoorTempFromHeatBalance(2, c, 0.5f, 16, 18, 3));
}

TEST_F(HeatBalanceTest, WaterCoolingTakesTheWarmerOfCoolingAirAndModeAir) {
    s.Qe_Systemval = 3;
    s.Qe_HygienFlow.at(1) = 0.5f;
    in.CoolAirFlow = 2;
    in.CoolSupplyAirTemp = 30; // warmer than the mode's air at 16 °C
    auto m = Model();
    const float cooled = m.IndoorTempFromHeatBalance(1, c, 2, 30, 21, 3);
    EXPECT_GT(cooled, m.IndoorTempFromHeatBalance(1, c, 0.5f, 16, 21, 3));
    EXPECT_FLOAT_EQ(m.AirTempBySystemMode(1, c, -9999, 3), cooled);
    EXPECT_FLOAT_EQ(m.IndoorTempAtAirFlowLimit(1, c, 3), cooled);
    in.CoolSupplyAirTemp = 5;
    EXPECT_FLOAT_EQ(m.AirTempBySystemMode(1, c, -9999, 3),
                    m.IndoorTempFromHeatBalance(1, c, 0.5f, 16, 21, 3));
    // With the fan off at night only the mode's air counts.
    s.Qe_NightFan = 0;
    s.Qe_HygienFlow.at(2) = 0.2f;
    EXPECT_FLOAT_EQ(m.IndoorTempAtAirFlowLimit(2, c, 3), m.IndoorTempFromHeatBalance(2, c, 0.2f, 16, 21, 3));
}

TEST_F(HeatBalanceTest, ExhaustAirTakesTheRoomTemperatureForLeakage) {
    s.Qe_Systemval = 4;
    s.Qe_HygienFlow.at(1) = 0.4f;
    in.optionalLeakageCoefficient = [](std::int16_t, float Tin, float) { return Tin; };
    t->IndoorTempTable.at(1).at(1).at(c) = 24;
    auto m = Model();
    EXPECT_FLOAT_EQ(m.AirTempBySystemMode(1, c, -9999, 3),
                    m.IndoorTempFromHeatBalance(1, c, 0.4f, 16, 24, 3));
    EXPECT_FLOAT_EQ(m.IndoorTempAtAirFlowLimit(1, c, 3), m.IndoorTempFromHeatBalance(1, c, 0.4f, 16, 24, 3));
}

TEST_F(HeatBalanceTest, BalanceTemperaturesOfAClass) {
    BalanceTables out{t->Lv_BalansTemp, indoorBalance, balanceByClass, heatNeed};
    struct Case {
        float baseArea, baseU, invLoss, rise, solarLoad;
        float balance, indoorBal, need;
    };
    // T = 5 °C, indoor 21, air 22, ground 5 (day) / 8 (night), loss factor 0.5 W/(m² K).
    const Case cases[] = {
        {0, 0.3f, 2, 0, 0, 22, 21, 8.5f},
        // base share 0.3·50/100·2 = 0.3; X = 1.5 − 0.3·(21 − 8) = −2.4
        {50, 0.3f, 2, 1.5f, 3, 24.4f, 23.4f, 12.7f},
    };
    for (const Case &k : cases) {
        in.BaseArea = k.baseArea;
        in.BaseU = k.baseU;
        for (std::int16_t dp = 1; dp <= 2; ++dp) {
            ground.at(dp).at(c) = 8;
            invLoss.at(dp).at(c) = k.invLoss;
            loss.at(dp).at(c) = 0.5f;
            rise.at(1).at(dp).at(c) = k.rise;
            solar.at(1).at(0).at(dp).at(c) = k.solarLoad;
        }
        Model().ClassBalanceTemperatures(c, 21, 21, 22, 22, out);
        for (std::int16_t dp = 1; dp <= 2; ++dp) {
            EXPECT_FLOAT_EQ(t->Lv_BalansTemp.at(1).at(dp).at(c), k.balance);
            EXPECT_FLOAT_EQ(indoorBalance.at(1).at(dp).at(c), k.indoorBal);
            EXPECT_FLOAT_EQ(balanceByClass.at(dp).at(c), k.balance);
            EXPECT_FLOAT_EQ(heatNeed.at(1).at(dp).at(c), k.need);
        }
    }
}

TEST_F(HeatBalanceTest, BalanceTemperaturesCanStartNightCooling) {
    BalanceTables out{t->Lv_BalansTemp, indoorBalance, balanceByClass, heatNeed};
    state.Bl_ForcedNightCool.at(1) = 1;
    s.NightCoolMinTempUte = 0;
    s.NightCoolMaxTempUte = 30;
    in.Qe_Totalyta = 100;
    Model().ClassBalanceTemperatures(c, 21, 21, 22, 22, out);
    EXPECT_EQ(state.NightCoolLowestStartTemp, 5);
}

// The balance temperatures leave the night-cooling state and the fan schedule as asking the mode's flows of
// both day parts leaves them, for every kind, with and without a fan schedule and an outdoor-controlled flow.
TEST_F(HeatBalanceTest, BalanceTemperaturesDoWhatAskingTheFlowsDoes) {
    BalanceTables out{t->Lv_BalansTemp, indoorBalance, balanceByClass, heatNeed};
    s.NightCoolMinTempUte = 0;
    s.NightCoolMaxTempUte = 30;
    s.NightCoolLowTempAction = 1;
    s.Qe_HygienFlow.at(1) = 0.7f;
    s.Qe_HygienFlow.at(2) = 0.3f;
    s.OutdoorControlTemp4 = -10;
    s.OutdoorControlTemp5 = 20;
    for (std::int16_t kind = 0; kind <= 5; ++kind)
        for (bool withSchedule : {false, true})
            for (std::int16_t outdoorControlled : {0, 1}) {
                s.Qe_Systemval = kind;
                s.OutdoorControlledFlow = outdoorControlled;
                AirFlowState balanced, asked;
                balanced.Bl_ForcedNightCool.at(1) = asked.Bl_ForcedNightCool.at(1) = 1;
                Shema fanBalanced, fanAsked;
                fanBalanced.VagHel = fanAsked.VagHel = 9;
                AirSideModel(1, s, balanced, t->view, withSchedule ? &fanBalanced : nullptr, in, bt)
                    .ClassBalanceTemperatures(c, 21, 21, 22, 22, out);
                AirSideModel m(1, s, asked, t->view, withSchedule ? &fanAsked : nullptr, in, bt);
                m.AirFlowBySystemMode(1, c / 2.0f);
                m.AirFlowBySystemMode(2, c / 2.0f);
                EXPECT_EQ(balanced.NightCoolLowestStartTemp, asked.NightCoolLowestStartTemp)
                    << kind << " schedule " << withSchedule << " outdoor " << outdoorControlled;
                EXPECT_EQ(balanced.Bl_ForcedNightCool.at(1), asked.Bl_ForcedNightCool.at(1)) << kind;
                EXPECT_EQ(fanBalanced.VagHel, fanAsked.VagHel) << kind << " schedule " << withSchedule;
                EXPECT_EQ(fanBalanced.Avg(2), fanAsked.Avg(2)) << kind << " schedule " << withSchedule;
            }
    // A class outside the tables is refused as the ask refuses it, before the floor area is looked at.
    s.Qe_Systemval = 5;
    in.Qe_Totalyta = 0;
    EXPECT_THROW(Model().ClassBalanceTemperatures(101, 21, 21, 22, 22, out), vb::SubscriptOutOfRange);
}

// The mode's temperature and the limit's at once are, bit for bit, what asking for each gives, for every
// kind, day part and night fan, with a leakage that follows the set point so that the set point shows.
TEST_F(HeatBalanceTest, TheModeAndTheLimitAtOnceAreWhatEachGivesAlone) {
    in.optionalLeakageCoefficient = [](std::int16_t, float Tin, float) { return 0.5f * Tin; };
    in.CoolAirFlow = 1.5f;
    in.CoolSupplyAirTemp = 14;
    s.Qe_HygienFlow.at(1) = 0.7f;
    s.Qe_HygienFlow.at(2) = 0.3f;
    t->Lv_InDoorTemp_Set(1, c, 1) = 21;
    t->Lv_InDoorTemp_Set(1, c, 2) = 17;
    t->IndoorTempTable.at(1).at(1).at(c) = 23;
    t->IndoorTempTable.at(1).at(2).at(c) = 19;
    for (std::int16_t kind = 0; kind <= 5; ++kind)
        for (std::int16_t nightFan : {0, 1})
            for (std::int16_t dp = 1; dp <= 2; ++dp)
                for (float Tmin : {-9999.0f, 12.0f, 40.0f})
                    for (float supply : {16.0f, 30.0f}) {
                        s.Qe_Systemval = kind;
                        s.Qe_NightFan = nightFan;
                        t->SupplyAirByTempClass.at(1).at(dp).at(c) = supply;
                        auto m = Model();
                        float limit = -1;
                        const float both = m.AirTempAndFlowLimit(dp, c, Tmin, 3, limit);
                        EXPECT_EQ(both, m.AirTempBySystemMode(dp, c, Tmin, 3))
                            << kind << " fan " << nightFan << " dp " << dp << " Tmin " << Tmin;
                        EXPECT_EQ(limit, m.IndoorTempAtAirFlowLimit(dp, c, 3))
                            << kind << " fan " << nightFan << " dp " << dp << " supply " << supply;
                    }
}

// A class held through its calculations gives, bit for bit, what a model that holds nothing gives, while
// its solar load, supply air, room and set-point temperatures, outdoor and ground temperatures change
// between the asks, for every kind and night fan, with an outdoor-controlled flow that differs from class
// to class; the next class held keeps nothing of the one before, and once released the model follows a
// changed envelope again.
TEST_F(HeatBalanceTest, AHeldClassGivesWhatAModelHoldingNothingGives) {
    HeldBalanceSettings();
    s.OutdoorControlledFlow = 1;
    s.OutdoorControlTemp4 = -10;
    s.OutdoorControlTemp5 = 20;
    using Change = void (*)(HeatBalanceTest &, std::int16_t q, float &Tout);
    const Change changes[] = {
        [](HeatBalanceTest &, std::int16_t, float &) {}, // the same inputs again
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.solar.at(1).at(0).at(1).at(q) = 7.5f; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.solar.at(1).at(0).at(2).at(q) = -1.25f; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.t->SupplyAirByTempClass.at(1).at(1).at(q) = 19; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.t->SupplyAirByTempClass.at(1).at(2).at(q) = 12; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.t->IndoorTempTable.at(1).at(1).at(q) = 25; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.t->IndoorTempTable.at(1).at(2).at(q) = 16; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.t->Lv_InDoorTemp_Set(1, q, 1) = 23; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.t->Lv_InDoorTemp_Set(1, q, 2) = 15; },
        [](HeatBalanceTest &, std::int16_t, float &Tout) { Tout = -4; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.ground.at(2).at(q) = 9; },
        [](HeatBalanceTest &f, std::int16_t q, float &) { f.solar.at(1).at(0).at(1).at(q) = 0; },
    };
    constexpr std::int16_t classes[] = {c, 30};
    for (std::int16_t kind = 1; kind <= 5; ++kind)
        for (std::int16_t nightFan : {0, 1}) {
            s.Qe_Systemval = kind;
            s.Qe_NightFan = nightFan;
            auto fresh = test::MakeTables();
            std::swap(t, fresh);
            for (const std::int16_t q : classes)
                ClassCells(q, 20, 20);
            in.UAByDirection.at(6) = 100;
            AirSideModel held = Model();
            AirSideModel none = Model();
            float Tout = 3;
            int step = 0;
            const auto same = [&](std::int16_t q) {
                for (std::int16_t dp = 1; dp <= 2; ++dp) {
                    float limitHeld = -1, limitNone = -2;
                    const float v = held.AirTempAndFlowLimit(dp, q, -9999, Tout, limitHeld);
                    EXPECT_EQ(v, none.AirTempAndFlowLimit(dp, q, -9999, Tout, limitNone))
                        << kind << " fan " << nightFan << " class " << q << " step " << step << " dp " << dp;
                    EXPECT_EQ(limitHeld, limitNone)
                        << kind << " fan " << nightFan << " class " << q << " step " << step;
                    EXPECT_EQ(held.IndoorTempAtAirFlowLimit(dp, q, Tout),
                              none.IndoorTempAtAirFlowLimit(dp, q, Tout))
                        << kind << " fan " << nightFan << " class " << q << " step " << step << " dp " << dp;
                    EXPECT_EQ(held.AirTempBySystemMode(dp, q, -9999, Tout),
                              none.AirTempBySystemMode(dp, q, -9999, Tout))
                        << kind << " fan " << nightFan << " class " << q << " step " << step << " dp " << dp;
                }
            };
            for (const std::int16_t q : classes) {
                held.HoldClassBalances(q);
                Tout = 3;
                for (const Change change : changes) {
                    change(*this, q, Tout);
                    same(q);
                    ++step;
                }
            }
            held.ReleaseClassBalances();
            in.UAByDirection.at(6) = 60;
            same(classes[1]);
        }
}

// An exhaust or natural-draught system's held class keeps its leakage only while the room temperature
// stays: a class held next, or the same class held again after the leakage changed, finds it anew at the
// same room temperature.
TEST_F(HeatBalanceTest, AHeldClassFindsItsLeakageAnewWhenHeldAgain) {
    constexpr std::int16_t q = 30;
    ClassCells(c, 20, 20);
    ClassCells(q, 20, 20);
    using Change = void (*)(HeatBalanceTest &);
    struct Case {
        std::int16_t first, second;
        Change between;
    };
    const Case cases[] = {
        {c, q, [](HeatBalanceTest &) {}},
        {c, c,
         [](HeatBalanceTest &f) {
             f.in.optionalLeakageCoefficient = [](std::int16_t, float Tin, float) { return Tin; };
         }},
    };
    for (std::int16_t kind : {4, 5})
        for (const Case &k : cases) {
            s.Qe_Systemval = kind;
            HeldBalanceSettings();
            AirSideModel held = Model();
            held.HoldClassBalances(k.first);
            for (std::int16_t dp = 1; dp <= 2; ++dp)
                held.IndoorTempAtAirFlowLimit(dp, k.first, 3);
            k.between(*this);
            held.HoldClassBalances(k.second);
            for (std::int16_t dp = 1; dp <= 2; ++dp)
                EXPECT_EQ(held.IndoorTempAtAirFlowLimit(dp, k.second, 3),
                          Model().IndoorTempAtAirFlowLimit(dp, k.second, 3))
                    << kind << " class " << k.second << " dp " << dp;
        }
}

// Within a held call the balances give, bit for bit, what a model that holds nothing gives, for every kind
// and night fan: asked again with another lowest temperature, for another outdoor temperature or class,
// after asks of another class have started night cooling, and as limits, alone or with the mode; a call
// held anew after the tables changed keeps nothing of the one before.
TEST_F(HeatBalanceTest, AHeldCallGivesWhatAModelHoldingNothingGives) {
    HeldBalanceSettings();
    s.Bl_TwoFlow = 1;
    s.Qe_DFlowBreak = 30; // a constant flow runs low, but for night cooling
    s.NightCoolStartMode = 1;
    s.NightCoolMinTempUte = 0;
    s.NightCoolMaxTempUte = 30;
    s.NightCoolLowTempAction = 1;
    // Class q starts no night cooling of its own, class r does, and then q's night runs cooled as well.
    constexpr std::int16_t q = 30, r = c;
    enum Ask { Mode, Limit, Both, LimitToClass };
    struct Step {
        Ask ask;
        std::int16_t dp, cls;
        float Tout, Tmin;
    };
    constexpr Step steps[] = {
        {Mode, 1, q, 3, -9999},  {Mode, 1, q, 3, 40},    {Limit, 1, q, 3, 0},    {Both, 1, q, 3, 12},
        {Mode, 1, q, -4, -9999}, {Mode, 2, q, 3, -9999}, {Mode, 1, r, 3, -9999}, {Mode, 2, q, 3, -9999},
        {Limit, 2, q, 3, 0},     {Both, 2, r, 3, -9999}, {Both, 2, q, 3, 20},    {LimitToClass, 1, r, 3, 0},
        {Limit, 2, r, -4, 0},    {Both, 1, q, -4, 22},
    };
    for (std::int16_t kind = 0; kind <= 5; ++kind)
        for (std::int16_t nightFan : {0, 1}) {
            s.Qe_Systemval = kind;
            s.Qe_NightFan = nightFan;
            auto fresh = test::MakeTables();
            std::swap(t, fresh);
            for (const std::int16_t k : {q, r})
                ClassCells(k, 21, 22);
            t->Lv_InDoorTemp_Set(1, q, 2) = 18;
            t->Lv_BalansTemp.at(1).at(1).at(q - 1) = 99;
            AirFlowState heldState, noneState;
            heldState.Bl_ForcedNightCool.at(1) = noneState.Bl_ForcedNightCool.at(1) = 1;
            AirSideModel held(1, s, heldState, t->view, nullptr, in, bt);
            AirSideModel none(1, s, noneState, t->view, nullptr, in, bt);
            const auto ask = [](AirSideModel &m, const Step &k, float &limit) {
                switch (k.ask) {
                case Mode:
                    return m.AirTempBySystemMode(k.dp, k.cls, k.Tmin, k.Tout);
                case Limit:
                    return m.IndoorTempAtAirFlowLimit(k.dp, k.cls, k.Tout);
                case Both:
                    return m.AirTempAndFlowLimit(k.dp, k.cls, k.Tmin, k.Tout, limit);
                default:
                    return m.LimitToClassTemperature(k.dp, k.cls, k.Tout);
                }
            };
            const auto same = [&](const Step &k, int step) {
                float limitHeld = -1, limitNone = -1;
                EXPECT_EQ(ask(held, k, limitHeld), ask(none, k, limitNone))
                    << kind << " fan " << nightFan << " step " << step;
                EXPECT_EQ(limitHeld, limitNone) << kind << " fan " << nightFan << " step " << step;
                EXPECT_EQ(heldState.NightCoolLowestStartTemp, noneState.NightCoolLowestStartTemp)
                    << kind << " fan " << nightFan << " step " << step;
            };
            held.HoldCallBalances();
            int step = 0;
            for (const Step &k : steps)
                same(k, step++);
            held.ReleaseCallBalances();
            t->SupplyAirByTempClass.at(1).at(1).at(q) = 12;
            t->Lv_InDoorTemp_Set(1, q, 1) = 23;
            held.HoldCallBalances();
            for (const Step &k : {Step{Limit, 1, q, -4, 0}, Step{Mode, 1, q, -4, -9999}})
                same(k, step++);
            held.ReleaseCallBalances();
        }
}

// What the supply-air step asks keeps what asking does: a variable flow can start night cooling at night,
// through its mode or through its limit; a water-cooled system's asks start nothing and are left out.
TEST_F(HeatBalanceTest, TheSupplyAirStepsAsksCanStartNightCooling) {
    state.Bl_ForcedNightCool.at(1) = 1;
    s.NightCoolMinTempUte = 0;
    s.NightCoolMaxTempUte = 30;
    struct Case {
        std::int16_t kind;
        bool limits;
        float lowest; // the run's lowest start temperature afterwards
    };
    for (const Case &k : {Case{2, false, 5.0f}, Case{2, true, 5.0f}, Case{3, true, 9999.0f}}) {
        s.Qe_Systemval = k.kind;
        state.NightCoolLowestStartTemp = 9999;
        Model().AskModeAndFlowLimits(c, -9999, -9999, 3, -50, -50, k.limits);
        EXPECT_EQ(state.NightCoolLowestStartTemp, k.lowest) << k.kind << " " << k.limits;
    }
}

} // namespace
