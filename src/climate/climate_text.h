#pragma once
// Small text rules the climate files rely on.
#include <string>
#include <string_view>
#include <vector>

namespace qel::climtext {

// The longest number at the start of a text after leading blanks: optional sign, digits with at most one
// ".", optional exponent. A text that does not begin with a number reads 0. vb::Overflow beyond the
// Double range.
double leadingNumber(std::string_view text);

// A number written with either decimal sign: every "," read as ".", then leadingNumber. Empty gives 0.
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
