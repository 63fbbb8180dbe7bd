/*
 * Checks the sky view matrix that PrePaireSky builds from stored horizon details, and the helpers
 * that limit, wrap and interpolate their values. A cell is 1 for open sky and falls towards 0 as
 * details cover it. The order is Reset, StoreDetail for each slot, DetailCount, then PrePaireSky,
 * all on one SunPathState. Columns follow the angle plus 180, so angle 0 lies in column 180.
 */
#include "sunpath/sun_path_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace umbrit1 {
namespace {

// One detail runs from a low end to a high end, each with an angle, a top and a bottom. Opacity
// comes last with a default, so a case can leave it out.
struct DetailArgs {
    double AngelLow, TopLow, BottomLow, AngelHigh, TopHigh, BottomHigh;
    double opacity = 1; // all four opacities
};

std::unique_ptr<SunPathState> freshState() {
    auto s = std::make_unique<SunPathState>();
    Reset(*s);
    return s;
}

void store(SunPathState &s, int index, const DetailArgs &d) {
    StoreDetail(s, index, d.AngelLow, d.TopLow, d.BottomLow, d.AngelHigh, d.TopHigh, d.BottomHigh, d.opacity,
                d.opacity, d.opacity, d.opacity);
}

// The count -1 is taken as a marker, which is why the negative DetailCount case uses -5.
struct SkyCase {
    std::string name;
    std::vector<DetailArgs> details;
    std::int32_t count;                           // DetailCount; -1: the number of details
    std::function<double(int col, int e)> expect; // every cell
};

TEST(SkyMatrix, BuildsTheSkyViewFromTheDetails) {
    const DetailArgs fullCircle10{-180, 10, 0, 180, 10, 0};
    const DetailArgs fullCircle105{-180, 10.5, 0, 180, 10.5, 0};
    const DetailArgs halfOpaque{-180, 10, 0, 180, 10, 0, 0.5};
    // Opacities are subtracted from the open sky, not multiplied: two details of 0.5 give 1 - 0.5
    // - 0.5 = 0, not 0.25. A top of 10 covers cell 10 wholly, while 10.5 leaves 0.5 there. In the
    // fractional span across north, 170.5 becomes position 350.5 and -170.5 becomes 9.5, hence
    // columns 350 and 9.
    const std::vector<SkyCase> cases = {
        {"full circle, top 10", {fullCircle10}, -1, [](int, int e) { return e <= 10 ? 0.0 : 1.0; }},
        {"full circle, top 10.5",
         {fullCircle105},
         -1,
         [](int, int e) { return e <= 9    ? 0.0
                                 : e == 10 ? 0.5
                                           : 1.0; }},
        {"opacity 0.5", {halfOpaque}, -1, [](int, int e) { return e <= 10 ? 0.5 : 1.0; }},
        {"opacity 0.5 twice", {halfOpaque, halfOpaque}, -1, [](int, int e) { return e <= 10 ? 0.0 : 1.0; }},
        {"a span inside one column", {{10.2, 30, 0, 10.8, 30, 0}}, -1, [](int, int) { return 1.0; }},
        {"a span across north", {{170, 30, 0, -170, 30, 0}}, -1, [](int, int) { return 1.0; }},
        {"a span across north with fractional ends: its two edge columns only",
         {{170.5, 30, 0, -170.5, 30, 0}},
         -1,
         [](int col, int e) { return (col == 350 || col == 9) && e <= 30 ? 0.5 : 1.0; }},
        {"0.5 to 20: a half edge column and a whole last column",
         {{0.5, 30, 0, 20, 30, 0}},
         -1,
         [](int col, int e) {
             // The low end 0.5 is position 180.5, so column 180 is half covered; the high end 20
             // is position 200, which is covered whole.
             if (e > 30)
                 return 1.0;
             return col == 180 ? 0.5 : col >= 181 && col <= 200 ? 0.0 : 1.0;
         }},
        {"DetailCount 0", {fullCircle10}, 0, [](int, int) { return 1.0; }},
        {"DetailCount negative", {fullCircle10}, -5, [](int, int) { return 1.0; }},
    };
    for (const SkyCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto s = freshState();
        for (size_t i = 0; i < c.details.size(); ++i)
            store(*s, static_cast<int>(i), c.details[i]);
        s->DetailCount = c.count == -1 ? static_cast<std::int32_t>(c.details.size()) : c.count;
        const std::int32_t result = PrePaireSky(*s);
        // Every wrong cell is counted, but only the first three are printed, so a broken build
        // does not flood the log with the whole matrix.
        int wrong = 0;
        for (int col = 0; col <= kLastColumn; ++col)
            for (int e = 0; e <= kLastElevation; ++e)
                if (std::abs(s->SkyMatrix[col][e] - c.expect(col, e)) > 1e-12 && ++wrong <= 3)
                    ADD_FAILURE() << "column " << col << ", elevation " << e << ": " << s->SkyMatrix[col][e]
                                  << " against " << c.expect(col, e);
        EXPECT_EQ(wrong, 0);
        // PrePaireSky returns cell (2, 2) cut to a whole number, so the half covered cell of the
        // 0.5 case gives 0.
        EXPECT_EQ(result, static_cast<std::int32_t>(c.expect(2, 2)));
    }
}

TEST(SkyMatrix, OnlySlotsBelowDetailCountAndBelow256AreUsed) {
    auto s = freshState();
    store(*s, 1, {-180, 10, 0, 180, 10, 0});
    s->DetailCount = 1; // slot 1 is stored but not used
    PrePaireSky(*s);
    EXPECT_EQ(s->SkyMatrix[100][5], 1);
    s->DetailCount = 100000; // no range check on the count, but slots end at 255
    // The second build takes in slot 1, and the slots that were never stored add no cover of their
    // own.
    PrePaireSky(*s);
    EXPECT_EQ(s->SkyMatrix[100][5], 0);
}

TEST(SkyMatrix, StoreLimitsAndWrapsAndIgnoresBadSlots) {
    auto s = freshState();
    // Angles get 180 added and are then wrapped: 540 gives 720 and so 360, and -540.5 gives -360.5
    // and so 359.5. Elevations are held to 0..90 and opacities to 0..1. The four opacities come as
    // top low, top high, bottom low, bottom high, unlike the angles, which come one end at a time.
    StoreDetail(*s, 3, 540, 95, -4, -540.5, 45, 91, 1.5, -0.2, 0.7, 2);
    const HorizonDetail &d = s->DetailTable[3];
    EXPECT_EQ(d.LowPos, 360);
    EXPECT_EQ(d.LowCol, 360);
    EXPECT_DOUBLE_EQ(d.HighPos, 359.5);
    EXPECT_EQ(d.HighCol, 359);
    EXPECT_EQ(d.TopAngelLow, 90);
    EXPECT_EQ(d.BottomAngelLow, 0);
    EXPECT_EQ(d.BottomAngelHigh, 90);
    EXPECT_EQ(d.OpacTopAngelLow, 1);
    EXPECT_EQ(d.OpacTopAngelHigh, 0);
    EXPECT_EQ(d.OpacBottomAngelLow, 0.7);
    EXPECT_EQ(d.OpacBottomAngelHigh, 1);

    // Comparing the whole state byte by byte also shows a write outside the addressed slot. Slots
    // 4 and 5 are valid, so there it is the angle that is not finite that gets the call ignored.
    const auto before = std::make_unique<SunPathState>(*s);
    for (int index : {-1, 256})
        StoreDetail(*s, index, 0, 10, 0, 20, 10, 0, 1, 1, 1, 1);
    StoreDetail(*s, 4, std::nan(""), 10, 0, 20, 10, 0, 1, 1, 1, 1);
    StoreDetail(*s, 5, 0, 10, 0, HUGE_VAL, 10, 0, 1, 1, 1, 1);
    EXPECT_EQ(std::memcmp(before.get(), s.get(), sizeof(SunPathState)), 0);
}

// Both 0 and 360 are kept as they are. Whole turns from above end at 360 and from below at 0, as
// 720 and -360 show; -1000.3 plus three turns is 79.7.
TEST(SkyMatrix, WrapPositionBringsAnyAngleIntoOneTurn) {
    const struct {
        double p, wrapped;
    } cases[] = {{360, 360},    {0, 0},    {380, 20},       {720, 360},  {720.25, 0.25},
                 {-0.5, 359.5}, {-360, 0}, {-1000.3, 79.7}, {1e300, 360} /* whole turns */};
    for (const auto &c : cases) {
        const double w = WrapPosition(c.p);
        EXPECT_NEAR(w, c.wrapped, 1e-9) << c.p;
        // The tolerance above would accept a value just outside the turn, so the range is checked
        // exactly as well.
        EXPECT_TRUE(w >= 0 && w <= 360) << c.p;
    }
}

// Outside the ends the nearer end value is held, with no extrapolation. Adding 1e-30 to 5 is lost
// in a double, so that case has both ends and x at 5 and gives (10 + 20) / 2 = 15.
TEST(SkyMatrix, InterpolateHoldsTheEndValues) {
    const struct {
        double x, x0, x1, y0, y1, y;
    } cases[] = {
        {5, 0, 10, 0, 90, 45},         {15, 0, 10, 0, 90, 90},
        {-5, 0, 10, 0, 90, 0},         {3, 5, 5, 10, 20, 10}, // x below a single point: the low end
        {7, 5, 5, 10, 20, 20},                                // above it: the high end
        {5, 5, 5 + 1e-30, 10, 20, 15},                        // both ends in one point: the middle
        {4, 0, 10, 7, 7, 7},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Interpolate(c.x, c.x0, c.x1, c.y0, c.y1), c.y) << c.x << " " << c.x0 << " " << c.x1;
}

} // namespace
} // namespace umbrit1
