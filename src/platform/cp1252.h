#pragma once
// Windows-1252, the code page of every text file the program exchanges. Our own fixed table: the five bytes
// the code page leaves undefined (81 8D 8F 90 9D) stand for the C1 controls of the same number, so every
// byte survives a trip to UTF-8 and back. That matters for raw bytes inside text, such as settings headers.
#include <string>
#include <string_view>

namespace plat {

// The Unicode code point of one Windows-1252 byte.
char32_t cp1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int codePointToCp1252(char32_t codePoint);

// Windows-1252 bytes to UTF-8. Every byte has a character, so this never loses anything.
std::string cp1252ToUtf8(std::string_view bytes);
// The same, appended to out: a reader that decodes line after line into one string keeps its room.
void appendCp1252AsUtf8(std::string &out, std::string_view bytes);

// UTF-8 to Windows-1252. A character without a byte, and each broken piece of invalid UTF-8, becomes '?'.
// When lossy is given it is set to whether that happened.
std::string utf8ToCp1252(std::string_view utf8, bool *lossy = nullptr);

} // namespace plat
