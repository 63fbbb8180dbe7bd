/*
 * Checks the sun path calculation from latitude and horizon blocks through to the shading factors.
 * Most tests go through calculated(), which resets a state, stores the blocks, runs the preparing
 * steps and calls Calculate, and then compare curves, day classes, weights and factors with
 * hand-derived figures. In FactorTable[kind][orientation][period], kind 1 is the direct factor,
 * period 0 the year and period 2 the winter window. The last test reuses one state to show what
 * Reset and a refused Calculate leave standing.
 */
#include "sunpath/sun_path_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace umbrit1 {
namespace {

constexpr double kPi = 3.141592653589793;

struct Block {
    // Both angles are degrees from -180 to 180; column 0 belongs to -180, so -1 is column 179.
    double AngelLow, AngelHigh, top;
};

// A state that has run the whole calculating sequence for a latitude and fully opaque blocks from the
// horizon up to their tops.
std::unique_ptr<SunPathState> calculated(double latitude, const std::vector<Block> &blocks) {
    auto s = std::make_unique<SunPathState>();
    // Reset comes first because it empties the horizon; after the StoreDetail calls it would drop
    // the blocks.
    Reset(*s);
    for (size_t i = 0; i < blocks.size(); ++i)
        StoreDetail(*s, static_cast<std::int32_t>(i), blocks[i].AngelLow, blocks[i].top, 0,
                    blocks[i].AngelHigh, blocks[i].top, 0, 1, 1, 1, 1);
    s->DetailCount = static_cast<std::int32_t>(blocks.size());
    SetLatitude(*s, latitude);
    PrepSolarCurves(*s);
    PrePaireSky(*s);
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void; on failure the
    // state is still returned.
    EXPECT_EQ(Calculate(*s, 12.0), 1);
    return s;
}

// The altitude formula at hour angle zero. With declination 0 at latitude 59 it gives asin(cos
// 59°) = 31 degrees. Declination returns radians, so only the latitude is converted.
double noonAltitudeDegrees(double latitude, double day) {
    const double phi = latitude * kPi / 180;
    const double d = Declination(day);
    return std::asin(std::cos(d) * std::cos(phi) + std::sin(phi) * std::sin(d)) * 180 / kPi;
}

TEST(SunCurves, At59DegreesTheWinterWindowLiesAroundDay355) {
    auto s = calculated(59, {});
    EXPECT_EQ(s->MinNoonDay, 355);
    // Curve 0 is the highest noon sun, of day 172; curve 8 the lowest, day 355. Step 120 is noon.
    EXPECT_NEAR(s->SunCurveTable[0][120], noonAltitudeDegrees(59, 172), 1e-9);
    EXPECT_NEAR(s->SunCurveTable[8][120], noonAltitudeDegrees(59, 355), 1e-9);
    EXPECT_NEAR(s->SunCurveTable[3][120], noonAltitudeDegrees(59, 248), 1e-9);
    // The first midnight is not limited; the last is.
    EXPECT_LT(s->SunCurveTable[8][0], 0);
    // Steps 0 and 240 are both midnight, with the sun some 54 degrees below the horizon, yet the
    // last one must read exactly 0.
    EXPECT_EQ(s->SunCurveTable[8][240], 0);

    // The winter class runs from 17 days before MinNoonDay to 18 days after: 355 - 17 = 338, and
    // 355 + 18 = 373 wraps to day 8. The summer class is days 165 to 200.
    const struct {
        int day, dayClass;
    } days[] = {{1, 2}, {8, 2}, {9, 0}, {164, 0}, {165, 1}, {200, 1}, {201, 0}, {337, 0}, {338, 2}, {365, 2}};
    for (const auto &d : days)
        EXPECT_EQ(DayClass(d.day, s->MinNoonDay), d.dayClass) << "day " << d.day;
}

TEST(SunCurves, SouthOfTheEquatorTheWinterWindowTakesMostOfTheSummerOne) {
    auto s = calculated(-34, {});
    EXPECT_EQ(s->MinNoonDay, 172);
    // Here winter is 172 - 17 = 155 to 172 + 18 = 190. It wins over the summer days 165 to 200
    // where they overlap, so class 1 keeps just 191 to 200.
    const struct {
        int day, dayClass;
    } days[] = {{154, 0}, {155, 2}, {190, 2}, {191, 1}, {200, 1}, {201, 0}, {1, 0}, {365, 0}};
    for (const auto &d : days)
        EXPECT_EQ(DayClass(d.day, s->MinNoonDay), d.dayClass) << "day " << d.day;
}

// FactorTable[kind][orientation][period] of a horizon at 59 degrees.
struct FactorCase {
    // Must equal a name in the horizons list, or the case is not checked.
    std::string horizon;
    int kind, orientation, period;
    double factor;
    double tolerance;
};

TEST(SunCurves, ShadingFactorsOfTypicalHorizons) {
    const std::vector<std::pair<std::string, std::vector<Block>>> horizons = {
        {"open sky", {}},
        {"fully blocked", {{-180, 180, 90}}},
        {"east half blocked", {{-180, -1, 90}}}, // columns 0..179
        {"10 degrees all round", {{-180, 180, 10}}},
        {"20 degrees all round", {{-180, 180, 20}}},
    };
    std::vector<FactorCase> cases;
    for (int kind = 1; kind <= 2; ++kind)
        for (int o = 0; o <= 4; ++o)
            for (int period = 0; period <= 2; ++period) {
                cases.push_back({"open sky", kind, o, period, 1, 1e-12});
                cases.push_back({"fully blocked", kind, o, period, 0, 1e-12});
            }
    for (int period = 0; period <= 2; ++period) {
        cases.push_back({"east half blocked", 1, 2, period, 0, 1e-12});
        cases.push_back({"east half blocked", 1, 3, period, 1, 1e-12});
    }
    // At 59 degrees the sun of day 355 culminates at about 7.5 degrees, below this horizon, so no
    // winter beam is left and 0.7 remains.
    for (int o = 0; o <= 3; ++o)
        cases.push_back({"10 degrees all round", 2, o, 2, 0.7, 1e-9});
    // North has no beam in the winter window: its winter direct falls back to its year direct.
    cases.push_back({"10 degrees all round", 2, 4, 2, 0.725, 3e-3});
    for (int o = 0; o <= 4; ++o)
        cases.push_back({"20 degrees all round", 2, o, 2, 0.625, 1e-3});

    for (const auto &[name, blocks] : horizons) {
        auto s = calculated(59, blocks);
        for (const FactorCase &c : cases) {
            if (c.horizon != name)
                continue;
            EXPECT_NEAR(s->FactorTable[c.kind][c.orientation][c.period], c.factor, c.tolerance)
                << c.horizon << ": kind " << c.kind << ", orientation " << c.orientation << ", period "
                << c.period;
        }
    }
}

TEST(SunCurves, NorthWinterDirectFallsBackToItsYearDirect) {
    auto s = calculated(59, {{-180, 180, 10}});
    EXPECT_EQ(s->BeamWeight[4][2], 0);
    EXPECT_EQ(s->FactorTable[1][4][2], s->FactorTable[1][4][0]);
    // A year direct of about 0.125 gives 0.7 + 0.2 * 0.125 = 0.725, the figure used for north in
    // the table of typical horizons.
    EXPECT_NEAR(s->FactorTable[2][4][2], 0.7 + 0.2 * s->FactorTable[1][4][0], 1e-9);
}

TEST(SunCurves, WithoutWinterSunTheWinterFactorsAreTheYearFactors) {
    // At the pole the winter sun stays below the horizon all day, so the winter weights are zero.
    // The second block makes the horizon uneven.
    auto s = calculated(90, {{-180, 180, 10}, {-60, 60, 30}});
    for (int kind = 1; kind <= 2; ++kind)
        for (int o = 0; o <= 4; ++o) {
            EXPECT_EQ(s->SkyWeight[o][2], 0);
            EXPECT_EQ(s->FactorTable[kind][o][2], s->FactorTable[kind][o][0]) << kind << " " << o;
        }
}

TEST(SunCurves, NegativeRadiusComputesNothing) {
    auto s = calculated(59, {{-180, 180, 10}});
    // This is 0.7 under the 10 degree horizon, so it can be told from the 1 that an open sky gives
    // below.
    const double before = s->FactorTable[2][1][2];
    const double beam = s->BeamWeight[0][1];
    Reset(*s); // clears the sums, keeps the factors
    PrePaireSky(*s);
    EXPECT_EQ(Calculate(*s, -1), 0);
    EXPECT_EQ(s->FactorTable[2][1][2], before);
    EXPECT_EQ(s->BeamWeight[0][1], 0);
    EXPECT_EQ(Calculate(*s, 0), 1);
    // The same weight as with radius 12 and blocks: it depends on neither, and the latitude's
    // curves have outlived Reset.
    EXPECT_EQ(s->BeamWeight[0][1], beam);
    EXPECT_EQ(s->FactorTable[2][1][2], 1); // the sky of the build after Reset is open
    EXPECT_EQ(s->FactorTable[0][1][2], 0); // kind 0 is never computed
}

} // namespace
} // namespace umbrit1
