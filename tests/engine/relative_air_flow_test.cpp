// The relative air flow of a day part and class under the system's control strategy, by the case that
// settles the class, and that it is never negative.
#include "engine/relative_air_flow.h"

#include "air_flow_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace qel;

// Air-side answers set per test. The air temperature of the mode is 22 °C at the class and 30 °C at the
// warmest class; a hook may change the run tables while the call runs.
class FakeAirSide : public AirSideOperations {
public:
    float modeFlow = 1.0f;
    bool nightCooling = false;
    float atClass = 22, atWarmest = 30;
    std::int16_t warmest = 60;
    std::function<void()> onAirTemp;
    float AirFlowBySystemMode(std::int16_t, float) override { return modeFlow; }
    float AirFlowLimitBySystemMode(std::int16_t, float, bool) override { return 0; }
    bool NightCoolingActive(float) override { return nightCooling; }
    float AirFlowForIndoorTemp(std::int16_t, std::int16_t, float, float, float) override { return 0; }
    float AirTempBySystemMode(std::int16_t, std::int16_t c, float, float) override {
        if (onAirTemp)
            onAirTemp();
        return c == warmest ? atWarmest : atClass;
    }
    float IndoorTempAtAirFlowLimit(std::int16_t, std::int16_t, float) override { return 0; }
    float LimitToClassTemperature(std::int16_t, std::int16_t, float) override { return 0; }
    float IndoorTempAtAirFlow(std::int16_t, std::int16_t, float, float) override { return 0; }
};

// Class 40 (20 °C), design flow 2, lower supply air 14 °C, set point 21, lowest 20. The warmest
// outdoor temperature is 30 °C (class 60) in both day parts, its balance temperature 20 °C; the class's
// balance temperature 15 °C. Supply air 16 °C, 15 °C before its cap; room 22 °C.
struct RelativeFlowTest : ::testing::Test {
    std::unique_ptr<test::AirSideTablesOwner> tab = test::MakeTables();
    vb::OffsetArray<float, 1, 2> maxTemp{};
    vb::OffsetArray<std::int16_t, 1, 2> maxClass{};
    ByDayPartClass<float> relFlow{};
    ByClass<float> caseByClass{};
    RelativeFlowTables t{tab->Lv_InDoorTemp_Min,
                         tab->Lv_InDoorTemp_Set,
                         tab->Lv_BalansTemp,
                         tab->IndoorTempTable,
                         tab->SupplyAirByTempClass,
                         maxTemp,
                         maxClass,
                         relFlow,
                         tab->AirFlowFactor};
    RelativeFlowSettings s;
    FakeAirSide ops;
    DiagnosticSink sink;
    float solved = 0.42f;
    float solvedLimit = 0;
    bool solvedFlag = false;
    DayPartShareSolver solve = [this](std::int16_t, std::int16_t, float Tlimit, bool Flag, float) {
        solvedLimit = Tlimit;
        solvedFlag = Flag;
        return static_cast<double>(solved);
    };
    static constexpr std::int16_t c = 40;

    RelativeFlowTest() {
        s.Qe_Systemval = 1;
        s.Qe_SupplyAirFlow_Dim = 2;
        s.Qe_SupplyAirTemp_low = 14;
        s.Qe_SupplyAirTemp_high = 20;
        s.Qe_HygienFlow1 = 0.5f;
        s.Qe_NightFan = 1;
        s.Qe_Totalyta = 100;
        for (std::int16_t dp = 1; dp <= 2; ++dp) {
            maxTemp.at(dp) = 30;
            maxClass.at(dp) = 60;
            tab->Lv_BalansTemp.at(1).at(dp).at(60) = 20;
            tab->Lv_BalansTemp.at(1).at(dp).at(c) = 15;
            tab->SupplyAirByTempClass.at(1).at(dp).at(c) = 16;
            tab->SupplyAirByTempClass.at(1).at(-dp).at(c) = 15;
            tab->IndoorTempTable.at(1).at(dp).at(c) = 22;
        }
        caseByClass.fill(-1);
    }
    float Mode1(std::int16_t dp = 1) {
        return CalcAirFlowsMode1(1, 16, 30, c, dp, s, t, ops, solve, caseByClass, sink);
    }
};

