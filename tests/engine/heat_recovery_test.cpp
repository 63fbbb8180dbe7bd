// Heat recovery against the return air, the efficiency lowered while the exhaust leaves too cold, and the
// heating coil with preheating.
#include "engine/heat_recovery.h"

#include "flow_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::FlowFixture;

namespace {

constexpr float kAir = 1.2156f; // W/m² per l/s m² and K

// Outdoor air at 0 °C, return air at 20 °C, coil outlet at 30 °C, 1 l/s m², 100 hours, 60 % for the day
// type, the class at 80 %.
struct Recovery : FlowFixture {
    HeatRecoveryInputs in{*project, 1, 1, -20, 60.0f, -99.0f, 25.0f, 0.0f, 0.0f, 1.0f, 100.0f, FanRises{}};
    StageTemps t{0, 0, 30, 30, 20, 20, 20};
    std::int16_t M = 80;
    Recovery() {
        project->Qe_Systemval(1) = 1;
        project->Qe_Totalyta = 1000;
    }
    void run() { HeatRecoveryAndHeatingCoil(in, M, t, *tables, locals, booking, diagnostics); }
    // The lowest allowed exhaust temperature in force.
    void lowestExhaust(float V7) {
        project->HeatExchAdvancedUse(1, 1) = 1;
        project->HxEffData(1) = 1;
        project->HeatExchAdvancedValue(1, 1, 4) = V7;
    }
};

} // namespace

TEST(HeatRecovery, NinetyFivePerCentStepsRoundHalfToEven) {
    const std::pair<std::int16_t, std::int16_t> steps[] = {
        {80, 76}, {76, 72}, {72, 68}, {68, 65}, {65, 62}, {62, 59}, {59, 56}, {56, 53},
        {53, 50}, {50, 48}, {30, 28}, {11, 10}, {10, 10}, {9, 9},   {0, 0},   {-5, -5},
    };
    for (const auto &[M, lowered] : steps)
        EXPECT_EQ(ReducedRecoveryEfficiency(M), lowered) << M;
}

// The exhaust leaves at 20 - 0.2 M °C. With the lowest allowed exhaust just below the value at M_k, the
// efficiency falls from 80 through 76, 72, 68, 65 ... and stops at M_k; the last pass is booked.
TEST(HeatRecovery, EfficiencyFallsWhileTheExhaustIsTooCold) {
    for (const std::int16_t Mk : {80, 76, 72, 68, 65, 62, 59, 56, 53, 50, 48}) {
        Recovery f;
        f.lowestExhaust(19.8f - 0.2f * Mk);
        f.run();
        EXPECT_EQ(f.M, Mk);
        const float rise = 0.2f * Mk;
        EXPECT_FLOAT_EQ(f.tables->HeatRecovery(1, -20), rise) << Mk;
        EXPECT_FLOAT_EQ(f.tables->HeatRecovery(-1, -20), rise * kAir) << Mk;
        EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(-1, 1, -20), rise * kAir) << Mk;
        EXPECT_FLOAT_EQ(f.t.T2, rise) << Mk;
        EXPECT_FLOAT_EQ(f.t.R3, 20 - rise) << Mk;
        EXPECT_FLOAT_EQ(f.tables->RecoveryEfficiency(1, -20), 0.6f) << Mk;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::HeatHX, 1), 100 * rise * kAir) << Mk;
        EXPECT_TRUE(f.diagnostics.messages().empty());
    }
}

// Where the recovery first passes the coil outlet (5 °C), the early check reduces the efficiency too;
// it stops at 20 %, where the exhaust reaches exactly 16 °C.
TEST(HeatRecovery, EarlyCheckWhileTheRecoveryIsHeldAtTheCoilOutlet) {
    Recovery f;
    f.t.T3 = 5;
    f.lowestExhaust(16);
    f.run();
    EXPECT_EQ(f.M, 20);
    EXPECT_FLOAT_EQ(f.tables->HeatRecovery(1, -20), 4.0f);
    EXPECT_FLOAT_EQ(f.t.R3, 16.0f);
    EXPECT_FLOAT_EQ(f.t.T2, 4.0f);
    // The coil lifts the rest, from 4 to 5 °C.
    EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(0, 1, -20), kAir);
}

