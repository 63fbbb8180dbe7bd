// Leakage values from two measured air-change rates.
#include "hvac/leakage_measurement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

TEST(LeakageMeasurement, Table) {
    struct Case {
        const char *what;
        LeakageMeasurement m1, m2;
        float L0, k, L20;
        bool realistic;
    };
    // The rate follows L0 · (1 + k · √d / 100) for a temperature difference d without its sign.
    // The defaults have d = 12 and 32: the slope (0.38 - 0.34) / (√32 - √12) = 0.01824 gives L0 =
    // 0.277 and k = 6.59. Two equal differences fix no slope, so the mean rate is used with k = 0.
    // A falling rate keeps its negative k but is marked unrealistic.
    const Case cases[] = {
        {"defaults", {10, 22, 0.34}, {-10, 22, 0.38}, 0.277f, 6.590f, 0.358f, true},
        {"reversed differences", {22, 10, 0.34}, {22, -10, 0.38}, 0.277f, 6.590f, 0.358f, true},
        {"measurements swapped", {-10, 22, 0.38}, {10, 22, 0.34}, 0.277f, 6.590f, 0.358f, true},
        {"both at equal temperatures", {20, 20, 0.3}, {20, 20, 0.5}, 0.4f, 0, 0.4f, false},
        {"first at equal temperatures", {20, 20, 0.3}, {0, 20, 0.5}, 0.3f, 14.907f, 0.5f, true},
        {"second at equal temperatures", {0, 20, 0.5}, {20, 20, 0.3}, 0.3f, 14.907f, 0.5f, true},
        {"higher rate at the smaller difference",
         {10, 22, 0.40},
         {-10, 22, 0.38},
         0.432f,
         -2.113f,
         0.391f,
         false},
        {"equal differences", {10, 22, 0.34}, {0, 12, 0.38}, 0.36f, 0, 0.36f, false},
        {"no rate at equal temperatures", {20, 20, 0}, {0, 20, 0.5}, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const LeakageFactors r = leakageFromMeasurements(c.m1, c.m2);
        EXPECT_NEAR(r.L0, c.L0, 0.0006);
        EXPECT_NEAR(r.k, c.k, 0.0006);
        EXPECT_NEAR(r.L20, c.L20, 0.0006);
        EXPECT_EQ(r.realistic, c.realistic);
        // Equal differences and a zero rate would each put a zero in a divisor, so no row may
        // yield an infinity or a NaN.
        EXPECT_TRUE(std::isfinite(r.L0) && std::isfinite(r.k) && std::isfinite(r.L20));
    }
}

TEST(LeakageMeasurement, RatesAreRoundedToThreeDecimals) {
    const LeakageFactors r = leakageFromMeasurements({10, 22, 0.34}, {-10, 22, 0.38});
    // Compared exactly, since the rounded Single itself is the result.
    EXPECT_EQ(r.L0, 0.277f);
    EXPECT_EQ(r.k, 6.59f);
    EXPECT_EQ(r.L20, 0.358f);
    EXPECT_NEAR(leakageRate(r.L0, r.k, 20), 0.358, 0.001);
    EXPECT_NEAR(leakageRate(r.L0, r.k, -20), 0.358, 0.001);
}

} // namespace
