// The power of a fluid stream: flow units, media, defrosting, result units and the guarded floor area.
#include "heatsupply/fluid_power.h"

#include <gtest/gtest.h>

#include <string>

using namespace qel::heat;

namespace {

float value(const std::string &text) {
    return std::stof(text);
}

} // namespace

TEST(FluidPower, DefrostingShares) {
    // Water, 3.6 m³/h (1 l/s), 10 K: 997 × 4.19 × 10 W = 41.77 kW at full share.
    const float full = 997.0f * 4.19f * 10.0f / 1000.0f;
    struct Case {
        short sort;
        float defrosting, efficiency, share;
    };
    const Case cases[] = {
        {0, 0, 1, 1},         {0, 15, 1, 0.75f}, {0, 60, 1, 0},   {0, 61, 1, 0},       {0, -1, 0.8f, 0.8f},
        {1, 0.25f, 1, 0.75f}, {1, 1, 1, 0},      {1, 1.5f, 1, 0}, {1, -1, 0.5f, 0.5f}, {1, 0.5f, 0.5f, 0.25f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.sort) + " " + std::to_string(c.defrosting));
        CalculateMaxPFF_Class calc;
        calc.Media = 1;
        calc.Flowsort = 1;
        calc.Flow = 3.6f;
        calc.High_temp = 12.0f;
        calc.Low_temp = 2.0f;
        calc.DefrostingSort = c.sort;
        calc.Defrosting = c.defrosting;
        calc.Effichency = c.efficiency;
        EXPECT_NEAR(value(calc.Calculate(500.0f)), full * c.share, 0.006f);
    }
}

TEST(FluidPower, UnitsAndGuards) {
    CalculateMaxPFF_Class calc; // air, 0.35 l/s·m², 22 to -15 °C, 3 minutes of defrosting
    const float watts = 0.95f * 1.005f * 1.293f * 350.0f * 37.0f;
    EXPECT_EQ(calc.Calculate(1000.0f), "15.99");
    EXPECT_NEAR(value(calc.Calculate(1000.0f)), watts / 1000.0f, 0.006f);
    calc.ResultSort = 1;
    EXPECT_NEAR(value(calc.Calculate(1000.0f)), watts / 1000.0f, 0.006f); // W/m² on 1000 m²
    // The limit boxes always get kW, and the chosen unit stays.
    EXPECT_EQ(calc.CalculateKW(2000.0f), "31.97");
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
