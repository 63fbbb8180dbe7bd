// Solar day shares by latitude, heaviness and internal shading, and the per-direction day factors.
#include "engine/solar_day_shares.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qel::SolarDayShares;

// Percent in the table: 30 + 4 per latitude column + 5 per storage class + 10 in winter + 1 for diffuse
// + the direction, so every entry tells where it came from.
qel::SolarDayShareTableArray table() {
    qel::SolarDayShareTableArray t;
    for (int k = 1; k <= 2; ++k)
        for (int d = 0; d <= 5; ++d)
            for (int s = 1; s <= 2; ++s)
                for (int c = 0; c <= 3; ++c)
                    for (int b = 0; b <= 9; ++b)
                        t(k, d, s, c, b) = static_cast<std::int16_t>(30 + 4 * b + 5 * c + (s == 2 ? 10 : 0) +
                                                                     (k == 2 ? 1 : 0) + d);
    return t;
}

qel::InternalShadeArray shade(float e) {
    qel::InternalShadeArray a;
    a.fill(e);
    return a;
}

SolarDayShares run(float latitude, float H, float e = 0) {
    SolarDayShares out;
    qel::CalcSunPositions(table(), latitude, H, shade(e), out);
    return out;
}

TEST(SolarDayShareStep, LatitudeChoosesAndInterpolatesColumns) {
    struct Case {
        float latitude;
        float expected; // % of direct summer radiation on the south side onto negligible mass
    };
    const Case cases[] = {
        {55, 31 + 4 * 5.5f}, // between the 50° and 60° columns
        {10, 31 + 4 * 1},
        {80, 31 + 4 * 8}, // a bound falls in the lower pair yet gives its own column
        {85, 31 + 4 * 8.5f},
        {95, 31 + 4 * 9}, // beyond 90° the 90° value
        {0, 31},
        {-33.5f, 31}, // at or below 0 the 0° column
        {3, 31 + 4 * 0.3f},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(run(c.latitude, 0).SolarDayShareLat(1, 1, 1, 0), c.expected, 1e-4) << c.latitude;
}

TEST(SolarDayShareStep, SouthernSiteGetsTheEquatorShareNotOnePercent) {
    const SolarDayShares s = run(-20, 500000);
    // Medium class at 0°: 30 + 10 + 1 (south) in summer.
    EXPECT_FLOAT_EQ(s.SolarDayShare(1, 1, 1), 0.41f);
    EXPECT_FLOAT_EQ(s.SolarDayShare(1, 1, 2), 0.51f);
}

TEST(SolarDayShareStep, HeavinessChoosesTheStorageClass) {
    struct Case {
        float H;
        float expected; // direct summer day share, south, 50°
    };
    // 30 + 20 + 1 = 51 % onto negligible mass, 5 % more per class.
    const Case cases[] = {{0, 0.56f},       {299999, 0.56f},  {300000, 0.61f}, {1250000, 0.61f},
                          {1250001, 0.66f}, {4000000, 0.66f}, {4000001, 0.5f}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(run(50, c.H).SolarDayShare(1, 1, 1), c.expected) << c.H;
}

TEST(SolarDayShareStep, InternalShadeMixesInTheNegligibleMassShare) {
    struct Case {
        float H;
        float e;
        float expected;
    };
    const Case cases[] = {
        {500000, 1, 0.51f},  // fully shaded: the negligible-mass value whatever the heaviness
        {5000000, 1, 0.51f}, //
        {500000, 0.25f, 0.75f * 0.61f + 0.25f * 0.51f},
        {5000000, 0.5f, 0.5f * 0.5f + 0.5f * 0.51f},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(run(50, c.H, c.e).SolarDayShare(1, 1, 1), c.expected, 1e-6) << c.H << " " << c.e;
}

TEST(SolarDayShareStep, WinterMinusSummerAndTheRoofCopy) {
    SolarDayShares s;
    s.SolarDayShare(1, 0, 0) = 7;
    s.SolarDayShare(2, 0, 0) = 7;
    qel::CalcSunPositions(table(), 62, 800000, shade(0), s);
    for (int k = 1; k <= 2; ++k) {
        for (int d = 1; d <= 5; ++d)
            EXPECT_NEAR(s.SolarDayShare(k, d, 0), 0.10f, 1e-6) << k << " " << d;
        for (int j = 1; j <= 2; ++j)
            EXPECT_EQ(s.SolarDayShare(k, 0, j), s.SolarDayShare(k, 5, j));
        for (int season = 1; season <= 2; ++season)
            for (int c = 0; c <= 3; ++c)
                EXPECT_EQ(s.SolarDayShareLat(k, 0, season, c), s.SolarDayShareLat(k, 5, season, c));
        EXPECT_EQ(s.SolarDayShare(k, 0, 0), 7); // never written
    }
    // The diffuse kind reads its own entries: 30 + 4 x 6.2 + 5 x 2 + 1 + 5 (horizontal).
    EXPECT_NEAR(s.SolarDayShare(2, 0, 1), (30 + 24.8f + 10 + 1 + 5) / 100, 1e-6);
}

TEST(SolarDayShareStep, DayFactorsPerDirectionByHeaviness) {
    struct Case {
        float H;
        float e;
        float expected[6];
    };
    const Case cases[] = {
        {0, 0, {0.83f, 0.85f, 0.78f, 0.70f, 0.75f, 0.83f}},
        {50000, 0.5f, {0.815f, 0.84f, 0.785f, 0.755f, 0.735f, 0.815f}},
        {0, 1, {0.9f, 0.9f, 0.89f, 0.9f, 0.82f, 0.9f}}, // capped at 0.9
        {150000, 0.5f, {0.765f, 0.79f, 0.735f, 0.705f, 0.685f, 0.765f}},
        {1000000, 1, {0.80f, 0.83f, 0.71f, 0.81f, 0.72f, 0.82f}},
        {2000000, 0, {0.65f, 0.66f, 0.60f, 0.56f, 0.59f, 0.65f}},
        {3000000, 0.5f, {0.68f, 0.70f, 0.57f, 0.64f, 0.61f, 0.68f}},
        {100000000, 0, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}}, // never below 0.5
    };
    for (const Case &c : cases) {
        const SolarDayShares s = run(57, c.H, c.e);
        for (int i = 0; i <= 5; ++i)
            EXPECT_NEAR(s.SunPositions(i), c.expected[i], 1e-6) << "H " << c.H << " direction " << i;
    }
}

} // namespace
