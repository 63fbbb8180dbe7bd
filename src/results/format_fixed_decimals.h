#pragma once
// The text of a value in a printed result row: a fixed number of decimals chosen by the caller, fewer for
// larger values, and the scientific form for values that are very small, negative or very large.
#include <string>
#include <string_view>

namespace qel {

// decimals 0 to 3 choose the fixed forms; any other number the plain number text. decimalSign is the
// regional decimal sign. A Single value is rounded from its 7-digit text, a Double from its 15-digit one.
// The scientific form is the pattern "0,00E+00": three whole digits in the mantissa, no decimals, as the
// system's patterns write it (0.0005 gives "500E-06", 123456 "123E+03").
std::string FormatFixedDecimals(double value, int decimals, std::string_view decimalSign = ".");
std::string FormatFixedDecimals(float value, int decimals, std::string_view decimalSign = ".");

} // namespace qel
