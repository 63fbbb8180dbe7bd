#pragma once
// Small pieces the result store shares: its run-time errors beyond the platform's, the services it asks
// of the rest of the program (user texts, messages), multi-dimensional fixed tables, and the number
// helpers whose tie rules the results depend on.
#include "common/date_text_utils.h"
#include "common/interpolation.h"
#include "common/prompt.h"
#include "common/tagged_value.h" // TypeMismatch (error 13)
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

// ---- Services ------------------------------------------------------------------------------------

// The user-text table of the chosen language: text number n, as the settings' language table gives it
// (with its own fallbacks and display modes).
class UserTexts {
public:
    virtual ~UserTexts() = default;
    virtual std::string Strings(std::int16_t n) const = 0;
};

// Message boxes go through the program's prompt (common/prompt.h).

// ---- Fixed tables --------------------------------------------------------------------------------

template <typename T, int L1, int H1, int L2, int H2>
using FixedTable2 = vb::OffsetArray<vb::OffsetArray<T, L2, H2>, L1, H1>;
template <typename T, int L1, int H1, int L2, int H2, int L3, int H3>
using FixedTable3 = vb::OffsetArray<FixedTable2<T, L2, H2, L3, H3>, L1, H1>;
template <typename T, int L1, int H1, int L2, int H2, int L3, int H3, int L4, int H4>
using FixedTable4 = vb::OffsetArray<FixedTable3<T, L2, H2, L3, H3, L4, H4>, L1, H1>;

// Outdoor-temperature classes: twice the temperature in °C.
inline constexpr int kClassMin = -100;
inline constexpr int kClassMax = 100;

// ---- Number helpers ------------------------------------------------------------------------------
// The larger of two values: LargerOf (ties give the second) for the geometry helper MaxOf, MaxValue
// (ties give the first) for MaxValue; both from common/interpolation.h.

// A Single result of arithmetic: an overflow or an invalid result is the platform's overflow error.
inline float checkedSingle(float x) {
    if (!std::isfinite(x))
        vb::throwOverflow(x);
    return x;
}
// A Double result stored into a Single, with the same rule.
inline float checkedSingle(double x) {
    const float f = static_cast<float>(x);
    if (!std::isfinite(f))
        vb::throwOverflow(x);
    return f;
}

} // namespace qel
