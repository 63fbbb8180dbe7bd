/*
 * Formats a number for a result row: formatFixed settles zero and the out-of-range values first,
 * then lets decimalsFor pick one of the fixed patterns or the plain text.
 */
#include "results/format_fixed_decimals.h"

#include "common/format_pattern.h"
#include "platform/vb.h"

namespace qel {

namespace {

constexpr const char *kScientific = "0,00E+00";
constexpr const char *kFixed[4] = {"0", "0.0", "0.00", "0.000"};

// The decimals a value shows: fewer above 10, 100 and 1000 (all strict); -1 for the plain form.
int decimalsFor(double value, int decimals) {
    if (decimals < 0 || decimals > 3)
        return -1;
    // The limits are strict: with decimals 3, 1500 gives 0, 150 gives 1, 15 gives 2, and exactly
    // 10 keeps 3.
    if (value > 1000.0)
        return 0;
    if (value > 100.0)
        return decimals < 1 ? decimals : 1;
    if (value > 10.0)
        return decimals < 2 ? decimals : 2;
    return decimals;
}

template <typename T> std::string formatFixed(T value, int decimals, std::string_view decimalSign) {
    // Zero has to be caught before the range test, since 0 < 0.001 would send it to the scientific
    // form.
    if (value == 0)
        return "0";
    NumberFormat format;
    format.decimalSign = std::string(decimalSign);
    const double v = value;
    if (v < 0.001 || v > 99999.0)
        return Format(value, kScientific, format);
    const int n = decimalsFor(v, decimals);
    if (n < 0)
        return vb::CStr(value, decimalSign);
    return Format(value, kFixed[n], format);
}

} // namespace

std::string FormatFixedDecimals(double value, int decimals, std::string_view decimalSign) {
    return formatFixed(value, decimals, decimalSign);
}

std::string FormatFixedDecimals(float value, int decimals, std::string_view decimalSign) {
    return formatFixed(value, decimals, decimalSign);
}

} // namespace qel
