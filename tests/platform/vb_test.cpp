/*
 * Pins down number handling by Visual Basic's rules: rounding, narrowing, division, logarithms,
 * number texts, Val and truth values. Tables of inputs are compared with exact expected values, so
 * even a change in the last bit of a result shows. Failures surface as exceptions that can be
 * caught as vb::RuntimeError, and an Overflow from a conversion or an operation also carries the
 * value that did not fit. Tests that change the floating-point rounding mode put it back, because
 * the mode outlives the test and could alter the results of those that run later.
 */
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

namespace {

// NaN is unequal to everything, itself included, so results that should be NaN are checked with
// std::isnan and not with EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// ---- Errors ----

TEST(VbErrors, CarryTheOriginalNumbersAndTexts) {
    struct Case {
        // Held by value as the base type, so number and text must survive the copy from the
        // specific error.
        vb::RuntimeError error;
        int number;
        // A std::string, so that the comparison with what() looks at the characters and not at two
        // pointers.
        std::string text;
    };
    const Case cases[] = {
        {vb::InvalidProcedureCall(), 5, "Invalid procedure call or argument"},
        {vb::Overflow(), 6, "Overflow"},
        {vb::SubscriptOutOfRange(), 9, "Subscript out of range"},
        {vb::DivisionByZero(), 11, "Division by zero"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.error.number(), c.number);
        EXPECT_EQ(c.error.what(), c.text);
    }
    // Handlers may catch the common base or the standard one.
    EXPECT_THROW(vb::CInt(40000), vb::RuntimeError);
    EXPECT_THROW(vb::CInt(40000), std::runtime_error);
}

// ---- Int and Fix ----

TEST(VbWholeNumbers, IntFloorsAndFixTruncates) {
    struct Case {
        double x, intValue, fixValue;
    };
    // The two differ only for negative numbers with a fraction: -2.7 gives -3 and -2. The 1e300
    // row rules out a detour through an integer type, which could not hold it. -0.0 equals 0.0
    // here, so the sign of a zero result is not tested.
    const Case cases[] = {
        {2.7, 2, 2},
        {-2.7, -3, -2},
        {-2.0, -2, -2},
        {0.0, 0, 0},
        {-0.02, -1, -0.0},
        {0.49, 0, 0},
        {1e300, 1e300, 1e300},
        {2 * -0.26 + 0.5, -1, -0.0}, // class = floor(2T + 0.5): -0.26 -> -1
        {2 * -0.25 + 0.5, 0, 0},     // -0.25 -> 0
    };
    for (const auto &c : cases) {
        EXPECT_EQ(vb::Int(c.x), c.intValue) << c.x;
        EXPECT_EQ(vb::Fix(c.x), c.fixValue) << c.x;
    }
}

TEST(VbWholeNumbers, SingleStaysSingle) {
    // The result type matters to later code: a Double coming back from a Single would be formatted
    // with 15 digits instead of 7.
    static_assert(std::is_same_v<decltype(vb::Int(1.5f)), float>);
    static_assert(std::is_same_v<decltype(vb::Fix(1.5f)), float>);
    EXPECT_EQ(vb::Int(-2.5f), -3.0f);
    EXPECT_EQ(vb::Fix(-2.5f), -2.0f);
}

// ---- CInt and CLng ----

TEST(VbCInt, RoundsHalvesToEven) {
    struct Case {
        double x;
        std::int16_t expected;
    };
    // Adding 0.5 and flooring would fail here: 0.49999999999999994 + 0.5 rounds to 1.0 in the
    // default mode, yet the answer is 0. Products such as 2.25 * 10 are exact ties, 22.5, and go
    // to the even 22. At the lower limit -32768.5 still fits, because its even neighbour is
    // -32768.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {12.5, 12},
        {13.5, 14},
        {72.5, 72},
        {99.5, 100},
        {4.5, 4},
        {5.5, 6},
        {2.6, 3},
        {-2.6, -3},
        {2.4999999999999996, 2},
        {0.49999999999999994, 0},
        {2.25 * 10, 22},
        {10.25 * 2, 20},
        {10.75 * 2, 22},
        {-20.25 * 2, -40},
        {-20.75 * 2, -42},
        {32767.4, 32767},
        {-32768.5, -32768},
        {-32768.0, -32768},
        {32766.5, 32766},
        {-32767.5, -32768},
        {32767.49999999999, 32767},
        {-32768.49999999999, -32768},
    };
    // The mode belongs to the thread and not to this test, so it is kept here and restored after
    // the loop.
    const int mode = std::fegetround();
    for (int m : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        // A result that relied on the current mode, as std::nearbyint does, would change here:
        // with FE_UPWARD 2.5 would become 3.
        std::fesetround(m);
        for (const auto &c : cases)
            EXPECT_EQ(vb::CInt(c.x), c.expected) << c.x << " mode " << m;
    }
    std::fesetround(mode);
}

