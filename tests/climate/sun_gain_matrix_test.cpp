/*
 * Checks the matrix of solar gains per floor area, in which the first index is the direction of
 * the sun and the second the facade, both in the order south, east, west, north. The building
 * angle gives a table of shares, which gainMatrix combines with the facades and the direct and
 * diffuse radiation. Small round inputs let the expected values be worked out by hand.
 */
#include "climate/sun_gain_matrix.h"
#include "engine/solar_gains.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::sunview;

// The angle call fills the state, and the shares are then copied out with the direction first and
// the facade second, as gainMatrix expects them.
ShareTable sharesAt(float angle) {
    qel::SolarGainState state;
    qel::SolarGainsBuildingAngle(angle, state);
    ShareTable s{};
    for (int j = 0; j < 4; ++j)
        for (int f = 0; f < 4; ++f)
            s[j][f] = state.FacadeOrientationShare(j, f);
    return s;
}

Facades building() {
    Facades b;
    b.floorArea = 100;
    b.windowArea = {10, 4, 6, 2};
    b.solarFactor = {0.5f, 0.5f, 0.5f, 0.5f};
    b.glassShare = {80, 80, 80, 0}; // the north windows hold no glass
    b.facadeArea = {40, 20, 20, 0};
    return b;
}

const std::array<float, 4> kDirect{300, 150, 150, 0};
const std::array<float, 4> kDiffuse{60, 50, 50, 40};

TEST(SunView, EntryTemperatureIsTheClassBelow) {
    struct Case {
        double typed;
        int k;
    };
    // Classes are half degrees, taken downwards: 7.3 · 2 = 14.6 gives 14, and -14.6 gives -15.
    // Entries beyond ±50 fall back to class 0.
    for (const Case &c : {Case{7.3, 14}, Case{7.6, 15}, Case{-7.3, -15}, Case{2.5, 5}, Case{50, 100},
                          Case{-50, -100}, Case{60, 0}, Case{-51, 0}, Case{0, 0}})
        EXPECT_EQ(temperatureClassOfEntry(c.typed), c.k) << c.typed; // -7.3 shows as -7.5 °C
}

TEST(SunView, AtAngleZeroEachFacadeSeesOnlyItsOwnDirection) {
    const auto m = gainMatrix(building(), sharesAt(0), kDirect, kDiffuse);
    ASSERT_TRUE(m);
    for (int j = 0; j < 4; ++j)
        for (int f = 0; f < 4; ++f)
            if (j != f) {
                EXPECT_EQ(m->direct[j][f], 0) << j << f;
                EXPECT_EQ(m->diffuse[j][f], 0) << j << f;
            }
    // South: 300 · 1 · 0.5 · 10 · 80 · 10 / 100 = 12000 -> 12 W/m² floor.
    EXPECT_DOUBLE_EQ(m->direct[0][0], 12);
    EXPECT_DOUBLE_EQ(m->diffuse[0][0], 2.4);
    EXPECT_DOUBLE_EQ(m->rowSum[0], 12 + 2.4);
    EXPECT_DOUBLE_EQ(m->rowSum[3], 0); // no glass: a row of zeros
    EXPECT_NEAR(m->total, m->rowSum[0] + m->rowSum[1] + m->rowSum[2], 1e-12);
}

TEST(SunView, AtFortyFiveDegreesEachFacadeSplitsHalfAndHalf) {
    const auto m = gainMatrix(building(), sharesAt(45), kDirect, kDiffuse);
    ASSERT_TRUE(m);
    // South facade: half south, half west.
    EXPECT_DOUBLE_EQ(m->direct[0][0], 6);
    // West radiation through the south windows: 150 · 0.5 · 0.5 · 10 · 80 · 10 / 100 = 3000, cut
    // to whole numbers and divided by 1000, gives 3.
    EXPECT_DOUBLE_EQ(m->direct[2][0], std::floor(150 * 0.5 * 0.5 * 10 * 80 * 10 / 100.0) / 1000);
    EXPECT_EQ(m->direct[1][0], 0);
    // East facade: east and south; west facade: west and north.
    EXPECT_GT(m->direct[1][1], 0);
    EXPECT_GT(m->direct[0][1], 0);
    EXPECT_GT(m->diffuse[2][2], 0);
    EXPECT_GT(m->diffuse[3][2], 0);
    EXPECT_EQ(m->direct[0][2], 0);
}

TEST(SunView, GainsAreCutNotRounded) {
    Facades b = building();
    b.floorArea = 7; // east: 150 · 0.5 · 4 · 80 · 10 / 7 = 34285.71
    const auto m = gainMatrix(b, sharesAt(0), kDirect, kDiffuse);
    // Rounding would give 34.286 here.
    EXPECT_DOUBLE_EQ(m->direct[1][1], 34.285);
    // The cut goes down, not towards zero: -1.5 becomes -2, so the result is -0.002 and not
    // -0.001.
    EXPECT_DOUBLE_EQ(cut(-0.0015, 3), -0.002);
}

TEST(SunView, ZeroFloorAreaAndZeroFacadesAreHandled) {
    Facades b = building();
    b.floorArea = 0;
    // Without a floor area there is no matrix at all, while areaRatios leaves out just the ratios
    // whose divisor is zero.
    EXPECT_FALSE(gainMatrix(b, sharesAt(0), kDirect, kDiffuse));
    const Ratios r = areaRatios(b);
    EXPECT_FALSE(r.totalToFloor);
    EXPECT_FALSE(r.windowToFloor[0]);
    ASSERT_TRUE(r.windowToFacade[0]);
    EXPECT_DOUBLE_EQ(*r.windowToFacade[0], 25);
    EXPECT_FALSE(r.windowToFacade[3]); // facade area 0
    EXPECT_DOUBLE_EQ(*r.totalToFacade, 22.0 / 80 * 100);
}

} // namespace
