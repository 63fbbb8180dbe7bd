// The supply-air temperature of a class before its day parts.
#include "engine/passive_supply_temp.h"

#include "flow_air_side_fake.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;
using qeltest::FakeFlowAirSide;

namespace {

// Class -10 (-5 °C); a fan rise of 2 K by day and 1 K at night; supply air takes 50 % of the fan rise at
// positions 1 and 2; both fans 90 % motor, 80 % fan efficiency in mode 0.
struct Passive {
    // project and run have to stay declared before in, which is initialised from them.
    std::unique_ptr<Project> project = std::make_unique<Project>();
    AirSystemRunValues run;
    // Unit 1 and class -10. Classes are half degrees, so the class temperature is -10 / 2 = -5 °C,
    // the same as the day's outdoor air set below.
    PassiveSupplyTempInputs in{*project, run, 1, -10};
    DayPartValues flow, pair;
    FakeFlowAirSide ops;
    vb::OffsetArray<float, -2, 2> supply{};
    vb::OffsetArray<std::int16_t, 1, 2> flags{};

    Passive() {
        // Index 1 is the day part and index 2 the night, here and in the other day-part arrays.
        in.FanTempRise[1] = 2;
        in.FanTempRise[2] = 1;
        in.DayTypeOutdoorTemp[1] = -5;
        in.DayTypeOutdoorTemp[2] = -6;
        in.ExhaustStartTemp[1] = in.ExhaustStartTemp[2] = 20;
        in.BalanceTemp[1] = in.BalanceTemp[2] = 12;
        in.TempClassModeInt = 80;
        flow[1] = 0.8f;
        flow[2] = 0.4f;
        pair[1] = -5;
        pair[2] = -6;
        const float cells[5][4] = {
            {50, 50, 0, 0}, {0, 0, 0, 0}, {90, 80, 0, 0}, {90, 80, 0, 0}, {50, 0, 0, 0}};
        // cells counts from 0 and the run's table from 1, hence the shift. Row 5 holds the 50 % of
        // the fan rise that reaches a passive supply temperature: 1 K by day and 0.5 K at night.
        for (int k = 1; k <= 5; ++k)
            for (int j = 1; j <= 4; ++j)
                run.ComponentEnergyByDayType(1, k, j) = cells[k - 1][j - 1];
        // Values no calculation here gives, so a test can tell an untouched entry from a written
        // one.
        supply[1] = supply[2] = 99;
        flags[1] = flags[2] = 7;
    }
    void go() { FillPassiveTempTable(in, flow, pair, ops, supply, flags); }
};

} // namespace

// The air side's temperature is first held at outdoor air + 1 K or above, unless the unit has
// cooling, and the fan share is added after that. By day -10 is raised to -4 and gives -3 °C; with
// cooling it stays -10 and gives -9 °C.
TEST(PassiveSupplyTemp, FreeRunningTemperaturePlusTheFanHeatShare) {
    struct Case {
        const char *what;
        float passiveDay, passiveNight;
        std::int16_t cooling;
        float day, night;
    };
    const Case cases[] = {
        {"as the air side finds it", 15, 16, 0, 16, 16.5f},     // + 50 % of 2 K and of 1 K
        {"at least outdoor air + 1 K", -10, -10, 0, -3, -4.5f}, // -5 + 1 + 1, -6 + 1 + 0.5
        {"with cooling below outdoor air + 1 K", -10, -10, 1, -9, -9.5f},
    };
    for (const Case &k : cases) {
        Passive f;
        f.project->Qe_DiffrentInAirTemp(0, 1) = -1;
        // Both options are switched on to pin their order: the recorded calls to the air side show
        // that the passive one was taken.
        f.project->HeatExchAdvancedUse(1, 4) = 1; // the passive option comes first
        f.project->Bl_AC(1) = k.cooling;
        f.ops.passive[1] = k.passiveDay;
        f.ops.passive[2] = k.passiveNight;
        f.go();
        EXPECT_FLOAT_EQ(f.supply[1], k.day) << k.what;
        EXPECT_FLOAT_EQ(f.supply[2], k.night) << k.what;
        // One call for each day part, day first, so entry 1 of this zero-based list is the
        // night's.
        ASSERT_EQ(f.ops.passiveCalls.size(), 2u);
        EXPECT_FLOAT_EQ(f.ops.passiveCalls[1].a, 0.4f); // the night's flow and outdoor temperature
        EXPECT_FLOAT_EQ(f.ops.passiveCalls[1].b, -6);
        EXPECT_EQ(f.flags[1], 7) << k.what; // the outdoor-air option is off
    }
}

