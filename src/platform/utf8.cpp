/*
 * Converts between UTF-8 bytes and code points and sorts code points into invisible and blank
 * ones. Decoding is all or nothing: one malformed sequence discards the whole result, so a caller
 * never gets a partly decoded text.
 */
#include "platform/utf8.h"

namespace plat {

// The value is not checked here: a surrogate would come out as three bytes that strictCodePoints
// refuses. As an example, 0xE9 takes the second branch and gives 0xC3 0xA9.
void appendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<std::vector<char32_t>> strictCodePoints(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t n = utf8SequenceLength(lead);
        if (n == 0 || i + n > text.size())
            return std::nullopt;
        // The mask drops the length bits of the lead byte. For 0xC3 with n = 2 it is 0x1F, leaving
        // 3; the following 0xA9 adds six bits, giving 0xE9.
        char32_t cp = n == 1 ? lead : lead & (0xFF >> (n + 1));
        for (size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Indexed by sequence length: the smallest code point that needs that many bytes. Three
        // bytes that decode to 0x7F are refused, since 0x7F is below 0x800, so each character has
        // one accepted spelling.
        constexpr char32_t kShortestOf[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kShortestOf[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out.push_back(cp);
        i += n;
    }
    return out;
}

bool isControlOrFormat(char32_t cp) {
    // Control characters, then the separators, then the format characters of Unicode 15.
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029)
        return true;
    struct Span {
        char32_t first, last;
    };
    static constexpr Span kFormat[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const Span &s : kFormat)
        if (cp >= s.first && cp <= s.last)
            return true;
    return false;
}

// Tab and line feed answer false here; isControlOrFormat covers them.
bool isSpace(char32_t cp) {
    return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000;
}

} // namespace plat
