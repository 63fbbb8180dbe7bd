// Moist-air properties at 1013 hPa.
#include "hvac/moist_air.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(MoistAir, SaturationAtReferenceTemperatures) {
    struct Case {
        double t, pressure, grams;
    };
    const Case cases[] = {{0, 6.1, 3.768}, {16, 18.207, 11.384}, {30, 42.533, 27.261}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(saturationPressure(c.t), c.pressure, 0.0005);
        EXPECT_NEAR(saturationMoistureGrams(c.t), c.grams, 0.0005);
    }
    // At 0 °C the pressure is the constant itself, and the moisture content is formed from that Single.
    EXPECT_EQ(saturationPressure(0), 6.1f);
    EXPECT_EQ(saturationMoisture(6.1f), static_cast<float>(0.622 * 6.1f / (1013 - 6.1f)));
}

TEST(MoistAir, Enthalpy) {
    struct Case {
        double t, grams, h;
    };
    const Case cases[] = {{20, 10, 45.492}, {0, 0, 0}, {-10, 0, -10.06}, {25, 0, 25.15}, {0, 4, 10.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(enthalpy(c.t, c.grams), c.h, 0.0005);
    }
    // Saturated air: the moisture content in kg/kg times 1000.
    EXPECT_NEAR(enthalpy(16, saturationMoistureGrams(16)), 1.006 * 16 + (1.86 * 16 + 2500) * 0.011384, 0.001);
}

TEST(MoistAir, FormulaLimitsRaiseInsteadOfGivingInfinity) {
    EXPECT_THROW(saturationPressure(-235), vb::DivisionByZero);
    EXPECT_THROW(saturationMoisture(1013), vb::DivisionByZero);
    // Just above the boiling point the moisture content turns negative rather than failing.
    EXPECT_LT(saturationMoistureGrams(101), 0);
}

} // namespace
