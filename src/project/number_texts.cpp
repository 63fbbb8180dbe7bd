/*
 * Turns values into table texts: a value is split into a power of ten and a single-precision
 * mantissa, rounded with floor(x + 0.5) and written in the given number format. In the table mode
 * the sign of the first argument chooses between decimals and significant digits, while other
 * modes round the mantissa only. The cell formatter passes its calls on to the same function with
 * the format it stores.
 */
#include "project/number_texts.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "platform/vb.h"
#include "settings/settings_globals.h"

#include <cmath>

namespace qel {

namespace {

std::string zeros(int n) {
    return std::string(static_cast<size_t>(n > 0 ? n : 0), '0');
}

// 10^n in double, as the platform's "^" with a whole exponent gives it.
double pow10(int n) {
    return std::pow(10.0, n);
}

} // namespace

std::string FormatNumberSignificant(double decimals, double value, double scaleExponent, std::int16_t mode,
                                    const NumberFormat &format) {
    const int dec = vb::CInt(decimals);
    if (value == 0) {
        if (dec == 0 || dec == -1)
            return "0";
        // Zero has no logarithm, so its digits are written out here: -3 asks for three significant
        // digits and gives "0.00".
        if (dec < -1)
            return Format(0.0, "0." + zeros(-dec - 1), format);
        return Format(0.0, "0." + zeros(dec), format);
    }
    // The exponent of the value, halves to the even exponent, and the mantissa in single precision.
    const int e = vb::CInt(vb::Log10(std::fabs(value)));
    const float scale = vb::toSingle(pow10(e));
    const float m = vb::toSingle(value / static_cast<double>(scale));
    const int d = vb::CInt(e - scaleExponent);
    const double shift = pow10(d);

    if (mode != kTableMode) {
        const float s1 = vb::toSingle(pow10(mode - 1));
        const double v = std::floor(static_cast<double>(m * s1) + 0.5) / s1 * shift;
        return vb::CStr(v, format.decimalSign);
    }
    if (dec == 0)
        return Format(std::floor(shift * m + 0.5), "0", format);
    // 12.34 with -3 has the mantissa 1.234, rounded to 1.23 and shifted back to 12.3; its whole
    // part has 2 characters, fewer than 3, so 4 are cut: "12.3". 1234.5 becomes 1230 and keeps its
    // whole part.
    if (dec < 0) {
        const int k = -dec;
        const float s2 = vb::toSingle(pow10(k - 1));
        const double m2 = std::floor(static_cast<double>(m * s2) + 0.5) / s2;
        const std::string s = Format(shift * m2, "0." + zeros(23), format);
        const std::string whole = s.substr(0, s.find(format.decimalSign));
        int signLength = 0;
        if (s.rfind("-0", 0) == 0)
            signLength = 2;
        else if (s.rfind("-", 0) == 0 || s.rfind("0", 0) == 0)
            signLength = 1;
        if (static_cast<int>(whole.size()) < signLength + k)
            return s.substr(0, static_cast<size_t>(1 + signLength + k));
        return whole;
    }
    if (dec >= 20)
        return "?";
    const float s3 = vb::toSingle(pow10(dec));
    return Format(std::floor(shift * m * s3 + 0.5) / s3, "0." + zeros(dec), format);
}

std::string FormatTwoDecimals(double value, const NumberFormat &format, const Services &services) {
    if (value == 0)
        return services.text(369);
    if (value == 1)
        return services.text(370);
    if (value == 2)
        return services.text(371);
    return Format(value, "0.00", format);
}

// digits is handed on as the scale exponent, so the value is shown divided by 10^digits; mode is
// read but not changed.
std::string SignificantIn::FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                                   std::int16_t &mode) const {
    return qel::FormatNumberSignificant(decimals, value, digits, mode, format_);
}

} // namespace qel
