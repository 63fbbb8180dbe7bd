#pragma once
// A language text number written in a table rather than in a direct Strings(n) call.
// Wrapping it lets the language-file check find every number the program can ask for.
#include <cstdint>

namespace qel {

constexpr int16_t TextNo(int16_t number) { return number; }

} // namespace qel
