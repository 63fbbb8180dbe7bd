/*
 * Chains temperature to saturation pressure to moisture content, with intermediate results held in
 * single precision, and computes enthalpy separately from temperature and moisture.
 */
#include "hvac/moist_air.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {
constexpr double kTotalPressure = 1013;
}

float saturationPressure(double t) {
    if (t + 235 == 0) {
        throw vb::DivisionByZero();
    }
    // At 20 °C the exponent is 149 / 255, giving about 23.4 hPa and, through saturationMoisture,
    // about 14.7 g/kg.
    const double exponent = (t * 7.45) / (t + 235);
    return vb::toSingle(6.1 * std::pow(10.0, exponent));
}

float saturationMoisture(float ps) {
    // Above the temperature where the pressures meet, this turns negative and so does the moisture
    // content; only exact equality throws.
    const double rest = kTotalPressure - ps;
    if (rest == 0) {
        throw vb::DivisionByZero();
    }
    return vb::toSingle(0.622 * ps / rest);
}

double saturationMoistureGrams(double t) {
    return 1000.0 * saturationMoisture(saturationPressure(t));
}

double saturationMoistureGramsExact(double t) {
    const float ps = saturationPressure(t);
    const double rest = kTotalPressure - ps;
    if (rest == 0) {
        throw vb::DivisionByZero();
    }
    return 1000.0 * (0.622 * ps / rest);
}

double enthalpy(double t, double moistureGramsPerKg) {
    // Both inputs are rounded to Single before use; 20 °C and 10 g/kg give about 45.5 kJ/kg.
    const double ts = vb::toSingle(t);
    const double x = vb::toSingle(moistureGramsPerKg / 1000);
    return (1.86 * ts + 2500) * x + 1.006 * ts;
}

} // namespace qel
