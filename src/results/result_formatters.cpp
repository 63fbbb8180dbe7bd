/*
 * Builds display texts in layers. The size of a number picks its pattern, Fstr and FstrKr apply
 * the pattern, and the remaining functions add units, prices or a second figure in brackets. The
 * two bracket helpers take the figure function as a parameter, so the same layout can serve other
 * number styles.
 */
#include "results/result_formatters.h"

#include "common/format_pattern.h"

#include <cmath>

namespace qel {

namespace {

// Money groups count characters from the right of the whole-number text, so a minus sign stays left.
std::string grouped(const std::string &s, int groups) {
    // The text needs at least three characters per group. With "-1234567" and two groups, the head
    // is "-1" and the result "-1 234 567".
    std::string out = s.substr(0, s.size() - 3 * static_cast<std::size_t>(groups));
    for (int g = groups; g >= 1; --g) {
        out += ' ';
        out += s.substr(s.size() - 3 * static_cast<std::size_t>(g), 3);
    }
    return out;
}

std::string co2(double mass, const char *ton, const char *kg, const NumberFormat &format) {
    if (mass == 0)
        return kNoFigure;
    // Exactly 1000 stays in kg, and so does any negative mass, since the sign is not removed; 1500
    // becomes 1.5 ton.
    if (mass > 1000)
        return Fstr(mass / 1000, format) + ton;
    return Fstr(mass, format) + kg;
}

} // namespace

const char *PatternBySize(double a, const std::array<const char *, 5> &patterns) {
    // Limits belong to the next pattern up, so 1 takes the third one, but exactly a million still
    // takes the last, plain one.
    return patterns[a < 0.1 ? 0 : a < 1 ? 1 : a < 10 ? 2 : a > 1000000.0 ? 3 : 4];
}

std::string WithComparison(FigureText figure, double value, double comparison, const char *unit,
                           const NumberFormat &format) {
    if (value == 0)
        return kNoFigure;
    // The raw values are compared, not their texts: 10.1 against 10.2 still shows brackets, as "10
    // (10)".
    if (value == comparison)
        return figure(value, format) + " " + unit;
    return figure(value, format) + " (" + figure(comparison, format) + ") " + unit;
}

std::string WithSecondNegated(FigureText figure, double value, double second, const char *unit,
                              const NumberFormat &format) {
    if (value == 0) {
        if (second == 0)
            return kNoFigure;
        return std::string(kNoFigure) + " (" + figure(-second, format) + ") " + unit;
    }
    // Equality is tested before the sign is turned: 5 with 5 shows one figure, while 5 with -3
    // shows 3 in the brackets.
    if (second == value)
        return figure(value, format) + " " + unit;
    return figure(value, format) + " (" + figure(-second, format) + ") " + unit;
}

std::string Fstr(double value, const NumberFormat &format) {
    const double a = std::fabs(value);
    // Size is judged before rounding, so 9.96 keeps its one decimal and reads 10.0. Below 0.001 a
    // plain 0 replaces three zero decimals.
    const char *pattern = a < 0.001 ? "0" : PatternBySize(a, {"0.000", "0.00", "0.0", "0.0E+00", "0"});
    return Format(value, pattern, format);
}

std::string FstrKr(double value, const NumberFormat &format) {
    const double a = std::fabs(value);
    if (a < 0.01)
        return "0";
    if (a >= 1e12)
        return Format(value, "0.0E+00", format);
    const std::string s = Format(value, "0", format);
    // From 1e12 on the exponent form has already returned, so three groups are the most needed;
    // 12345.6 is rounded to "12346" and becomes "12 346".
    const int groups = a < 1000 ? 0 : a < 1e6 ? 1 : a < 1e9 ? 2 : 3;
    return groups == 0 ? s : grouped(s, groups);
}

std::string Format1(double value, const NumberFormat &format) {
    return Format(value, value < 10 ? "0.0" : "0", format);
}

std::string AFstr(double value, double comparison, const NumberFormat &format) {
    return WithComparison(Fstr, value, comparison, "kWh", format);
}
std::string AFstrM2(double value, double comparison, const NumberFormat &format) {
    return WithComparison(Fstr, value, comparison, "kWh/m²", format);
}

std::string BFstr(const SupplyUnitText &unit, double amount, const NumberFormat &format) {
    if (amount == 0)
        return kNoFigure;
    return Fstr(amount, format) + " " + unit.sort + " " + unit.fuelNameShort;
}
std::string BFstrM2(const SupplyUnitText &unit, double amount, const NumberFormat &format) {
    // Tested here as well, since otherwise the area suffix would be attached to the placeholder.
    if (amount == 0)
        return kNoFigure;
    return BFstr(unit, amount, format) + "/m²";
}

std::string CO2Fstr(double mass, const NumberFormat &format) {
    return co2(mass, " ton co²", " kg co²", format);
}
std::string CO2FstrM2(double mass, const NumberFormat &format) {
    return co2(mass, " ton co²/m²", " kg co²/m²", format);
}

std::string CFstr(const SupplyUnitText &unit, double amount, const NumberFormat &format) {
    // The amount decides, not the cost: a unit with price 0 shows "0 kr", not the placeholder.
    if (amount == 0)
        return kNoFigure;
    return FstrKr(amount * unit.price, format) + " kr";
}
std::string CFstrM2(const SupplyUnitText &unit, double amount, const NumberFormat &format) {
    if (amount == 0)
        return kNoFigure;
    return CFstr(unit, amount, format) + "/m²";
}

std::string DFstr(double value, double second, const NumberFormat &format) {
    return WithSecondNegated(Fstr, value, second, "kWh", format);
}
std::string DFstrM2(double value, double second, const NumberFormat &format) {
    return WithSecondNegated(Fstr, value, second, "kWh/m²", format);
}

} // namespace qel
