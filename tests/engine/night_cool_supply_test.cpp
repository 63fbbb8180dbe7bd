// The fans' temperature rises and the night supply-air temperature of active night cooling.
#include "engine/night_cool_supply.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Fans of 80 % motor and 60 % fan efficiency, 2.5 kW per m³/s: b = 0.48 × 2.5 / 1.2156 = 0.98717 K.
// Supply shares 50, 30, 20 % at positions 1..3; a fifth of the rise reaches a passive supply temperature.
AirSystemTable Fans(float recoveryMode, float recoveryPlace) {
    // Only the rows of unit 2 are filled, so a call that reads this table has to pass 2 as its
    // unit.
    AirSystemTable E{};
    const std::int16_t U = 2;
    E(U, 4, 1) = 80;
    E(U, 4, 2) = 60;
    E(U, 3, 1) = 80;
    E(U, 3, 2) = 60;
    // The shares are percentages of b. At scale 1 they give 0.49358, 0.29615 and 0.19743 K, before
    // r4 is added to one of the positions.
    E(U, 1, 1) = 50;
    E(U, 1, 2) = 30;
    E(U, 1, 3) = 20;
    E(U, 5, 1) = 20;
    // The mode decides how r4 and r5 are formed. In the cases below r4 lands on position 1 with
    // place 0 and on position 3 with place 1.
    E(U, 3, 4) = recoveryMode;
    E(U, 3, 3) = recoveryPlace;
    return E;
}

