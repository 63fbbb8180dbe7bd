#pragma once
// Figures a test expects, written as the program writes them on this machine: the program writes its
// numbers with the machine's decimal sign (SDECIMAL of the settings, "," on a Swedish machine) or with
// the format it is handed, so a test spells its figures with "." and turns them into that sign.
#include "common/helper_services.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace qeltest {

// figure with every "." replaced by decimalSign: "10000.0" and "," give "10000,0". For figures without
// thousands separators and texts whose points are all decimal signs.
inline std::string withDecimalSign(const std::string &figure, std::string_view decimalSign) {
    std::string out;
    for (char c : figure)
        if (c == '.')
            out += decimalSign;
        else
            out += c;
    return out;
}

// Each text of a printed row so: the row's name and unit have no points.
inline std::vector<std::string> withDecimalSign(const std::vector<std::string> &texts,
                                                std::string_view decimalSign) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const std::string &t : texts)
        out.push_back(withDecimalSign(t, decimalSign));
    return out;
}

// v with that many decimals and "." as its sign whatever the process locale (printf's "%.2f" follows
// LC_NUMERIC).
inline std::string fixedText(double v, int decimals) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string();
}

// figure as the program writes it in the machine's number format (its decimal sign).
inline std::string inMachineSign(const std::string &figure) {
    return withDecimalSign(figure, qel::machineNumberFormat().decimalSign);
}

} // namespace qeltest
