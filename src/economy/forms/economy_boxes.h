#pragma once
// The quantities of the economy windows' number boxes. Money is held as a Single; a yearly change or an
// interest of -100 % or below would make the discount ratio's divisor 0 or turn it round.
#include "common/forms/numeric_boxes.h"

namespace qel {

// The largest amount taken: a round figure just below the Single's largest value.
inline constexpr double kLargestSingleAmount = 3.4e38;

// A price per kWh or per kW, a yearly cost or an investment: never below 0.
inline InputRange moneyRange(const char *name) {
    return boxRange(name, 0, kLargestSingleAmount);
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
    return boxRange(name, 0, kLargestSingleAmount, "MWh");
}

} // namespace qel
