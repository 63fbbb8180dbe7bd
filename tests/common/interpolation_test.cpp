/*
 * Tables of inputs and expected results pin down how similar helpers differ at their edges:
 * interpolation between two points, division with fixed values in place of failures, larger and
 * smaller of two values, clamping, remainder and truncation. The functions of one family agree on
 * ordinary input and part at ties, zero widths, zero divisors and overflow. Replacing one variant
 * by another can therefore change results without any error being raised.
 */
#include "common/interpolation.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using namespace qel;

using Interpolation = double (*)(double, double, double, double, double);

// The fields follow the argument order of the functions: the position, both x limits, then both y
// values.
struct InterpolationCase {
    const char *name;
    Interpolation f;
    double x, x1, x2, y1, y2, expected;
};

TEST(Interpolation, ClampingAndGuardsOfEachVariant) {
    // LinearEps gives 100 + 15 / 10 * 100 = 250 outside the limits, where LinearClamped stops at
    // 200. With x1 = x2 = 3 and x = 5 the variants part: LinearEps gives the mean 1.5,
    // ClampAscending y2 = 2 and ClampGuarded y1 = 1. Guarded also gives y1 for a zero width,
    // whatever x is.
    const InterpolationCase cases[] = {
        {"LinearClamped", InterpolateLinearClamped, 5, 0, 10, 100, 200, 150},
        {"LinearClamped", InterpolateLinearClamped, -1, 0, 10, 100, 200, 100},
        {"LinearClamped", InterpolateLinearClamped, 12, 0, 10, 100, 200, 200},
        {"LinearClamped", InterpolateLinearClamped, 0, 0, 0, 1, 2, 1}, // x = x1 is caught first
        {"LinearClamped", InterpolateLinearClamped, 1, 0, 0, 1, 2, 2},
        {"LinearClamped", InterpolateLinearClamped, 5, 10, 0, 100, 200, 100}, // a step at x1 when x2 <= x1
        {"LinearClamped", InterpolateLinearClamped, 11, 10, 0, 100, 200, 200},
        {"LinearEps", InterpolateLinearEps, 15, 0, 10, 100, 200, 250}, // no clamping
        {"LinearEps", InterpolateLinearEps, 5, 3, 3, 1, 2, 1.5},
        {"LinearEps", InterpolateLinearEps, 1e-11, 0, 1e-11, 1, 2, 2}, // a width of 1e-11 is no tie
        {"ClampAscending", InterpolateClampAscending, 5, 3, 3, 1, 2, 2},
        {"ClampAscending", InterpolateClampAscending, 3, 3, 3, 1, 2, 1},
        {"ClampAscending", InterpolateClampAscending, 2, 3, 5, 1, 2, 1},
        {"ClampAscending", InterpolateClampAscending, 4, 3, 5, 10, 20, 15},
        {"ClampGuarded", InterpolateClampGuarded, 5, 3, 3, 1, 2, 1},
        {"ClampGuarded", InterpolateClampGuarded, 6, 3, 5, 10, 20, 20},
        {"ClampGuarded", InterpolateClampGuarded, 4, 3, 5, 10, 20, 15},
        {"Guarded", InterpolateGuarded, 7, 3, 5, 10, 20, 30}, // no clamping
        {"Guarded", InterpolateGuarded, 7, 3, 3, 10, 20, 10},
    };
    // The tolerance grows with the expected value, and the small fixed part keeps it above zero if
    // a case expects 0.
    for (const auto &c : cases)
        EXPECT_NEAR(c.f(c.x, c.x1, c.x2, c.y1, c.y2), c.expected, 1e-9 * std::fabs(c.expected) + 1e-12)
            << c.name << '(' << c.x << ", " << c.x1 << ", " << c.x2 << ", " << c.y1 << ", " << c.y2 << ')';
}

TEST(SafeDivision, FixedValuesInPlaceOfFailures) {
    struct Case {
        const char *name;
        double (*f)(double, double);
        double p, q, expected;
    };
    // SafeDivide gives 0 for a zero divisor and stops at 1e25 with the quotient's sign.
    // SafeDivideSmall gives 0 for 1e-7 but divides by 1e-6. SafeDividePositive turns a negative
    // quotient into 0, yet -1e39 gives -1e50, so overflow is decided before the sign. Its results
    // are rounded to Single, as 1/3 shows.
    const Case cases[] = {
        {"SafeDivide", SafeDivide, 1, 0, 0},
        {"SafeDivide", SafeDivide, 0, 0, 0},
        {"SafeDivide", SafeDivide, 6, 3, 2},
        {"SafeDivide", SafeDivide, -1e300, 1e-300, -1e25},
        {"SafeDivide", SafeDivide, 1e300, -1e-300, -1e25},
        {"SafeDivide", SafeDivide, -1e300, -1e-300, 1e25},
        {"SafeDivideSmall", SafeDivideSmall, 1, 1e-7, 0},
        {"SafeDivideSmall", SafeDivideSmall, 1, 1e-6, 1e6},
        {"SafeDivideSmall", SafeDivideSmall, 1e305, 1e-5, 0}, // beyond the Double range: no value
        {"SafeDividePositive", SafeDividePositive, -3, 2, 0},
        {"SafeDividePositive", SafeDividePositive, 3, 2, 1.5},
        {"SafeDividePositive", SafeDividePositive, 3, 0, 1e50},
        {"SafeDividePositive", SafeDividePositive, -3, 0, -1e50},
        {"SafeDividePositive", SafeDividePositive, 0, 0, 1e50},
        {"SafeDividePositive", SafeDividePositive, 1e39, 1, 1e50},   // beyond the Single range
        {"SafeDividePositive", SafeDividePositive, -1e39, 1, -1e50}, // ... and so not 0
        {"SafeDividePositive", SafeDividePositive, 1, 3, static_cast<double>(1.0f / 3.0f)},
    };
    for (const auto &c : cases) {
        const double r = c.f(c.p, c.q);
        EXPECT_TRUE(std::isfinite(r)) << c.name;
        // The comparison is exact, because the replacement values are fixed constants and the
        // Single rounding must show.
        EXPECT_EQ(r, c.expected) << c.name << '(' << c.p << ", " << c.q << ')';
    }
    // Zero counts as positive, negative zero included, so the result is never 0.
    EXPECT_EQ(SignPlusMinus(0), 1);
    EXPECT_EQ(SignPlusMinus(-0.0), 1);
    EXPECT_EQ(SignPlusMinus(-1e-300), -1);
}

