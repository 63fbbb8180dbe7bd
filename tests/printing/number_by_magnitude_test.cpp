// Decimals by the size of the number.
#include "printing/number_by_magnitude.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    double value;
    const char *text;
};

TEST(FormatByMagnitude, DecimalsByMagnitude) {
    // The decimals follow the size before rounding and without the sign: four below 1, three below
    // 10, two below 100, one below 1000. So 9.99996 keeps three and becomes "10.000". A number
    // whose plain text has no decimal sign passes unchanged, as 1200 and 1E-05 do.
    const Case cases[] = {
        {12, "12"},
        {1200, "1200"},
        {0.5, "0.5000"},
        {-0.5, "-0.5000"},
        {9.87654, "9.877"},
        {99.5, "99.50"},
        {1234.56, "1235"},
        {9.99996, "10.000"},
        {999.96, "1000.0"},
        {0.000015, "1.500E-5"},
        {0.00001, "1E-05"},
        {-12.345, "-12.35"},
        {1.5e20, "1.500E+20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(qel::FormatByMagnitude(c.value), c.text);
    }
}

TEST(FormatByMagnitude, TheLocaleDecimalSign) {
    qel::NumberFormat comma{",", " "};
    EXPECT_EQ(qel::FormatByMagnitude(0.5, comma), "0,5000");
    EXPECT_EQ(qel::FormatByMagnitude(99.5, comma), "99,50");
    EXPECT_EQ(qel::FormatByMagnitude(1200.0, comma), "1200");
    // The comma also replaces the point in front of an exponent.
    EXPECT_EQ(qel::FormatByMagnitude(0.000015, comma), "1,500E-5");
}

TEST(FormatByMagnitude, TheValuesTypeGivesItsText) {
    // 0.1f is 0.100000001490116; its Single text "0.1" has a decimal sign.
    EXPECT_EQ(qel::FormatByMagnitude(0.1f), "0.1000");
    EXPECT_EQ(qel::FormatByMagnitude(3.0f), "3");
    EXPECT_EQ(qel::FormatByMagnitude(2.25f), "2.250");
    EXPECT_EQ(qel::FormatByMagnitude(std::int16_t{7}), "7");
    EXPECT_EQ(qel::FormatByMagnitude(std::int32_t{-70000}), "-70000");
    // An empty value gives an empty text, not "0".
    EXPECT_EQ(qel::FormatByMagnitude(qel::TaggedValue()), "");
    // A text is read as a number first, then gets its three decimals.
    EXPECT_EQ(qel::FormatByMagnitude("2.5"), "2.500");
}

} // namespace
