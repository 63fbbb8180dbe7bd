// The share of the design flow that keeps an indoor-temperature limit, and the class supply-air
// temperature of the option of a different supply-air temperature per class.
#include "engine/day_part_flow_fraction.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace qel;

// Air-side answers fixed per test; the indoor temperature at a flow follows the working supply-air
// temperature the table entry holds.
class FakeAirSide : public AirSideOperations {
public:
    float modeFlow = 0.5f, limitFlow = 1.2f, neededFlow = 0.8f;
    float modeTemp = 22, capTemp = 20, limitTemp = 18;
    bool nightCooling = false;
    const float *supplyEntry = nullptr;
    std::function<float(float)> tempAtSupply = [](float W) { return 18 + 0.5f * W; };
    int nightCoolingAsked = 0;

    float AirFlowBySystemMode(std::int16_t, float) override { return modeFlow; }
    float AirFlowLimitBySystemMode(std::int16_t, float, bool applyFactor) override {
        EXPECT_TRUE(applyFactor);
        return limitFlow;
    }
    bool NightCoolingActive(float) override {
        ++nightCoolingAsked;
        return nightCooling;
    }
    float AirFlowForIndoorTemp(std::int16_t, std::int16_t, float, float, float) override {
        return neededFlow;
    }
    float AirTempBySystemMode(std::int16_t, std::int16_t, float Tmin, float) override {
        EXPECT_EQ(Tmin, -9999);
        return modeTemp;
    }
    float IndoorTempAtAirFlowLimit(std::int16_t, std::int16_t, float) override { return capTemp; }
    float LimitToClassTemperature(std::int16_t, std::int16_t, float) override { return limitTemp; }
    float IndoorTempAtAirFlow(std::int16_t, std::int16_t, float, float) override {
        return tempAtSupply(*supplyEntry);
    }
};

TEST(SolveDayPartClassTemp, EachCaseGivesItsShare) {
    struct Case {
        const char *what;
        std::int16_t dp;
        float Tlimit;
        bool Flag;
        float end, start, indoor, hours;
        float modeTemp, capTemp;
        double expected;
    };
    // Design flow 2; mode flow 0.5, flow limit 1.2, needed flow 0.8.
    const Case cases[] = {
        {"1: course flat within 0.05 K, mode below the limit", 1, 21, false, 20.03f, 20, 23, 10, 20, 19,
         0.25},
        {"1: course wholly below the limit", 1, 21, true, 20.5f, 19, 23, 10, 22, 19, 0.25},
        {"2: at the limit, flow needed", 1, 21, true, 22, 20, 21.04f, 10, 22, 19, 0.4},
        {"2: at the limit, whole part before it", 1, 21, false, 22, 20, 21, 10, 22, 19, 0.6},
        {"2: at the limit, 4 h of 14 before it", 2, 21, false, 22, 20, 21, 4, 22, 19,
         (4 * 1.2 + 10 * 0.5) / 14 / 2},
        {"3: course wholly above the limit", 1, 19, false, 22, 20, 23, 10, 22, 19, 0.6},
        {"4: limit above, cap not reached", 1, 21, false, 22, 20, 20, 4, 22, 20,
         (4 * 0.5 + 6 * 1.2) / 10 / 2},
        {"4: limit above, flow needed", 1, 21, true, 22, 20, 20, 4, 22, 20, (4 * 0.5 + 6 * 0.8) / 10 / 2},
        {"4: limit above, cap above it", 1, 21, true, 22, 20, 20, 4, 22, 21.5f, 0.6},
        {"5: limit below, flow needed", 1, 21, true, 22, 20, 22, 4, 22, 20, (4 * 1.2 + 6 * 0.8) / 10 / 2},
        {"5: limit below, mode flow", 1, 21, false, 22, 20, 22, 4, 22, 20, (4 * 1.2 + 6 * 0.5) / 10 / 2},
    };
    for (const Case &c : cases) {
        FakeAirSide ops;
        ops.modeTemp = c.modeTemp;
        ops.capTemp = c.capTemp;
        FlowFractionInputs in;
        in.Qe_Systemval = 1;
        in.Qe_SupplyAirFlow_Dim = 2;
        in.CourseEnd = c.end;
        in.CourseStart = c.start;
        in.IndoorTemp = c.indoor;
        in.HoursToLimit = c.hours;
        EXPECT_NEAR(SolveDayPartClassTemp(c.dp, 10, c.Tlimit, c.Flag, 5, in, ops), c.expected, 1e-6)
            << c.what;
    }
}

