/*
 * Pins the rounding and text rules for numbers with tables of input and expected result. One group
 * of functions returns a rounded number, the other returns text and takes the decimal sign from a
 * NumberFormat that the test passes in. The treatment of halves differs between them: to even,
 * away from zero or upwards, and RoundingModes sets the three side by side. A function must
 * therefore not be swapped for another that merely looks alike. Numbers are compared with the
 * tolerance of EXPECT_DOUBLE_EQ or EXPECT_FLOAT_EQ, texts exactly.
 */
#include "common/number_format.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace qel;

// Decimal sign first, then the thousands separator. The unnamed namespaces of one source file are
// the same namespace, so the later blocks see these two as well.
const NumberFormat point{".", ","};
const NumberFormat comma{",", " "};

TEST(RoundSignificant, HalvesGoUpwardsForBothSigns) {
    // Upwards means towards plus infinity, not away from zero: 15 gives 20, but -15 gives -10. A
    // carry may add a digit, as when 999.9 to two digits becomes 1000.
    struct Case {
        double x;
        int n;
        double expected;
    };
    const Case cases[] = {
        {1234.5, 2, 1200}, {0.012345, 3, 0.0123}, {0.25, 1, 0.3}, {-0.25, 1, -0.2},
        {15, 1, 20},       {-15, 1, -10},         {0, 5, 0},      {1000, 1, 1000},
        {999.9, 2, 1000},  {-1234.5, 2, -1200},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RoundSignificant(c.x, c.n), c.expected) << c.x << ", " << c.n;
}

TEST(FloorSignificantSafe, CutsPositiveValuesAndLeavesTheRest) {
    EXPECT_DOUBLE_EQ(FloorSignificantSafe(1234.5, 2), 1200);
    EXPECT_DOUBLE_EQ(FloorSignificantSafe(1299, 2), 1200); // cut, not rounded
    // Negative values come back whole, unlike in RoundForDisplay, which takes -1234.5 down to
    // -1240.
    EXPECT_DOUBLE_EQ(FloorSignificantSafe(-1234.5, 2), -1234.5);
    EXPECT_DOUBLE_EQ(FloorSignificantSafe(0, 2), 0);
    EXPECT_DOUBLE_EQ(FloorSignificantSafe(0.0456, 1), 0.04);
}

TEST(RoundForDisplay, CutsDownUnlessTheTextGrows) {
    EXPECT_DOUBLE_EQ(*RoundForDisplay(1234.5, 3), 1230);
    EXPECT_DOUBLE_EQ(*RoundForDisplay(-1234.5, 3), -1240);
    EXPECT_DOUBLE_EQ(*RoundForDisplay(0, 2), 0);
    EXPECT_DOUBLE_EQ(*RoundForDisplay(1e-15, 2), 0); // below 10^-12 the place is 10^-14
    // The result is an optional and is empty for 1e25, so a caller has to check it before
    // dereferencing; 9.9e24 still gives a value.
    EXPECT_FALSE(RoundForDisplay(1e25, 2).has_value());
    EXPECT_TRUE(RoundForDisplay(9.9e24, 2).has_value());
    // 0.3 cut to 5 digits is 0.29999999999999999 / ... in binary; its text would be longer, so 0.3 stays.
    const double r = *RoundForDisplay(0.3, 15);
    // Compares the lengths of the texts and not the values, since the rule is that rounding must
    // not make the displayed text longer.
    EXPECT_LE(vb::CStr(r).size(), vb::CStr(0.3).size());
}

TEST(DecimalCuts, CutDownwards) {
    EXPECT_DOUBLE_EQ(FloorTo3Decimals(-0.0005), -0.001);
    EXPECT_DOUBLE_EQ(FloorTo3Decimals(2.3456), 2.345);
    // Below 10 three decimals are kept, from there on two: 9.9999 gives 9.999 and 10.129 gives
    // 10.12. The cut goes down, so -20.1234 becomes -20.124.
    EXPECT_DOUBLE_EQ(TruncateSmallDecimals(9.9999), 9.999);
    EXPECT_DOUBLE_EQ(TruncateSmallDecimals(10.129), 10.12);
    EXPECT_DOUBLE_EQ(TruncateSmallDecimals(-20.1234), -20.124); // every negative value is below 10
}

