#pragma once
// UTF-8, the encoding of the core's texts.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Appends code point cp as one to four UTF-8 bytes; the caller keeps to valid code points.
void appendUtf8(std::string &out, char32_t cp);

// Bytes of the sequence a lead byte starts, 1 to 4, read from its high bits alone; 0 for a continuation
// byte or one no sequence starts with.
constexpr std::size_t utf8SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
}

// The code points of a text that is valid UTF-8: shortest forms only, no surrogates, nothing past
// U+10FFFF. Nothing for any other text.
std::optional<std::vector<char32_t>> strictCodePoints(std::string_view text);

// A character no list shows as itself: a control character (C0, DEL, C1), a line or paragraph separator,
// or a format character (soft hyphen, zero-width characters, the direction marks and overrides, the
// byte-order mark...).
bool isControlOrFormat(char32_t cp);

// A space of any width (U+0020, U+00A0, U+1680, U+2000..U+200A, U+202F, U+205F, U+3000).
bool isSpace(char32_t cp);

} // namespace plat
