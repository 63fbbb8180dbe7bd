// Cooling of the supply air: coil inlet with the humidity term, cold recovery, coil power and the
// energies of coil, chiller and recovery.
#include "engine/supply_air_cooling.h"

#include "flow_fixture.h"

#include "platform/vb.h"
#include "results/monthly_results.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::FlowFixture;

namespace {

constexpr float kAir = 1.2156f; // W/m² per l/s m² and K

// A class that needs cooling under a supply-temperature cap of 18 °C: outdoor air at 30 °C, return air
// at 24 °C, 60 % recovery, cooling factor 3, 100 hours.
struct Cooling : FlowFixture {
    SupplyAirCoolingInputs in{*project, 1,    1,      40,   60.0f,
                              60,       2.0f, 100.0f, 0.1f, FanRises{0.5f, 0.3f, 1.0f, 0.2f, 0.4f}};
    StageTemps t{30, 0, 5, 18, 24, 0, 0};
    Cooling() {
        Project &p = *project;
        p.Qe_SupplyAirTemp_high(1) = 18;
        p.Qe_CoolFactor(1) = 3;
        p.Qe_CoolRegen(1) = -1;
        p.Bl_AC(1) = -1;
        p.Bl_ACnight(1) = -1;
    }
    SupplyAirCoolingOutcome run() { return SupplyAirCooling(in, t, *tables, locals, booking); }
};

} // namespace

TEST(SupplyAirCooling, AirNotWarmerThanTheCoilOutletGoesToTheHeatRecovery) {
    Cooling f;
    f.t.T3 = f.t.T1;
    f.tables->HeatPowerByClass(2, 1, 40) = 7;
    EXPECT_EQ(f.run(), SupplyAirCoolingOutcome::NotNeeded);
    EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(2, 1, 40), 7.0f);
    EXPECT_TRUE(f.bookings->empty());
}

// The cap branch by hand: T3 = 18 - 1 = 17; coil inlet (30 - 17) x 0.1 + 30 = 31.3; the exchanger's
// difference 31.3 + 0.5 + 0.3 - 24 + 0.2 = 8.3 and G = 7.
TEST(SupplyAirCooling, CapBranchColdRecoveryAndCoil) {
    struct Case {
        const char *name;
        float eta;         // %
        float R1;          // °C
        std::int16_t full; // CoolSwitchDay
        float recovery;    // K
        float efficiency;
        float T2, R2, R3;
    };
    const Case cases[] = {
        // 7 x 0.6 = 4.2 K; T2 = 31.3 - 4.2 + 0.5 = 27.6 stays above T3.
        {"recovery within the coil outlet", 60, 24, 0, 4.2f, 0.6f, 27.6f, 28.2f, 29.2f},
        // G = 21 at 100 %: T2 = 10.8 would pass T3 = 17, so the drop stops at 30 - 17 + 0.3 = 13.3 and the
        // efficiency shown is 13.3 / 22.3.
        {"recovery limited at the coil outlet", 100, 10, 0, 13.3f, 13.3f / 22.3f, 30.3f, 23.3f, 24.3f},
        // Always at full: the same recovery is not limited.
        {"recovery always at full", 100, 10, 1, 21.0f, 1.0f, 10.8f, 31.0f, 32.0f},
    };
    for (const Case &c : cases) {
        Cooling f;
        f.in.Qe_Verkningsgrad = c.eta;
        f.t.R1 = c.R1;
        f.project->CoolSwitchDay(1) = c.full;
        EXPECT_EQ(f.run(), SupplyAirCoolingOutcome::Done) << c.name;
        const CoilTables &tb = *f.tables;
        EXPECT_FLOAT_EQ(f.t.T3, 17.0f) << c.name;
        EXPECT_FLOAT_EQ(tb.CoolCoilInTemp(1, 1, 40), 31.3f) << c.name;
        EXPECT_FLOAT_EQ(tb.CoolRecovery(1, 40), c.recovery) << c.name;
        EXPECT_FLOAT_EQ(tb.CoolingByClass(1, 40)[0], c.recovery) << c.name;
        EXPECT_FLOAT_EQ(tb.RecoveryEfficiency(1, 40), c.efficiency) << c.name;
        EXPECT_FLOAT_EQ(f.t.T2, c.T2) << c.name;
        EXPECT_FLOAT_EQ(f.t.R2, c.R2) << c.name;
        EXPECT_FLOAT_EQ(f.t.R3, c.R3) << c.name;
        // The recovery's power as chiller electricity, and the coil from T2 down to T3.
        EXPECT_FLOAT_EQ(tb.CoolRecovery(-1, 40), 2 * c.recovery * kAir / 3) << c.name;
        const float coil = f.t.T2 > 17 ? 2 * (f.t.T2 - 17) * kAir : 0.0f;
        EXPECT_FLOAT_EQ(f.locals.CoilCoolPower[1], coil) << c.name;
        EXPECT_FLOAT_EQ(tb.CoolCoilPower(1, 40), coil) << c.name;
        EXPECT_FLOAT_EQ(tb.CoolingByClass(1, 40)[2], coil) << c.name;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::CoolBatt, 1), 100 * coil) << c.name;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::CoolMachEl, 1), 100 * coil / 3) << c.name;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::CoolHX, 1), 100 * 2 * c.recovery * kAir / 3) << c.name;
        EXPECT_FLOAT_EQ(tb.HeatPowerByClass(2, 1, 40), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(tb.HeatPowerByClass(2, 2, 40), 0.0f) << c.name;
    }
}