TEST(VbCInt, OverflowsOutOfRangeAndForNaN) {
    // The limits are not symmetric. 32767.5 is a tie whose even neighbour is 32768, one too many,
    // while -32768.5 fits and only values beyond it, such as -32768.50000000001, round to -32769.
    // NaN needs care, since it is neither below the lower limit nor above the upper one.
    const double cases[] = {32767.5, 32768.0, -32769.5, -32768.6, -32768.50000000001, 40000, 1e300, -1e300, nan, inf, -inf};
    for (double x : cases)
        EXPECT_THROW(vb::CInt(x), vb::Overflow) << x;
}

TEST(VbRoundHalfEven, RoundsLikeCIntWithoutItsRangeAndInAnyRoundingMode) {
    struct Case {
        double x;
        double expected;
    };
    // 4503599627370497 is 2^52 + 1, where neighbouring Doubles are 1 apart. It is whole already
    // and must come back unchanged; adding 0.5 first would give 4503599627370498 in the default
    // mode. Infinities come back as they are, where CInt would raise an Overflow.
    const Case cases[] = {
        {2.5, 2},   {3.5, 4},     {-2.5, -2},       {-3.5, -4},     {0.49999999999999994, 0},
        {2.4, 2},   {-2.6, -3},   {40000.5, 40000}, {1e300, 1e300}, {4503599627370497.0, 4503599627370497.0},
        {inf, inf}, {-inf, -inf},
    };
    const int mode = std::fegetround();
    for (int m : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(m);
        for (const auto &c : cases)
            EXPECT_EQ(vb::roundHalfEven(c.x), c.expected) << c.x << " mode " << m;
        EXPECT_TRUE(std::isnan(vb::roundHalfEven(nan)));
    }
    std::fesetround(mode);
}

TEST(VbCLng, RoundsHalvesToEvenAndOverflows) {
    struct Case {
        double x;
        std::int32_t expected;
    };
    // A Double still holds fractions at this size, so ties near the limits are real:
    // 2147483647.4999998 lies just below one and gives 2147483647, 2147483646.5000002 lies just
    // above one and goes up. -2147483648.5 is a tie that fits, because the even neighbour is the
    // lowest Long.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {70000.5, 70000},
        {70001.5, 70002},
        {40000, 40000},
        {2147483646.5, 2147483646},
        {-2147483648.5, -2147483648},
        {2147483647.0, 2147483647},
        {2147483647.4999998, 2147483647},
        {2147483646.5000002, 2147483647},
        {-2147483647.5, -2147483648},
        {-2147483648.4999998, -2147483648},
        {-1.5, -2},
        {-0.49999999999999994, 0},
        {0.5000000000000001, 1},
        {-0.5000000000000001, -1},
        {-70001.5, -70002},
        {-70000.5, -70000},
        {-0.0, 0},
    };
    // The rounding is the same whatever the floating-point rounding mode.
    const int mode = std::fegetround();
    for (int m : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(m);
        for (const auto &c : cases)
            EXPECT_EQ(vb::CLng(c.x), c.expected) << c.x << " mode " << m;
    }
    std::fesetround(mode);
    // As with CInt, the range applies to the rounded value: 2147483647.5 goes to the even
    // 2147483648 and no longer fits, although its whole part does.
    const double overflows[] = {2147483647.5,  3e9, -2147483649.0, -2147483648.5000005, 2147483648.0,
                                -2147483649.5, nan, inf,           -inf};
    for (double x : overflows)
        EXPECT_THROW(vb::CLng(x), vb::Overflow) << x;
}