TEST_F(RelativeFlowTest, EachCaseGivesItsFlow) {
    struct Case {
        int caseNo;
        float high, indoor, setPoint;
        float expected;
    };
    const Case cases[] = {
        // Without an upper supply-air temperature.
        {0, -999, 20.5f, 21, 0}, // room between supply air and set point
        // room above the set point: K = (30 - 14)/(22 - 16), Ratio = (20 - 15)/(30 - 20), R = V = K·Ratio
        {1, -999, 22, 21, 16.0f / 6 * 0.5f},
        {2, -999, 22, 15.5f, 1}, // set point not above the supply air
        {3, -999, 16, 21, 0},    // room not above the supply air
        // With one: the mode's air below the set point, or the room warmer than the supply air before
        // its cap, is solved for the set point.
        {4, 20, 22, 23, 0.42f},
        {6, 20, 22, 21, 0.42f},
    };
    for (const Case &k : cases) {
        s.Qe_SupplyAirTemp_high = k.high;
        tab->IndoorTempTable.at(1).at(1).at(c) = k.indoor;
        tab->Lv_InDoorTemp_Set(1, c, 1) = k.setPoint;
        caseByClass.at(c) = -1;
        EXPECT_FLOAT_EQ(Mode1(), k.expected) << "case " << k.caseNo;
        EXPECT_EQ(caseByClass.at(c), k.caseNo);
    }
    EXPECT_EQ(solvedLimit, 21); // the day part's set point, held with the flow it needs
    EXPECT_TRUE(solvedFlag);
}

// The gate before the cases already asks for a room warmer than the supply air before its cap, which is
// case 6's condition, so a run never reaches case 5. Here the room cools while the call runs to show
// what case 5 gives.
TEST_F(RelativeFlowTest, CaseFiveScalesTheModeFlowByTheBalanceRatio) {
    auto caseFive = [this] {
        tab->IndoorTempTable.at(1).at(1).at(c) = 22;
        const float R = Mode1();
        EXPECT_EQ(caseByClass.at(c), 5);
        return R;
    };
    ops.onAirTemp = [this] { tab->IndoorTempTable.at(1).at(1).at(c) = 14; };
    // r1 = (30 - 15)/(22 - 15), r2 = (30 - 15)/(22 - 16): Sel = r1; Ratio = (20 - 15)/10.
    EXPECT_FLOAT_EQ(caseFive(), 0.5f * 15.0f / 7);
    // Above 1 where the schedule runs below full: R = Ratio·Sel, not divided by the running factor.
    tab->AirFlowFactor.at(1) = 0.5f;
    EXPECT_FLOAT_EQ(caseFive(), 0.5f * 15.0f / 7);
    // A class below its balance temperature runs the mode's own flow: 1.0/2/0.5.
    tab->Lv_BalansTemp.at(1).at(1).at(c) = 25;
    EXPECT_FLOAT_EQ(caseFive(), 1.0f);
    // No spread of the warmest balance temperatures (D1 = -0.5, D2 = 0): the mode's own flow, 1.0/2/1.
    tab->AirFlowFactor.at(1) = 1;
    tab->Lv_BalansTemp.at(1).at(1).at(c) = 15;
    tab->Lv_BalansTemp.at(1).at(1).at(60) = 30.5f;
    tab->Lv_BalansTemp.at(1).at(2).at(60) = 30;
    EXPECT_FLOAT_EQ(caseFive(), 0.5f);
}

TEST_F(RelativeFlowTest, GatesLeaveNoCase) {
    struct Case {
        const char *what;
        std::int16_t kind, nightFan, dp;
        float nightFactor, beforeCap;
    };
    const Case cases[] = {
        {"no system", 0, 1, 1, 1, 15},
        {"night air switched off", 1, 99, 2, 1, 15},
        {"night schedule never runs", 1, 1, 2, 0, 15},
        {"day supply air not below the room", 1, 1, 1, 1, 22},
        {"night supply air not below the room", 1, 1, 2, 1, 22.5f},
    };
    for (const Case &k : cases) {
        s.Qe_Systemval = k.kind;
        s.Qe_NightFan = k.nightFan;
        tab->AirFlowFactor.at(2) = k.nightFactor;
        tab->SupplyAirByTempClass.at(1).at(-k.dp).at(c) = k.beforeCap;
        EXPECT_EQ(Mode1(k.dp), 0) << k.what;
        EXPECT_EQ(caseByClass.at(c), -1) << k.what;
        tab->SupplyAirByTempClass.at(1).at(-k.dp).at(c) = 15;
    }
}

