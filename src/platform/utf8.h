#pragma once
// UTF-8, the encoding of the core's texts.
#include <cstddef>
#include <string>

namespace plat {

// Appends code point cp as one to four UTF-8 bytes; the caller keeps to valid code points.
void appendUtf8(std::string &out, char32_t cp);

// Bytes of the sequence a lead byte starts, 1 to 4, read from its high bits alone; 0 for a continuation
// byte or one no sequence starts with.
constexpr std::size_t utf8SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
}

} // namespace plat
