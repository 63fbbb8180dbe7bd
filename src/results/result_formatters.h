#pragma once
// The standard texts of result numbers: plain figures, money with digit groups, one decimal below ten,
// and the unit texts of the energy-supply table with "- - -" for nothing. Values are rounded halves away
// from zero with the regional decimal sign and no digit grouping (money groups by blanks).
#include "common/number_locale.h"

#include <array>
#include <string>

namespace qel {

// The format pattern of a figure by its magnitude a (never negative), of the patterns for below 0.1, below 1,
// below 10, above a million and else, in that order.
const char *PatternBySize(double a, const std::array<const char *, 5> &patterns);

// The number with as many decimals as its size asks: three below 0.1, two below 1, one below 10, none up
// to a million, the exponent form above.
std::string Fstr(double value, const NumberFormat &format = {});
// Money: whole units in groups of three separated by blanks; nothing below one hundredth.
std::string FstrKr(double value, const NumberFormat &format = {});
// One decimal below ten (every negative value thus gets one), none from ten.
std::string Format1(double value, const NumberFormat &format = {});

// The placeholder of a zero figure.
inline constexpr const char *kNoFigure = "- - -";

// How a figure is written: Fstr, or another figure text of the same kind.
using FigureText = std::string (*)(double value, const NumberFormat &format);
// The figure and its unit with, where it differs, a comparison figure in brackets; kNoFigure for 0.
std::string WithComparison(FigureText figure, double value, double comparison, const char *unit,
                           const NumberFormat &format);
// The same with the second figure negated, shown also where the first is 0.
std::string WithSecondNegated(FigureText figure, double value, double second, const char *unit,
                              const NumberFormat &format);

// Energy with, where it differs, a comparison figure in brackets.
std::string AFstr(double value, double comparison, const NumberFormat &format = {});
std::string AFstrM2(double value, double comparison, const NumberFormat &format = {});
// What a production unit's amounts are shown with: its unit of measure, its fuel's short name and its
// price per unit of measure.
struct SupplyUnitText {
    std::string sort;
    std::string fuelNameShort;
    double price = 0;
};
// An amount of the unit's fuel.
std::string BFstr(const SupplyUnitText &unit, double amount, const NumberFormat &format = {});
std::string BFstrM2(const SupplyUnitText &unit, double amount, const NumberFormat &format = {});
// Carbon dioxide in kg, in tons above a thousand kg.
std::string CO2Fstr(double mass, const NumberFormat &format = {});
std::string CO2FstrM2(double mass, const NumberFormat &format = {});
// The cost of an amount of the unit's fuel.
std::string CFstr(const SupplyUnitText &unit, double amount, const NumberFormat &format = {});
std::string CFstrM2(const SupplyUnitText &unit, double amount, const NumberFormat &format = {});
// Energy with the second value shown negated in brackets where it differs from the first.
std::string DFstr(double value, double second, const NumberFormat &format = {});
std::string DFstrM2(double value, double second, const NumberFormat &format = {});

} // namespace qel
