/*
 * Converts texts between UTF-8 in memory and 16-bit codes in a record, passing through
 * Windows-1252 bytes both ways. The writer gives each byte a code of its own, while the reader
 * also accepts two characters packed into one code.
 */
#include "heatsupply/string_field.h"

#include "platform/cp1252.h"

#include <stdexcept>

namespace qel::heat {

namespace {

// å ä ö Å Ä Ö in Windows-1252, in the order of their codes 26..31.
constexpr unsigned char kLetters[6] = {0xE5, 0xE4, 0xF6, 0xC5, 0xC4, 0xD6};

int fieldCodeOf(unsigned char c) {
    // The six letters lie above 127 too, so they must be matched before the general rule. There
    // 128 becomes 135 and 255 becomes 16391, which still fits a signed 16-bit code.
    for (int i = 0; i < 6; ++i)
        if (kLetters[i] == c)
            return 26 + i;
    if (c > 127)
        return (c - 127) * 128 + 7;
    if (c < 26)
        return 126;
    return c;
}

unsigned char letterOfCode(int v) {
    if (v >= 26 && v <= 31)
        return kLetters[v - 26];
    return static_cast<unsigned char>(v);
}

} // namespace

void writeStringField(plat::BinaryWriter &out, std::string_view utf8) {
    std::string bytes = plat::utf8ToCp1252(utf8);
    if (bytes.size() > 32767)
        throw std::length_error("a text of more than 32767 characters cannot be stored");
    for (unsigned char c : bytes)
        out.writeInt16(static_cast<std::int16_t>(fieldCodeOf(c)));
    out.writeInt16(0);
}

std::string readStringField(plat::BinaryReader &in) {
    std::string bytes;
    for (;;) {
        const size_t at = in.position();
        const int v = in.readInt16(plat::ReadMode::Strict);
        if (v <= 0)
            break;
        // A low part of 7 marks a single high character: 135 is byte 128. Otherwise the low part
        // comes first and a nonzero high part follows: 8513 = 66 * 128 + 65 reads as "AB".
        const int low = v % 128;
        const int high = v / 128;
        if (low == 7) {
            if (high + 127 > 255)
                throw plat::ReadError(in.name() + ": text code " + std::to_string(v) + " at byte " +
                                      std::to_string(at) + " stands for no character");
            bytes += static_cast<char>(high + 127);
        } else {
            bytes += static_cast<char>(letterOfCode(low));
            if (high != 0)
                bytes += static_cast<char>(letterOfCode(high));
        }
    }
    return plat::cp1252ToUtf8(bytes);
}

} // namespace qel::heat