TEST(SupplyAirCooling, NoColdRecoveryWithoutTheSwitchOrTheClassEfficiency) {
    for (const auto &[regen, M] : {std::pair<std::int16_t, std::int16_t>{0, 60}, {-1, 0}}) {
        Cooling f;
        f.project->Qe_CoolRegen(1) = regen;
        f.in.TempClassModeInt = M;
        f.tables->CoolRecovery(1, 40) = 9;
        f.run();
        EXPECT_FLOAT_EQ(f.tables->CoolRecovery(1, 40), 0.0f);
        EXPECT_FLOAT_EQ(f.tables->RecoveryEfficiency(1, 40), 0.0f);
        EXPECT_FLOAT_EQ(f.t.T2, 31.3f + 0.5f + 0.3f); // the coil inlet plus both supply rises
        EXPECT_FLOAT_EQ(f.t.R2, 24.0f);
        EXPECT_FLOAT_EQ(f.ene(ComponentId::CoolHX, 1), 0.0f);
    }
}

// Chiller energy by the cooling factor: near 0 read as 0.01 (no chiller energy, the project keeps 0),
// within 0.001 of 1 district cooling, else electricity.
TEST(SupplyAirCooling, ChillerByTheCoolingFactor) {
    struct Case {
        float CF;
        float electric; // share of the coil's energy booked as CoolMachEl
        float district;
    };
    const Case cases[] = {{0.0f, 0, 0},    {0.0009f, 0, 0},         {0.01f, 0, 0},
                          {1.0005f, 0, 1}, {0.998f, 1 / 0.998f, 0}, {3.0f, 1 / 3.0f, 0}};
    for (const Case &c : cases) {
        Cooling f;
        f.project->Qe_CoolFactor(1) = c.CF;
        f.run();
        const float coil = f.ene(ComponentId::CoolBatt, 1);
        ASSERT_GT(coil, 0) << c.CF;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::CoolMachEl, 1), coil * c.electric) << c.CF;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::CoolMachDi, 1), coil * c.district) << c.CF;
        EXPECT_EQ(f.project->Qe_CoolFactor(1), c.CF);
        // The recovery's electricity divides by the factor as the run reads it.
        EXPECT_FLOAT_EQ(f.tables->CoolRecovery(-1, 40), 2 * 4.2f * kAir / RunCoolFactor(c.CF)) << c.CF;
    }
}

// The coil's switches combine bitwise as stored: the night needs the night switch, and an on-switch of 1
// with a night switch of 2 is off.
TEST(SupplyAirCooling, CoilRunsByTheSwitchesCombinedBitwise) {
    struct Case {
        int d;
        std::int16_t ac, acNight;
        bool runs;
    };
    const Case cases[] = {{1, -1, 0, true}, {2, -1, 0, false}, {2, -1, -1, true}, {2, 1, 2, false},
                          {2, 1, 3, true},  {1, 0, -1, false}, {1, 2, 0, true}};
    for (const Case &c : cases) {
        Cooling f;
        f.in.d = c.d;
        f.project->Bl_AC(1) = c.ac;
        f.project->Bl_ACnight(1) = c.acNight;
        f.run();
        EXPECT_EQ(f.locals.CoilCoolPower[c.d] > 0, c.runs) << c.d << " " << c.ac << " " << c.acNight;
        EXPECT_EQ(f.ene(ComponentId::CoolBatt, c.d) > 0, c.runs);
    }
}

