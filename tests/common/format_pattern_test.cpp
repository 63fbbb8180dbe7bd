#include "common/format_pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qel::Format;
using qel::NumberFormat;

const NumberFormat point{".", ","};
const NumberFormat comma{",", " "};

struct PatternCase {
    double value;
    const char *pattern;
    const char *text; // with "." as decimal sign and "," as thousands separator
};

TEST(FormatPattern, PatternsTheProgramWritesWith) {
    const PatternCase cases[] = {
        // Fixed decimals round halves away from zero on the 15-digit decimal text.
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {3.5, "0", "4"},
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {0.125, "0.00", "0.13"},
        {2.26, "0.0", "2.3"},
        {1234.5, "0", "1235"},
        {0, "0.000", "0.000"},
        {12.3456, "0.0000", "12.3456"},
        {1e-6, "0.00000", "0.00000"},
        {5, "00", "05"},
        {5.25, "00.00", "05.25"},
        {7.25, "00.0", "07.3"},
        {123, "00", "123"},      // whole digits beyond the places are all written
        {3, "0.", "3."},         // the point stays without decimals
        {0.5, ".00", ".50"},     // no whole place: no leading zero
        {1.5, ".00", "1.50"},    // but whole digits still show
        {0.25, "##.###", ".25"}, // neither leading nor trailing zeros
        {12.5, "##.###", "12.5"},
        {0, "###", ""},
        {0.29, "#0%", "29%"},
        {2.0 / 7, "#0%", "29%"},
        {10.0 / 24, "#0%", "42%"},
        {0.5, "0%", "50%"},
        {0.123456, "0.000%", "12.346%"},
        {0.004, "0%. ", "0%. "},
        {0.40, "0_0", "0_0"}, // the underscore is a literal, so the text reads back as 0
        {12.3, "0_0", "1_2"},
        {123, "0_0", "12_3"},
        {2.5, " 0.0 ", " 2.5 "},
        {1234567, "### ### ### ##0", "1 234 567"},
        {5, "### ### ### ##0", "5"},
        {0, "### ### ### ##0", "0"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {123, "#,##0", "123"},
        {1234567, "0,,", "1"}, // commas after the last place divide by 1000 each
        {1234, "0,.0", "1.2"},
        // Scientific forms: as many whole mantissa digits as the pattern has whole places.
        {1234.5, "0.0E+00", "1.2E+03"},
        {0.000123, "0.0E+00", "1.2E-04"},
        {0, "0.0E+00", "0.0E+00"},
        {9.96, "0.0E+00", "1.0E+01"}, // the carry moves the exponent
        {0.0123, "0,00E+00", "123E-04"},
        {0.0005, "0,00E+00", "500E-06"},
        {-3, "0,00E+00", "-300E-02"},
        {12345, "0.000E+", "1.235E+4"},
        {12345, "0.00E-00", "1.23E04"},
        {0.0123, "0.00E-00", "1.23E-02"},
        {1234.5, "0.00e+00", "1.23e+03"},
        {12345, "0.0E00", "1.2E04"},
        {0.00012, "0.0E00", "1.2E-04"},
        {5, "0E", "5E"}, // an E without sign or digit place is a literal
        // Sections: positive;negative;zero.
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;(0);\"zero\"", "zero"},
        {-5, "0;;\\Z", "-5"},
        // Negative values keep their sign even when they round to zero.
        {-0.001, "0.00", "-0.00"},
        {-0.4, "0", "-0"},
        {-1234.5, "0.0", "-1234.5"},
        // Literals: quoted and escaped characters, a dollar before the number.
        {5, "\"n=\"0", "n=5"},
        {5, "\\#0", "#5"},
        {-5, "$0", "-$5"},
        {1e20, "0", "100000000000000000000"},
        {1.23456789012345678e20, "0", "123456789012346000000"},
        {0.0001, "0.0000000000", "0.0001000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, c.pattern, point), c.text) << c.value << " \"" << c.pattern << '"';
}

TEST(FormatPattern, SingleUsesItsSevenDigitText) {
    // 2.675f is 2.67499995...; its 7-digit text 2.675 is the tie, which goes away from zero.
    EXPECT_EQ(Format(2.675f, "0.00", point), "2.68");
    EXPECT_EQ(Format(2.675, "0.00", point), "2.68");
    EXPECT_EQ(Format(0.1f, "0.0000000000", point), "0.1000000000");
    EXPECT_EQ(Format(0.1f, "0.000000000000000"), "0.100000000000000");
    EXPECT_EQ(Format(static_cast<double>(0.1f), "0.000000000000000"), "0.100000001490116");
}

TEST(FormatPattern, WritesTheCallersSigns) {
    EXPECT_EQ(Format(2.5, "0.0", comma), "2,5");
    EXPECT_EQ(Format(1234567.891, "#,##0.00", comma), "1 234 567,89");
    EXPECT_EQ(Format(0.0123, "0,00E+00", comma), "123E-04");
    EXPECT_EQ(Format(-0.25, "0.00", comma), "-0,25");
}

TEST(FormatPattern, EmptyPatternGivesTheGeneralText) {
    EXPECT_EQ(Format(1.0 / 3, "", point), "0.333333333333333");
    EXPECT_EQ(Format(1.0f / 3, "", comma), "0,3333333");
    EXPECT_EQ(Format(1e-5, ""), "1E-05");
}

TEST(FormatPattern, TaggedValuesByTheirType) {
    using qel::TaggedValue;
    EXPECT_EQ(Format(TaggedValue(std::int16_t(7)), "0.00"), "7.00");
    EXPECT_EQ(Format(TaggedValue(2.675f), "0.00"), "2.68");
    EXPECT_EQ(Format(TaggedValue(), "0.0"), "0.0");
    EXPECT_EQ(Format(TaggedValue(qel::Boolean{true}), "0"), "-1");
    EXPECT_EQ(Format(TaggedValue("2.25"), "0.0"), "2.3");
    EXPECT_EQ(Format(TaggedValue("abc"), "0.0"), "abc");
    EXPECT_EQ(qel::decimalsPattern(0), "0");
    EXPECT_EQ(qel::decimalsPattern(-2), "0");
    EXPECT_EQ(qel::decimalsPattern(3), "0.000");
}

} // namespace
