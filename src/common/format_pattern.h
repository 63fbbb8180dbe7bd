#pragma once
// Format(value, pattern): the original platform's number patterns, which many texts, labels and files
// are written with. Independent of the process locale: the decimal sign and thousands separator are
// the caller's.
//
// What a pattern holds:
//   0        a digit place that is always filled ("00" writes 5 as "05")
//   #        a digit place that is filled only by a significant digit ("##.###" writes 0.25 as ".25")
//   .        where the decimal sign goes; the first one only, a later one is a literal
//   ,        between digit places: thousands separators; after the last digit place of the whole part
//            (directly before the decimal point or at the end): divide by 1000 for each such comma
//   %        multiply by 100 (for each one) and write "%" there
//   E+ E- e+ e-   scientific form: the mantissa gets as many whole digits as the pattern has digit
//            places before the point; "E+" always writes the exponent's sign, "E-" only a minus; the
//            digit places after it give the least number of exponent digits ("0.0E+00": 1.2E+03);
//            "E" directly followed by a digit place acts as "E-" ("0.0E00": 1.2E03)
//   \x "text"     literal characters; every other character is a literal too ("0_0" writes 0.4 as "0_0")
//   ;        sections: positive;negative;zero. A negative section is given the magnitude and writes its
//            own signs; an empty section falls back to the first.
// The value is rounded to the digit places shown, halves away from zero, on its decimal text of 15
// significant digits for a Double and 7 for a Single (so 1.005 to "0.00" gives 1.01). Whole digits
// beyond the digit places are all written ("0" writes 1234 as "1234"). A literal between whole-number
// digit places is written only when a digit stands to its left ("### ##0" writes 5 as "5" and 1234 as
// "1 234"). A negative value whose rounded text is zero keeps its minus sign ("-0.00"), as the original
// did. An empty pattern gives the general text (vb::CStr).
#include "common/number_locale.h"
#include "common/tagged_value.h"

#include <string>
#include <string_view>

namespace qel {

std::string Format(double value, std::string_view pattern, const NumberFormat &format = {});
std::string Format(float value, std::string_view pattern, const NumberFormat &format = {});
inline std::string Format(int value, std::string_view pattern, const NumberFormat &format = {}) {
    return Format(static_cast<double>(value), pattern, format);
}
// By the value's type: a Single as a Single, Integer and Long exactly, Empty as 0, True as -1; a text
// that is a number (locale reading in format) as that number, any other text as it is.
std::string Format(const TaggedValue &value, std::string_view pattern, const NumberFormat &format = {});

// A value with decimals as diagrams and tables label it: "0.000E+" when its general text is in exponent
// form, else four decimals below 1, three below 10, two below 100, one below 1000, none above.
std::string FormatDecimalsByMagnitude(double x, bool exponentForm, const NumberFormat &format);

// "0" followed, when decimals > 0, by "." and that many zeros: the pattern of a fixed number of decimals.
std::string decimalsPattern(int decimals);

} // namespace qel