// Mode 0 traced: r4 = (1 - 0.48) × 0.98717 / 2 = 0.25666, so r1 = 0.49358 + 0.25666 = 0.75025. In
// mode 1 r4 is 0.4 × 0.98717 / 2 = 0.19743 and doubles r3 to 0.39487. r2 and r7 are the same in
// each case, so their expected values stand in the loop and not in the table.
TEST(FanTempRises, SharesOfTheFanRiseByRecoveryMode) {
    struct Case {
        const char *what;
        float mode, place;
        float r1, r3, r4, r5;
    };
    const Case cases[] = {
        // r4 = (1 - 0.6 × 0.8) × b / 2, added to r1; r5 keeps the caller's 7.
        {"mode 0: both efficiencies, onto position 1", 0, 0, 0.750247f, 0.197433f, 0.256663f, 7},
        // r4 = (1 - 0.6) × b / 2 onto position 3; r5 = (1 - 0.8) × b / 2.
        {"mode exactly 1: the motor's share through the recovery", 1, 1, 0.493583f, 0.394867f, 0.197433f,
         0.0987167f},
        {"mode 2: fan efficiency alone, no motor share", 2, 0, 0.691017f, 0.197433f, 0.197433f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FanTempRiseSet r;
        // A value no case computes: mode 0 has to leave r5 as it was, while mode 2 has to
        // overwrite it with 0.
        r.r5 = 7;
        FanTempRises(Fans(c.mode, c.place), 2, 2.5f, 1.0f, r);
        EXPECT_NEAR(r.r1, c.r1, 1e-5);
        EXPECT_NEAR(r.r2, 0.29615f, 1e-5);
        EXPECT_NEAR(r.r3, c.r3, 1e-5);
        EXPECT_NEAR(r.r4, c.r4, 1e-5);
        EXPECT_NEAR(r.r5, c.r5, 1e-5);
        EXPECT_NEAR(r.r7, 0.197433f, 1e-5);
    }
}

// The rises are proportional to the scale, and a fan value of 0 gives exactly 0, also for r1,
// which carries the loss term r4 on top of its share.
TEST(FanTempRises, ScaleAndFanValueMultiply) {
    FanTempRiseSet half, full;
    FanTempRises(Fans(0, 0), 2, 2.5f, 0.5f, half);
    FanTempRises(Fans(0, 0), 2, 2.5f, 1.0f, full);
    EXPECT_NEAR(half.r7 * 2, full.r7, 1e-6);
    FanTempRiseSet none;
    FanTempRises(Fans(0, 0), 2, 0, 1.0f, none);
    EXPECT_EQ(none.r1, 0);
    EXPECT_EQ(none.r7, 0);
}

// Rises of Fans(0, 0): r1 + r2 + r3 = 1.24383 K, r7 = 0.19743 K. Night outdoor air 10 °C.
struct NightFixture {
    // E has to stay declared before in, because members are initialised in declaration order and
    // in is built from E.
    AirSystemTable E = Fans(0, 0);
    NightCoolSupplyInputs in{E};
    NightFixture() {
        in.U = 2;
        in.Qe_Systemval = 1;
        in.Qe_Fantal = 2.5f;
        // Far below the intake air, so the lowest air temperature has no effect until a case
        // raises it.
        in.LowLimit = -99;
        // The intake air differs from the class temperature of 10 °C on purpose: the result shows
        // which of the two was taken as the base.
        in.DayTypeOutdoorTempNight = 8;
        in.TempOfClassNight = 10;
        in.Qe_SupplyAirTemp_low = 14;
        in.Qe_SupplyAirTemp_high = 18;
        in.NightCoolMinInAirTemp = 5;
        in.NightCoolMaxInAirTemp = 30;
        // With auto 0 the limits are the night-cooling values 5 and 30 °C; with auto 1 they are
        // the system's own supply temperatures, 14 and 18 °C.
        in.NightCoolMinInAirAuto = 0;
        in.NightCoolMaxInAirAuto = 0;
        in.NightCoolUseChiller = 0;
    }
};

// The base temperature takes r1 + r2 + r3 and is then compared with the limits: 10 + 1.24383 =
// 11.24383 °C. When a limit replaces that sum, only the passive rise r7 is added to it, so a floor
// of 14 gives 14.19743 °C.
TEST(NightCoolSupplyTemp, OutdoorAirWithFanRisesWithinTheLimits) {
    struct Case {
        const char *what;
        void (*set)(NightCoolSupplyInputs &);
        float T, chillerDT;
    };
    const Case cases[] = {
        {"within the limits: outdoor air and the three rises", [](NightCoolSupplyInputs &) {}, 11.24383f, 0},
        {"below the system's lower supply temperature: the limit plus the passive rise",
         [](NightCoolSupplyInputs &n) { n.NightCoolMinInAirAuto = 1; }, 14.19743f, 0},
        {"below the night-cooling floor", [](NightCoolSupplyInputs &n) { n.NightCoolMinInAirTemp = 12; },
         12.19743f, 0},
        {"an auto value other than 0 or 1 applies no floor",
         [](NightCoolSupplyInputs &n) {
             n.NightCoolMinInAirAuto = 2;
             n.NightCoolMinInAirTemp = 12;
         },
         11.24383f, 0},
        {"above the system's upper supply temperature with the chiller: the excess is its work",
         [](NightCoolSupplyInputs &n) {
             // The unlimited temperature is 20 + 1.24383 = 21.24383 °C. The chiller takes it down
             // to 18, a work of 3.24383 K, and r7 then brings the supply air to 18.19743 °C. The
             // work is counted before r7 is added.
             n.TempOfClassNight = 20;
             n.NightCoolMaxInAirAuto = 1;
             n.NightCoolUseChiller = 1;
         },
         18.19743f, 3.24383f},
        {"above the night-cooling cap with the chiller",
         [](NightCoolSupplyInputs &n) {
             n.TempOfClassNight = 20;
             n.NightCoolMaxInAirTemp = 19;
             n.NightCoolUseChiller = 1;
         },
         19.19743f, 2.24383f},
        {"no chiller at night: a high temperature passes",
         [](NightCoolSupplyInputs &n) {
             // The cap of 19 °C is exceeded here too, but it takes effect only with the chiller
             // on. A floor needs no such switch.
             n.TempOfClassNight = 20;
             n.NightCoolMaxInAirTemp = 19;
         },
         21.24383f, 0},
        {"the lowest air temperature before the recovery above the intake air is the base",
         [](NightCoolSupplyInputs &n) { n.LowLimit = 12; }, 13.24383f, 0},
        {"a lowest air temperature equal to the intake air leaves the class temperature as base",
         [](NightCoolSupplyInputs &n) { n.LowLimit = 8; }, 11.24383f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        NightFixture f;
        c.set(f.in);
        // dt starts at -1 so that a case expecting 0 fails if the function leaves it unwritten.
        float T = 0, dt = -1;
        DiagnosticSink sink;
        NightCoolSupplyTemp(f.in, T, dt, sink);
        EXPECT_NEAR(T, c.T, 1e-5);
        EXPECT_NEAR(dt, c.chillerDT, 1e-5);
        EXPECT_TRUE(sink.messages().empty());
    }
}

// Types 4, 5 and 6 get no fan rise: the result is the larger of LowLimit and the intake air, so 12
// against 8 gives 12 and -99 against 3 gives 3. The class temperature of 10 °C plays no part.
TEST(NightCoolSupplyTemp, WithoutSupplyFanTheIntakeAirHeldUpByTheLowestAirTemperature) {
    struct Case {
        std::int16_t kind;
        float LowLimit, intake, T;
    };
    const Case cases[] = {{4, 12, 8, 12}, {5, 8, 8, 8}, {6, -99, 3, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        NightFixture f;
        f.in.Qe_Systemval = c.kind;
        f.in.LowLimit = c.LowLimit;
        f.in.DayTypeOutdoorTempNight = c.intake;
        f.in.Qe_SupplyAirTemp_high = 0; // no limits apply to these kinds
        float T = 0, dt = 5;
        DiagnosticSink sink;
        NightCoolSupplyTemp(f.in, T, dt, sink);
        EXPECT_FLOAT_EQ(T, c.T);
        EXPECT_EQ(dt, 0);
    }
}

// T is both input and output here: the caller's 13.5 °C has to survive, while the chiller's work
// is still reset to 0.
TEST(NightCoolSupplyTemp, AnUnknownSystemTypeKeepsTheLastNightTemperatureAndWarnsOnce) {
    NightFixture f;
    f.in.Qe_Systemval = 9;
    float T = 13.5f, dt = 1;
    DiagnosticSink sink;
    NightCoolSupplyTemp(f.in, T, dt, sink);
    // The second call repeats the condition on the same sink, which must still hold a single
    // message afterwards.
    NightCoolSupplyTemp(f.in, T, dt, sink);
    EXPECT_EQ(T, 13.5f);
    EXPECT_EQ(dt, 0);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].severity, Severity::Warning);
    EXPECT_FALSE(sink.hasError()); // the class is calculated on
}

} // namespace
