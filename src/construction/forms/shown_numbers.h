#pragma once
// The construction windows' numbers in the running program's number format.
#include "construction/number_texts.h"

namespace qel {

double textValue(std::string_view text);
std::string singleText(float value);
std::string formatValue(double value, std::string_view pattern);
std::string userDecimalSign();

} // namespace qel
