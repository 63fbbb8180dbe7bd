#pragma once
// Numbers in the construction windows: typed numbers read with NumValue (either decimal sign), numbers
// shown with the user's regional decimal sign.
#include <string>
#include <string_view>

namespace qel {

// NumValue: either decimal sign, a text without a leading number reads 0.
double textValue(std::string_view text);
// The general text of a single (up to 7 significant digits) with the user's decimal sign.
std::string singleText(float value);
// Format(value, pattern) with the user's decimal sign and thousands separator.
std::string formatValue(double value, std::string_view pattern);
std::string userDecimalSign();

} // namespace qel