TEST(SolveDayPartClassTemp, ShareStaysWithinNoneAndAll) {
    FakeAirSide ops;
    FlowFractionInputs in;
    in.Qe_Systemval = 1;
    in.CourseEnd = 22;
    in.CourseStart = 20;
    in.Qe_SupplyAirFlow_Dim = 0.5f; // the flow limit exceeds the design flow
    EXPECT_EQ(SolveDayPartClassTemp(1, 0, 19, false, 0, in, ops), 1.0);
    ops.limitFlow = -0.3f;
    EXPECT_EQ(SolveDayPartClassTemp(1, 0, 19, false, 0, in, ops), 0.0);

    // Water-borne cooling without a cooling air flow: any flow is all of it, none is none.
    in.Qe_Systemval = 3;
    in.CoolAirFlow = 0;
    ops.limitFlow = 1.2f;
    ops.modeTemp = 18;
    EXPECT_EQ(SolveDayPartClassTemp(1, 0, 21, false, 0, in, ops), 0.0); // the flow limit, no cooling air
    in.CourseEnd = in.CourseStart = 20;
    EXPECT_EQ(SolveDayPartClassTemp(1, 0, 21, false, 0, in, ops), 1.0); // case 1 with the mode flow

    EXPECT_THROW(SolveDayPartClassTemp(3, 0, 21, false, 0, in, ops), vb::SubscriptOutOfRange);
    EXPECT_THROW(SolveDayPartClassTemp(1, 101, 21, false, 0, in, ops), vb::SubscriptOutOfRange);
}

ClassSupplyAirInputs fanHeatOnly() {
    ClassSupplyAirInputs in;
    in.Qe_Systemval = 1;
    in.Qe_SupplyAirFlow_Dim = 1;
    in.Qe_SupplyAirTemp_high = -999; // none given: the air after the fans caps
    in.Qe_SupplyAirTemp_low = 12;
    in.Qe_Fantal = 2;
    in.InDoorTempMin = 10;
    in.InDoorTempSetDay = 21;
    return in; // no losses shared, fan efficiency 0: all the fan's heat goes into the air
}