// No step lowers an efficiency of 10 % or less: the loop ends there with the last pass and the run gets
// one warning, however many classes end so.
TEST(HeatRecovery, LoopEndsAtTenPerCentWithOneWarning) {
    Recovery f;
    f.lowestExhaust(100);
    f.run();
    EXPECT_EQ(f.M, 10);
    EXPECT_FLOAT_EQ(f.tables->HeatRecovery(1, -20), 2.0f);
    EXPECT_FLOAT_EQ(f.ene(ComponentId::HeatHX, 1), 100 * 2 * kAir);
    for (int c : {-19, -18}) {
        f.in.c = c;
        std::int16_t M = 7;
        HeatRecoveryAndHeatingCoil(f.in, M, f.t, *f.tables, f.locals, f.booking, f.diagnostics);
        EXPECT_EQ(M, 7);
    }
    ASSERT_EQ(f.diagnostics.messages().size(), 1u);
    EXPECT_EQ(f.diagnostics.messages()[0].severity, Severity::Warning);
    EXPECT_EQ(f.diagnostics.messages()[0].pieces[0].textNo, 1323);
}

// A cold exhaust lowers the class's efficiency once per class and call: 75 % less 20 % is 60 %.
TEST(HeatRecovery, ColdExhaustReductionOncePerClass) {
    Recovery f;
    f.M = 75;
    f.project->HeatExchAdvancedUse(1, 1) = 1;
    f.project->HeatExchAdvancedUse(1, 3) = 1;
    f.project->HeatExchAdvancedValue(1, 1, 3) = 100; // every exhaust counts as cold
    f.project->HeatExchAdvancedValue(1, 2, 3) = 20;
    f.run();
    EXPECT_EQ(f.M, 60);
    EXPECT_EQ(f.tables->DesiReduced[-20], 1);
    EXPECT_FLOAT_EQ(f.tables->HeatRecovery(1, -20), 12.0f);
    f.in.d = 2;
    f.run();
    EXPECT_EQ(f.M, 60);
    f.tables->startCall();
    f.run();
    EXPECT_EQ(f.M, 48);
}

// Held at the supply temperature the air side aims at (S) when duct-wall transmission (V10) or no heating
// after the recovery (A4) is on; otherwise held at the coil outlet T3. 60 % of 20 K would give 12 K.
TEST(HeatRecovery, RiseHeldAtTheCoilOutletOrTheSupplyTarget) {
    struct Case {
        const char *name;
        float A4, V10;
        std::int16_t full;
        float T3, S;
        float rise, efficiency, T2, TR, T3after, coilK;
    };
    const Case cases[] = {
        {"outlet above the rise", 0, 0, 0, 18, 8, 12, 0.6f, 12, 30, 18, 6},
        {"rise passes the outlet", 0, 0, 0, 10, 8, 10, 0.5f, 10, 30, 10, 0},
        {"no heating after, held at S", 1, 0, 0, 18, 8, 8, 0.6f * 8 / 18, 6.5f, 8, 6.5f, 0},
        {"duct walls, held at S", 0, 1, 0, 18, 8, 8, 0.6f * 8 / 18, 6.5f, 8, 7, 0.5f},
        {"no heating after, S above the outlet", 1, 0, 0, 18, 25, 18, 0.6f, 12, 30, 12, 0},
        {"duct walls, rise passes the outlet, held at S", 0, 1, 0, 10, 8, 8, 0.4f, 6.5f, 8, 7, 0.5f},
        {"duct walls, rise passes the outlet, S above it", 0, 1, 0, 10, 11, 12, 0.6f, 12, 30, 10, 0},
        {"duct walls at full", 0, 1, 1, 10, 8, 10, 0.6f, 12, 30, 10, 0},
    };
    for (const Case &c : cases) {
        Recovery f;
        f.M = 60;
        f.in.fan = FanRises{0, 0.5f, 1, 0, 0};
        f.in.SupplyAirTarget = c.S;
        f.t.T3 = c.T3;
        f.project->HeatExchAdvancedUse(1, 4) = c.A4;
        f.project->HeatExchAdvancedValue(1, 2, 5) = c.V10;
        f.project->CoolSwitchDay(1) = c.full;
        f.run();
        EXPECT_FLOAT_EQ(f.tables->HeatRecovery(1, -20), c.rise) << c.name;
        EXPECT_FLOAT_EQ(f.tables->RecoveryEfficiency(1, -20), c.efficiency) << c.name;
        EXPECT_FLOAT_EQ(f.t.T2, c.T2) << c.name;
        EXPECT_FLOAT_EQ(f.t.TR, c.TR) << c.name;
        EXPECT_FLOAT_EQ(f.t.T3, c.T3after) << c.name;
        EXPECT_FLOAT_EQ(f.t.R2, 20 - c.rise) << c.name;
        EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(0, 1, -20), c.coilK * kAir) << c.name;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::HeatHX, 1), 100 * c.rise * kAir) << c.name;
    }
}