TEST(VbNarrowing, StoresIntoIntegerAndLongFollowCIntAndCLng) {
    EXPECT_EQ(vb::toInt16(4.5), 4);
    EXPECT_EQ(vb::toInt32(5.5), 6);
    EXPECT_EQ(vb::toInt16(1.5f), 2); // a Single rounds the same way
    EXPECT_THROW(vb::toInt16(32767.5), vb::Overflow);
    EXPECT_THROW(vb::toInt32(nan), vb::Overflow);
}

TEST(VbNarrowing, ToSingleOverflowsBeyondTheSingleRange) {
    EXPECT_EQ(vb::toSingle(1.5), 1.5f);
    EXPECT_EQ(vb::toSingle(0.1), 0.1f);
    EXPECT_EQ(vb::toSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(vb::toSingle(-double(FLT_MAX)), -FLT_MAX);
    // Only the upper end of the range raises; a value below the smallest Single silently loses
    // everything.
    EXPECT_EQ(vb::toSingle(1e-50), 0.0f); // too small is zero, not an error
    EXPECT_THROW(vb::toSingle(1e39), vb::Overflow);
    EXPECT_THROW(vb::toSingle(-1e39), vb::Overflow);
    // This is the very next Double above FLT_MAX. A plain cast would round it back to FLT_MAX in
    // the default mode, so the range must be checked on the Double before it is narrowed.
    EXPECT_THROW(vb::toSingle(std::nextafter(double(FLT_MAX), inf)), vb::Overflow);
    // Infinity and NaN are not overflows here, because a Single can hold both; CInt and CLng
    // refuse them.
    EXPECT_TRUE(std::isinf(vb::toSingle(inf)));
    EXPECT_TRUE(std::isnan(vb::toSingle(nan)));
}

// A conversion's overflow carries the value that did not fit; an overflow of another kind carries none.
TEST(VbNarrowing, AConversionsOverflowCarriesItsValue) {
    // Runs a conversion and tells three outcomes apart: the carried value, -1 for an overflow
    // without a value, and 0 when nothing was thrown. No expected value below is -1 or 0, so
    // neither can pass for a right answer.
    const auto carried = [](auto convert, double x) {
        try {
            convert(x);
        } catch (const vb::Overflow &e) {
            return e.hasValue() ? e.value() : -1.0;
        }
        // Written as a double because the return type is deduced, and all returns of the lambda
        // must agree on it.
        return 0.0;
    };
    // The exception holds the value as passed in, 32767.5, and not the rounded 32768 that failed
    // the range check.
    EXPECT_EQ(carried([](double x) { return vb::CInt(x); }, 32767.5), 32767.5); // rounds to 32768
    EXPECT_EQ(carried([](double x) { return vb::CInt(x); }, -40000), -40000);
    EXPECT_EQ(carried([](double x) { return vb::CLng(x); }, 3e9), 3e9);
    EXPECT_EQ(carried([](double x) { return vb::toSingle(x); }, -1e39), -1e39);
    EXPECT_TRUE(std::isnan(carried([](double x) { return vb::CLng(x); }, std::nan(""))));
    EXPECT_FALSE(vb::Overflow().hasValue());
}

// ---- Division and logarithms ----

TEST(VbArithmetic, DivideRaisesTheOriginalErrors) {
    EXPECT_EQ(vb::Divide(5, 7), 5.0 / 7.0);
    EXPECT_EQ(vb::Divide(-41, 2), -20.5); // never an integer division
    EXPECT_THROW(vb::Divide(1, 0), vb::DivisionByZero);
    // Negative zero equals zero, so it counts as a zero divisor and doesn't yield an infinity.
    EXPECT_THROW(vb::Divide(-1, -0.0), vb::DivisionByZero);
    // With a zero divisor the dividend decides the error: 0 / 0 is an Overflow, anything else over
    // 0 a DivisionByZero.
    EXPECT_THROW(vb::Divide(0, 0), vb::Overflow);
    // Neither operand is out of range, but the quotient would be 1e318, above the largest Double
    // of about 1.8e308.
    EXPECT_THROW(vb::Divide(1e308, 1e-10), vb::Overflow);
}

// Operands that are themselves infinite or no number pass through as the hardware divides them; only a
// zero divisor or a finite dividend whose quotient leaves the Double range raises.
TEST(VbArithmetic, DivideLetsInfiniteAndInvalidOperandsThrough) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An infinite quotient alone is no sign of overflow; it is one only if the dividend was
    // finite.
    EXPECT_EQ(vb::Divide(inf, 2), inf);
    EXPECT_EQ(vb::Divide(-inf, 1e-300), -inf);
    EXPECT_EQ(vb::Divide(1, inf), 0.0);
    EXPECT_TRUE(std::isnan(vb::Divide(nan, 3)));
    EXPECT_TRUE(std::isnan(vb::Divide(0, nan)));
    EXPECT_TRUE(std::isnan(vb::Divide(inf, inf)));
    // The zero divisor is judged before the operands are let through, so even NaN over 0 raises.
    EXPECT_THROW(vb::Divide(nan, 0), vb::DivisionByZero);
    EXPECT_THROW(vb::Divide(inf, 0), vb::DivisionByZero);
    EXPECT_THROW(vb::Divide(-1e308, 1e-10), vb::Overflow);
    EXPECT_THROW(vb::Divide(1e300, -1e-300), vb::Overflow);
}

