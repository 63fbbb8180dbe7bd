// The plane geometry of the drawing, against values worked out by hand.
#include "drawing/plane_geometry.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace qel::drawing;

TEST(PlaneGeometry, DistancesAndTriangleAreasInEveryBranch) {
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_FLOAT_EQ(PointDistance(-1, -1, -1, -1), 0);
    struct Case {
        float x1, y1, x2, y2, x3, y3;
        double area;
    };
    // The first six triangles have base 4 and height 3, with the corners reordered so that the
    // side along an axis is a different pair of points. In the first general case the base is √20
    // and the height from (2, 1) to (1, 3) is √5, so the area is 10 / 2 = 5. A difference of
    // 0.00005 counts as none.
    const std::vector<Case> cases{
        {0, 0, 4, 0, 1, 3, 6},               // first two share y
        {0, 0, 1, 3, 4, 0, 6},               // first and third share y
        {1, 3, 0, 0, 4, 0, 6},               // last two share y
        {0, 0, 0, 4, 3, 1, 6},               // first two share x
        {0, 0, 3, 1, 0, 4, 6},               // first and third share x
        {3, 1, 0, 0, 0, 4, 6},               // last two share x
        {0, 0, 4, 2, 1, 3, 5},               // general: perpendicular foot at (2, 1)
        {1, 1, 2, 3, 5, 4, 2.5},             // general: shoelace gives 2.5
        {2, 0, 2.00005f, 4, 5, 1, 6},        // first two almost on one vertical
        {2, 1, 2.00005f, 1.00005f, 7, 9, 0}, // first two almost one point
    };
    for (const Case &c : cases)
        EXPECT_NEAR(TriangleArea(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.area, 1e-3)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " " << c.x3 << "," << c.y3;
    // Three points on one vertical line enclose nothing.
    EXPECT_DOUBLE_EQ(TriangleArea(2, 0, 2, 3, 2, 7), 0);
}

// The arguments are end x, start x, end y, start y. Along the axes the result is the four-decimal
// constant itself, and a vector without length counts as pointing straight up. Slanting to the
// left subtracts 3.1416 from the true arctangent, so -1, -1 gives 0.785398 - 3.1416.
TEST(PlaneGeometry, AnglesOfVectorsAndFromTheCentre) {
    EXPECT_DOUBLE_EQ(VectorAngle(-1, 0, 0, 0), 3.1416);
    EXPECT_DOUBLE_EQ(VectorAngle(0, 0, -1, 0), -1.5708);
    EXPECT_DOUBLE_EQ(VectorAngle(0, 0, 0, 0), 1.5708);
    EXPECT_NEAR(VectorAngle(1, 0, 1, 0), 0.785398, 1e-6);
    EXPECT_NEAR(VectorAngle(-1, 0, -1, 0), 0.785398 - 3.1416, 1e-6);

    struct Case {
        float x, y;
        float angle, distance;
    };
    // Centre (10, 20).
    const std::vector<Case> cases{
        {13, 24, 0.927295f, 5},  {7, 24, 3.1416f - 0.927295f, 5},
        {13, 16, -0.927295f, 5}, {7, 16, 0.927295f - 3.1416f, 5},
        {10.05f, 20.05f, 0, 0},  {10.05f, 23, 1.5708f, 3},
        {10, 17, -1.5708f, 3},   {12, 20.05f, 0, 2},
        {8, 20, 3.1416f, 2},
    };
    for (const Case &c : cases) {
        // Starts at a value that no case expects, so a distance left unwritten would show.
        float distance = -1;
        // Offsets of 0.05 from the centre are dropped: (10.05, 23) must give exactly 3 and not
        // 3.0004, which the tolerance of 1e-4 would reject.
        EXPECT_NEAR(DirectionFromCenter(c.x, c.y, 10, 20, distance), c.angle, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(distance, c.distance, 1e-4) << c.x << "," << c.y;
    }
}

TEST(PlaneGeometry, DegreesUseTheDrawingsPi) {
    // With pi as 3.1416, 90 degrees becomes 1.5708, which is 3.6732e-6 past the true right angle;
    // the cosine is that much below zero.
    EXPECT_NEAR(CosDeg(90), -3.6732e-6, 1e-9);
    EXPECT_FLOAT_EQ(SinDeg(90), 1);
    EXPECT_NEAR(SinDeg(180), -7.3464e-6, 1e-9);
    EXPECT_DOUBLE_EQ(RadToDeg(3.1416), 180);
    EXPECT_NEAR(RadToDeg(M_PI), 179.99958, 1e-5);
    EXPECT_NEAR(ArcSin(0.5), 0.5235988, 1e-6);
    // In the arctangent form x / √(1 - x²), the divisor is 0 at 1, and at -1.5 the root is taken
    // of -1.25; the two fail with different errors.
    EXPECT_THROW(ArcSin(1), vb::DivisionByZero);
    EXPECT_THROW(ArcSin(-1.5), vb::InvalidProcedureCall);
}

TEST(PlaneGeometry, SmallNumberHelpers) {
    EXPECT_FLOAT_EQ(MaxOf(2, 2.5), 2.5f);
    EXPECT_FLOAT_EQ(MinOf(-3, 7), -3);
    // Equal values give the second argument: visible with a negative and a positive zero.
    EXPECT_TRUE(std::signbit(MinOf(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(MaxOf(-0.0, 0.0)));
    // The result is single precision, so 1e300 overflows instead of becoming infinity.
    EXPECT_THROW(MaxOf(1e300, 0), vb::Overflow);
    // Both ends are excluded, and the limits may come in either order.
    EXPECT_FALSE(StrictlyBetween(1, 1, 3));
    EXPECT_TRUE(StrictlyBetween(2, 3, 1));
    EXPECT_FALSE(StrictlyBetween(3, 3, 1));
}

TEST(PlaneGeometry, SegmentOrdinate) {
    struct Case {
        float x, xa, ya, xb, yb;
        int mode;
        float y;
    };
    // Mode decides what is returned where no single y exists. Beyond the segment's ends, mode 1
    // gives -1 and mode 0 gives 1e25; on the vertical from 1 to 4, mode 1 gives 4 and mode 0 gives
    // 1. A rise of just 0.005 counts as level, so the answer is 7 and not 7.0015. Otherwise it
    // interpolates: 2.5 * 4 / 10 = 1.
    const std::vector<Case> cases{
        {5, 0, 0, 10, 10, 1, 5},      {5, 10, 10, 0, 0, 0, 5},   {11, 0, 0, 10, 10, 1, -1},
        {11, 0, 0, 10, 10, 0, 1e25f}, {2, 2, 1, 2, 4, 1, 4},     {2, 2, 1, 2, 4, 0, 1},
        {3, 0, 7, 10, 7.005f, 1, 7},  {2.5f, 0, 0, 10, 4, 0, 1},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(SegmentYAtX(c.x, c.xa, c.ya, c.xb, c.yb, c.mode), c.y) << c.x << " mode " << c.mode;
}

TEST(PlaneGeometry, SegmentIntersectionCodes) {
    struct Case {
        const char *what;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int code;
    };
    // Code 0 means no crossing and 1 means lying along each other; 2, 4 and 8 tell which kinds of
    // segment cross. The order of the segments matters: vertical then sloped gives 4, sloped then
    // vertical gives 2. Verticals give 1 when one contains the other but 0 for 0 to 3 against 2 to
    // 5, whereas horizontals give 1 for a partial overlap.
    const std::vector<Case> cases{
        {"sloped cross", 0, 0, 4, 4, 0, 4, 4, 0, 8},
        {"boxes apart", 0, 0, 4, 4, 5, 5, 6, 7, 0},
        {"vertical over horizontal", 2, 0, 2, 4, 0, 2, 4, 2, 2},
        {"horizontal over vertical", 0, 2, 4, 2, 2, 0, 2, 4, 2},
        {"T touch is no crossing", 2, 0, 2, 4, 2, 2, 5, 2, 0},
        {"parallel sloped", 0, 0, 4, 4, 0, 1, 3, 4, 0},
        {"sloped miss inside boxes", 0, 0, 4, 1, 0, 4, 1, 0.5, 0},
        {"vertical in vertical", 1, 0, 1, 6, 1, 2, 1, 4, 1},
        {"vertical beyond vertical", 1, 0, 1, 3, 1, 2, 1, 5, 0},
        {"same vertical, exactly", 1, 0, 1, 6, 1, 1, 1, 5, 1},
        {"horizontal overlaps horizontal", 0, 3, 4, 3, 2, 3, 6, 3, 1},
        {"horizontals only touch", 0, 3, 4, 3, 4, 3, 6, 3, 0},
        {"vertical crosses sloped", 2, 0, 2, 4, 0, 0, 4, 4, 4},
        {"sloped crosses vertical", 0, 0, 4, 4, 2, 0, 2, 4, 2},
        {"sloped crosses horizontal", 0, 0, 4, 4, 0, 2, 4, 2, 4},
        {"sloped passes beside horizontal", 0, 0, 4, 4, 3, 2, 5, 2, 0},
        {"horizontal crosses sloped", 0, 2, 4, 2, 0, 0, 4, 4, 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SegmentsIntersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.code) << c.what;
}

// The centre is passed by reference and written only when there are points; false tells the caller
// that the old 7, 8 still stand. DrawPlan, by contrast, ends at the origin without points.
TEST(PlaneGeometry, MeanPointOfNothingKeepsTheCentre) {
    float cx = 7, cy = 8;
    EXPECT_FALSE(MeanPoint({}, cx, cy));
    EXPECT_EQ(cx, 7);
    EXPECT_EQ(cy, 8);
    const std::vector<std::pair<float, float>> centres{{10, 10}, {30, 20}};
    EXPECT_TRUE(MeanPoint(centres, cx, cy));
    EXPECT_FLOAT_EQ(cx, 20);
    EXPECT_FLOAT_EQ(cy, 15);
}

} // namespace
