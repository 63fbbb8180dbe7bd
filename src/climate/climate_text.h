#pragma once
// Small text rules the climate files rely on.
#include <string>
#include <string_view>
#include <vector>

namespace qel::climtext {

// The numeric value of a text in the climate files and libraries: the longest number at the start after
// leading blanks (optional sign, digits with at most one ".", optional "e" exponent); a text that does
// not begin with a number reads 0. vb::Overflow beyond the Double range. Not vb::Val (LeadingNumber of
// common/number_input.h): that one skips blanks inside the number and reads "&H" and "D" forms, so
// "1 2" would read 12 where a climate field reads 1.
double leadingNumber(std::string_view text);

// The numeric value with either decimal sign: every "," read as ".", then leadingNumber. Empty gives 0.
// Not NumValue, which tells the user about the decimal sign and reads 0 where a number is out of range:
// such a number in a library line is an error of that file.
double numValue(std::string_view text);

// Upper case of ASCII and Latin-1 letters (å -> Å, é -> É); other characters unchanged.
std::string upperCase(std::string_view text);

// Every occurrence of from (compared ignoring ASCII and Latin-1 case) replaced by to.
std::string replaceNoCase(std::string_view text, std::string_view from, std::string_view to);
bool containsNoCase(std::string_view text, std::string_view part);

// Every occurrence of from replaced by to, exactly.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Without blanks at both ends.
std::string trimBlanks(std::string_view text);

// Unicode code points of a UTF-8 text and back.
std::u32string toU32(std::string_view text);
std::string toUtf8(std::u32string_view text);

// Splits at every separator; "a;;b" gives three fields, "" gives one empty field.
std::vector<std::string> splitAll(std::string_view text, char separator);

} // namespace qel::climtext