// An arithmetic overflow carries what the operation gave: the quotient beyond the Double range, the 0 / 0
// that is no number, the Long quotient 2^31, the number read beyond 32 bits or beyond the Double range.
TEST(VbArithmetic, AnOverflowCarriesWhatTheOperationGave) {
    // The same three outcomes as for the conversions, with -1 and 0 kept free of expected values.
    // The operation takes no arguments, so that division and text reading can share the helper.
    const auto carried = [](const std::function<double()> &operation) {
        try {
            operation();
        } catch (const vb::Overflow &e) {
            return e.hasValue() ? e.value() : -1.0;
        }
        return 0.0;
    };
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(carried([] { return vb::Divide(1e308, 1e-10); }), inf);
    EXPECT_EQ(carried([] { return vb::Divide(1e300, -1e-300); }), -inf);
    // 0 / 0 must carry a NaN; an overflow without a value would come out as -1 and fail here.
    EXPECT_TRUE(std::isnan(carried([] { return vb::Divide(0, 0); })));
    // The lowest Long has no positive counterpart. Dividing it by -1 in 32-bit integers is
    // undefined in C++, so this quotient must be caught or computed in a wider type.
    EXPECT_EQ(carried([] { return static_cast<double>(vb::IntDiv(-2147483648.0, -1)); }), 2147483648.0);
    // Nine hex digits make 2^32, one more than 32 bits can hold.
    EXPECT_EQ(carried([] { return vb::Val("&H100000000"); }), 4294967296.0);
    EXPECT_EQ(carried([] { return vb::Val("-1e400"); }), -inf);
}

