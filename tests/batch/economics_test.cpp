#include "batch/economics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

struct RentCase {
    float profitability, lifetime, percent, tolerance;
};

TEST(Economics, GetRentSearchesTheRateToAThousandth) {
    // Worked by hand from r / (1 - (1 + r)^-L) = x by bisection from 20 with halving steps: the search
    // stops within 0.001 of x, which for low rates is still far from the exact root.
    const RentCase cases[] = {
        {0.2f, 10, 15.137f, 0.001f},
        {0.1f, 10, 0.122f, 0.001f},
        {0.08f, 15, 2.441f, 0.001f},
        {0.5f, 0, 4000, 0.01f},
        {0.005f, 20, 0, 0},
        {1, 3, 100, 0},
        {1, 40, 100, 0},
        {0.004f, 10, 0, 0},
    };
    for (const RentCase &c : cases)
        EXPECT_NEAR(GetRent(c.profitability, c.lifetime), c.percent, c.tolerance)
            << c.profitability << " over " << c.lifetime;
}

TEST(Economics, AnnuityFactorTakesTheRateInPerCent) {
    // (1 - 1.05^-10) / 0.05 = 7.7217349; rates of at most 0.0001 % count as none.
    EXPECT_FLOAT_EQ(AnnuityFactor(5, 10), 7.721735f);
    EXPECT_FLOAT_EQ(AnnuityFactor(0, 10), 10);
    EXPECT_FLOAT_EQ(AnnuityFactor(0.00005f, 10), 10);
    EXPECT_FLOAT_EQ(AnnuityFactor(5, 0), 0);
    EXPECT_FLOAT_EQ(AnnuityFactor(0, 0), 0);
    // (1 - 1.1^-2) / 0.1 = 1.7355372
    EXPECT_NEAR(AnnuityFactor(10, 2), 1.7355372f, 1e-6);
}

TEST(Economics, AccumulatedRateOfCasesTogether) {
    // Reference case (nothing) plus 1000 kr saving 200 kr a year for 10 years: the annuity factor must
    // be 5, which 10 years give at 15.098 %.
    EXPECT_NEAR(KalcylRäntaAccA({{0, 0, 0}, {1000, 200, 10}}), 15.098f, 0.05f);
    // Two positions 1000 kr / 100 kr a year and 500 / 150, both over 20 years: 1000/AF + 500/AF = 250,
    // AF(r, 20) = 6 at 15.78 %.
    EXPECT_NEAR(KalcylRäntaAccA({{0, 0, 0}, {1000, 100, 20}, {500, 150, 20}}), 15.78f, 0.05f);
    // No lifetime: W = 0 gives 0 before the saving is looked at; no saving with a lifetime: 99999.
    EXPECT_EQ(KalcylRäntaAccA({{0, 0, 0}, {1000, 200, 0}}), 0);
    EXPECT_EQ(KalcylRäntaAccA({{0, 0, 0}, {1000, 0, 10}}), 0);
    EXPECT_EQ(KalcylRäntaAccA({{0, 0, 0}, {1000, 0.0005f, 10}}), 99999);
    // Paid back a tenth within its lifetime: 100,000 kr saving 100 kr a year for 10 years, AF(r, 10) =
    // 1000 at -45.83 %. The start is searched on the mean lifetime of the two cases, 5 years, for which
    // AF(-0.8001, 5) exceeds 1000; a shorter mean would find no start and end far from the rate.
    EXPECT_NEAR(KalcylRäntaAccA({{0, 0, 0}, {100000, 100, 10}}), -45.83f, 0.01f);
    // Where the start decides: 300,000 kr saving 100 kr a year for 10 years, AF(r, 10) = 3000 at
    // -52.07 %. On the mean of the two cases, 5 years, AF(-0.8001, 5) is above 3000 and the search
    // starts there; a mean taken over one case more, 3.3 years, finds no start below 0.1 whose factor
    // reaches 3000 and the search runs off to -200 %.
    EXPECT_NEAR(KalcylRäntaAccA({{0, 0, 0}, {300000, 100, 10}}), -52.07f, 0.05f);
}

TEST(Economics, SorteraByFallingProfitabilityTiesByNumber) {
    const std::vector<float> profit{0, 0.1f, 0.3f, 0.1f, 0.5f};
    EXPECT_EQ(Sortera(0, profit), (std::vector<std::int16_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Sortera(-1, profit), (std::vector<std::int16_t>{0, 4, 2, 1, 3}));
}

} // namespace