TEST(HeatRecovery, NoRecoveryWhenTheReturnAirIsNotWarmerOrTheEfficiencyIsZero) {
    for (const auto &[R1, M] : {std::pair<float, std::int16_t>{0.0f, 80}, {-3.0f, 80}, {20.0f, 0}}) {
        Recovery f;
        f.M = M;
        f.t.R1 = R1;
        f.t.TR = 18;
        f.in.fan = FanRises{0, 0.5f, 1, 0.25f, 0.25f};
        f.tables->HeatPowerByClass(-1, 1, -20) = 9;
        f.run();
        EXPECT_FLOAT_EQ(f.t.T2, 0.0f);
        EXPECT_FLOAT_EQ(f.t.T3, 17.5f); // TR - F2
        EXPECT_FLOAT_EQ(f.t.R2, R1);
        EXPECT_FLOAT_EQ(f.t.R3, R1 + 0.25f);
        EXPECT_FLOAT_EQ(f.tables->RecoveryEfficiency(1, -20), 0.0f);
        EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(-1, 1, -20), 0.0f);
        EXPECT_FLOAT_EQ(f.ene(ComponentId::HeatHX, 1), 0.0f);
        EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(0, 1, -20), 17.5f * kAir);
        EXPECT_FLOAT_EQ(f.ene(ComponentId::HeatBatt, 1), 100 * 17.5f * kAir);
        EXPECT_FLOAT_EQ(f.locals.DayPartHeat(1, 2), 17.5f * kAir); // 1000 m², kW
    }
}

// Preheating to LowLimit: the air-handling types test the unit's intake temperature; with no heating after
// the recovery, and for the other types, the outdoor temperature of the day part sets the power.
TEST(HeatRecovery, PreheatingToTheLowestAirTemperature) {
    struct Case {
        std::int16_t system;
        float A4;
        float LowLimit;
        float coilK;
    };
    const Case cases[] = {
        {1, 0, 5, 8},         // 5 - (-3) at the intake
        {1, 1, 5, 7},         // 5 - (-2) outdoors
        {3, 0, -3, 0},        // not above the intake
        {1, 1, -2.5f, -0.5f}, // tested at the intake, formed outdoors: as the air side gives them
        {4, 0, 5, 7},         {0, 0, -2, 0}, // equal to the outdoor temperature
        {5, 1, -1, 1},
    };
    for (const Case &c : cases) {
        Recovery f;
        f.t.R1 = 0; // no recovery, and the coil itself does not heat
        f.t.TR = 0;
        f.in.LowLimit = c.LowLimit;
        f.in.DayTypeOutdoorTemp = -3;
        f.in.OutdoorTemp = -2;
        f.project->Qe_Systemval(1) = c.system;
        f.project->HeatExchAdvancedUse(1, 4) = c.A4;
        f.run();
        EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(0, 1, -20), c.coilK * kAir) << c.system << " " << c.A4;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::HeatBatt, 1), 100 * c.coilK * kAir);
        // Booked with power 0 as well.
        EXPECT_FALSE(f.bookings->empty());
    }
}
