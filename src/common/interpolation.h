#pragma once
// Small numeric helpers of the calculations and dialogs: linear interpolations that differ in clamping
// and in their guard against a zero-width interval, divisions that replace a failing quotient by a fixed
// value, larger/smaller of two values with their tie-breaks, a clamp, an angle remainder. The guard
// values and tie-breaks are part of the results, so each variant keeps its own name. Inline and
// allocation-free: the engine calls them in its inner loops.
#include "common/tagged_value.h"

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace qel {

// ---- Interpolations: arguments x, x1, x2, y1, y2 ----

// x <= x1 gives y1 (tested first, so x1 = x2 never divides); for x1 < x2, x >= x2 gives y2; for
// x2 <= x1 everything above x1 gives y2.
inline double InterpolateLinearClamped(double x, double x1, double x2, double y1, double y2) {
    if (x <= x1)
        return y1;
    if (x1 < x2) {
        if (x >= x2)
            return y2;
        const double t = (x - x2) / (x1 - x2);
        return y1 * t + y2 * (1 - t);
    }
    return y2;
}

// No clamping; x1 and x2 closer than 1e-12 give the mean of y1 and y2.
inline double InterpolateLinearEps(double x, double x1, double x2, double y1, double y2) {
    if (std::fabs(x1 - x2) < 1e-12)
        return (y1 + y2) / 2;
    const double t = (x - x2) / (x1 - x2);
    return y1 * t + y2 * (1 - t);
}

// Clamped at both ends before the guard: with x1 and x2 closer than 1e-10, x above x2 still gives y2.
inline double InterpolateClampAscending(double x, double x1, double x2, double y1, double y2) {
    if (x < x1)
        return y1;
    if (x > x2)
        return y2;
    if (std::fabs(x2 - x1) < 1e-10)
        return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// No clamping; x1 and x2 closer than 1e-10 give y1.
inline double InterpolateGuarded(double x, double x1, double x2, double y1, double y2) {
    if (std::fabs(x2 - x1) < 1e-10)
        return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// The guard before the clamps: x1 and x2 closer than 1e-10 always give y1.
inline double InterpolateClampGuarded(double x, double x1, double x2, double y1, double y2) {
    if (std::fabs(x2 - x1) < 1e-10)
        return y1;
    if (x < x1)
        return y1;
    if (x > x2)
        return y2;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// ---- Divisions that never fail ----

// -1 for a negative v, otherwise 1 (0 gives 1).
inline std::int16_t SignPlusMinus(double v) {
    return v < 0 ? -1 : 1;
}

// q = 0 gives 0; a quotient beyond the Double range gives +-1e25 by the signs of p and q.
inline double SafeDivide(double p, double q) {
    if (q == 0)
        return 0;
    const double r = p / q;
    if (std::isinf(r) && std::isfinite(p))
        return SignPlusMinus(p) * 1e25 * SignPlusMinus(q);
    return r;
}

// |q| < 1e-6 gives 0, and so does a quotient beyond the Double range (the original's "no value").
inline double SafeDivideSmall(double p, double q) {
    if (std::fabs(q) < 1e-6)
        return 0;
    const double r = p / q;
    if (std::isinf(r) && std::isfinite(p))
        return 0;
    return r;
}

// The quotient as a Single, negative ones as 0. A division by 0 (0 / 0 included) or a quotient beyond
// the Single range gives +-1e50 by the signs of p and q (a Double), so 0 / 0 gives 1e50.
inline double SafeDividePositive(double p, double q) {
    const double fallback = SignPlusMinus(p) * 1e50 * SignPlusMinus(q);
    if (q == 0)
        return fallback;
    const double r = p / q;
    if (std::isinf(r) || (std::isfinite(r) && std::fabs(r) > FLT_MAX))
        return fallback;
    const float s = static_cast<float>(r);
    return s < 0 ? 0.0 : s;
}

// ---- Larger and smaller ----
// For values of one type. Ties: MaxValue, MinValue and SmallerOf return the first argument,
// LargerOf the second (which decides between 0.0 and -0.0).

template <typename T>
requires std::is_arithmetic_v<T>
constexpr T MaxValue(T a, T b) {
    return a < b ? b : a;
}
template <typename T>
requires std::is_arithmetic_v<T>
constexpr T MinValue(T a, T b) {
    return b < a ? b : a;
}
template <typename T>
requires std::is_arithmetic_v<T>
constexpr T LargerOf(T a, T b) {
    return a > b ? a : b;
}
template <typename T>
requires std::is_arithmetic_v<T>
constexpr T SmallerOf(T a, T b) {
    return a > b ? b : a;
}

// For tagged values: the chosen argument keeps its own type (MaxValue(Integer 2, Double 2.0) is the
// Integer). Two texts compare as texts (binary); a text against a number must read as a number
// (locale reading with "."), else TypeMismatch.
TaggedValue MaxValue(const TaggedValue &a, const TaggedValue &b);
TaggedValue MinValue(const TaggedValue &a, const TaggedValue &b);
TaggedValue LargerOf(const TaggedValue &a, const TaggedValue &b);
TaggedValue SmallerOf(const TaggedValue &a, const TaggedValue &b);

// value < low gives low, else value > high gives high, else value. With low above high: below low
// gives low, anything else high.
template <typename T>
requires std::is_arithmetic_v<T>
constexpr T Clamp(T low, T value, T high) {
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// ---- Whole parts ----

// Remainder for angles: x <= m gives x itself (RealMod(360, 360) = 360, negative x unchanged);
// otherwise x - m * n with n = x / m truncated, held as an Integer (vb::Overflow beyond +-32767;
// vb::DivisionByZero for m = 0 and x > 0).
double RealMod(double x, double m);

// x truncated towards zero as an Integer: 2.7 gives 2, -2.7 gives -2; vb::Overflow beyond the range.
std::int16_t TruncateToInteger(double x);

// |x - n| < 0.01.
inline bool NearlyEqual(double x, std::int16_t n) {
    return std::fabs(x - n) < 0.01;
}

} // namespace qel
