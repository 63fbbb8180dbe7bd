/*
 * Reads numbers out of text and edits UTF-8 strings without keeping any state between calls.
 * numValue turns commas into points and hands over to leadingNumber, which first finds where the
 * number ends and then either computes it directly or passes just that stretch to vb::Val. The
 * functions that ignore case decode to code points, upper-case them and encode again, while both
 * replace functions share replaceHits for the cutting and joining.
 */
#include "climate/climate_text.h"

#include "platform/utf8.h"
#include "platform/vb.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace qel::climtext {

double leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // The number is the run of text from here: sign, digits, point, digits and an exponent with digits.
    const size_t start = i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const auto isDigit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    // Set by a digit on either side of the point, so ".5" and "5." count as numbers while "-" or
    // "." alone reads 0.
    bool digits = false;
    std::uint64_t whole = 0;
    int wholeDigits = 0;
    for (; isDigit(i); ++i) {
        // With twenty or more digits this may wrap, which is defined for an unsigned type;
        // wholeDigits then keeps the result from being used.
        whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
        ++wholeDigits;
        digits = true;
    }
    // A whole number of up to fifteen digits is exact in a double, as the parser would give it: the
    // climate statistics are some eight thousand of them.
    const bool fractionOrExponent =
        i < text.size() && (text[i] == '.' || text[i] == 'e' || text[i] == 'E');
    if (digits && !fractionOrExponent && wholeDigits <= 15) {
        const double value = static_cast<double>(whole);
        return negative ? -value : value;
    }
    if (i < text.size() && text[i] == '.')
        for (++i; isDigit(i); ++i)
            digits = true;
    if (!digits)
        return 0.0;
    // The exponent joins the number only when a digit follows it: "2.5e3x" is cut to "2.5e3", but
    // "3e+" to "3".
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const size_t firstExponentDigit = j;
        while (isDigit(j))
            ++j;
        if (j > firstExponentDigit)
            end = j;
    }
    // vb::Val reads the ASCII number independently of the process locale.
    double value = vb::Val(text.substr(start, end - start));
    if (!std::isfinite(value))
        throw vb::Overflow();
    return value;
}

double numValue(std::string_view text) {
    if (text.empty())
        return 0.0;
    // A thousands separator is not recognised: "1,5" reads 1.5, but "1,234.5" becomes "1.234.5"
    // and reads 1.234, since the scan stops at the second point.
    return leadingNumber(replaceAll(text, ",", "."));
}

namespace {

char32_t upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 32;
    // 0xF7 is the division sign, whose partner 32 places lower is the multiplication sign and not
    // a capital. ß (0xDF) and ÿ (0xFF) lie outside the range and stay as they are.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    return c;
}

} // namespace

std::u32string toU32(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        size_t len = 1;
        // The lead byte gives the length and the top bits, and each following byte adds six more:
        // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9, which is é. A stray byte from 0x80 to 0xBF
        // passes through as its own code point.
        if (c >= 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            len = 2;
            cp = c & 0x1F;
        }
        if (len > 1) {
            // A sequence cut off by the end of the text yields its lead byte as a code point, so
            // the loop below never reads past the end.
            if (i + len > s.size()) {
                out += c;
                ++i;
                continue;
            }
            for (size_t k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out += cp;
        i += len;
    }
    return out;
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text)
        plat::appendUtf8(out, c);
    return out;
}

std::string upperCase(std::string_view text) {
    std::u32string u = toU32(text);
    for (char32_t &c : u)
        c = upperOf(c);
    return toUtf8(u);
}

namespace {

// Every hit of `find` in `searched` (text as searched, of its length) marks `length` bytes of text that
// `to` replaces.
std::string replaceHits(std::string_view text, std::string_view searched, std::string_view find,
                        size_t length, std::string_view to) {
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t hit = searched.find(find, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // Going on after the hit means that hits do not overlap and inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba". A length of 0 could loop forever,
        // which is why both callers return early on an empty from.
        pos = hit + length;
    }
    out.append(text.substr(pos));
    return out;
}

} // namespace

std::string replaceNoCase(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty())
        return std::string(text);
    // Upper-casing keeps the byte length of ASCII and Latin-1 letters, so positions carry over.
    std::string upper = upperCase(text);
    std::string upperFrom = upperCase(from);
    // Hits are found in upper but cut out of text, so offsets only match while both have the same
    // length; otherwise the text is returned unchanged.
    if (upper.size() != text.size())
        return std::string(text);
    return replaceHits(text, upper, upperFrom, from.size(), to);
}

bool containsNoCase(std::string_view text, std::string_view part) {
    // An empty part is found at position 0, so it counts as contained in any text.
    return upperCase(text).find(upperCase(part)) != std::string::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty())
        return std::string(text);
    return replaceHits(text, text, from, from.size(), to);
}

// Only the space character is trimmed; tabs and line ends stay. In a text of blanks b reaches e
// and the result is empty.
std::string trimBlanks(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return std::string(text.substr(b, e - b));
}

std::vector<std::string> splitAll(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t hit = text.find(separator, start);
        if (hit == std::string_view::npos) {
            // A separator at the very end leaves start at text.size(), so "a;" still gives a
            // second, empty field.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, hit - start));
        start = hit + 1;
    }
}

} // namespace qel::climtext