TEST(SupplyAirCooling, WithoutCapTheExchangerAloneActs) {
    // Return air warmer than the supply air after the fans: bypass, or the heat recovery when it always
    // runs at full.
    for (const std::int16_t full : {0, 2, 1}) {
        Cooling f;
        f.project->Qe_SupplyAirTemp_high(1) = -999;
        f.project->CoolSwitchDay(1) = full;
        f.t.R1 = 35;
        const auto outcome = f.run();
        EXPECT_FLOAT_EQ(f.tables->CoolCoilInTemp(1, 1, 40), 30.0f);
        EXPECT_FLOAT_EQ(f.tables->RecoveryTempDiff, 35 - (30 + 0.3f + 0.2f));
        if (full == 1) {
            EXPECT_EQ(outcome, SupplyAirCoolingOutcome::RecoveryAtFull);
            continue;
        }
        EXPECT_EQ(outcome, SupplyAirCoolingOutcome::Done) << full;
        EXPECT_FLOAT_EQ(f.t.T2, 30.3f);
        EXPECT_FLOAT_EQ(f.t.T3, 30.3f);
        EXPECT_FLOAT_EQ(f.t.TR, 31.3f);
        EXPECT_FLOAT_EQ(f.t.R3, 35.0f);
        EXPECT_FLOAT_EQ(f.tables->RecoveryEfficiency(1, 40), 0.0f);
        EXPECT_TRUE(f.bookings->empty());
    }
}

TEST(SupplyAirCooling, WithoutCapColdRecoveryFromTheClassEfficiency) {
    Cooling f;
    f.project->Qe_SupplyAirTemp_high(1) = -999;
    f.t.R1 = 28; // 28 - (30 + 0.3 + 0.2) = -2.5 K
    f.t.T3 = 20;
    EXPECT_EQ(f.run(), SupplyAirCoolingOutcome::Done);
    // 60 % of -2.5 K; T2 the larger of 30 + 1.5 and 30 + 0.3, above T3.
    EXPECT_FLOAT_EQ(f.tables->CoolRecovery(1, 40), -1.5f);
    EXPECT_FLOAT_EQ(f.t.T2, 31.5f);
    EXPECT_FLOAT_EQ(f.t.T3, 31.5f);
    EXPECT_FLOAT_EQ(f.t.TR, 31.8f);
    EXPECT_FLOAT_EQ(f.t.R2, 26.5f);
    EXPECT_FLOAT_EQ(f.tables->RecoveryEfficiency(1, 40), 0.6f);
    EXPECT_FLOAT_EQ(f.tables->CoolRecovery(-1, 40), 2 * -1.5f * kAir / 3);
    EXPECT_FLOAT_EQ(f.locals.CoilCoolPower[1], 0.0f);
}

// A negative humidity factor can make the exchanger's difference 0 where a limited recovery divides by
// it: the platform's division error, never an infinite efficiency. Coil inlet (30 - 17) x -0.125 + 30 =
// 28.375; difference 28.375 + 0.5 + 0.25 - 29.375 + 0.25 = 0; G = 1.625, and at 1000 % the recovery
// would pass T3.
TEST(SupplyAirCooling, ZeroDifferenceInALimitedRecoveryIsADivisionError) {
    Cooling f;
    f.in.fan = FanRises{0.5f, 0.25f, 1.0f, 0.25f, 0.0f};
    f.in.Fuktkompensering = -0.125f;
    f.in.Qe_Verkningsgrad = 1000;
    f.t.R1 = 29.375f;
    EXPECT_THROW(f.run(), vb::DivisionByZero);
}

// The coil's bookings reach the months of the class by its month shares.
TEST(SupplyAirCooling, BookingsReachTheMonthsOfTheClass) {
    Cooling f;
    qeltest::ResultFixture r;
    r.run->MonthClassHours.at(1).at(40) = 100;
    r.classInMonths(40, 100, {{6, 0.25f}, {7, 0.75f}});
    f.run();
    auto ctx = r.ctx();
    for (int m = 0; m <= 12; ++m)
        r.store->ResultatByMonth(1, m).SetNew();
    f.bookings->spreadOverMonths(ctx);
    const float coil = f.ene(ComponentId::CoolBatt, 1);
    EXPECT_FLOAT_EQ(r.store->ResultatByMonth(1, 6).CoolBatt().Ene(1), 0.25f * coil);
    EXPECT_FLOAT_EQ(r.store->ResultatByMonth(1, 7).CoolBatt().Ene(1), 0.75f * coil);
    EXPECT_FLOAT_EQ(r.store->ResultatByMonth(1, 7).CoolMachEl().Ene(1), 0.75f * coil / 3);
    EXPECT_FLOAT_EQ(r.store->ResultatByMonth(1, 7).CoolBatt().Eff(1), f.locals.CoilCoolPower[1]);
}
