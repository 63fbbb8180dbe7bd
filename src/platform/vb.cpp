#include "platform/vb.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vb {

DecimalDigits decimalDigits(double x, int significant) {
    DecimalDigits d;
    char buf[64];
    // "-d.ddde+XX": correctly rounded, and std::to_chars never consults the locale.
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, significant - 1);
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits[d.count++] = *p;
    ++p; // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, res.ptr, d.exponent);
    return d;
}

namespace {

// 10^n for n >= 0, exact up to 10^22.
double powerOfTen(int n) {
    if (n > 22)
        return std::pow(10.0, n);
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 10.0;
    return p;
}

enum class Tie { ToEven, AwayFromZero };

// Rounds the decimal text of x (with the given number of significant digits) to `decimals` decimals
// and returns the Double nearest to the rounded text.
double roundDecimalText(double x, int significant, int decimals, Tie tie) {
    if (!std::isfinite(x) || x == 0.0)
        return x;
    decimals = std::clamp(decimals, -400, 400);
    DecimalDigits d = decimalDigits(x, significant);
    const int keep = d.exponent + decimals + 1; // digits at or above the 10^-decimals place

    char out[32];
    int n = 0;
    int lastExponent = -decimals; // place value of the last digit written
    if (keep >= d.count) {
        std::copy(d.digits, d.digits + d.count, out);
        n = d.count;
        lastExponent = d.exponent - d.count + 1;
    } else {
        bool up = false;
        if (keep >= 0) {
            const char first = d.digits[keep];
            bool restNonZero = false;
            for (int i = keep + 1; i < d.count; ++i)
                restNonZero = restNonZero || d.digits[i] != '0';
            if (first > '5' || (first == '5' && restNonZero))
                up = true;
            else if (first == '5')
                up = tie == Tie::AwayFromZero || (keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1);
        }
        if (keep > 0) {
            std::copy(d.digits, d.digits + keep, out);
            n = keep;
        }
        if (up) {
            int i = n - 1;
            while (i >= 0 && out[i] == '9')
                out[i--] = '0';
            if (i >= 0) {
                ++out[i];
            } else { // all nines, or nothing kept: one more leading digit
                std::copy_backward(out, out + n, out + n + 1);
                out[0] = '1';
                ++n;
            }
        }
        if (n == 0)
            return 0.0;
    }
    // "<digits>e<exponent of the last digit>"
    std::string text;
    if (d.negative)
        text += '-';
    text.append(out, out + n);
    text += 'e';
    text += std::to_string(lastExponent);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result == 0.0 ? 0.0 : result;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99;
}

// The general text of a number with a given number of significant digits, as "%.<n>G" in the C locale.
std::string generalText(double x, int significant, std::string_view decimalSign) {
    if (x == 0.0)
        return "0"; // also for -0
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, significant);
    std::string text;
    text.reserve(static_cast<std::size_t>(res.ptr - buf) + decimalSign.size());
    for (const char *p = buf; p < res.ptr; ++p) {
        if (*p == '.')
            text += decimalSign;
        else if (*p == 'e')
            text += 'E';
        else
            text += *p;
    }
    return text;
}

} // namespace

double Int(double x) {
    return std::floor(x);
}
float Int(float x) {
    return std::floor(x);
}
double Fix(double x) {
    return std::trunc(x);
}
float Fix(float x) {
    return std::trunc(x);
}

void DivideFailed(double a, double b) {
    if (b == 0.0 && a != 0.0)
        throw DivisionByZero();
    throwOverflow(a / b); // 0 / 0 is invalid, a quotient beyond the range infinite
}

std::int32_t IntDiv(double a, double b) {
    const std::int32_t n = CLng(a);
    const std::int32_t d = CLng(b);
    if (d == 0)
        throw DivisionByZero();
    if (n == std::numeric_limits<std::int32_t>::min() && d == -1)
        throwOverflow(-static_cast<double>(n));
    return n / d;
}

double Log(double x) {
    if (!(x > 0.0))
        throw InvalidProcedureCall();
    return std::log(x);
}

double Log10(double x) {
    return Log(x) / std::log(10.0);
}

double Round(double x, int digits) {
    if (digits < 0)
        throw InvalidProcedureCall();
    return roundDecimalText(x, 15, digits, Tie::ToEven);
}

