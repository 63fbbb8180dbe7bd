// Clamped interpolation in either order of the points, with its tolerance at the upper end only, and
// the three heaviness classes of a construction.
#include "engine/clamped_interpolation.h"

#include <gtest/gtest.h>

namespace {

struct EitherOrderCase {
    double x, x1, x2, y1, y2, expected;
};

TEST(ClampedInterpolation, EitherOrderOfThePoints) {
    const EitherOrderCase cases[] = {
        {5, 0, 10, 100, 200, 150},          // ascending
        {5, 10, 0, 200, 100, 150},          // the same points the other way round
        {10 - 1e-11, 0, 10, 100, 200, 200}, // within the tolerance of the upper end
        {0, 0, 10, 100, 200, 100},          // the lower end by interpolation
        {-3, 0, 10, 100, 200, 100},         // below: clamped
        {12, 0, 10, 100, 200, 200},         // above: clamped
        {3, 3, 3, 7, 9, 7},                 // equal points: y1 at and above them, no division
        {2, 3, 3, 7, 9, 9},                 // and y2 below
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(qel::InterpolateClampEitherOrder(c.x, c.x1, c.x2, c.y1, c.y2), c.expected)
            << c.x << " between " << c.x1 << " and " << c.x2;
}

TEST(ClampedInterpolation, SegmentWithItsUpperPointFirst) {
    const double a = 40, b = 10;
    EXPECT_DOUBLE_EQ(qel::InterpolateSegment(85, 90, 80, a, b), (a + b) / 2);
    EXPECT_DOUBLE_EQ(qel::InterpolateSegment(95, 90, 80, a, b), a);
    EXPECT_DOUBLE_EQ(qel::InterpolateSegment(75, 90, 80, a, b), b);
    // An upper point at or below the lower one never interpolates.
    EXPECT_DOUBLE_EQ(qel::InterpolateSegment(85, 80, 90, a, b), a);
    EXPECT_DOUBLE_EQ(qel::InterpolateSegment(79, 80, 90, a, b), b);
}

TEST(ClampedInterpolation, HeavinessClassComparesTheSingleAsDouble) {
    struct Case {
        float v;
        int expected;
    };
    const Case cases[] = {
        {0.02f, 1},    {0.05f, 0},  {0.01f, 2}, {0.035f, 0}, // the Single nearest 0.035 lies just above it
        {0.01375f, 2},                                       // the Single nearest 0.01375 lies just below it
        {0.03f, 1},    {0.014f, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qel::HeavinessClass(c.v), c.expected) << c.v;
}

} // namespace
