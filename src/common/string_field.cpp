#include "common/string_field.h"

#include "common/date_text_utils.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"
#include "platform/vb.h"

#include <utility>
#include <vector>

namespace qel {

namespace {

// Windows-1252 codes of å ä ö Å Ä Ö, in the order of the field codes 26..31.
constexpr unsigned char letters[] = {0xE5, 0xE4, 0xF6, 0xC5, 0xC4, 0xD6};

// Calls take(cp) for each code point of a UTF-8 text, in order; a broken sequence counts as one U+FFFD.
template <class Take> void forEachCodePoint(std::string_view s, Take take) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = plat::utf8SequenceLength(c);
        if (n == 0 || i + n > s.size()) {
            take(char32_t{0xFFFD});
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        bool ok = true;
        for (size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            ok = ok && (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        take(ok ? cp : char32_t{0xFFFD});
        i += ok ? n : 1;
    }
}

std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    forEachCodePoint(s, [&](char32_t cp) { out.push_back(cp); });
    return out;
}

std::int16_t codeOf(char32_t cp) {
    if (cp < 0x80) // ASCII, most of any text: control characters become "~"
        return static_cast<std::int16_t>(cp < 26 ? 126 : cp);
    int ansi = plat::codePointToCp1252(cp);
    if (ansi < 0)
        ansi = '?';
    for (int k = 0; k < 6; ++k)
        if (ansi == letters[k])
            return static_cast<std::int16_t>(26 + k);
    if (ansi > 127)
        return static_cast<std::int16_t>((ansi - 127) * 128 + 7);
    if (ansi < 26)
        return 126;
    return static_cast<std::int16_t>(ansi);
}

// A field letter code back to its Windows-1252 code; other values unchanged.
int letterOf(int v) {
    return v >= 26 && v <= 31 ? letters[v - 26] : v;
}

// Appends the UTF-8 of one Windows-1252 code; a field's text is built in place, character by character.
void appendAnsi(std::string &out, int ansi) {
    if (ansi < 0 || ansi > 255)
        throw vb::InvalidProcedureCall();
    plat::appendUtf8(out, plat::cp1252ToCodePoint(static_cast<unsigned char>(ansi)));
}

// Appends the one or two characters a code above 0 stands for.
void appendCharsOfCode(std::string &out, std::int16_t code) {
    const int low = code % 128;
    const int high = code / 128;
    if (low == 7) {
        appendAnsi(out, high + 127);
        return;
    }
    appendAnsi(out, letterOf(low));
    if (high != 0)
        appendAnsi(out, letterOf(high));
}

} // namespace

std::int16_t CodeFromChar(std::string_view text, int position) {
    const auto cps = codePoints(text);
    if (position < 1 || position > static_cast<int>(cps.size()))
        return 0;
    return codeOf(cps[static_cast<size_t>(position - 1)]);
}

std::string CharFromCode(std::int16_t code) {
    std::string out;
    if (code > 0)
        appendCharsOfCode(out, code);
    return out;
}

void WriteStringField(plat::BinaryWriter &out, std::string_view text) {
    // A text has at most as many characters as bytes: only a long one is counted before it is written.
    if (text.size() > kLongestStringField) {
        size_t count = 0;
        forEachCodePoint(text, [&](char32_t) { ++count; });
        if (count > kLongestStringField)
            throw vb::Overflow();
    }
    forEachCodePoint(text, [&](char32_t cp) { out.writeInt16(codeOf(cp)); });
    out.writeInt16(0);
}

std::string ReadStringField(plat::BinaryReader &in) {
    std::string text;
    while (in.remaining() >= 2) {
        const std::int16_t code = in.readInt16(plat::ReadMode::Strict);
        if (code <= 0)
            return text;
        if (code >= 32 && code < 128) // a plain ASCII character stands for itself
            text += static_cast<char>(code);
        else
            appendCharsOfCode(text, code);
    }
    in.seek(in.size()); // the end of the data ends the field
    return text;
}

std::string ReadNumberStringField(plat::BinaryReader &in, std::string_view fileDecimalSign,
                                  std::string_view machineDecimalSign) {
    return replaceAll(ReadStringField(in), fileDecimalSign, machineDecimalSign);
}

void WriteTextStringField(plat::BinaryWriter &out, std::string_view text) {
    std::string t(text);
    t = replaceAll(std::move(t), "\n\r", "</br>");
    t = replaceAll(std::move(t), "\r\n", "</br>");
    t = replaceAll(std::move(t), "\n", "</br>");
    t = replaceAll(std::move(t), "\r", "</br>");
    WriteStringField(out, t);
}

std::string ReadTextStringField(plat::BinaryReader &in) {
    std::string text = ReadStringField(in);
    text = replaceAll(std::move(text), "</br>", "\r\n");
    return text;
}

} // namespace qel
