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

// The largest price per kWh taken: ten thousand of any currency's units.
inline constexpr double kLargestPrice = 1e4;
// The largest yearly cost of one energy kind taken: the largest price on the largest energy, so that
// every cost the window works out from the boxes is one its cost box takes.
inline constexpr double kLargestEnergyCost = kLargestPrice * kLargestEnergy * 1000;

// A price per kWh of the life-cycle window's energies.
inline InputRange priceRange(const char *name) {
    return boxRange(name, 0, kLargestPrice);
}

// A yearly cost of one energy kind: typed, or the energy times its price.
inline InputRange energyCostRange(const char *name) {
    return boxRange(name, 0, kLargestEnergyCost);
}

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
