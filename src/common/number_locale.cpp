/*
 * Reads a text as one number in the machine's format, or gives nothing when any part of it does
 * not belong to the number. The text is walked once from left to right: blanks, sign, digits with
 * thousands separators, decimal sign, exponent. On the way a plain copy is built with "." and "e"
 * and no separators, which std::from_chars then converts independently of the system's locale.
 * Only when that reports a value out of range does isTooLarge decide between no result and zero.
 */
#include "common/number_locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace qel {

namespace {

constexpr std::string_view noBreakSpace = "\xC2\xA0";
constexpr std::string_view narrowNoBreakSpace = "\xE2\x80\xAF";

// The length of the blank at position i, or 0.
size_t blankAt(std::string_view text, size_t i) {
    // The length is returned because the no-break spaces take two and three bytes in UTF-8, and
    // callers must step over all of them.
    if (i >= text.size())
        return 0;
    if (text[i] == ' ' || text[i] == '\t')
        return 1;
    if (text.substr(i, noBreakSpace.size()) == noBreakSpace)
        return noBreakSpace.size();
    if (text.substr(i, narrowNoBreakSpace.size()) == narrowNoBreakSpace)
        return narrowNoBreakSpace.size();
    return 0;
}

bool isBlankSeparator(std::string_view sep) {
    // With any of these as separator, readLocaleNumber accepts every kind of blank between digits.
    return sep == " " || sep == noBreakSpace || sep == narrowNoBreakSpace;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// For a number text that does not fit a Double: whether it is too large (rather than too small). The
// place value of its first significant digit tells.
bool isTooLarge(std::string_view buf) {
    // from_chars gives the same error for both directions. "1e400" has magnitude 400 and is too
    // large; "0.001e-400" has two zeros behind the point, so -400 - 2 - 1 = -403, too small.
    long long intDigits = 0, leadingFracZeros = 0, exponent = 0;
    bool nonZero = false, point = false;
    size_t i = buf[0] == '-' ? 1 : 0;
    for (; i < buf.size() && buf[i] != 'e'; ++i) {
        if (buf[i] == '.') {
            point = true;
            continue;
        }
        if (buf[i] != '0')
            nonZero = true;
        if (!point && nonZero)
            ++intDigits;
        if (point && !nonZero)
            ++leadingFracZeros;
    }
    if (i < buf.size()) {
        bool negative = false;
        for (++i; i < buf.size(); ++i) {
            if (buf[i] == '-')
                negative = true;
            else if (isDigit(buf[i]))
                exponent = std::min(exponent * 10 + (buf[i] - '0'), 1000000000LL);
        }
        if (negative)
            exponent = -exponent;
    }
    const long long magnitude = intDigits > 0 ? exponent + intDigits - 1 : exponent - leadingFracZeros - 1;
    return magnitude >= 0;
}

} // namespace

std::optional<double> readLocaleNumber(std::string_view text, const NumberFormat &format) {
    const std::string_view dec = format.decimalSign;
    std::string_view sep = format.thousandsSeparator;
    // If both signs were the same, the digit loop would swallow the decimal sign and "1,5" would
    // read as 15.
    if (sep == dec)
        sep = {};
    const bool blankSep = isBlankSeparator(sep);

    size_t i = 0;
    while (size_t n = blankAt(text, i))
        i += n;
    size_t end = text.size();
    while (end > i) { // trailing blanks
        size_t back = 0;
        // The three possible lengths are tried from the end, and end >= i + n keeps end - n from
        // going below the start.
        for (size_t n : {size_t(1), noBreakSpace.size(), narrowNoBreakSpace.size()})
            if (end >= i + n && blankAt(text, end - n) == n) {
                back = n;
                break;
            }
        if (back == 0)
            break;
        end -= back;
    }
    text = text.substr(0, end);

    std::string buf;
    // A plus is dropped because from_chars accepts only a minus in front.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            buf += '-';
        ++i;
    }
    bool digits = false;
    // Separators count only after a digit, and the size of the groups is not checked: "1 2 3"
    // reads as 123 where a blank separates thousands.
    while (i < text.size()) {
        if (isDigit(text[i])) {
            buf += text[i++];
            digits = true;
        } else if (digits && !sep.empty() && blankSep && blankAt(text, i) > 0) {
            i += blankAt(text, i);
        } else if (digits && !sep.empty() && !blankSep && text.substr(i, sep.size()) == sep) {
            i += sep.size();
        } else {
            break;
        }
    }
    if (!dec.empty() && text.substr(i, dec.size()) == dec) {
        i += dec.size();
        buf += '.';
        while (i < text.size() && isDigit(text[i])) {
            buf += text[i++];
            digits = true;
        }
    }
    // One digit on either side is enough: "5," and ",5" pass on a comma machine, "," does not.
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        buf += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            buf += text[i++];
        bool expDigits = false;
        while (i < text.size() && isDigit(text[i])) {
            buf += text[i++];
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
    }
    // Any remainder refuses the text, so "7 kWh" gives nothing here.
    if (i != text.size())
        return std::nullopt;

    double value = 0.0;
    const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    // A value too small for a Double becomes 0 with its sign kept; one too large gives nothing.
    if (res.ec == std::errc::result_out_of_range)
        return isTooLarge(buf) ? std::nullopt : std::optional<double>(buf[0] == '-' ? -0.0 : 0.0);
    if (res.ec != std::errc() || res.ptr != buf.data() + buf.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace qel
