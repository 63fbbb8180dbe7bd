/*
 * Formats floats and joins ready-made texts into record lines; the number texts do not depend on
 * the locale, since std::to_chars ignores it.
 */
#include "reports/chart_record_text.h"

#include "platform/vb.h"
#include "reports/chart_file_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qel::reports {

std::string recordLine(const std::string &key, std::initializer_list<std::string> fields) {
    std::string line = key;
    for (const std::string &f : fields) {
        line += kSplitSignText;
        line += f;
    }
    return line;
}

std::string singleText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The largest float has 39 digits before the point, so sign, point and decimal fit the 64
// characters.
std::string fixedOneDecimal(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

std::string wholeText(float value) {
    char buffer[64];
    // Rounding comes first because formatting with no decimals would not send halves away from
    // zero: 2.5 gives "3".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::round(static_cast<double>(value)),
                                      std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

} // namespace qel::reports
