#pragma once
// Clamped straight-line interpolation between two points and the three heaviness classes of a
// construction. The tolerance of 1e-10 applies only at the upper end of the segment: a point just
// below the upper end counts as the end itself, while the lower end is reached by interpolation.
#include <cstdint>

namespace qel {

inline constexpr double kUpperEndTolerance = 1e-10;

// For xUpper > xLower. With xUpper <= xLower it never divides: yUpper above xUpper - 1e-10, else yLower.
inline double InterpolateSegment(double x, double xUpper, double xLower, double yUpper, double yLower) {
    if (x > xUpper - kUpperEndTolerance)
        return yUpper;
    if (x < xLower)
        return yLower;
    return yLower + (x - xLower) * (yUpper - yLower) / (xUpper - xLower);
}

// The points in either order. With x1 = x2: y1 above x1 - 1e-10, else y2.
inline double InterpolateClampEitherOrder(double x, double x1, double x2, double y1, double y2) {
    if (x2 <= x1)
        return InterpolateSegment(x, x1, x2, y1, y2);
    return InterpolateSegment(x, x2, x1, y2, y1);
}

// 0 light (above 0.035), 2 heavy (below 0.01375), else 1. The Single is compared as a Double, so the
// Single nearest 0.035 (just above it) is light and the one nearest 0.01375 (just below) is heavy.
inline std::int16_t HeavinessClass(const float &v) {
    const double d = v;
    if (d > 0.035)
        return 0;
    if (d < 0.01375)
        return 2;
    return 1;
}

} // namespace qel