TEST(PassiveSupplyTemp, AdvancedExchangerThroughTheUnitsStages) {
    struct Case {
        const char *what;
        int k, j;
        float value;
        std::int16_t efficiency;
        float day;
    };
    // T0 = B + outdoor, R = A + 20, T1 = C + B + T0, T2 = T1 + (R - T1) x efficiency, + E + 1 K.
    const Case cases[] = {
        {"supply share before the exchanger", 3, 3, 0, 80, 17.736f}, // B 1.28, T1 -1.44, R 21.28
        {"supply share after the exchanger", 3, 3, 1, 80, 17.904f},  // E 0.28, T1 -2
        {"no recovery", 3, 3, 0, 0, -0.44f},
        {"exhaust share elsewhere", 4, 3, 1, 80, 17.512f},     // A 1: R 21
        {"supply fan mode 1: no share", 3, 4, 1, 80, 17.624f}, // B 1, T1 -2, R 21.28
    };
    for (const Case &k : cases) {
        Passive f;
        f.project->HeatExchAdvancedUse(1, 4) = 1;
        // Each case changes one cell of the fixture's table. It has to be set before go(), which
        // reads it.
        f.run.ComponentEnergyByDayType(1, k.k, k.j) = k.value;
        f.in.TempClassModeInt = k.efficiency;
        f.go();
        EXPECT_NEAR(f.supply[1], k.day, 2e-5) << k.what;
        // This path works the temperature out itself and must not ask the air side.
        EXPECT_TRUE(f.ops.passiveCalls.empty());
    }
}

// Class 20 is 10 °C. With a balance temperature of 9 the margin is exactly one kelvin, which is
// enough: the supply is 10 + 1 = 11 °C and the flag is -1. With 9.5 the margin is 0.5 K, so the
// supply stays as it was and the flag is cleared to 0.
TEST(PassiveSupplyTemp, OutdoorAirPlusOneWhenTheClassNeedsNoHeat) {
    struct Case {
        const char *what;
        int c;
        float balance, low;
        float supply;
        std::int16_t flag;
    };
    const Case cases[] = {
        {"one kelvin above the balance temperature", 20, 9, 5, 11, -1},
        {"raised to the lower supply temperature", 20, 9, 16, 16, -1},
        {"less than one kelvin above", 20, 9.5f, 5, 99, 0},
    };
    for (const Case &k : cases) {
        Passive f;
        f.project->Qe_DiffrentInAirTemp(1, 1) = 1;
        f.project->Qe_SupplyAirTemp_low(1) = k.low;
        f.in.c = k.c;
        f.in.BalanceTemp[1] = f.in.BalanceTemp[2] = k.balance;
        // Kept equal to the temperature of class 20, in place of the fixture's -5 and -6.
        f.pair[1] = f.pair[2] = 10;
        f.go();
        EXPECT_FLOAT_EQ(f.supply[1], k.supply) << k.what;
        // The night gets the same value as the day although its fan share is only 0.5 K: the added
        // kelvin is fixed and not a part of the fan rise.
        EXPECT_FLOAT_EQ(f.supply[2], k.supply) << k.what;
        EXPECT_EQ(f.flags[1], k.flag) << k.what;
    }
}

// With no option set, the supply temperatures and the flag keep the caller's values. The flag
// stays 7 here, unlike the 0 written when the outdoor-air option is on but its condition fails.
TEST(PassiveSupplyTemp, BothOptionsOffChangeNothing) {
    Passive f;
    f.go();
    EXPECT_FLOAT_EQ(f.supply[1], 99);
    EXPECT_FLOAT_EQ(f.supply[2], 99);
    EXPECT_EQ(f.flags[1], 7);
    EXPECT_TRUE(f.ops.passiveCalls.empty());
}
