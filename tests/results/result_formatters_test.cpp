/*
 * Pins the text a figure gets in the results: how its size picks the pattern, decimals, exponent
 * or grouping, and when a unit or dashes are shown. Apart from the decimal sign test, each test
 * runs a table of inputs and expected texts through one loop. The limits between the sizes are
 * often among the inputs, since a comparison changed at a limit shows only there.
 */
#include "results/result_formatters.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qel {
namespace {

struct TextCase {
    double value;
    const char *text;
};

// The lower three limits, 0.1, 1 and 10, open the next band at the limit itself, while 1000000
// still gives "other" and the last band begins above it.
TEST(ResultFormatters, APatternIsChosenByTheBandTheMagnitudeFallsIn) {
    const std::array<const char *, 5> bands{"tenth", "one", "ten", "million", "other"};
    const struct {
        double a;
        const char *pattern;
    } cases[] = {
        {0, "tenth"},   {0.0999, "tenth"}, {0.1, "one"},       {0.999, "one"},         {1, "ten"},
        {9.999, "ten"}, {10, "other"},     {1000000, "other"}, {1000000.5, "million"}, {1e12, "million"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(PatternBySize(c.a, bands), c.pattern) << c.a;
}

// The pattern is chosen before rounding: 9.96 is below 10, keeps one decimal and gives "10.0",
// where 10 gives "10".
TEST(ResultFormatters, FiguresChooseTheirDecimalsBySize) {
    const TextCase cases[] = {
        {0.0004, "0"},
        {0.0456, "0.046"},
        {5, "5.0"},
        {10, "10"},
        {1000000, "1000000"},
        {2500000, "2.5E+06"},
        {-0.5, "-0.50"},
        {-0.0004, "-0"}, // the pattern keeps the sign of a rounded-away value
        {0.1, "0.10"},
        {9.96, "10.0"},
        {999999.6, "1000000"},
        {-2500000, "-2.5E+06"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(Fstr(c.value), c.text) << c.value;
}

// Unlike in Fstr, a negative amount that rounds to nothing loses its sign.
TEST(ResultFormatters, MoneyIsGroupedByBlanksCountedFromTheRight) {
    const TextCase cases[] = {
        {0.004, "0"},
        {-0.004, "0"},
        {999.4, "999"},
        {1234567, "1 234 567"},
        {-45678, "-45 678"},
        {2e12, "2.0E+12"},
        {999999.6, "1000 000"},
        {1000, "1 000"},
        {123456789012.0, "123 456 789 012"},
        {-1234567, "-1 234 567"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(FstrKr(c.value), c.text) << c.value;
}

// The signed value is compared, so -500 counts as below ten and keeps its decimal.
TEST(ResultFormatters, OneDecimalBelowTen) {
    const TextCase cases[] = {{9.99, "10.0"}, {-500, "-500.0"}, {10, "10"}, {3.14159, "3.1"}};
    for (const TextCase &c : cases)
        EXPECT_EQ(Format1(c.value), c.text) << c.value;
}

TEST(ResultFormatters, TheRegionalDecimalSignIsUsed) {
    const NumberFormat comma{",", " "};
    EXPECT_EQ(Fstr(0.0456, comma), "0,046");
    EXPECT_EQ(Fstr(2500000, comma), "2,5E+06");
    EXPECT_EQ(Format1(3.14, comma), "3,1");
    EXPECT_EQ(FstrKr(1234567.4, comma), "1 234 567");
}

TEST(ResultFormatters, UnitTextsShowNothingForZero) {
    // The 9.5 is the price per unit: 200 units cost 1900, shown grouped as "1 900 kr".
    const SupplyUnitText oil{"m3", "Oil", 9.5};
    struct Case {
        std::string text, expected;
    };
    // A second figure follows in parentheses when it differs. DFstr compares with the sign but
    // shows the size alone, so 4 and -4 give "4.0 (4.0)".
    const Case cases[] = {
        {AFstr(0, 15), "- - -"},
        {AFstr(12, 12), "12 kWh"},
        {AFstr(12, 15), "12 (15) kWh"},
        {AFstrM2(4.5, 4.5), "4.5 kWh/m²"},
        {AFstrM2(4.5, 50), "4.5 (50) kWh/m²"},
        {DFstr(0, 0), "- - -"},
        {DFstr(0, -3), "- - - (3.0) kWh"},
        {DFstr(4, 4), "4.0 kWh"},
        {DFstr(4, -4), "4.0 (4.0) kWh"},
        {DFstrM2(4, -4), "4.0 (4.0) kWh/m²"},
        {CO2Fstr(1000), "1000 kg co²"},
        {CO2Fstr(1500), "1.5 ton co²"},
        {CO2Fstr(-5000), "-5000 kg co²"},
        {CO2Fstr(0), "- - -"},
        {CO2FstrM2(2000), "2.0 ton co²/m²"},
        {BFstr(oil, 0), "- - -"},
        {BFstr(oil, 12.5), "13 m3 Oil"},
        {BFstrM2(oil, 0.25), "0.25 m3 Oil/m²"},
        {CFstr(oil, 0), "- - -"},
        {CFstr(oil, 200), "1 900 kr"},
        {CFstrM2(oil, 2), "19 kr/m²"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

} // namespace
} // namespace qel
