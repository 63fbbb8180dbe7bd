#pragma once
// One value of the standard print as the settings file keeps it: one character, chr(48 + v), so that list
// indices of 10 and more come back whole ("0".."9", then ":", ";", "<", ...). Values are kept to 0..78, the
// characters "0".."~".
#include <cstdint>

namespace qel {

inline constexpr int kStandardPrintCodeMax = 78;

inline char StandardPrintCode(int v) {
    if (v < 0)
        v = 0;
    if (v > kStandardPrintCodeMax)
        v = kStandardPrintCodeMax;
    return static_cast<char>(48 + v);
}

// c − 48; a character below "0" gives a negative value, which the reader treats as out of its list.
inline std::int16_t StandardPrintValue(char c) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(c) - 48);
}

} // namespace qel
