/*
 * Rounds numbers and turns them into text, with no state kept between calls. Most of the rounding
 * to significant digits follows one path: the logarithm of the magnitude gives the decimal
 * exponent, a power of ten scales the value, floor cuts it, and the scale is undone. Zero has no
 * logarithm, so those rounders deal with it first. The text functions settle how many decimals to
 * show, in one case after rounding the value, and then pass a pattern and the machine's format to
 * Format.
 */
#include "common/number_format.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

double powerOfTen(double e) {
    return std::pow(10.0, e);
}

// The general text of a value in the machine's format, by its type.
std::string plainText(const TaggedValue &v, const NumberFormat &format) {
    if (v.holds<std::int16_t>())
        return vb::CStr(static_cast<std::int32_t>(v.get<std::int16_t>()));
    if (v.holds<std::int32_t>())
        return vb::CStr(v.get<std::int32_t>());
    // A Single has to reach CStr as a Single: widened to Double first, 0.1 would be
    // 0.100000001490116.
    if (v.holds<float>())
        return vb::CStr(v.get<float>(), format.decimalSign);
    return vb::CStr(v.toDouble(format), format.decimalSign);
}

} // namespace

double RoundSignificant(double x, int n) {
    if (x == 0.0)
        return 0.0;
    // 1234 with n = 2: e = 3, floor(1.234 * 10 + 0.5) = 12, scaled back to 1200.
    const double e = vb::Int(vb::Log10(std::fabs(x)));
    return std::floor(x / powerOfTen(e) * powerOfTen(n - 1) + 0.5) * powerOfTen(e) / powerOfTen(n - 1);
}

double FloorSignificantSafe(double x, int n) {
    if (std::fabs(x) == 0.0)
        return x;
    try {
        const double k = std::floor(vb::Log10(x)); // of x itself: a negative x fails and stays as it is
        const double f = powerOfTen(n - 1 - k);
        const double r = std::floor(x * f) / f;
        return std::isfinite(r) ? r : x;
    } catch (const vb::RuntimeError &) {
        return x;
    }
}

std::optional<double> RoundForDisplay(double x, int n) {
    for (int i = -12; i <= 25; ++i) {
        // The first power of ten above |x| sets the scale: 12.345 with n = 3 stops at i = 2, so s
        // = 10 and the result is 12.3. Floor takes negative values away from zero: -12.345 gives
        // -12.4.
        if (std::fabs(x) < powerOfTen(i)) {
            const double s = powerOfTen(n - i);
            const double r = std::floor(x * s) / s;
            return vb::CStr(r).size() > vb::CStr(x).size() ? x : r;
        }
    }
    return std::nullopt;
}

double FloorTo3Decimals(double v) {
    return std::floor(v * 1000.0) / 1000.0;
}

double TruncateSmallDecimals(double v) {
    // Negative values are below 10 whatever their size, so they keep three decimals: -25.1234
    // gives -25.124.
    return v < 10.0 ? std::floor(v * 1000.0) / 1000.0 : std::floor(v * 100.0) / 100.0;
}

float RoundToStep(float x, float step) {
    // The steps of the Format patterns "0" to "0.00000", compared with their Single values.
    static constexpr float patternSteps[] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f};
    for (int decimals = 0; decimals < 6; ++decimals)
        if (step == patternSteps[decimals])
            return vb::toSingle(vb::roundHalfAwayFromZero(x, decimals));
    if (step != 0.0f) {
        // 2.37 with step 0.25: q = 9.48, cut to 9, gives 2.25.
        const float q = x / step;
        return (x > 0.0f ? std::floor(q) : std::trunc(q)) * step;
    }
    const float t = x * 10.0f;
    return (x > 0.0f ? std::floor(t) : std::trunc(t)) / 10.0f;
}

float RoundToNiceValue(double x, const std::string &mode) {
    if (x == 0.0)
        return 0.0f;
    const double a = std::fabs(x);
    // a / p is the leading digit with its fraction. For "MAX", 1230 gives floor(1.23 + 0.99) = 2,
    // so 2000, while 1005 gives floor(1.995) = 1, so 1000.
    const double p = powerOfTen(vb::Int(vb::Log10(a)));
    double r;
    if (mode == "MAX")
        r = p * std::floor(a / p + 0.99);
    else if (mode == "MIN")
        r = p * std::floor(a / p + 0.01);
    else
        return 0.0f;
    return vb::toSingle(x < 0.0 ? -r : r);
}

