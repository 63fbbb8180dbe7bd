#pragma once
// Small pieces the result store shares: its run-time errors beyond the platform's, the services it asks
// of the rest of the program (user texts, messages), multi-dimensional fixed tables, and the number
// helpers whose tie rules the results depend on.
#include "platform/offset_array.h"
#include "platform/vb.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// ---- Errors -------------------------------------------------------------------------------------

// A component reference that holds nothing was used (error 91).
class ObjectNotSet : public vb::RuntimeError {
public:
    ObjectNotSet() : vb::RuntimeError(91, "Object variable or With block variable not set") {}
};

// A text that should hold a number does not (error 13).
class TypeMismatch : public vb::RuntimeError {
public:
    TypeMismatch() : vb::RuntimeError(13, "Type mismatch") {}
};

// ---- Services ------------------------------------------------------------------------------------

// The user-text table of the chosen language: text number n, as the settings' language table gives it
// (with its own fallbacks and display modes).
class UserTexts {
public:
    virtual ~UserTexts() = default;
    virtual std::string Strings(std::int16_t n) const = 0;
};

// Where the result store shows a message box with an OK button. The program routes it to its prompt;
// tests record it.
class ResultMessages {
public:
    virtual ~ResultMessages() = default;
    virtual void showMessage(const std::string &text) = 0;
};

// ---- Fixed tables --------------------------------------------------------------------------------

template <typename T, int L1, int H1, int L2, int H2>
using Table2 = vb::OffsetArray<vb::OffsetArray<T, L2, H2>, L1, H1>;
template <typename T, int L1, int H1, int L2, int H2, int L3, int H3>
using Table3 = vb::OffsetArray<Table2<T, L2, H2, L3, H3>, L1, H1>;
template <typename T, int L1, int H1, int L2, int H2, int L3, int H3, int L4, int H4>
using Table4 = vb::OffsetArray<Table3<T, L2, H2, L3, H3, L4, H4>, L1, H1>;

// Outdoor-temperature classes: twice the temperature in °C.
inline constexpr int kClassMin = -100;
inline constexpr int kClassMax = 100;
using ClassRow = vb::OffsetArray<float, kClassMin, kClassMax>;

// ---- Number helpers ------------------------------------------------------------------------------

// The larger of two values; on a tie the second (so equal values give b).
template <typename T> constexpr T MaxOf(T a, T b) {
    return a > b ? a : b;
}
// The smaller of two values; on a tie the second.
template <typename T> constexpr T MinOf(T a, T b) {
    return a < b ? a : b;
}
// The larger of two values; on a tie the first.
template <typename T> constexpr T MaxValue(T a, T b) {
    return a < b ? b : a;
}
// The smaller of two values; on a tie the second.
template <typename T> constexpr T SmallerOf(T a, T b) {
    return a < b ? a : b;
}

// Days of month m without leap years: 0 is the year (365); never 0.
constexpr int DaysInMonth(int m) {
    switch (m) {
    case 0:
        return 365;
    case 2:
        return 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// y1 at or below x1, y2 at or above x2, the straight line between them (x1 < x2).
inline double InterpolateLinearClamped(double x, double x1, double x2, double y1, double y2) {
    if (x <= x1)
        return y1;
    if (x >= x2)
        return y2;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// A Single result of arithmetic: an overflow or an invalid result is the platform's overflow error.
inline float checkedSingle(float x) {
    if (!std::isfinite(x))
        throw vb::Overflow();
    return x;
}
// A Double result stored into a Single, with the same rule.
inline float checkedSingle(double x) {
    const float f = static_cast<float>(x);
    if (!std::isfinite(f))
        throw vb::Overflow();
    return f;
}

} // namespace qel