TEST_F(RelativeFlowTest, NightCoolingHoldsTheLowestTemperatureWithoutACase) {
    ops.nightCooling = true;
    relFlow.at(1).at(c) = 0.3f; // above the hygiene share 0.5/2
    s.Qe_Systemval = 2;
    EXPECT_FLOAT_EQ(Mode1(2), 0.42f);
    EXPECT_EQ(solvedLimit, 20);
    EXPECT_TRUE(solvedFlag); // a VAV system holds it with the flow it needs
    EXPECT_EQ(caseByClass.at(c), -1);
    // The day's relative flow at the hygiene share: the cases decide (case 4 holds the lowest too).
    relFlow.at(1).at(c) = 0.25f;
    tab->Lv_InDoorTemp_Set(1, c, 1) = 23;
    EXPECT_FLOAT_EQ(Mode1(2), 0.42f);
    EXPECT_EQ(caseByClass.at(c), 4);
    EXPECT_EQ(solvedLimit, 20);
    // A zero running factor by day is a division by zero in the night gate.
    tab->AirFlowFactor.at(1) = 0;
    EXPECT_THROW(Mode1(2), vb::DivisionByZero);
}

TEST_F(RelativeFlowTest, NoFloorAreaIsToldInCaseZero) {
    s.Qe_SupplyAirTemp_high = -999;
    s.Qe_Totalyta = 0;
    tab->IndoorTempTable.at(1).at(1).at(c) = 20.5f;
    EXPECT_EQ(Mode1(), 0);
    EXPECT_EQ(caseByClass.at(c), 0);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].pieces[0].textNo, 1298);
}

TEST_F(RelativeFlowTest, NeverNegative) {
    // The cases that would give less than 0: a class above its balance spread (V < 0), a negative
    // answer of the solver, a negative mode flow below the balance temperature.
    s.Qe_SupplyAirTemp_high = -999;
    tab->Lv_BalansTemp.at(1).at(1).at(c) = 25;
    EXPECT_EQ(Mode1(), 0);
    EXPECT_EQ(caseByClass.at(c), 1);
    s.Qe_SupplyAirTemp_high = 20;
    solved = -0.2f;
    EXPECT_EQ(Mode1(), 0);
    EXPECT_EQ(caseByClass.at(c), 6);

    // Every combination of room, balance, set point, supply air and answers of the other steps.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> temp(5, 35), flow(-1, 3), share(-0.5f, 1.5f);
    for (int i = 0; i < 4000; ++i) {
        s.Qe_SupplyAirTemp_high = i % 2 == 0 ? -999 : 20;
        s.Qe_Systemval = static_cast<std::int16_t>(1 + i % 5);
        ops.modeFlow = flow(rng);
        ops.atClass = temp(rng);
        ops.atWarmest = temp(rng);
        ops.nightCooling = i % 3 == 0;
        solved = share(rng);
        ops.onAirTemp = i % 4 == 0 ? std::function<void()>([this, v = temp(rng)] {
            tab->IndoorTempTable.at(1).at(1).at(c) = v;
            tab->IndoorTempTable.at(1).at(2).at(c) = v;
        })
                                   : nullptr;
        for (std::int16_t dp = 1; dp <= 2; ++dp) {
            tab->IndoorTempTable.at(1).at(dp).at(c) = temp(rng);
            tab->SupplyAirByTempClass.at(1).at(dp).at(c) = temp(rng);
            tab->SupplyAirByTempClass.at(1).at(-dp).at(c) = temp(rng);
            tab->Lv_BalansTemp.at(1).at(dp).at(c) = temp(rng);
            tab->Lv_BalansTemp.at(1).at(dp).at(60) = temp(rng);
            tab->Lv_InDoorTemp_Set(1, c, dp) = temp(rng);
        }
        for (std::int16_t dp = 1; dp <= 2; ++dp) {
            float R = -1;
            try {
                R = CalcAirFlowsMode1(1, tab->SupplyAirByTempClass.at(1).at(dp).at(c), 30, c, dp, s, t, ops,
                                      solve, caseByClass, sink);
            } catch (const vb::RuntimeError &) {
                continue; // a division by zero fails the run instead
            }
            ASSERT_GE(R, 0) << "draw " << i << " dp " << dp;
            ASSERT_TRUE(std::isfinite(R));
        }
    }
}

} // namespace
