// Source power from a flow of air or water.
#include "hvac/fluid_power.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(FluidPower, Table) {
    struct Case {
        const char *what;
        std::int16_t media, flowsort, defrostSort, resultSort;
        float flow, high, low, defrost, eff;
        float area;
        const char *text;
    };
    const Case cases[] = {
        {"defaults, 100 m²", 0, 0, 0, 0, 0.35f, 22, -15, 3, 1, 100, "1.60"},
        {"water 1 l/s by 5 K", 1, 1, 0, 0, 3.6f, 10, 5, 0, 1, 100, "20.89"},
        {"defrosting the whole hour", 1, 1, 0, 0, 3.6f, 10, 5, 60, 1, 100, "0.00"},
        {"defrosting beyond the hour", 1, 1, 0, 0, 3.6f, 10, 5, 61, 1, 100, "0.00"},
        {"negative minutes: the efficiency", 1, 1, 0, 0, 3.6f, 10, 5, -1, 0.5f, 100, "10.44"},
        {"share 0.25", 1, 1, 1, 0, 3.6f, 10, 5, 0.25f, 1, 100, "15.67"},
        {"share beyond 1", 1, 1, 1, 0, 3.6f, 10, 5, 2, 1, 100, "0.00"},
        {"per m² floor", 1, 1, 0, 1, 3.6f, 10, 5, 0, 1, 100, "208.87"},
        {"heating the medium", 1, 1, 0, 0, 3.6f, 5, 10, 0, 1, 100, "-20.89"},
        {"unknown medium", 2, 1, 0, 0, 3.6f, 10, 5, 0, 1, 100, "0.00"},
        {"unknown result unit", 1, 1, 0, 2, 3.6f, 10, 5, 0, 1, 100, ""},
        {"per m² without floor area", 1, 1, 0, 1, 3.6f, 10, 5, 0, 1, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FluidPowerCalculation calc;
        calc.Media = c.media;
        calc.Flowsort = c.flowsort;
        calc.DefrostingSort = c.defrostSort;
        calc.ResultSort = c.resultSort;
        calc.Flow = c.flow;
        calc.High_temp = c.high;
        calc.Low_temp = c.low;
        calc.Defrosting = c.defrost;
        calc.Effichency = c.eff;
        EXPECT_EQ(calc.Calculate(c.area), c.text);
    }
}

TEST(FluidPower, DefaultsFollowTheFloorArea) {
    const FluidPowerCalculation calc;
    ASSERT_TRUE(calc.power(250));
    EXPECT_NEAR(*calc.power(250), 1.293 * 1.005 * 0.35 * 250 * 37 * 0.95 / 1000, 1e-6);
}

} // namespace