TEST(VbArithmetic, IntDivRoundsOperandsHalfToEvenThenTruncates) {
    struct Case {
        double a, b;
        std::int32_t expected;
    };
    const Case cases[] = {
        {7, 2, 3}, {-7, 2, -3}, {7, -2, -3}, {2.5, 1, 2}, {3.5, 1, 4}, {7, 2.5, 3}, {7, 0.6, 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::IntDiv(c.a, c.b), c.expected) << c.a << " \\ " << c.b;
    EXPECT_THROW(vb::IntDiv(7, 0.4), vb::DivisionByZero); // 0.4 rounds to 0
    EXPECT_THROW(vb::IntDiv(-2147483648.0, -1), vb::Overflow);
    // The dividend is too large for a Long, so it raises although the divisor is harmless.
    EXPECT_THROW(vb::IntDiv(3e9, 1), vb::Overflow);
}

TEST(VbArithmetic, Log10IsLnOverLn10) {
    // Compared exactly on purpose: the quotient of two rounded logarithms falls one step short of
    // 3, and callers that take its Int depend on that.
    EXPECT_EQ(vb::Log10(1000), 2.9999999999999996);
    EXPECT_EQ(vb::Int(vb::Log10(1000)), 2); // std::log10 would give 3
    EXPECT_EQ(vb::Log10(100), 2.0);
    EXPECT_EQ(vb::Log(1), 0.0);
    // NaN fails the test x <= 0 as well as x > 0, so a check written the first way would let it
    // through.
    for (double x : {0.0, -1.0, nan}) {
        EXPECT_THROW(vb::Log10(x), vb::InvalidProcedureCall) << x;
        EXPECT_THROW(vb::Log(x), vb::InvalidProcedureCall) << x;
    }
}

// ---- Rounding to decimals ----

TEST(VbRound, HalvesToEvenOnTheDecimalValue) {
    struct Case {
        double x;
        int digits;
        double expected;
    };
    // 2.675 is 2.67499999... in binary, but its decimal value is the tie 2.675; 9.995 carries into a new
    // digit; the 15-digit text of 1.4999999999999998 is "1.5".
    const Case cases[] = {
        {2.5, 0, 2},       {3.5, 0, 4},      {-2.5, 0, -2},    {0.5, 0, 0},
        {1234.5, 0, 1234}, {2.6, 0, 3},      {2.675, 2, 2.68}, {2.665, 2, 2.66},
        {1.005, 2, 1.0},   {0.125, 2, 0.12}, {0.375, 2, 0.38}, {-0.375, 2, -0.38},
        {9.995, 2, 10.0},  {0.0001, 2, 0.0}, {1e20, 2, 1e20},  {1.4999999999999998, 0, 2},
    };
    // The last kept digit decides a tie: 1.005 to 2 places stays 1.00 because 0 is even, 0.125
    // gives 0.12, and 0.375 gives 0.38 because 7 is odd.
    for (const auto &c : cases)
        EXPECT_EQ(vb::Round(c.x, c.digits), c.expected) << c.x << " to " << c.digits;
    EXPECT_TRUE(std::isnan(vb::Round(nan)));
    // Negative places are refused here, whereas roundHalfUp accepts them and rounds to tens or
    // hundreds.
    EXPECT_THROW(vb::Round(12.5, -1), vb::InvalidProcedureCall);
}

TEST(VbRound, HalfAwayFromZeroFollowsTheFormattedText) {
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    // Ties are judged on the decimal text: 1.005 lies slightly below the tie in binary but reads
    // "1.005", so it gives 1.01. A carry may run through all digits, as in 99.95 to 100.0. With 0
    // places 0.05 gives 0, since its first digit stands below the place that decides.
    const Case cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {3.5, 0, 4},
        {0.5, 0, 1},
        {0.4, 0, 0},
        {-0.4, 0, 0},
        {0.05, 0, 0},
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {1.0049, 2, 1.0},
        {0.4548, 3, 0.455},
        {2.26, 1, 2.3},
        {2.25, 1, 2.3},
        {-20.25, 1, -20.3},
        {9.995, 2, 10.0},
        {99.95, 1, 100.0},
        {0.0005, 3, 0.001},
        {0.00049, 3, 0.0},
        {0.0004, 0, 0.0},
        {1e20, 2, 1e20},
        {123456789012345.6, 0, 123456789012346.0},
        {1.23456789012345e-10, 12, 1.23e-10},
        {0.1 + 0.2, 1, 0.3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::roundHalfAwayFromZero(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
    EXPECT_EQ(vb::roundHalfAwayFromZero(0.0, 2), 0.0);
    // EXPECT_EQ can't tell -0.0 from 0.0, so the sign is checked on its own: a negative number
    // that rounds away must leave a plain zero.
    EXPECT_FALSE(std::signbit(vb::roundHalfAwayFromZero(-0.4, 0)));
    EXPECT_TRUE(std::isnan(vb::roundHalfAwayFromZero(nan, 2)));
}

TEST(VbRound, ASingleIsFormattedFromItsSevenDigitText) {
    // 0.35f is 0.3499999940...; its 7-digit text "0.35" rounds up, its 15-digit text would not.
    EXPECT_EQ(vb::roundHalfAwayFromZero(0.35f, 1), 0.4);
    // The cast picks the Double version for the same value. Its 15-digit text is
    // 0.349999994039536, which rounds down, so widening a Single too early changes the result.
    EXPECT_EQ(vb::roundHalfAwayFromZero(double(0.35f), 1), 0.3);
    EXPECT_EQ(vb::roundHalfAwayFromZero(2.675f, 2), 2.68);
    EXPECT_EQ(vb::roundHalfAwayFromZero(double(2.675f), 2), 2.67);
    EXPECT_EQ(vb::roundHalfAwayFromZero(2.26f, 1), 2.3);
}

TEST(VbRound, HalfUpGoesTowardsPlusInfinity) {
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    // Ties move up the number line and not away from zero: -0.25 scales to -2.5 and gives -0.2,
    // while 0.25 gives 0.3. Negative places round to the left of the point: 1234.5 at -2 is 12.345
    // hundreds and gives 1200; -15 at -1 gives -10.
    const Case cases[] = {
        {-0.25, 1, -0.2},      {0.25, 1, 0.3},     {-2.5, 0, -2},     {2.5, 0, 3},
        {-2.6, 0, -3},         {1234.5, -2, 1200}, {15, -1, 20},      {-15, -1, -10},
        {0.012345, 4, 0.0123}, {0.0, 3, 0.0},      {1e300, 2, 1e300}, {-1e300, -2, -1e300},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::roundHalfUp(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
    EXPECT_FALSE(std::signbit(vb::roundHalfUp(-0.04, 1)));
    EXPECT_TRUE(std::isnan(vb::roundHalfUp(nan, 1)));
}

// ---- Number texts ----

TEST(VbDecimalDigits, CorrectlyRoundedDigitsAndTheirPlace) {
    struct Case {
        double x;
        int significant;
        bool negative;
        const char *digits;
        // The power of ten of the first digit: "123" with -4 stands for 1.23E-4, not for 123E-4.
        int exponent;
    };
    // 2.675 asked for 15 digits hides the binary error that 17 digits show. When 9.96 rounds up to
    // "10", the count stays at two digits and the exponent moves from 0 to 1.
    const Case cases[] = {
        {2.675, 15, false, "267500000000000",
         0}, // the binary 2.67499999999999982236431605997495353221893310546875
        {2.675, 17, false, "26749999999999998", 0},
        {-0.00012345, 3, true, "123", -4},
        {9.96, 2, false, "10", 1}, // rounding up adds a leading digit
        {1e22, 7, false, "1000000", 22},
        {5e-324, 1, false, "5", -324},
        {123456.0, 1, false, "1", 5},
    };
    for (const Case &c : cases) {
        const vb::DecimalDigits d = vb::decimalDigits(c.x, c.significant);
        EXPECT_EQ(d.negative, c.negative) << c.x;
        // The string is built from count, so the test doesn't depend on a terminating zero after
        // the digits.
        EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), c.digits) << c.x;
        EXPECT_EQ(d.exponent, c.exponent) << c.x;
    }
}

TEST(VbCStr, DoubleHasFifteenSignificantDigits) {
    struct Case {
        double x;
        const char *expected;
    };
    // Fifteen digits wipe out binary noise, so 0.1 + 0.2 reads "0.3", and trailing zeros go. The
    // plain form reaches up to 15 whole digits and down to 0.0001; 1e15 and 1e-5 switch to an
    // exponent with a sign and at least two digits. Negative zero loses its sign.
    const Case cases[] = {
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {-1234.5, "-1234.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {5.0 / 7.0, "0.714285714285714"},
        {0.1 + 0.2, "0.3"},
        {0.8999999999999999, "0.9"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {1.5e17, "1.5E+17"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-2.5e-10, "-2.5E-10"},
        {201206.0, "201206"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::CStr(c.x), c.expected) << c.expected;
}

TEST(VbCStr, SingleHasSevenSignificantDigits) {
    struct Case {
        float x;
        const char *expected;
    };
    // The exponent form begins at 8 whole digits here: 1234567 stays plain and 12345678 becomes
    // 1.234568E+07, its last digit rounded. Printed as a Double, 0.1f would show
    // 0.100000001490116.
    const Case cases[] = {
        {1.0f / 3.0f, "0.3333333"}, // not the round-trip form 0.33333334
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {-7.5f, "-7.5"},
        {1.0f - 0.8f, "0.2"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {16777216.0f, "1.677722E+07"},
        {1e-5f, "1E-05"},
        {201206.0f, "201206"},
        {0.0f, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::CStr(c.x), c.expected) << c.expected;
}

TEST(VbCStr, UsesTheGivenDecimalSignAndNotTheProcessLocale) {
    EXPECT_EQ(vb::CStr(2.5, ","), "2,5");
    // The decimal sign replaces only the point in the digits; exponent and minus sign stay as they
    // are, and a whole number such as 12 shows no decimal sign at all.
    EXPECT_EQ(vb::CStr(-1.5e-7, ","), "-1,5E-07");
    EXPECT_EQ(vb::CStr(7.5f, ","), "7,5");
    EXPECT_EQ(vb::CStr(12.0, ","), "12");
    EXPECT_EQ(vb::CStr(70000), "70000");
    EXPECT_EQ(vb::CStr(std::int16_t{-2}), "-2");
}

TEST(VbStr, LeadingBlankForNonNegativeNumbers) {
    // The blank stands where a minus sign would, and zero gets one too.
    EXPECT_EQ(vb::Str(5.0), " 5");
    EXPECT_EQ(vb::Str(-5.0), "-5");
    EXPECT_EQ(vb::Str(0.0), " 0");
    EXPECT_EQ(vb::Str(2.5f), " 2.5");
    EXPECT_EQ(vb::Str(1.0f / 3.0f), " 0.3333333");
    EXPECT_EQ(vb::Str(1e-5), " 1E-05");
    EXPECT_EQ(vb::Str(7), " 7");
    EXPECT_EQ(vb::Str(-7), "-7");
}

// ---- Val ----

TEST(VbVal, ReadsTheLeadingNumber) {
    struct Case {
        const char *text;
        double expected;
    };
    // Blanks, tabs and line ends are skipped even inside a number, so " 1 2 3" is 123, but a comma
    // ends it whatever the local decimal sign. An exponent without digits is dropped and the
    // number before it stands. The range applies to the whole value: "0.001e311" has an exponent
    // beyond 308 and is still 1e308.
    const Case cases[] = {
        {"2,5", 2},
        {"1,000", 1},
        {" 1 2 3", 123},
        {"1 000.5", 1000.5},
        {"\t3\r\n4", 34},
        {"1e3x", 1000},
        {"1 e 3", 1000},
        {"1E+03", 1000},
        {"1D3", 1000},
        {"1d-2", 0.01},
        {"-.5", -0.5},
        {"+.5", 0.5},
        {"- 5", -5},
        {"5.", 5},
        {"12.5 m", 12.5},
        {"7 kWh", 7},
        {"1.234.5", 1.234},
        {".5.5", 0.5},
        {"000123", 123},
        {"1E", 1}, // an exponent needs digits
        {"1E+", 1},
        {"1Ex", 1},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {".", 0},
        {"-", 0},
        {"--5", 0},
        {"$5", 0},
        {"E5", 0},
        {"-0", 0},
        {"0.000e5", 0},
        {"1e-400", 0}, // too small is zero
        {"0.001e311", 1e308},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.1 + 0.2},
        {"1.7976931348623157e308", DBL_MAX},
        {"9007199254740993", 9007199254740992.0}, // the correctly rounded Double
        {"1e-310", 1e-310},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::Val(c.text), c.expected) << '"' << c.text << '"';
    // The table can't see the sign of a zero, so this makes sure that "-0" reads as plain zero.
    EXPECT_FALSE(std::signbit(vb::Val("-0")));
}

TEST(VbVal, ReadsHexadecimalAndOctalAsIntegerOrLong) {
    struct Case {
        const char *text;
        double expected;
    };
    // The value picks the width, not the number of digits: up to 16 bits it is read as a signed
    // Integer, so &H8000 is 32768 - 65536 = -32768, while &H10000 is a Long and stays 65536.
    // Leading zeros don't widen it. A digit outside the base ends the number, so &O18 is 1.
    const Case cases[] = {
        {"&HFF", 255},
        {"&hff", 255},
        {" & H F F", 255},
        {"&HFFx", 255},
        {"&H7FFF", 32767},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&H7FFFFFFF", 2147483647},
        {"&HFFFFFFFF", -1},
        {"&H0000000000FF", 255},
        {"&O17", 15},
        {"&o10", 8},
        {"&O177777", -1},
        {"&O18", 1},
        {"&H", 0},
        {"&", 0},
        {"&X1", 0},
        {"&HG", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(VbVal, OverflowsBeyondTheDoubleRange) {
    // "10000e305" overflows through its digits and exponent together, as 1e309. The twenty-digit
    // exponent doesn't fit in 64 bits and must not wrap round to a small one. &O40000000000 is
    // 2^32, the same value as &H100000000.
    const char *cases[] = {"1e400",       "-1e400",       "1.8e308", "10000e305", "1e99999999999999999999",
                           "&H100000000", "&O40000000000"};
    for (const char *text : cases)
        EXPECT_THROW(vb::Val(text), vb::Overflow) << '"' << text << '"';
}

// ---- Booleans ----

TEST(VbBooleans, TrueIsMinusOneAndSwitchesKeepTheirTest) {
    static_assert(std::is_same_v<decltype(vb::vbTrue), const std::int16_t>);
    static_assert(vb::vbTrue == -1 && vb::vbFalse == 0);
    struct Case {
        std::int16_t x;
        bool on, one;
    };
    // The two tests are not interchangeable: vbTrue is -1, which is on but not one, so code that
    // tests for one treats it as off.
    const Case cases[] = {{-1, true, false}, {0, false, false}, {1, true, true}, {2, true, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(vb::isOn(c.x), c.on) << c.x;
        EXPECT_EQ(vb::isOne(c.x), c.one) << c.x;
    }
    // Switches stored as Singles: 0.5 is on but not one, 1.0001 is not one.
    EXPECT_TRUE(vb::isOn(0.5f));
    // The Single is compared as it is; rounding it to an Integer first would turn 1.0001 into 1
    // and 0.5 into 0.
    EXPECT_FALSE(vb::isOne(0.5f));
    EXPECT_FALSE(vb::isOne(1.0001f));
    EXPECT_TRUE(vb::isOne(1.0f));
}

} // namespace