TEST(LargerSmaller, TieBreaksDecideTheType) {
    // The two values are equal but differ in type, so the type name shows which argument came
    // back.
    const TaggedValue integer2(std::int16_t(2));
    const TaggedValue double2(2.0);
    EXPECT_EQ(MaxValue(integer2, double2).typeName(), "Integer"); // ties: the first
    EXPECT_EQ(MinValue(integer2, double2).typeName(), "Integer");
    EXPECT_EQ(SmallerOf(integer2, double2).typeName(), "Integer");
    EXPECT_EQ(LargerOf(integer2, double2).typeName(), "Double"); // ties: the second

    EXPECT_EQ(MaxValue(TaggedValue(1.5), integer2), integer2);
    EXPECT_EQ(MinValue(TaggedValue(1.5), integer2), TaggedValue(1.5));
    EXPECT_EQ(LargerOf(TaggedValue(3.5f), integer2), TaggedValue(3.5f));
    EXPECT_EQ(SmallerOf(TaggedValue(3.5f), integer2), integer2);

    // Texts compare as texts; a number against a text that is no number is a type error.
    EXPECT_EQ(MaxValue(TaggedValue("10"), TaggedValue("9")), TaggedValue("9"));
    // Against a number the text is compared by its value, so 10 beats 9, while as texts "9" beats
    // "10" by its first character. The text itself is returned, not its number.
    EXPECT_EQ(MaxValue(TaggedValue("10"), TaggedValue(9.0)), TaggedValue("10"));
    EXPECT_THROW(MaxValue(TaggedValue("abc"), TaggedValue(9.0)), TypeMismatch);

    // For one type the tie-break still shows with signed zeros.
    EXPECT_TRUE(std::signbit(MaxValue(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(LargerOf(-0.0, 0.0)));
    EXPECT_EQ(MaxValue(3, 7), 7);
    EXPECT_EQ(MinValue(3, 7), 3);
}

TEST(Clamp, MiddleArgumentIsTheValue) {
    EXPECT_EQ(Clamp(0, -5, 10), 0);
    EXPECT_EQ(Clamp(0, 15, 10), 10);
    EXPECT_EQ(Clamp(0, 5, 10), 5);
    // With the limits swapped the low one is tested first: 5 is below 10 and gives 10, while 20
    // passes that test, is above 0 and gives 0.
    EXPECT_EQ(Clamp(10, 5, 0), 10); // low above high
    EXPECT_EQ(Clamp(10, 20, 0), 0);
}

TEST(RealMod, AnglesAndTheirLimits) {
    EXPECT_DOUBLE_EQ(RealMod(365, 360), 5);
    EXPECT_DOUBLE_EQ(RealMod(720, 360), 0);
    // A value equal to the divisor is kept, though 720 gives 0, so a full turn stays 360. Negative
    // angles are not brought into the positive range either.
    EXPECT_DOUBLE_EQ(RealMod(360, 360), 360);
    EXPECT_DOUBLE_EQ(RealMod(-30, 360), -30);
    EXPECT_DOUBLE_EQ(RealMod(370.5, 360), 10.5);
    // The quotient of 40000 does not fit a 16-bit Integer, whose largest value is 32767.
    EXPECT_THROW(RealMod(360.0 * 40000, 360), vb::Overflow);
    EXPECT_THROW(RealMod(5, 0), vb::DivisionByZero);
}

TEST(TruncateToInteger, TowardsZeroWithOverflow) {
    EXPECT_EQ(TruncateToInteger(2.7), 2);
    EXPECT_EQ(TruncateToInteger(-2.7), -2);
    // The fraction is dropped before the range is checked, so 32767.9 still fits.
    EXPECT_EQ(TruncateToInteger(32767.9), 32767);
    EXPECT_THROW(TruncateToInteger(32768), vb::Overflow);
}

TEST(NearlyEqual, WithinAHundredth) {
    // The difference is absolute, not relative: 0.005 is near enough and 0.02 is not, on either
    // side of zero.
    EXPECT_TRUE(NearlyEqual(2.995, 3));
    EXPECT_FALSE(NearlyEqual(2.98, 3));
    EXPECT_TRUE(NearlyEqual(-1.005, -1));
}

} // namespace
