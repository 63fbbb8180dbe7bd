#pragma once
// The quantities of the economy windows' number boxes. Money is held as a Single; a yearly change or an
// interest of -100 % or below would make the discount ratio's divisor 0 or turn it round.
#include "common/forms/numeric_boxes.h"

namespace qel {

// The largest amount taken, as a project file's money fields take it: a price of it on the yearly energy
// of the largest building (1e10 kWh), and the sum of such costs, stay far within a Single.
inline constexpr double kLargestAmount = 1e12;
// The largest yearly energy taken, MWh: a thousand times the largest building's.
inline constexpr double kLargestEnergy = 1e10;

// A price per kWh or per kW, a yearly cost or an investment: never below 0.
inline InputRange moneyRange(const char *name) {
    return boxRange(name, 0, kLargestAmount);
}

// A real change per year or an interest rate: above -100 %, at most a tenfold rise a year.
inline InputRange percentPerYearRange(const char *name) {
    InputRange r = boxRange(name, -100, 1000, "%");
    r.lowOpen = true;
    return r;
}

// A calculation period.
inline InputRange yearsRange(const char *name) {
    return boxRange(name, 0, 1000);
}

// A yearly energy in MWh.
inline InputRange energyRange(const char *name) {
    return boxRange(name, 0, kLargestEnergy, "MWh");
}

} // namespace qel
