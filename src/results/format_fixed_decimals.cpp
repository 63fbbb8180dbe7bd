#include "results/format_fixed_decimals.h"

#include "platform/vb.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qel {

std::string FormatScientificThreeDigits(double value, int significantDigits) {
    if (value == 0.0)
        return "000E+00";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   significantDigits - 1);
    std::string digits;
    const char *p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exponent = 0;
    ++p; // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, res.ptr, exponent);
    while (digits.size() < 4)
        digits += '0';
    int mantissa = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
    if (digits[3] >= '5')
        ++mantissa;
    if (mantissa == 1000) {
        mantissa = 100;
        ++exponent;
    }
    const int shown = exponent - 2;
    std::string out = value < 0.0 ? "-" : "";
    out += std::to_string(mantissa);
    out += shown < 0 ? "E-" : "E+";
    const int absExp = std::abs(shown);
    if (absExp < 10)
        out += '0';
    out += std::to_string(absExp);
    return out;
}

namespace {

// Only positive values reach the fixed forms.
std::string fixed(double rounded, int decimals, std::string_view decimalSign) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
    std::string s(buf, res.ptr);
    const auto dot = s.find('.');
    if (dot != std::string::npos)
        s.replace(dot, 1, decimalSign);
    return s;
}

// The decimals a value shows: fewer above 10, 100 and 1000 (all strict); -1 for the plain form.
int decimalsFor(double value, int decimals) {
    if (decimals < 0 || decimals > 3)
        return -1;
    if (value > 1000.0)
        return 0;
    if (value > 100.0)
        return decimals < 1 ? decimals : 1;
    if (value > 10.0)
        return decimals < 2 ? decimals : 2;
    return decimals;
}

} // namespace

std::string FormatFixedDecimals(double value, int decimals, std::string_view decimalSign) {
    if (value == 0.0)
        return "0";
    if (value < 0.001 || value > 99999.0)
        return FormatScientificThreeDigits(value, 15);
    const int n = decimalsFor(value, decimals);
    if (n < 0)
        return vb::CStr(value, decimalSign);
    return fixed(vb::roundHalfAwayFromZero(value, n), n, decimalSign);
}

std::string FormatFixedDecimals(float value, int decimals, std::string_view decimalSign) {
    if (value == 0.0f)
        return "0";
    const double v = value;
    if (v < 0.001 || v > 99999.0)
        return FormatScientificThreeDigits(v, 7);
    const int n = decimalsFor(v, decimals);
    if (n < 0)
        return vb::CStr(value, decimalSign);
    return fixed(vb::roundHalfAwayFromZero(value, n), n, decimalSign);
}

} // namespace qel
