#pragma once
// The sun's position as the horizon class computes it for its own integration and its sun-path diagram.
// Angles are radians. Every conversion uses 3.14 for pi, and the results are rounded to 32-bit floats where
// the horizon class keeps them: the integration and the diagram rely on exactly these values.
#include <cstdint>

namespace qel {

inline constexpr double kShadingPi = 3.14;

// Declination of day number JulianDay (radians); the formula repeats every 365 days.
double Declination(std::int32_t JulianDay);
// Cosine of the zenith angle, the sine of the altitude.
float CosZenith(float Declination, float Latittude, float HourAngle);
// Solar altitude: ArcSin of CosZenith.
float Altitude(float Declination, float Latittude, float HourAngle);
// 1.57 for 1 and above, -1.57 for every negative value: a sun below the horizon has altitude -1.57.
float ArcSin(double x);

} // namespace qel
