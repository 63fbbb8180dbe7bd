#pragma once
// The texts of report-diagram record lines: a key and its fields joined by the separator, and the number
// texts the records and the editors use.
#include <initializer_list>
#include <string>

namespace qel::reports {

// key, then each field after the separator "¤", as one UTF-8 line.
std::string recordLine(const std::string &key, std::initializer_list<std::string> fields);
// The shortest text that reads back to the same single-precision value, "." as the decimal sign.
std::string singleText(float value);
// The value with one decimal, "." as the decimal sign (12.25 gives "12.3", 0 gives "0.0").
std::string fixedOneDecimal(float value);
// The value rounded to a whole number (halves away from zero), as the editors show sizes.
std::string wholeText(float value);

} // namespace qel::reports