TEST(RoundToStep, PatternStepsRoundOtherStepsCutTowardsZero) {
    // The steps 1, 0.1, 0.01 and 0.0001 round with halves away from zero, so -2.25 gives -2.3.
    // Steps such as 0.5 and 2 cut: 2.35 / 0.5 is 4.7, cut to 4 steps, which is 2.0. A step of 0
    // does not divide by zero but cuts to one decimal, 2.37 to 2.3.
    struct Case {
        float x, step, expected;
    };
    const Case cases[] = {
        {2.26f, 0.1f, 2.3f},    {2.25f, 0.1f, 2.3f},          {-2.25f, 0.1f, -2.3f}, {2.5f, 1.0f, 3.0f},
        {1.005f, 0.01f, 1.01f}, {0.12345f, 0.0001f, 0.1235f}, {2.35f, 0.5f, 2.0f},   {-2.35f, 0.5f, -2.0f},
        {7.9f, 2.0f, 6.0f},     {2.37f, 0.0f, 2.3f},          {-2.37f, 0.0f, -2.3f},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(RoundToStep(c.x, c.step), c.expected) << c.x << " step " << c.step;
    // 0.1 as a Double is not the Single step 0.1, so it cuts towards zero like any other step.
    EXPECT_FLOAT_EQ(RoundToStep(2.29f, static_cast<float>(0.1)), 2.3f);
}

TEST(RoundToNiceValue, MaxAndMinModes) {
    // MAX goes up to the next value with one leading digit but forgives a small excess: 1005 stays
    // at 1000 while 1020 goes to 2000. MIN mirrors this: 350 falls to 300, but 1995 is near enough
    // to give 2000. Below zero MAX goes away from zero, -350 to -400. The mode is matched by case,
    // so "max" gives 0.
    struct Case {
        double x;
        const char *mode;
        float expected;
    };
    const Case cases[] = {
        {1005, "MAX", 1000}, {1020, "MAX", 2000}, {1995, "MIN", 2000}, {350, "MIN", 300},
        {-350, "MAX", -400}, {5, "max", 0},       {0, "MAX", 0},       {0.035, "MAX", 0.04f},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(RoundToNiceValue(c.x, c.mode), c.expected) << c.x << ' ' << c.mode;
}

TEST(AxisScaleSteps, EndMajorAndMinor) {
    // The end lies above x even when x is round: 1000 gives 2000. In these rows major is a power
    // of ten that splits the end into 2, 5 or 10 parts. Minor splits major into 5 when the end has
    // 2 parts and into 2 otherwise: 200 has steps of 100 and 20, 500 has 100 and 50. Zero and
    // negative input get fixed scales.
    struct Case {
        float x, end, major, minor;
    };
    const Case cases[] = {
        {350, 500, 100, 50}, {150, 200, 100, 20}, {800, 1000, 100, 50}, {1000, 2000, 1000, 200},
        {0, 1, 0.1f, 0.05f}, {-5, 2, 1, 0.2f},    {0.35f, 2, 1, 0.2f},  {0.035f, 0.2f, 0.1f, 0.02f},
    };
    for (const auto &c : cases) {
        const AxisSteps s = AxisScaleSteps(c.x);
        EXPECT_FLOAT_EQ(s.end, c.end) << c.x;
        EXPECT_FLOAT_EQ(s.major, c.major) << c.x;
        EXPECT_FLOAT_EQ(s.minor, c.minor) << c.x;
    }
}

TEST(FormatDecimals, AboutNSignificantDigits) {
    // The size of v sets the number of decimals: with n = 2, 5 gets one, 50 none and 0.5 two.
    // Whole digits are not rounded away, so 1234.5 gives 1235 and not 1200. The count is
    // approximate: 0.0123 comes out as 0.01.
    struct Case {
        double v;
        std::int16_t n;
        const char *text;
    };
    const Case cases[] = {
        {5, 2, "5.0"},       {50, 2, "50"},   {0.5, 2, "0.50"},       {0.005, 2, "0.005"},
        {1e-12, 2, "0.00"},  {1e-12, 0, "0"}, {0.0123, 2, "0.01"},    {-5, 2, "-5.0"},
        {1234.5, 2, "1235"}, {9.99, 1, "10"}, {0.00099, 2, "0.0010"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDecimals(c.v, c.n, point), c.text) << c.v << ", " << c.n;
    EXPECT_EQ(FormatDecimals(5, 2, comma), "5,0");
}

TEST(FormatValueAuto, DropsNeedlessDecimals) {
    // The literal's type picks the tag: 2.5f is a Single, 7.0 a Double, and the casts give Integer
    // and Long. The decimals are an upper limit: 2.5 with 3 stays "2.5", while 2.345 with 2 is
    // rounded to "2.35".
    struct Case {
        TaggedValue value;
        std::int16_t decimals;
        const char *text;
    };
    const Case cases[] = {
        {2.5f, 3, "2.5"},
        {2.75f, 3, "2.75"},
        {12.0001, 3, "12."},
        {std::int16_t(7), 3, "7"},
        {std::int32_t(70000), 2, "70000"},
        {7.0, 3, "7"},
        {-2.5, 2, "-2.5"},
        {2.345, 2, "2.35"},
        {2.345, 1, "2.3"},
        {2.3456, 4, "2.3456"},
        {2.30001, 3, "2.3"},       // cut after formatting "2.300"
        {70000.25, 2, "70000.25"}, // above 62000 the fraction counts as 0: plain text
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatValueAuto(c.value, c.decimals, std::nullopt, point), c.text)
            << c.value.typeName() << ' ' << c.value.toDouble() << ", " << c.decimals;
    EXPECT_EQ(FormatValueAuto(-2.5, 2, std::nullopt, comma), "-2,5");
}

TEST(FormatValueAuto, SignificantDigitsFirst) {
    EXPECT_EQ(FormatValueAuto(0.0, 2, 3, point), "0");
    // The third argument reduces the number before the decimals are applied: 1234.5 to two digits
    // is 1200, which leaves no decimals to show.
    EXPECT_EQ(FormatValueAuto(1234.5, 2, 2, point), "1200");
    EXPECT_EQ(FormatValueAuto(-0.012345, 4, 3, point), "-0.0123");
}

TEST(RoundedLog10Text, HalvesToEven) {
    EXPECT_EQ(RoundedLog10Text(10, point), "2.0000"); // 1.5 goes to the even 2
    // Half is added to the logarithm before it is rounded: log10 of 5 is about 0.699, the sum
    // 1.199 gives 1. The four decimals are thus zeros.
    EXPECT_EQ(RoundedLog10Text(5, point), "1.0000");
    EXPECT_EQ(RoundedLog10Text(0.5, point), "0.0000");
    EXPECT_EQ(RoundedLog10Text(1000, comma), "3,0000");
    // Zero and negative numbers have no real logarithm, so the call throws instead of returning a
    // text.
    EXPECT_THROW(RoundedLog10Text(0, point), vb::InvalidProcedureCall);
    EXPECT_THROW(RoundedLog10Text(-1, point), vb::InvalidProcedureCall);
}

TEST(FractionOf, KeepsTheSign) {
    EXPECT_FLOAT_EQ(FractionOf(40000.25), 0.25f);
    EXPECT_FLOAT_EQ(FractionOf(61999.5), 0.5f);
    // From 62000 upwards, for either sign, the fraction counts as 0, while 61999.5 still gives
    // 0.5. FormatValueAuto depends on this when it shows such numbers as plain text.
    EXPECT_FLOAT_EQ(FractionOf(62000.5), 0.0f);
    EXPECT_FLOAT_EQ(FractionOf(-2.5), -0.5f);
    EXPECT_FLOAT_EQ(FractionOf(-2.3), -0.3f);
    EXPECT_FLOAT_EQ(FractionOf(-62000.5), 0.0f);
}

TEST(ValueSizeClass, Bounds) {
    // Class 2 includes both of its bounds, 300000 and 1250000; half a unit above the upper one is
    // already class 3.
    EXPECT_EQ(ValueSizeClass(299999), 1);
    EXPECT_EQ(ValueSizeClass(300000), 2);
    EXPECT_EQ(ValueSizeClass(1250000), 2);
    EXPECT_EQ(ValueSizeClass(1250000.5), 3);
    EXPECT_EQ(ValueSizeClass(-5), 1);
}

} // namespace

namespace {

// The plain text of a Single has at most 7 significant digits, of a Double 15, with the machine's sign.
TEST(SingleText, SevenSignificantDigits) {
    using qel::FormatValueAuto;
    using qel::TaggedValue;
    // The same number differs by its tag: 123456789 as a Single needs an exponent, as a Double it
    // is written in full. The Single nearest to 70000.1 is 70000.1015625, and seven digits hide
    // the difference.
    struct Case {
        TaggedValue value;
        const char *text;
    };
    const Case cases[] = {
        {123456789.0f, "1.234568E+08"},
        {123456789.0, "123456789"},
        {16777216.0f, "1.677722E+07"},
        {70000.5f, "70000.5"},
        {70000.1f, "70000.1"},
        {70000.1, "70000.1"},
        {62000.25f, "62000.25"},
        {1e-5f, "0.00"},
        {3.0f, "3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatValueAuto(c.value, 2, std::nullopt, point), c.text)
            << c.value.typeName() << ' ' << c.text;
    // An empty pattern gives the plain text, so 1e-5f appears with its exponent here, while
    // FormatValueAuto with two decimals shows "0.00".
    EXPECT_EQ(qel::Format(1.0f / 3, "", comma), "0,3333333");
    EXPECT_EQ(qel::Format(1e-5f, "", point), "1E-05");
    EXPECT_EQ(qel::Format(1.0 / 3, "", comma), "0,333333333333333");
}

} // namespace

namespace {

// The three rounding rules side by side: CInt halves to even, the Format patterns halves away from
// zero, RoundSignificant halves upwards.
TEST(RoundingModes, OneTableThreeRules) {
    struct Case {
        double x;
        int halfEven;         // vb::CInt
        const char *awayText; // Format(x, "0")
        double halfUp;        // RoundSignificant to one digit, for |x| between 1 and 10
    };
    const Case cases[] = {
        {0.5, 0, "1", 0.5},    {1.5, 2, "2", 2},        {2.5, 2, "3", 3},     {3.5, 4, "4", 4},
        {-0.5, 0, "-1", -0.5}, {-1.5, -2, "-2", -1},    {-2.5, -2, "-3", -2}, {-3.5, -4, "-4", -3},
        {2.4999, 2, "2", 2},   {-2.5001, -3, "-3", -3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(vb::CInt(c.x), c.halfEven) << c.x;
        EXPECT_EQ(qel::Format(c.x, "0", point), c.awayText) << c.x;
        // Below 1 the first significant digit is a decimal place, so 0.5 would stay 0.5 and say
        // nothing about rounding to a whole number.
        if (std::fabs(c.x) >= 1) {
            EXPECT_DOUBLE_EQ(qel::RoundSignificant(c.x, 1), c.halfUp) << c.x;
        }
    }
    // Halves upwards also at other places: -0.25 to one significant digit is -0.2, 0.25 is 0.3.
    EXPECT_DOUBLE_EQ(qel::RoundSignificant(-0.25, 1), -0.2);
    EXPECT_DOUBLE_EQ(qel::RoundSignificant(0.25, 1), 0.3);
    // 16-bit overflow: CInt rounds first, then checks the range.
    EXPECT_EQ(vb::CInt(32767.49), 32767);
    // 32767.5 is a half and goes to the even 32768, which is out of range. At the lower end
    // -32768.5 goes to the even -32768 and still fits, while -32768.51 rounds to -32769.
    EXPECT_THROW(vb::CInt(32767.5), vb::Overflow);
    EXPECT_EQ(vb::CInt(-32768.5), -32768);
    EXPECT_THROW(vb::CInt(-32768.51), vb::Overflow);
}

} // namespace
