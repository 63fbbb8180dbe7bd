/*
 * Computes the sun's declination and altitude, with Altitude passing CosZenith's result through
 * ArcSin.
 */
#include "shading/sun_position.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

double Declination(std::int32_t JulianDay) {
    // Day 81 makes a whole turn, 6.28, whose sine is about -0.003 instead of 0 because pi is 3.14.
    const float B = vb::toSingle((JulianDay + 284.0) * 360 / 365 / 180 * kShadingPi);
    return std::sin(B) * 23.45 / 180 * kShadingPi;
}

float CosZenith(float Declination, float Latittude, float HourAngle) {
    const float a = vb::toSingle(std::cos(double(Latittude)) * std::cos(double(Declination)) *
                                 std::cos(double(HourAngle)));
    const float b = vb::toSingle(std::sin(double(Declination)) * std::sin(double(Latittude)));
    return vb::toSingle(double(b) + double(a));
}

float Altitude(float Declination, float Latittude, float HourAngle) {
    return ArcSin(CosZenith(Declination, Latittude, HourAngle));
}

float ArcSin(double x) {
    // A sine that rounds above 1 (the sun in the zenith, within the tropics) counts as 1.
    if (x >= 1)
        return vb::toSingle(kShadingPi / 2);
    if (x < 0)
        return vb::toSingle(-kShadingPi / 2);
    return vb::toSingle(std::atan(x / std::sqrt(1 - x * x)));
}

} // namespace qel
