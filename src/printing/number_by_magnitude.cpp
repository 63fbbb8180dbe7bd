/*
 * Writes a value as plain text first and lets that text decide whether it needs a pattern: without
 * a decimal sign it is returned untouched, otherwise an exponent or the size of the number picks
 * the format. Both steps must use the same NumberFormat, because the search looks for the decimal
 * sign that the first step wrote.
 */
#include "printing/number_by_magnitude.h"

#include "common/format_pattern.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// CStr of the value, the locale's decimal sign.
std::string generalText(const TaggedValue &value, const NumberFormat &format) {
    if (value.holds<float>())
        return vb::CStr(value.get<float>(), format.decimalSign);
    if (value.holds<double>())
        return vb::CStr(value.get<double>(), format.decimalSign);
    if (value.holds<std::int16_t>())
        return vb::CStr(static_cast<std::int32_t>(value.get<std::int16_t>()));
    if (value.holds<std::int32_t>())
        return vb::CStr(value.get<std::int32_t>());
    if (value.holds<std::string>())
        return value.get<std::string>();
    if (value.holds<Boolean>())
        return static_cast<bool>(value.get<Boolean>()) ? "True" : "False";
    if (value.isEmpty())
        return {};
    // Whatever other type the value holds goes through double.
    return vb::CStr(value.toDouble(format), format.decimalSign);
}

} // namespace

std::string FormatByMagnitude(const TaggedValue &value, const NumberFormat &format) {
    const std::string s = generalText(value, format);
    // Whole numbers leave here, and so does an exponent form without decimals.
    if (s.find(format.decimalSign) == std::string::npos)
        return s;
    // Tested before the size, since a value such as 1.5E-7 would otherwise print as 0.0000.
    if (s.find_first_of("eE") != std::string::npos)
        return Format(value, "0.000E+", format);
    const double a = std::fabs(value.toDouble(format));
    // From 1 up to 1000 this keeps four digits: 12.345 is below 100 and gets two decimals.
    const char *pattern = a < 1 ? "0.0000" : a < 10 ? "0.000" : a < 100 ? "0.00" : a < 1000 ? "0.0" : "0";
    return Format(value, pattern, format);
}

} // namespace qel
