#pragma once
// The engine tests every floating result, as the original platform raised an error after each
// operation: an infinite or invalid value is an overflow (vb::Overflow), caught at the step boundary
// and reported, so it never reaches a result table.
#include "platform/vb.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qel {

inline double checked(double x) {
    if (!std::isfinite(x))
        vb::throwOverflow(x);
    return x;
}

// A Double stored into a Single: beyond the Single range, infinite or invalid is an overflow.
inline float single(double x) {
    // One test for all three: a NaN fails it too. Within the Single range the conversion stays finite.
    if (!(std::fabs(x) <= static_cast<double>(std::numeric_limits<float>::max())))
        vb::throwOverflow(x);
    return static_cast<float>(x);
}

// A whole-number Double used as an index; the array's own check gives the subscript error.
inline int classIndex(double x) {
    if (!(x >= -2147483648.0 && x <= 2147483647.0))
        vb::throwOverflow(x);
    return static_cast<int>(x);
}

} // namespace qel
