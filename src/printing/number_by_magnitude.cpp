#include "printing/number_by_magnitude.h"

#include "common/format_pattern.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

template <typename T> std::string byMagnitude(T value, const NumberFormat &format) {
    const std::string s = vb::CStr(value, format.decimalSign);
    if (s.find(format.decimalSign) == std::string::npos)
        return s;
    if (s.find_first_of("eE") != std::string::npos)
        return Format(value, "0.000E+", format);
    const double a = std::fabs(static_cast<double>(value));
    const char *pattern = a < 1 ? "0.0000" : a < 10 ? "0.000" : a < 100 ? "0.00" : a < 1000 ? "0.0" : "0";
    return Format(value, pattern, format);
}

} // namespace

std::string FormatByMagnitude(double value, const NumberFormat &format) {
    return byMagnitude(value, format);
}

std::string FormatByMagnitude(float value, const NumberFormat &format) {
    return byMagnitude(value, format);
}

} // namespace qel
