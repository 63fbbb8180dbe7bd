#pragma once
// UTF-8, the encoding of the core's texts.
#include <string>

namespace plat {

// Appends code point cp as one to four UTF-8 bytes; the caller keeps to valid code points.
void appendUtf8(std::string &out, char32_t cp);

} // namespace plat
