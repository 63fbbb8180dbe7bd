/*
 * Choices between tagged values, all resting on one comparison, and two truncating helpers that
 * pass through a 16-bit Integer.
 */
#include "common/interpolation.h"

#include "platform/vb.h"

namespace qel {

namespace {

// a < b, as the original compares two values of any type.
bool lessThan(const TaggedValue &a, const TaggedValue &b) {
    if (a.isText() && b.isText())
        return a.get<std::string>() < b.get<std::string>();
    return a.toDouble() < b.toDouble();
}

} // namespace

TaggedValue MaxValue(const TaggedValue &a, const TaggedValue &b) {
    return lessThan(a, b) ? b : a;
}

TaggedValue MinValue(const TaggedValue &a, const TaggedValue &b) {
    return lessThan(b, a) ? b : a;
}

TaggedValue LargerOf(const TaggedValue &a, const TaggedValue &b) {
    return lessThan(b, a) ? a : b;
}

TaggedValue SmallerOf(const TaggedValue &a, const TaggedValue &b) {
    return lessThan(b, a) ? b : a;
}

double RealMod(double x, double m) {
    if (x <= m)
        return x;
    // Fix cuts the fraction before CInt can round: for x = 700, m = 360 the quotient 1.94 becomes
    // 1 and leaves 340, where rounding to 2 would give -20.
    const std::int16_t n = vb::CInt(vb::Fix(vb::Divide(x, m)));
    return x - m * n;
}

std::int16_t TruncateToInteger(double x) {
    return vb::CInt(vb::Fix(x));
}

} // namespace qel
