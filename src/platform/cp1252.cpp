#include "platform/cp1252.h"

#include "platform/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace plat {

namespace {

// Bytes 80..9F; every other byte is the code point of the same number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

bool isContinuation(unsigned char b, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return b >= lo && b <= hi;
}

} // namespace

char32_t cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

int codePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp)
            return 0x80 + i;
    return -1;
}

namespace {

// Where the run of ASCII bytes from i ends: eight bytes at a time while none has its high bit set.
size_t asciiRunEnd(std::string_view bytes, size_t i) {
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    while (i + 8 <= bytes.size()) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if (word & highBits)
            break;
        i += 8;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

void appendCp1252AsUtf8(std::string &out, std::string_view bytes) {
    // Runs of ASCII, most of any text file, are the same in both.
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t run = asciiRunEnd(bytes, i);
        out.append(bytes.data() + i, run - i);
        if (run == bytes.size())
            break;
        appendUtf8(out, cp1252ToCodePoint(static_cast<unsigned char>(bytes[run])));
        i = run + 1;
    }
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    appendCp1252AsUtf8(out, bytes);
    return out;
}

std::string utf8ToCp1252(std::string_view utf8, bool *lossy) {
    std::string out;
    out.reserve(utf8.size());
    bool lost = false;
    const size_t n = utf8.size();
    auto at = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
    size_t i = 0;
    while (i < n) {
        const unsigned char b = at(i);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // Length and allowed range of the second byte; the ranges rule out overlong forms, surrogates and
        // values beyond U+10FFFF.
        int length = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        char32_t cp = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            cp = b & 0x0F;
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            cp = b & 0x07;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;
        }
        size_t j = i + 1;
        bool complete = length > 0;
        for (int k = 1; complete && k < length; ++k) {
            if (j < n && isContinuation(at(j), k == 1 ? lo : 0x80, k == 1 ? hi : 0xBF)) {
                cp = (cp << 6) | (at(j) & 0x3F);
                ++j;
            } else {
                complete = false;
            }
        }
        // A broken sequence gives one '?' for the bytes that belonged to it, so the next character survives.
        const int byte = complete ? codePointToCp1252(cp) : -1;
        if (byte < 0) {
            out += '?';
            lost = true;
        } else {
            out += static_cast<char>(byte);
        }
        i = j;
    }
    if (lossy)
        *lossy = lost;
    return out;
}

} // namespace plat