AxisSteps AxisScaleSteps(float x) {
    if (std::fabs(x) < 1e-20f)
        return {1.0f, 0.1f, 0.05f};
    const float l = static_cast<float>(vb::Log10(std::fabs(x)));
    // For x = 30, l is about 1.48, so e = 2 and p = 100; 20 is too small, 50 is enough, and the
    // steps are 10 and 5.
    const float e = 1.0f - std::trunc(-l);
    const float p = vb::toSingle(powerOfTen(e));
    float end, major, minor;
    if (0.2f * p >= x) {
        end = 0.2f * p;
        major = 0.1f * p;
        minor = 0.02f * p;
    } else if (0.5f * p >= x) {
        end = 0.5f * p;
        major = 0.1f * p;
        minor = 0.05f * p;
    } else {
        end = p;
        major = 0.1f * p;
        minor = 0.05f * p;
    }
    return {vb::toSingle(RoundSignificant(end, 1)), vb::toSingle(RoundSignificant(major, 1)),
            vb::toSingle(RoundSignificant(minor, 1))};
}

std::string FormatDecimals(double v, std::int16_t n, const NumberFormat &format) {
    const float a = std::fabs(vb::toSingle(v));
    if (a < 1e-10f)
        return Format(0.0, decimalsPattern(n), format);
    // For n = 2, 50 gives 2 + trunc(-2.699) = 0 decimals. Taking off 0.9999 instead of 1 leaves
    // exactly 10 at trunc(-1.9999) = -1, so it keeps one decimal and reads "10.0".
    const float d = static_cast<float>(n) + std::trunc(-static_cast<float>(vb::Log10(a)) - 0.9999f);
    return Format(v, d > 0.0f ? decimalsPattern(static_cast<int>(d)) : "0", format);
}

std::string FormatValueAuto(const TaggedValue &value, std::int16_t decimals,
                            std::optional<std::int16_t> significant, const NumberFormat &format) {
    TaggedValue v = value;
    if (significant) {
        const double x = v.toDouble(format);
        if (x == 0.0)
            return "0";
        // CInt rounds to the nearest, so the scaled value can be below 1 (50 gives k = 2 and 0.5).
        // That does no harm, as RoundSignificant finds the exponent again.
        const std::int16_t k = vb::CInt(vb::Log10(std::fabs(x)));
        const double r =
            RoundSignificant(vb::toSingle(std::fabs(x) / powerOfTen(k)), *significant) * powerOfTen(k);
        v = x < 0.0 ? -r : r;
    }
    if (v.holds<std::int16_t>() || v.holds<std::int32_t>())
        return plainText(v, format);
    // Beyond 62000 FractionOf answers 0, so such values take the plain text even when they have
    // decimals.
    const float f = FractionOf(v.toDouble(format));
    if (f == 0.0f)
        return plainText(v, format);
    if (decimals == 1)
        return Format(v, "0.0", format);
    // Compared as Singles, because the Double subtraction leaves noise: 2.3 - 2 is
    // 0.2999999999999998, which becomes 0.3f. This comes before the remaining `decimals` cases, so
    // 2.3 shows its tenth even for decimals = 0.
    static constexpr float tenths[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    for (float t : tenths)
        if (std::fabs(f) == t)
            return Format(v, "0.0", format);
    if (decimals == 2)
        return Format(v, "0.00", format);
    std::string text =
        Format(v, "0." + std::string(decimals > 0 ? static_cast<size_t>(decimals) : 0, '0'), format);
    const size_t sign = text.rfind(format.decimalSign);
    // Zeros are removed only behind the decimal sign: with decimals = 4, 2.345 is first "2.3450",
    // then "2.345".
    const size_t keep = sign == std::string::npos ? 0 : sign + format.decimalSign.size();
    while (text.size() > keep && text.back() == '0')
        text.pop_back();
    return text;
}

std::string RoundedLog10Text(double x, const NumberFormat &format) {
    const std::int16_t k = vb::CInt(vb::Log10(x) + 0.5);
    return Format(static_cast<double>(k), "0.0000", format);
}

float FractionOf(double x) {
    if (std::fabs(x) > 62000.0)
        return 0.0f;
    return vb::toSingle(x >= 0.0 ? x - std::floor(x) : x + std::floor(-x));
}

std::int16_t ValueSizeClass(double x) {
    // Both limits belong to the middle class: 300000 and 1250000 give 2.
    if (x > 1250000.0)
        return 3;
    if (x < 300000.0)
        return 1;
    return 2;
}

} // namespace qel
