/*
 * Formats numbers by patterns such as "#,##0.00;(0.00)". The value becomes a string of decimal
 * digits with an exponent, the pattern is split into sections, and the chosen section is cut into
 * tokens. A layout pass over the tokens finds the number region and counts its places; scaling and
 * rounding then work on the digits alone, so no binary arithmetic disturbs them. The output is
 * appended strictly left to right: prefix, whole part, decimals, exponent and suffix. Rounding
 * must come before any digit is written, because a carry can lengthen the whole part.
 */
#include "common/format_pattern.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qel {

namespace {

// A finite number as decimal digits: digits[0] has the place value 10^exponent. Zero has no digits.
struct Decimal {
    bool negative = false;
    // Trailing zeros are stripped, and an empty string stands for zero, where the exponent means
    // nothing. 1250 is held as "125" with exponent 3.
    std::string digits;
    int exponent = 0;
};

Decimal decimalOf(double x, int significant) {
    Decimal d;
    // NaN and the infinities get no digits either, so the later steps lay them out as they do
    // zero.
    if (x == 0.0 || !std::isfinite(x)) {
        d.negative = std::signbit(x);
        return d;
    }
    const vb::DecimalDigits text = vb::decimalDigits(x, significant);
    d.negative = text.negative;
    d.digits.assign(text.digits, static_cast<std::size_t>(text.count));
    d.exponent = text.exponent;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps the digits with a place value of at least 10^lowest, rounding halves away from zero.
void roundToPlace(Decimal &d, int lowest) {
    if (d.digits.empty())
        return;
    // The number of leading digits that survive. 12.345 is "12345" with exponent 1; for lowest -2
    // that keeps 4 digits, the next one is 5, and the result is 12.35.
    const long keep = static_cast<long>(d.exponent) - lowest + 1;
    if (keep >= static_cast<long>(d.digits.size()))
        return;
    // The first digit lies at least two places below the lowest one kept, so it cannot round up.
    // With keep at exactly 0 it still can: 0.6 rounded to whole numbers goes on below and becomes
    // 1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
            d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // All kept digits were nines, or none were kept, so the carry opens a new place on the
            // left: 9.99 to one decimal becomes "100" with exponent 1, which the stripping below
            // shortens to "1".
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The digit of place 10^place.
char digitAt(const Decimal &d, int place) {
    // Places left of the first digit or beyond the last one read as 0, so callers can ask for any
    // place the pattern shows without checking the range.
    const long i = static_cast<long>(d.exponent) - place;
    if (i < 0 || i >= static_cast<long>(d.digits.size()))
        return '0';
    return d.digits[static_cast<size_t>(i)];
}

enum class Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal };

struct Token {
    Kind kind;
    std::string text; // literal text; for Exponent "E+", "E-", "e+" or "e-"
};

// The length in bytes of the character at i, judged by its lead byte. It is cut to what is left of
// s, so a sequence broken off at the end does not run past it.
size_t utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, s.size() - i);
}

