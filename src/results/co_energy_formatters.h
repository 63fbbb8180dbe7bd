#pragma once
// The texts of the heat-production window of a co-run: produced heat with the demand put to the unit,
// bought fuel in its own measure, and its cost. Single values, compared exactly; the decimal sign is the
// regional one. These figures get fewer decimals than the results window's (nothing below 0.1).
#include "common/number_locale.h"

#include <string>

namespace qel::coenergy {

// "0" below 0.1, "0.00" below 1, "0.0" below 10, the exponent form above a million, else "0".
std::string Fstr(float v, const NumberFormat &format = {});
// One decimal more than Fstr at every size.
std::string FstrX(float v, const NumberFormat &format = {});
// Money: "0" below 0.01, decimals below 1000, digit groups by blanks (only the two leading groups kept
// from a million on), the exponent form from a million millions.
std::string FstrKr(float v, const NumberFormat &format = {});

inline constexpr const char *kNone = "- - -";
// The value shown where a division by an area of 0 has no value.
inline constexpr const char *kNoValue = "-";

// Produced heat p with the demand d put to the unit, Wh/m².
std::string AFstr(float p, float d, const NumberFormat &format = {});
// Bought fuel b per m² in the unit's measure and the short name of its fuel.
std::string BFstr(const std::string &sortName, const std::string &fuelShort, float b,
                  const NumberFormat &format = {});
// The cost of b at the unit's price.
std::string CFstr(float price, float b, const NumberFormat &format = {});
// A sum s with the demand d shown negated where it differs.
std::string DFstr(float s, float d, const NumberFormat &format = {});

} // namespace qel::coenergy
