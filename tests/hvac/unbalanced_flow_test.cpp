// Heat-exchanger efficiency at unequal supply and exhaust flows.
#include "hvac/unbalanced_flow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

TEST(UnbalancedFlow, Table) {
    struct Case {
        const char *what;
        double supply, exhaust, efficiency;
        double expected;
        bool supplySide;
    };
    // The values fit a counterflow exchanger: 80 % balanced gives 0.8 / 0.2 = 4 transfer units,
    // and half the exhaust an exponent of 4 * (1 / 0.5 - 1) = 4, so 49.5 %. The result refers to
    // the larger flow and so cannot exceed the flow ratio. Equal flows count as the supply side.
    const Case cases[] = {
        {"balanced at opening", 5, 5, 80, 80.0, true},
        {"half the exhaust", 100, 50, 80, 49.5, true},
        {"nine tenths", 100, 90, 80, 76.4, true},
        {"larger exhaust", 90, 100, 80, 76.4, false},
        {"ratio not above 0.01", 100, 0.5, 80, 0.0, true},
        {"efficiency taken as 99.9 %", 100, 80, 99.95, 80.0, true},
        {"signed flows: balanced rule, side by magnitude", -10, 5, 80, 80.0, true},
        {"signed flows, exhaust larger", 5, -10, 80, 80.0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const UnbalancedFlowResult r = unbalancedFlowEfficiency(c.supply, c.exhaust, c.efficiency);
        EXPECT_NEAR(r.efficiency, c.expected, 0.05);
        EXPECT_EQ(r.supplySide, c.supplySide);
    }
}

TEST(UnbalancedFlow, HighEfficiencyWithVeryUnequalFlowsStaysFinite) {
    // 99 % at 100 and 10: the exponent is about 891, beyond the double range of e^x.
    const UnbalancedFlowResult r = unbalancedFlowEfficiency(100, 10, 99);
    ASSERT_TRUE(std::isfinite(r.efficiency));
    // With the exponential term gone, what remains is the flow ratio, 10 / 100 = 10 %.
    EXPECT_NEAR(r.efficiency, 10.0, 1e-9);
}

} // namespace