double roundHalfAwayFromZero(double x, int decimals) {
    return roundDecimalText(x, 15, decimals, Tie::AwayFromZero);
}

double roundHalfAwayFromZero(float x, int decimals) {
    return roundDecimalText(x, 7, decimals, Tie::AwayFromZero);
}

double roundHalfUp(double x, int decimals) {
    const double scale = powerOfTen(decimals < 0 ? -decimals : decimals);
    const double y = decimals >= 0 ? x * scale : x / scale;
    // At 2^52 and beyond every Double is whole already; this also lets NaN and infinity through.
    if (!(std::fabs(y) < 4503599627370496.0))
        return x;
    const double r = std::floor(y + 0.5);
    const double result = decimals >= 0 ? r / scale : r * scale;
    return result == 0.0 ? 0.0 : result;
}

std::string CStr(double x, std::string_view decimalSign) {
    return generalText(x, 15, decimalSign);
}

std::string CStr(float x, std::string_view decimalSign) {
    return generalText(x, 7, decimalSign);
}

std::string CStr(std::int32_t x) {
    return std::to_string(x);
}

std::string Str(double x) {
    return x >= 0.0 ? ' ' + CStr(x) : CStr(x);
}

std::string Str(float x) {
    return x >= 0.0f ? ' ' + CStr(x) : CStr(x);
}

std::string Str(std::int32_t x) {
    return x >= 0 ? ' ' + CStr(x) : CStr(x);
}

namespace {

// The next character of text from i on that is not a blank (i moves to it), or 0 at the end of the text.
char nextNonBlank(std::string_view text, std::size_t &i) {
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i < text.size() ? text[i] : '\0';
}

// A "&H" or "&O" number, i just after the "&".
double radixNumber(std::string_view text, std::size_t &i) {
    const char c = nextNonBlank(text, i);
    int radix = 0;
    if (c == 'H' || c == 'h')
        radix = 16;
    else if (c == 'O' || c == 'o')
        radix = 8;
    else
        return 0.0;
    ++i;
    std::uint64_t value = 0;
    for (int digit; (digit = digitValue(nextNonBlank(text, i))) < radix; ++i) {
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            throwOverflow(static_cast<double>(value));
    }
    // Up to 16 bits the number is an Integer, up to 32 bits a Long: the top bit is the sign.
    if (value <= 0xFFFFu)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

double Val(std::string_view text) {
    std::size_t i = 0;
    auto peek = [&] { return nextNonBlank(text, i); };

    char c = peek();
    if (c == '&') {
        ++i;
        return radixNumber(text, i);
    }

    // Gather the number into a plain ASCII buffer and let std::from_chars (locale-independent and
    // correctly rounded) give its value.
    std::string buf;
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        ++i;
    }
    int intDigits = 0;        // significant digits before the point (leading zeros dropped)
    int leadingFracZeros = 0; // zeros right after the point before any other digit, when intDigits is 0
    bool anyDigit = false;
    bool nonZero = false;
    bool point = false;
    for (c = peek(); isDigit(c) || (c == '.' && !point); c = peek()) {
        ++i;
        if (c == '.') {
            point = true;
            buf += '.';
            continue;
        }
        anyDigit = true;
        if (c != '0')
            nonZero = true;
        if (!point && nonZero)
            ++intDigits;
        if (point && !nonZero)
            ++leadingFracZeros;
        buf += c;
    }
    if (!anyDigit || !nonZero)
        return 0.0;

    long long exponent = 0;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        const std::size_t mark = i;
        ++i;
        bool expNegative = false;
        c = peek();
        if (c == '+' || c == '-') {
            expNegative = c == '-';
            ++i;
        }
        bool expDigit = false;
        for (c = peek(); isDigit(c); c = peek()) {
            ++i;
            expDigit = true;
            exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL); // saturates: far out of range
        }
        if (!expDigit)
            i = mark; // "1E" or "1E+" end the number before the E
        if (expNegative)
            exponent = -exponent;
    }
    buf += 'e';
    buf += std::to_string(exponent);

    double value = 0.0;
    auto res = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small: the place of the first significant digit tells which.
        const long long magnitude =
            intDigits > 0 ? exponent + intDigits - 1 : exponent - leadingFracZeros - 1;
        if (magnitude >= 0)
            throwOverflow(negative ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity());
        return 0.0;
    }
    return negative ? -value : value;
}

} // namespace vb
