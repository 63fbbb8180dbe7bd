// The present value of a constant real yearly cost: the ratio exactly 1, a period below one year, the
// downward rounding of negative values.
#include "economy/present_value.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

struct PvCase {
    float cost, interest, change, period;
    float expected;
};

// Hand values: q = 1.05 / 1.02 = 1.0294118; 1000 * (1 - q^-10) / (q - 1) = 8555.6; one year 1000 / q =
// 971.4; at 0 % change q = 1.05 gives the annuity factor 7.7217; q = 1 gives cost * period.
const PvCase kCases[] = {
    {1000, 5, 2, 10, 8555},    {1000, 5, 5, 10, 10000},  {1000, 5, 2, 1, 971},
    {1000, 5, 2, 0.5f, 0},     {-1000, 5, 2, 10, -8556}, {1000, 5, 0, 10, 7721},
    {12345, 3, 3, 10, 123450}, {1000, 4, 4, 0.5f, 500},  {1000, 5, 2, -3, 0},
};

TEST(PresentValue, TableOfCases) {
    for (const PvCase &c : kCases)
        EXPECT_EQ(PresentValue(c.cost, c.interest, c.change, c.period), c.expected)
            << c.cost << " at " << c.interest << " / " << c.change << " % over " << c.period;
}

TEST(PresentValue, RatioIsSingle) {
    EXPECT_FLOAT_EQ(DiscountRatio(5, 2), 1.0294118f);
    EXPECT_EQ(DiscountRatio(3, 3), 1.0f);
}

} // namespace
