#include "common/coded_string.h"

#include "platform/cp1252.h"
#include "platform/vb.h"

namespace qel {

// Codes 1..255 are mapped by an affine permutation of 1..255: stored = (code - 1) * 97 mod 255 + 1.
// 97 is prime to 255, so every code has exactly one stored byte, none of them 0; the inverse multiplies
// by 163 (97 * 163 = 62 * 255 + 1). Plain letters thus never appear as themselves in the file.
std::uint8_t CodedByteOf(std::uint8_t code) {
    if (code == 0)
        return 0;
    return static_cast<std::uint8_t>((code - 1) * 97 % 255 + 1);
}

std::uint8_t CodeOfCodedByte(std::uint8_t stored) {
    if (stored == 0)
        return 0;
    return static_cast<std::uint8_t>((stored - 1) * 163 % 255 + 1);
}

namespace {

std::string toAnsi(std::string_view utf8) {
    return plat::utf8ToCp1252(utf8);
}

} // namespace

std::uint8_t EncodeCodedChar(std::string_view text, int position) {
    const std::string ansi = toAnsi(text);
    if (position < 1 || position > static_cast<int>(ansi.size()))
        return 0;
    return CodedByteOf(static_cast<std::uint8_t>(ansi[static_cast<size_t>(position - 1)]));
}

std::string DecodeCodedChar(std::uint8_t stored) {
    if (stored == 0)
        return {};
    const char c = static_cast<char>(CodeOfCodedByte(stored));
    return plat::cp1252ToUtf8(std::string_view(&c, 1));
}

void WriteCodedString(plat::BinaryWriter &out, std::string_view text) {
    const std::string ansi = toAnsi(text);
    if (ansi.size() > 32767)
        throw vb::Overflow();
    for (char c : ansi)
        out.writeByte(CodedByteOf(static_cast<std::uint8_t>(c)));
    out.writeByte(0);
}

std::string ReadCodedString(plat::BinaryReader &in) {
    std::string ansi;
    while (!in.atEnd()) {
        const std::uint8_t b = in.readByte(plat::ReadMode::Strict);
        if (b == 0)
            break;
        ansi += static_cast<char>(CodeOfCodedByte(b));
    }
    return plat::cp1252ToUtf8(ansi);
}

} // namespace qel