TEST(SupplyAirAfterFans, FanHeatByFlow) {
    struct Case {
        const char *what;
        float flow;
        double rise; // K above the air before the fans
    };
    const Case cases[] = {
        {"design flow", 1, 2000 / 1215.6}, // 1.645 K
        {"0.5 % off counts as the design flow", 1.005f, 2000 / 1215.6 / 1.005},
        {"2 % off scales with the flow", 1.02f, 2000 / 1215.6 * 1.02},
        {"half the flow", 0.5f, 2000 / 1215.6 * 0.5},
        {"no flow carries no fan heat", 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(SupplyAirAfterFans(c.flow, 15, 0, fanHeatOnly()), 15 + c.rise, 2e-5) << c.what;
    EXPECT_NEAR(2000 / 1215.6, 1.645, 5e-4);

    // Efficiencies and shared losses: P = Rise × Eta × shares / 100 + (1 − v) × Rise.
    ClassSupplyAirInputs in = fanHeatOnly();
    in.SupplyFanEfficiency = 80;
    in.SupplyMotorEfficiency = 90;
    in.ExhaustFanEfficiency = 70;
    in.ExhaustMotorEfficiency = 60;
    in.LossShares[0] = 50;
    in.LossShares[1] = 30;
    in.LossShares[2] = 20;
    const double rise = 2000 / 1215.6;
    const double eta = (70 * 60 + 80 * 90) / 20000.0;
    EXPECT_NEAR(SupplyAirAfterFans(1, 15, 0, in), 15 + rise * eta + (1 - 0.72) * rise, 2e-5);
    in.SupplyMotorPlace = 2; // the motor's losses stay in the air stream
    EXPECT_NEAR(SupplyAirAfterFans(1, 15, 0, in), 15 + rise * eta + (1 - 0.8) * rise, 2e-5);

    // Never below the lowest allowed indoor temperature; a given upper temperature stands as it is.
    in.InDoorTempMin = 30;
    EXPECT_EQ(SupplyAirAfterFans(1, 15, 0, in), 30);
    in.Qe_SupplyAirTemp_high = 19;
    EXPECT_EQ(SupplyAirAfterFans(-0.1f, 15, 0, in), 19);
}

TEST(DifferentSupplyAirTemp, FlowsWithoutAValueFailTheRun) {
    FakeAirSide ops;
    float entry = 16;
    ops.supplyEntry = &entry;
    EXPECT_THROW(DifferentSupplyAirTemp(-0.1f, 15, 0, 1, fanHeatOnly(), entry, ops), SupplyAirFailure);
    ClassSupplyAirInputs noDesign = fanHeatOnly();
    noDesign.Qe_SupplyAirFlow_Dim = 0;
    EXPECT_THROW(DifferentSupplyAirTemp(0.5f, 15, 0, 1, noDesign, entry, ops), SupplyAirFailure);
    EXPECT_EQ(entry, 16);
    EXPECT_NO_THROW(DifferentSupplyAirTemp(0, 15, 0, 1, noDesign, entry, ops));
}

TEST(DifferentSupplyAirTemp, SearchRaisesInShrinkingStepsWhileTheRoomStaysAtTheSetPoint) {
    // Indoor 18 + W/2 stays at or below the set point 22 up to W = 8: steps of 1 to 9, back to 8, 0.1 to
    // 8.1, back to 8.0, 0.01 to 8.01 and no step back.
    FakeAirSide ops;
    ClassSupplyAirInputs in;
    in.Qe_Systemval = 1;
    in.Qe_SupplyAirTemp_high = 50;
    in.Qe_SupplyAirTemp_low = 0;
    in.InDoorTempMin = 20;
    in.InDoorTempSetDay = 22;
    float entry = 13;
    ops.supplyEntry = &entry;
    EXPECT_NEAR(DifferentSupplyAirTemp(1, 15, 0, 1, in, entry, ops), 8.01, 1e-4);
    EXPECT_EQ(entry, 13); // the working temperature is given back

    in.Qe_DiffrentInAirTempValue = 30; // the offset is capped by the lowest allowed indoor temperature
    EXPECT_NEAR(DifferentSupplyAirTemp(1, 15, 0, 1, in, entry, ops), 20, 1e-6);
    in.Qe_SupplyAirTemp_high = 19; // and first by a given upper temperature below it
    EXPECT_NEAR(DifferentSupplyAirTemp(1, 15, 0, 1, in, entry, ops), 19, 1e-6);
    in.Qe_SupplyAirTemp_high = 50;

    ops.limitTemp = 23; // already above the set point: no step, the lower temperature plus the offset
    in.Qe_DiffrentInAirTempValue = 1.5f;
    EXPECT_NEAR(DifferentSupplyAirTemp(1, 15, 0, 1, in, entry, ops), 1.5, 1e-6);
}

TEST(DifferentSupplyAirTemp, NightCoolingAndWaterBorneCooling) {
    FakeAirSide ops;
    ClassSupplyAirInputs in;
    in.Qe_Systemval = 1;
    in.Qe_SupplyAirTemp_high = 18;
    in.Qe_SupplyAirTemp_low = 12;
    in.NightCoolMinInAirTemp = 14;
    float entry = 16;
    ops.supplyEntry = &entry;
    ops.nightCooling = true;
    EXPECT_EQ(DifferentSupplyAirTemp(0.3f, 15, 30, 2, in, entry, ops), 14);
    EXPECT_EQ(entry, 16);
    in.NightCoolMinInAirAuto = 1;
    EXPECT_EQ(DifferentSupplyAirTemp(0.3f, 15, 30, 2, in, entry, ops), 12);
    EXPECT_EQ(ops.nightCoolingAsked, 2);
    DifferentSupplyAirTemp(0.3f, 15, 30, 1, in, entry, ops); // by day night cooling is not asked
    EXPECT_EQ(ops.nightCoolingAsked, 2);

    // Water-borne cooling in the repeated pass: between the two temperatures by the cooling need.
    ops.nightCooling = false;
    in.Qe_Systemval = 3;
    in.Qe_DiffrentInAirTemp = -1;
    in.SecondCalcPass = -1;
    in.ClassCoolingNeed = 5;
    in.MaxClassCoolingNeed = 10;
    entry = 16;
    EXPECT_EQ(DifferentSupplyAirTemp(0.3f, 15, 30, 1, in, entry, ops), 15);
    EXPECT_EQ(entry, 15);
    in.SecondCalcPass = 0; // first pass: the entry's value stands, the lower temperature left in it
    entry = 16;
    EXPECT_EQ(DifferentSupplyAirTemp(0.3f, 15, 30, 1, in, entry, ops), 16);
    EXPECT_EQ(entry, 12);
}

} // namespace
