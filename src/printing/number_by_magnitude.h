#pragma once
// Number format by magnitude (Part 33.207): the general text of a number, or, when it has decimals, as many
// decimals as its size calls for (four below 1, none from 1000 on); exponent forms get "0.000E+".
#include "common/number_locale.h"

#include <string>

namespace qel {

// By the value's type: a Single's general text has 7 significant digits, a Double's 15.
std::string FormatByMagnitude(double value, const NumberFormat &format = {});
std::string FormatByMagnitude(float value, const NumberFormat &format = {});

} // namespace qel
