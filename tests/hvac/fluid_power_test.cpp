// Source power from a flow of air or water.
#include "hvac/fluid_power.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

// Checks the power carried by a flow of air or water: density × heat capacity × flow × temperature
// difference, reduced by the defrosting share and the efficiency. Inputs are plain fields on the
// calculation object; power returns an optional number in kW, and Calculate returns text in the
// chosen result unit. The floor area is an argument because it scales flows given per m² and
// divides results given per m². Later checks in a test may depend on fields set by earlier ones.
TEST(FluidPower, Table) {
    struct Case {
        const char *what;
        std::int16_t media, flowsort, defrostSort, resultSort;
        float flow, high, low, defrost, eff;
        float area;
        const char *text;
    };
    // For water, 3.6 m³/h is 1 l/s, so 997 × 4.19 × 5 K = 20887 W, or 20.89 kW, and over 100 m²
    // that is 208.87 W/m². An unknown medium still yields a number, "0.00", while an unknown
    // result unit or a missing floor area for a result per m² yields an empty text.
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
    // The optional must hold a value before the next line dereferences it. Its factor 0.95 is the
    // default defrosting, 1 - 3 / 60.
    ASSERT_TRUE(calc.power(250));
    EXPECT_NEAR(*calc.power(250), 1.293 * 1.005 * 0.35 * 250 * 37 * 0.95 / 1000, 1e-6);
}

TEST(FluidPower, DefrostingShares) {
    // Water, 3.6 m³/h (1 l/s), 10 K: 997 × 4.19 × 10 W = 41.77 kW at full share.
    const float full = 997.0f * 4.19f * 10.0f / 1000.0f;
    struct Case {
        std::int16_t sort;
        float defrosting, efficiency, share;
    };
    // Sort 0 counts minutes of the hour and sort 1 a fraction, so 15 and 0.25 both leave 0.75.
    // Defrosting multiplies with the efficiency (0.5 × 0.5 = 0.25), and a negative value drops
    // out, leaving the efficiency alone.
    const Case cases[] = {
        {0, 0, 1, 1},         {0, 15, 1, 0.75f}, {0, 60, 1, 0},   {0, 61, 1, 0},       {0, -1, 0.8f, 0.8f},
        {1, 0.25f, 1, 0.75f}, {1, 1, 1, 0},      {1, 1.5f, 1, 0}, {1, -1, 0.5f, 0.5f}, {1, 0.5f, 0.5f, 0.25f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.sort) + " " + std::to_string(c.defrosting));
        FluidPowerCalculation calc;
        calc.Media = 1;
        calc.Flowsort = 1;
        calc.Flow = 3.6f;
        calc.High_temp = 12.0f;
        calc.Low_temp = 2.0f;
        calc.DefrostingSort = c.sort;
        calc.Defrosting = c.defrosting;
        calc.Effichency = c.efficiency;
        // The floor area has no influence here, since neither the flow nor the result is per m².
        // The tolerance covers the text's two decimals, which can be off by 0.005.
        EXPECT_NEAR(std::stof(calc.Calculate(500.0f)), full * c.share, 0.006f);
    }
}

TEST(FluidPower, UnitsAndGuards) {
    FluidPowerCalculation calc; // air, 0.35 l/s·m², 22 to -15 °C, 3 minutes of defrosting
    // 0.35 l/s m² over 1000 m² makes the 350 l/s used here.
    const float watts = 0.95f * 1.005f * 1.293f * 350.0f * 37.0f;
    EXPECT_EQ(calc.Calculate(1000.0f), "15.99");
    EXPECT_NEAR(std::stof(calc.Calculate(1000.0f)), watts / 1000.0f, 0.006f);
    calc.ResultSort = 1;
    EXPECT_NEAR(std::stof(calc.Calculate(1000.0f)), watts / 1000.0f, 0.006f); // W/m² on 1000 m²
    // The limit boxes always get kW, and the chosen unit stays.
    EXPECT_EQ(calc.CalculateKW(2000.0f), "31.97");
    // The 31.97 above is twice the 15.99 for 1000 m²; a result per m² would have stayed at 15.99.
    // The unit must still be 1 here, as the check without floor area relies on it.
    EXPECT_EQ(calc.ResultSort, 1);
    // No floor area: nothing per m².
    EXPECT_EQ(calc.Calculate(0.0f), "");
    calc.ResultSort = 2;
    EXPECT_EQ(calc.Calculate(1000.0f), "");
    // Moisture does not enter the result; the decimal sign is the machine's.
    calc.ResultSort = 0;
    calc.High_temp_moister = 90;
    EXPECT_EQ(calc.Calculate(1000.0f, ","), "15,99");
}

} // namespace
