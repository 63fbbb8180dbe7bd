#include "climate/climate_text.h"
#include "platform/vb.h"

#include <gtest/gtest.h>


namespace {

TEST(ClimateText, LeadingNumberReadsWhatStandsBeforeTheRest) {
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"0", 0.0},
        {"  17", 17.0},
        {"\t-42 hours", -42.0},
        {"+8", 8.0},
        {"123456789012345", 123456789012345.0},   // fifteen digits: exact
        {"1234567890123456789", 1.2345678901234568e18}, // more: as the parser rounds it
        {"-49.5", -49.5},
        {"2.", 2.0},
        {".25", 0.25},
        {"3e2", 300.0},
        {"3E-1x", 0.3},
        {"7e", 7.0}, // an exponent without digits is not part of the number
        {"1.5e+ K", 1.5},
        {"3E+2 Pa", 300.0},
        {"-0.5e1", -5.0},
        {"12,5", 12.0},
        {"", 0.0},
        {"-", 0.0},
        {"abc", 0.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(qel::climtext::leadingNumber(c.text), c.value) << c.text;
    EXPECT_THROW(qel::climtext::leadingNumber("1e999"), vb::Overflow);
}

} // namespace