// Cuts the pattern at semicolons that are neither quoted nor escaped. There is at least one
// section, even for an empty pattern, and "0;" gives two, the second empty; the caller relies on
// both.
std::vector<std::string_view> splitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\\')
            ++i;
        else if (!quoted && c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// Turns a section into tokens in one pass. A character that has no special meaning where it stands
// becomes a literal: a second point, a comma after the exponent, a backslash at the very end, or
// an "E" without a digit place before it and a sign or digit place after it.
std::vector<Token> tokenize(std::string_view section) {
    std::vector<Token> tokens;
    bool point = false, exponent = false, digit = false;
    for (size_t i = 0; i < section.size();) {
        const char c = section[i];
        if (c == '\\' && i + 1 < section.size()) {
            const size_t n = utf8Length(section, i + 1);
            tokens.push_back({Kind::Literal, std::string(section.substr(i + 1, n))});
            i += 1 + n;
        } else if (c == '"') {
            const size_t close = section.find('"', i + 1);
            // A quotation without its closing mark runs to the end of the section.
            const size_t end = close == std::string_view::npos ? section.size() : close;
            tokens.push_back({Kind::Literal, std::string(section.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else if (c == '0' || c == '#') {
            tokens.push_back({c == '0' ? Kind::Zero : Kind::Hash, {}});
            digit = true;
            ++i;
        } else if (c == '.' && !point && !exponent) {
            tokens.push_back({Kind::Point, {}});
            point = true;
            ++i;
        } else if (c == ',' && !exponent) {
            tokens.push_back({Kind::Comma, {}});
            ++i;
        } else if (c == '%') {
            tokens.push_back({Kind::Percent, {}});
            ++i;
        } else if ((c == 'E' || c == 'e') && digit && !exponent && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            tokens.push_back({Kind::Exponent, std::string(section.substr(i, 2))});
            exponent = true;
            i += 2;
        } else if ((c == 'E' || c == 'e') && digit && !exponent && i + 1 < section.size() &&
                   (section[i + 1] == '0' || section[i + 1] == '#')) {
            // "0.0E00": meant as scientific; the exponent's sign is written only when negative.
            tokens.push_back({Kind::Exponent, std::string(1, c) + "-"});
            exponent = true;
            // Only the letter is consumed, so the digit place after it still becomes a token and
            // counts towards the exponent's width.
            ++i;
        } else {
            const size_t n = utf8Length(section, i);
            tokens.push_back({Kind::Literal, std::string(section.substr(i, n))});
            i += n;
        }
    }
    return tokens;
}

bool isDigitPlace(const Token &t) {
    return t.kind == Kind::Zero || t.kind == Kind::Hash;
}

// One section applied to a magnitude (digits of |value|); the sign is the caller's.
// Where the parts of a section stand, and how many places of each kind it has.
struct SectionLayout {
    // These are token indices. pointAt and expAt equal n when the section has no such token, so
    // comparing them with n tests for presence.
    size_t n = 0, pointAt = 0, expAt = 0, mantissaEnd = 0, wholeEnd = 0;
    size_t first = 0, last = 0; // the number region: first digit place (or point) to the mantissa's last
    bool grouping = false;
    int scale = 0, percent = 0, wholePlaces = 0, decimalPlaces = 0, expZeros = 0;
};

SectionLayout layoutOf(const std::vector<Token> &tokens) {
    SectionLayout l;
    const size_t n = l.n = tokens.size();
    l.pointAt = l.expAt = n;
    for (size_t i = 0; i < n; ++i) {
        if (tokens[i].kind == Kind::Point)
            l.pointAt = i;
        else if (tokens[i].kind == Kind::Exponent)
            l.expAt = i;
    }
    l.mantissaEnd = std::min(l.expAt, n);
    l.wholeEnd = std::min(l.pointAt, l.mantissaEnd);
    l.first = l.last = n;
    for (size_t i = 0; i < l.mantissaEnd; ++i)
        if (isDigitPlace(tokens[i]) || tokens[i].kind == Kind::Point) {
            if (l.first == n)
                l.first = i;
            l.last = i;
        }
    // Without a digit place or point there is no number to lay out; first staying at n tells
    // formatSection to write the literals alone.
    if (l.first == n)
        return l;
    // Commas, percent signs, whole and decimal digit places.
    for (size_t i = 0; i < n; ++i) {
        const Token &t = tokens[i];
        // Percent signs count wherever they stand, also in front of the number, so this comes
        // before the skip of the prefix.
        if (t.kind == Kind::Percent)
            ++l.percent;
        if (i < l.first)
            continue;
        // A comma with a digit place between it and the point asks for grouping, as in "#,##0".
        // One without divides by a thousand instead: "0,," has a scale of 2 and shows 12345678 as
        // 12.
        if (t.kind == Kind::Comma && i < l.pointAt && i < l.expAt) {
            bool placeAfter = false;
            for (size_t j = i + 1; j < l.wholeEnd; ++j)
                placeAfter = placeAfter || isDigitPlace(tokens[j]);
            if (placeAfter)
                l.grouping = true;
            else
                ++l.scale;
        }
        if (isDigitPlace(t)) {
            if (i < l.wholeEnd)
                ++l.wholePlaces;
            else if (i < l.mantissaEnd)
                ++l.decimalPlaces;
            else if (t.kind == Kind::Zero)
                ++l.expZeros;
        }
    }
    return l;
}

// The literal texts and percent signs of tokens [from, to), and the commas too where they are literal.
void appendLiterals(std::string &out, const std::vector<Token> &tokens, size_t from, size_t to,
                    bool commas = false) {
    for (size_t i = from; i < to; ++i)
        if (tokens[i].kind == Kind::Literal)
            out += tokens[i].text;
        else if (tokens[i].kind == Kind::Percent)
            out += '%';
        else if (commas && tokens[i].kind == Kind::Comma)
            out += ',';
}

// Scales the number by its percent signs and scaling commas and rounds it to the places shown; returns
// the exponent to print when the section has one.
int scaleAndRound(Decimal &d, const SectionLayout &l) {
    // Multiplying by 100 or dividing by 1000 only shifts the exponent, so it is exact: 0.125 with
    // "0.0%" goes from exponent -1 to 1 and prints 12.5%.
    if (!d.digits.empty())
        d.exponent += 2 * l.percent - 3 * l.scale;
    if (l.expAt >= l.n) {
        roundToPlace(d, -l.decimalPlaces);
        return 0;
    }
    if (d.digits.empty())
        return 0;
    // The mantissa fills all its whole places, at least one. 12345 with "0.00E+00" keeps 3 digits
    // and prints 1.23E+04; with "00.0E+0" it keeps 3 as well but has two whole places, giving
    // 12.3E+3.
    const int mantissaDigits = std::max(l.wholePlaces, 1) + l.decimalPlaces;
    roundToPlace(d, d.exponent - mantissaDigits + 1);
    roundToPlace(d, d.exponent - mantissaDigits + 1); // a carry may have added a digit
    const int exponentValue = d.exponent - (std::max(l.wholePlaces, 1) - 1);
    // Leaves d as the mantissa alone, so the whole part and decimals are written just as for a
    // number without an exponent.
    d.exponent -= exponentValue;
    return exponentValue;
}

// The whole part: the significant digits, widened to the leftmost "0" place, right-aligned on the places;
// the first place takes any excess digits.
void appendWhole(std::string &out, const Decimal &d, const std::vector<Token> &tokens, const SectionLayout &l,
                 const NumberFormat &format) {
    int zeroReach = 0; // places from the right up to and including the leftmost "0"
    int k = 0;
    for (size_t i = l.wholeEnd; i-- > l.first;)
        if (isDigitPlace(tokens[i])) {
            ++k;
            if (tokens[i].kind == Kind::Zero)
                zeroReach = k;
        }
    std::string whole;
    // A number below 1 has no whole digits of its own. Unless a "0" place asks for one, the whole
    // part stays empty: 0.5 with "#.0" gives ".5".
    const int significantWhole = d.digits.empty() || d.exponent < 0 ? 0 : d.exponent + 1;
    for (int place = std::max(significantWhole, zeroReach) - 1; place >= 0; --place)
        whole += digitAt(d, place);
    const int wholeLength = static_cast<int>(whole.size());

    auto appendWholeDigit = [&](int index) { // index from the left of `whole`
        // Groups are counted from the right, so the separator goes before a digit that has a
        // multiple of three digits from itself to the end, but not before the first.
        const int fromRight = wholeLength - 1 - index;
        if (l.grouping && index > 0 && (fromRight + 1) % 3 == 0)
            out += format.thousandsSeparator;
        out += whole[static_cast<size_t>(index)];
    };
    // The places are matched from the right. 12345 with "#-##" writes 123 at the first place,
    // because only two places follow it, then the dash and 45.
    int placesRight = l.wholePlaces; // digit places right of the current token
    int next = 0;                    // next digit of `whole` to write
    for (size_t i = l.first; i < std::min(l.wholeEnd, l.last + 1); ++i) {
        const Token &t = tokens[i];
        if (isDigitPlace(t)) {
            --placesRight;
            // Write every digit whose position from the right is at least placesRight.
            while (next < wholeLength && wholeLength - next > placesRight)
                appendWholeDigit(next++);
        } else if (t.kind == Kind::Literal) {
            // A literal among places that are still empty is dropped, so 5 with "#-##" gives "5"
            // and not "-5".
            if (placesRight == 0 || next > 0)
                out += t.text;
        } else if (t.kind == Kind::Percent) {
            out += '%';
        }
    }
    while (next < wholeLength) // no whole places at all (".00"): the digits go before the point
        appendWholeDigit(next++);
}

// The decimal sign and decimals; trailing "#" places that would show a zero are dropped.
void appendDecimals(std::string &out, const Decimal &d, const std::vector<Token> &tokens,
                    const SectionLayout &l, const NumberFormat &format) {
    if (l.pointAt >= l.n)
        return;
    // The sign is written even when no decimal follows: 3 with "0.##" gives "3.".
    out += format.decimalSign;
    std::vector<char> decimals(static_cast<size_t>(l.decimalPlaces));
    for (int k = 0; k < l.decimalPlaces; ++k)
        decimals[static_cast<size_t>(k)] = digitAt(d, -1 - k);
    int shown = l.decimalPlaces;
    int k = l.decimalPlaces;
    // Walks from the right and stops at the first "0" place or nonzero digit, so zeros further
    // left stay: 1.05 with "0.###" loses only its last place.
    for (size_t i = l.mantissaEnd; i-- > l.pointAt + 1;) {
        if (!isDigitPlace(tokens[i]))
            continue;
        --k;
        if (tokens[i].kind == Kind::Hash && decimals[static_cast<size_t>(k)] == '0' && shown == k + 1)
            shown = k;
        else
            break;
    }
    k = 0;
    for (size_t i = l.pointAt + 1; i <= l.last; ++i) {
        const Token &t = tokens[i];
        if (isDigitPlace(t)) {
            if (k < shown)
                out += decimals[static_cast<size_t>(k)];
            ++k;
        } else if (t.kind == Kind::Literal) {
            out += t.text;
        } else if (t.kind == Kind::Percent) {
            out += '%';
        }
    }
}

// The exponent, if any, and what follows the number.
void appendExponentAndSuffix(std::string &out, int exponentValue, const std::vector<Token> &tokens,
                             const SectionLayout &l) {
    size_t suffixFrom = l.last + 1;
    if (l.expAt < l.n) {
        appendLiterals(out, tokens, l.last + 1, l.expAt);
        const Token &e = tokens[l.expAt];
        out += e.text[0];
        if (exponentValue < 0)
            out += '-';
        else if (e.text[1] == '+')
            out += '+';
        // The "0" places set a least width, not a limit: with "E+00" an exponent of 4 prints as 04
        // and one of 100 in full.
        std::string digits = std::to_string(std::abs(exponentValue));
        if (static_cast<int>(digits.size()) < l.expZeros)
            digits.insert(0, static_cast<size_t>(l.expZeros) - digits.size(), '0');
        out += digits;
        suffixFrom = l.expAt + 1;
        // The exponent's digit places have been served by the digits above, so they are passed
        // over before the rest is written as suffix.
        while (suffixFrom < l.n && isDigitPlace(tokens[suffixFrom]))
            ++suffixFrom;
    }
    appendLiterals(out, tokens, suffixFrom, l.n);
}

// Takes the number by value, since scaling and rounding change it. The parts share one layout, and
// the exponent must be known before the mantissa is written.
std::string formatSection(Decimal d, const std::vector<Token> &tokens, const NumberFormat &format) {
    const SectionLayout l = layoutOf(tokens);
    std::string out;
    if (l.first == l.n) { // no digit places at all: the literals alone
        appendLiterals(out, tokens, 0, l.n);
        return out;
    }
    const int exponentValue = scaleAndRound(d, l);
    // Commas ahead of the first digit place neither group nor scale, so they are written as text.
    appendLiterals(out, tokens, 0, l.first, true);
    appendWhole(out, d, tokens, l, format);
    appendDecimals(out, d, tokens, l, format);
    appendExponentAndSuffix(out, exponentValue, tokens, l);
    return out;
}

std::string formatDecimal(double value, int significant, std::string_view pattern,
                          const NumberFormat &format) {
    // An empty pattern means plain conversion to text. The digit count tells the types apart here:
    // 7 is a Single, which must be narrowed again to print as one.
    if (pattern.empty())
        return significant == 7 ? vb::CStr(static_cast<float>(value), format.decimalSign)
                                : vb::CStr(value, format.decimalSign);
    Decimal d = decimalOf(value, significant);
    // The sign is taken from the value before rounding, and -0.0 counts as unsigned because it is
    // not below zero.
    const bool negative = value < 0.0;
    d.negative = false;

    const auto sections = splitSections(pattern);
    std::string_view section = sections[0];
    bool writeSign = negative;
    // A negative value uses a second section that is not empty and leaves the sign to it: -2.5
    // with "0.0;(0.0)" gives "(2.5)". Otherwise the first section is used with a minus in front.
    // The third section serves exact zero only, not a value that merely rounds to it.
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        writeSign = false;
    } else if (value == 0.0 && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }
    const std::string text = formatSection(d, tokenize(section), format);
    return writeSign ? "-" + text : text;
}

} // namespace

std::string Format(double value, std::string_view pattern, const NumberFormat &format) {
    return formatDecimal(value, 15, pattern, format);
}

// Seven significant digits are what a Single holds; more would bring out the noise of widening it
// to a Double.
std::string Format(float value, std::string_view pattern, const NumberFormat &format) {
    return formatDecimal(value, 7, pattern, format);
}

std::string Format(const TaggedValue &value, std::string_view pattern, const NumberFormat &format) {
    if (value.holds<float>())
        return Format(value.get<float>(), pattern, format);
    if (value.holds<std::string>()) {
        // Text that reads as a number in this locale is formatted as one; other text is returned
        // unchanged, whatever the pattern.
        const auto x = readLocaleNumber(value.get<std::string>(), format);
        return x ? Format(*x, pattern, format) : value.get<std::string>();
    }
    return Format(value.toDouble(format), pattern, format);
}

// Zero and negative counts both give "0", without a point.
std::string decimalsPattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

std::string FormatDecimalsByMagnitude(double x, bool exponentForm, const NumberFormat &format) {
    if (exponentForm)
        return Format(x, "0.000E+", format);
    const double m = std::fabs(x);
    // The pattern is chosen before rounding, so a value just under a limit can gain a digit:
    // 9.9996 takes "0.000" and prints 10.000.
    const char *pattern = m < 1 ? "0.0000" : m < 10 ? "0.000" : m < 100 ? "0.00" : m < 1000 ? "0.0" : "0";
    return Format(x, pattern, format);
}

} // namespace qel
