#pragma once
// The machine's number format and "locale reading": whether a text is a number written the way the
// regional settings write numbers, and its value. The format is always given by the caller (the settings
// object holds the machine's), so nothing here depends on the process locale.
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct NumberFormat {
    std::string decimalSign = ".";
    std::string thousandsSeparator = ",";
    bool operator==(const NumberFormat &) const = default;
};

// Locale reading. Accepted: blanks around the number, an optional leading "+" or "-", digits in which
// the thousands separator may stand anywhere after the first digit (so "1,5" reads fifteen where "," is
// the separator, as the original platform read it), at most one decimal sign followed by digits, and an
// optional exponent "E" or "e" with an optional sign and digits. At least one digit is needed. When the
// separator is a blank (space, no-break space or narrow no-break space) any of those three counts as
// one. When decimal sign and separator are the same character it is the decimal sign. A text that is
// not such a number, or whose value lies beyond the Double range, has no value.
std::optional<double> readLocaleNumber(std::string_view text, const NumberFormat &format);

inline bool isLocaleNumber(std::string_view text, const NumberFormat &format) {
    return readLocaleNumber(text, format).has_value();
}

} // namespace qel
