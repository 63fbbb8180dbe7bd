#pragma once
// Figures a window test reads back from what the program wrote (a label, a box, a workbook cell), read
// the same in every locale. The C library's readers (std::stod, std::stof, std::strtod) follow the
// process's LC_NUMERIC, which the Qt application sets from the user's locale: on a Swedish machine they
// stop at a decimal point. These take "." or "," as the decimal sign, as the program writes either.
#include "support/decimal_sign.h"

#include <QString>

#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qeltest {

// As std::stod: blanks before the number are skipped and whatever follows it is left (used, when given,
// says how many characters were read); a text that starts with no number throws std::invalid_argument.
inline double parseDouble(std::string_view text, std::size_t *used = nullptr) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    std::string number(text.substr(at));
    if (const std::size_t comma = number.find(','); comma != std::string::npos)
        number[comma] = '.';
    std::size_t sign = 0;
    if (!number.empty() && number[0] == '+')
        sign = 1; // from_chars takes no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(number.data() + sign, number.data() + number.size(), value);
    if (error != std::errc())
        throw std::invalid_argument("no number: \"" + std::string(text) + "\"");
    if (used)
        *used = at + static_cast<std::size_t>(end - number.data());
    return value;
}
inline double parseDouble(const char *text, std::size_t *used = nullptr) {
    return parseDouble(std::string_view(text), used);
}
inline double parseDouble(const QString &text, std::size_t *used = nullptr) {
    return parseDouble(text.toStdString(), used);
}

// As std::stof, by way of the double read.
inline float parseFloat(std::string_view text) {
    return static_cast<float>(parseDouble(text));
}
inline float parseFloat(const char *text) {
    return parseFloat(std::string_view(text));
}
inline float parseFloat(const QString &text) {
    return parseFloat(text.toStdString());
}

// As std::strtod without its end: 0 for a text that starts with no number.
inline double parseDoubleOrZero(std::string_view text) {
    try {
        return parseDouble(text);
    } catch (const std::invalid_argument &) {
        return 0;
    }
}

inline QString withDecimalSign(const QString &figure, std::string_view decimalSign) {
    return QString::fromStdString(withDecimalSign(figure.toStdString(), decimalSign));
}
inline QString qInMachineSign(const char *figure) {
    return QString::fromStdString(inMachineSign(figure));
}

} // namespace qeltest
