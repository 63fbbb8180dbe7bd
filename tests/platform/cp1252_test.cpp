#include "platform/cp1252.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        bool lossy = true;
        const std::string utf8 = plat::cp1252ToUtf8(byte);
        EXPECT_EQ(plat::utf8ToCp1252(utf8, &lossy), byte) << "byte " << b;
        EXPECT_FALSE(lossy) << "byte " << b;
        EXPECT_EQ(plat::codePointToCp1252(plat::cp1252ToCodePoint(static_cast<unsigned char>(b))), b);
    }
}

TEST(Cp1252, AByteAboveAsciiIsFoundWhereverItFallsAndAppendedAfterWhatIsThere) {
    // The euro sign at each place of a seventeen-byte text, before, inside and after whole eight-byte words.
    for (size_t at = 0; at < 17; ++at) {
        std::string bytes(17, 'a');
        bytes[at] = '\x80';
        const std::string expected = std::string(at, 'a') + "\xE2\x82\xAC" + std::string(16 - at, 'a');
        EXPECT_EQ(plat::cp1252ToUtf8(bytes), expected) << at;
        std::string out = "kept ";
        plat::appendCp1252AsUtf8(out, bytes);
        EXPECT_EQ(out, "kept " + expected) << at;
    }
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        unsigned char byte;
        const char *utf8;
    };
    const Case cases[] = {
        {0xE5, "å"},
        {0xE4, "ä"},
        {0xF6, "ö"},
        {0xC5, "Å"},
        {0xC4, "Ä"},
        {0xD6, "Ö"},
        {0xA4, "¤"},
        {0xB0, "°"},
        {0xB2, "²"},
        {0xB3, "³"},
        {0xB1, "±"},
        {0xBD, "½"},
        {0xE7, "ç"},
        {0xFF, "ÿ"},
        {0xA0, "\u00A0"},
        {0x80, "€"},
        {0x82, "‚"},
        {0x83, "ƒ"},
        {0x84, "„"},
        {0x85, "…"},
        {0x86, "†"},
        {0x87, "‡"},
        {0x88, "ˆ"},
        {0x89, "‰"},
        {0x8A, "Š"},
        {0x8B, "‹"},
        {0x8C, "Œ"},
        {0x8E, "Ž"},
        {0x91, "‘"},
        {0x92, "’"},
        {0x93, "“"},
        {0x94, "”"},
        {0x95, "•"},
        {0x96, "–"},
        {0x97, "—"},
        {0x98, "˜"},
        {0x99, "™"},
        {0x9A, "š"},
        {0x9B, "›"},
        {0x9C, "œ"},
        {0x9E, "ž"},
        {0x9F, "Ÿ"},
        // The bytes the code page leaves undefined stand for the C1 controls of the same number.
        {0x81, "\u0081"},
        {0x8D, "\u008D"},
        {0x8F, "\u008F"},
        {0x90, "\u0090"},
        {0x9D, "\u009D"},
    };
    for (const Case &c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(plat::cp1252ToUtf8(byte), c.utf8) << std::hex << int(c.byte);
        EXPECT_EQ(plat::utf8ToCp1252(c.utf8), byte) << c.utf8;
    }
}

TEST(Cp1252, TextRoundTrip) {
    const std::string text = "Värmepumpar för bostäder: 20 °C ± 0,5 – kostnad 100 ¤ “År” Façade";
    const std::string bytes = plat::utf8ToCp1252(text);
    size_t characters = 0;
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_EQ(bytes.size(), characters);
    EXPECT_EQ(plat::cp1252ToUtf8(bytes), text);
}

TEST(Cp1252, CharactersWithoutByteBecomeQuestionMarks) {
    struct Case {
        const char *utf8;
        const char *bytes;
    };
    const Case cases[] = {
        {"a\u4E2Db", "a?b"},          // CJK, three bytes in UTF-8
        {"x\U0001F600y", "x?y"},      // outside the BMP, four bytes
        {"\u0080", "?"},              // a C1 control whose number the code page uses for €
        {"\u2122\u2126", "\x99?"},    // ™ has a byte, Ω has none
        {"\u0153\u0161", "\x9C\x9A"}, // œ š have bytes
    };
    for (const Case &c : cases) {
        bool lossy = false;
        EXPECT_EQ(plat::utf8ToCp1252(c.utf8, &lossy), c.bytes) << c.utf8;
        EXPECT_EQ(lossy, std::string(c.bytes).find('?') != std::string::npos) << c.utf8;
    }
}

TEST(Cp1252, LossyFlagIsClearedForCleanText) {
    bool lossy = true;
    plat::utf8ToCp1252("plain åäö", &lossy);
    EXPECT_FALSE(lossy);
}

TEST(Cp1252, InvalidUtf8IsReplacedWithoutEatingTheNextCharacter) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"\xC3", "?"},         // cut off at the end
        {"\xE2\x82", "?"},     // cut off at the end, two of three bytes
        {"\xF0\x9F\x98", "?"}, // cut off at the end, three of four bytes
        {"\xE2\x82"
         "A",
         "?A"},                       // cut off before an ASCII letter
        {"\xC3\xC3\xA5", "?\xE5"},    // a lead byte followed by a whole "å"
        {"\x80x", "?x"},              // stray continuation byte
        {"\xC0\xAF", "??"},           // overlong "/"
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
        {"\xFF\xFE", "??"},           // never valid
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case &c : cases) {
        bool lossy = false;
        // A heap block of exactly the input's size lets the address sanitizer catch a read past it.
        auto exact = std::make_unique<char[]>(c.utf8.size());
        std::memcpy(exact.get(), c.utf8.data(), c.utf8.size());
        EXPECT_EQ(plat::utf8ToCp1252(std::string_view(exact.get(), c.utf8.size()), &lossy), c.bytes);
        EXPECT_EQ(lossy, c.bytes.find('?') != std::string::npos);
    }
}

TEST(Cp1252, EmptyInput) {
    bool lossy = true;
    EXPECT_EQ(plat::utf8ToCp1252("", &lossy), "");
    EXPECT_FALSE(lossy);
    EXPECT_EQ(plat::cp1252ToUtf8(""), "");
}

} // namespace
