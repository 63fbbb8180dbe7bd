#pragma once
// Numbers in the construction windows: typed numbers read with NumValue (either decimal sign), numbers
// shown with the regional decimal sign of the format given.
#include "common/number_locale.h"

#include <string>
#include <string_view>

namespace qel {

class Services;

// NumValue: either decimal sign, a text without a leading number reads 0.
double textValue(std::string_view text, const Services &services);
// The general text of a single (up to 7 significant digits) with the format's decimal sign.
std::string singleText(float value, const NumberFormat &format);
// Format(value, pattern) with the format's decimal sign and thousands separator.
std::string formatValue(double value, std::string_view pattern, const NumberFormat &format);

} // namespace qel
