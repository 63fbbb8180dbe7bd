// Wind pressure on the envelope: form factors and their integration over the height.
#include "hvac/wind_pressure.h"

#include "common/format_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace qel;

TEST(WindPressure, WallFormFactors) {
    struct Case {
        float angle, factor;
    };
    // Between the 45 degree steps the factor is linear: 20 gives 0.40 - 0.29 * 20 / 45 = 0.2711.
    // The sign of the angle matters, since 180 and -180 have different factors, and 540 and -540
    // must each keep their own end.
    const Case cases[] = {{0, 0.40f},      {45, 0.11f},    {90, -0.30f},    {135, -0.35f},  {180, -0.36f},
                          {-45, 0.12f},    {-90, -0.34f},  {-135, -0.35f},  {-180, -0.20f}, {540, -0.36f},
                          {360, 0.40f},    {-540, -0.20f}, {3.6e6f, 0.40f}, {20, 0.2711f},  {-160, -0.2667f},
                          {110, -0.3222f}, {-70, 0.1187f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(wallFormFactor(c.angle), c.factor, 0.0005);
    }
    // A huge angle ends and lands where its remainder says (1e9 = 2777777 turns + 280).
    EXPECT_EQ(wallFormFactor(1e9f), wallFormFactor(-80));
    EXPECT_EQ(reduceAngle(360), 0);
    // Both ends of the range stay as they are; folding one into the other would pick the wrong
    // wall factor.
    EXPECT_EQ(reduceAngle(180), 180);
    EXPECT_EQ(reduceAngle(-180), -180);
    EXPECT_EQ(reduceAngle(-200), 160);
}

TEST(WindPressure, RoofFormFactors) {
    struct Case {
        int part;
        float pitch, beta, factor;
    };
    // Interpolation over the wind angle, at pitch 45: from 0.1375 at 0 to -0.4875 at 45, so 20
    // gives 0.1375 - 0.625 * 20 / 45 = -0.14.
    const Case cases[] = {
        {1, 45, 20, -0.14f},     {2, 45, 20, -0.447f}, {1, 45, 90, -0.6f},    {2, 70, -90, -0.6f},
        {1, 30, 200, -0.6f},     {1, 45, 0, 0.1375f},  {1, 45, 45, -0.4875f}, {1, 5, 0, -0.5f},
        {2, -20, 45, -0.5f},     {1, 50, 0, -0.35f},   {1, 60, 0, 0.30f},     {1, 90, 0, 0.40f},
        {2, 49.9f, 0, -0.4495f}, {2, 90, 0, -0.2f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << " " << c.pitch << " " << c.beta);
        EXPECT_NEAR(roofFormFactor(c.part, c.pitch, c.beta), c.factor, 0.005);
    }
}

TEST(WindPressure, AutomaticFactorsEnterAsShown) {
    const WindPressureInput in; // θ = 20, β = 20, pitches 45
    const auto r = calculateWindPressure(in);
    ASSERT_TRUE(r);
    // The first four are the wall factors at 20, -160, 110 and -70 degrees, the next two the roof
    // parts, all rounded to two decimals.
    const char *shown[] = {"0.27", "-0.27", "-0.32", "0.12", "-0.14", "-0.45", "0.00"};
    for (int e = 0; e < 7; ++e) {
        SCOPED_TRACE(e);
        // The tolerance tells the two apart: 15 * 0.27 = 4.05, while the unrounded 0.2711 would
        // give about 4.07.
        EXPECT_EQ(Format(r->formFactor[e], "0.00"), shown[e]);
        // The integration used the rounded factor: 15 Pa dynamic pressure at 5 m/s.
        EXPECT_NEAR(r->pressure[e], 15 * std::stod(shown[e]), 1e-4);
    }
}

TEST(WindPressure, ManualFactors) {
    WindPressureInput in;
    in.automatic = false;
    const auto r = calculateWindPressure(in);
    ASSERT_TRUE(r);
    const double expected[] = {10.50, 7.50, 18.00, 9.00, 18.00, 9.00};
    for (int e = 0; e < 6; ++e) {
        EXPECT_NEAR(r->pressure[e], expected[e], 1e-4);
        EXPECT_TRUE(r->counted[e]);
    }
    EXPECT_FALSE(r->counted[6]);
    // The mean is weighted by area share; a plain mean of the six pressures would be 72 / 6 =
    // 12.00.
    EXPECT_NEAR(r->inside, 11.70, 1e-4);
    EXPECT_EQ(Format(r->meanDifference, "0.0"), "3.8");
    // At a constant speed neither the number of points nor the height matter.
    in.points = 1;
    in.height = 30;
    EXPECT_NEAR(calculateWindPressure(in)->inside, 11.70, 1e-4);
}

TEST(WindPressure, TerrainProfile) {
    WindPressureInput in;
    in.automatic = false;
    in.terrain = 3; // built-up: V = 0.35 · V0 · z^0.25
    in.points = 1;  // once, at half the height
    in.height = 16;
    const double v = 0.35 * 5 * std::pow(8.0, 0.25);
    // Speed enters squared, taken at z = 8: v is about 2.94 m/s, so the pressure is about 3.64 Pa.
    EXPECT_NEAR(calculateWindPressure(in)->pressure[0], 1.2 * 0.7 * v * v / 2, 1e-4);
    in.terrain = -1; // no class chosen: no wind
    // No wind is still a result, with zero pressure, unlike the empty averages in the next test.
    EXPECT_EQ(calculateWindPressure(in)->inside, 0);
}

TEST(WindPressure, NothingToAverageGivesNoResult) {
    WindPressureInput in;
    // Half a point is also too few: at least one whole point is needed.
    for (double n : {0.0, -1.0, 0.5}) {
        in.points = n;
        EXPECT_FALSE(calculateWindPressure(in)) << n;
    }
    in = {};
    // The input was reset first, so that only the missing area shares, not the 0.5 points left by
    // the loop, can cause the empty result.
    in.areaShare = {};
    EXPECT_FALSE(calculateWindPressure(in));
}

} // namespace
