/*
 * Checks how texts and numbers pass between memory, file bytes and display. The field and
 * coded-string tests read back the bytes they have just written, so writer and reader are held to
 * each other as well as to literal expected values. The number tests compare formatted texts
 * directly, and the last one first sets up language words in the program state.
 */
#include "common/coded_string.h"
#include "common/string_field.h"
#include "platform/vb.h"
#include "project/number_texts.h"
#include "project_test_support.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace qel;
using qeltest::setLanguageText;

// Takes whole numbers so that a zero byte can be listed; a plain literal converted to std::string
// would stop at its first zero.
std::string bytesOf(std::initializer_list<int> b) {
    std::string s;
    for (int v : b)
        s += static_cast<char>(v);
    return s;
}

TEST(NumberStringField, SwapsTheFilesDecimalSignForTheMachines) {
    struct Case {
        const char *fileSign;
        const char *machineSign;
        const char *stored;
        const char *expected;
    } cases[] = {
        {",", ".", "12,5", "12.5"},
        {".", ",", "1.5.2", "1,5,2"},
        {"", ",", "12.5", "12.5"}, // no sign recorded: the text as read
        {",", ",", "3,25", "3,25"},
    };
    for (const Case &c : cases) {
        plat::BinaryWriter w;
        // The writer is given no signs, so the exchange under test is the reader's alone. "1.5.2"
        // becoming "1,5,2" shows that each occurrence is replaced, not just the first.
        WriteStringField(w, c.stored);
        plat::BinaryReader r(w.bytes());
        EXPECT_EQ(ReadNumberStringField(r, c.fileSign, c.machineSign), c.expected) << c.stored;
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(TextStringField, StoresLineBreaksAsMarkersAndReadsThemAsCrLf) {
    struct Case {
        const char *text;
        const char *stored;
        const char *readBack;
    } cases[] = {
        {"a\r\nb", "a</br>b", "a\r\nb"},
        {"a\nb\rc", "a</br>b</br>c", "a\r\nb\r\nc"},
        {"a\n\rb", "a</br>b", "a\r\nb"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        plat::BinaryWriter w;
        WriteTextStringField(w, c.text);
        // The plain read shows the markers as stored. "\n\r" counts as one break, while "\n" and
        // "\r" with a letter between them count as two.
        plat::BinaryReader stored(w.bytes());
        EXPECT_EQ(ReadStringField(stored), c.stored);
        plat::BinaryReader r(w.bytes());
        EXPECT_EQ(ReadTextStringField(r), c.readBack);
    }
}

TEST(CodedString, SubstitutionIsABijectionKeepingZero) {
    std::set<int> seen;
    EXPECT_EQ(CodedByteOf(0), 0);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int c = 1; c <= 255; ++c) {
        const std::uint8_t s = CodedByteOf(static_cast<std::uint8_t>(c));
        // Zero ends a stored text, so no other code may map to it.
        EXPECT_NE(s, 0) << c;
        seen.insert(s);
        EXPECT_EQ(CodeOfCodedByte(s), c);
    }
    EXPECT_EQ(seen.size(), 255u);
}

TEST(CodedString, ExactBytesAndRoundTripWithNationalLetters) {
    plat::BinaryWriter w;
    WriteCodedString(w, "AÅ");
    // 'A' (65) -> 64 * 97 mod 255 + 1 = 89; 'Å' (197) -> 196 * 97 mod 255 + 1 = 143.
    EXPECT_EQ(w.bytes(), bytesOf({89, 143, 0}));
    WriteCodedString(w, "");
    WriteCodedString(w, "QEL Arch Version 1 åäö ÅÄÖ");
    plat::BinaryReader r(w.bytes());
    EXPECT_EQ(ReadCodedString(r), "AÅ");
    EXPECT_EQ(ReadCodedString(r), "");
    EXPECT_EQ(ReadCodedString(r), "QEL Arch Version 1 åäö ÅÄÖ");
    EXPECT_TRUE(r.atEnd());
}

TEST(CodedString, EndOfDataEndsTheTextWithWhatWasRead) {
    plat::BinaryWriter w;
    WriteCodedString(w, "abc");
    // Keeps the bytes of "a" and "b" and drops that of "c" and the closing zero.
    std::string cut = w.bytes().substr(0, 2);
    plat::BinaryReader r(cut);
    EXPECT_EQ(ReadCodedString(r), "ab");
    EXPECT_TRUE(r.atEnd());
}

TEST(CodedString, RefusesTooLongTextsBeforeWriting) {
    plat::BinaryWriter w;
    // 32768 is one more than a signed 16-bit number can hold.
    EXPECT_THROW(WriteCodedString(w, std::string(32768, 'x')), vb::Overflow);
    EXPECT_EQ(w.size(), 0u);
}

TEST(NumberTexts, TableModeDecimalsAndSignificantDigits) {
    const NumberFormat dot;
    struct Case {
        double decimals;
        double value;
        double scale;
        const char *expected;
    } cases[] = {
        {-3, 1234.567, 0, "1230"}, {-3, 1.234567, 0, "1.23"},  {-3, 12.34567, 0, "12.3"},
        {-3, 0.1234, 0, "0.123"},  {-3, 0.001234, 0, "0.001"}, {-3, -0.1234, 0, "-0.123"},
        {-3, 9.99, 0, "10.0"},     {2, 2.345, 0, "2.35"},      {0, 2.5, 0, "3"},
        {0, -2.5, 0, "-2"},        {2, 0, 0, "0.00"},          {-3, 0, 0, "0.00"},
        {-1, 0, 0, "0"},           {1, 1500, 3, "1.5"},        {25, 3.7, 0, "?"},
    };
    // With -3, three significant digits are kept but at most three decimals: 1234.567 gives 1230,
    // 0.001234 only 0.001. Halves go upward, so 2.5 gives 3 and -2.5 gives -2. A scale of 3
    // divides by 1000, turning 1500 into 1.5.
    for (const Case &c : cases)
        EXPECT_EQ(FormatNumberSignificant(c.decimals, c.value, c.scale, kTableMode, dot), c.expected)
            << c.decimals << " " << c.value;
    NumberFormat comma;
    comma.decimalSign = ",";
    EXPECT_EQ(FormatNumberSignificant(-3, 1.234567, 0, kTableMode, comma), "1,23");
    EXPECT_EQ(FormatNumberSignificant(2, 2.345, 0, kTableMode, comma), "2,35");
}

TEST(NumberTexts, OtherModesRoundTheMantissa) {
    const NumberFormat dot;
    EXPECT_EQ(FormatNumberSignificant(0, 1234.567, 0, 3, dot), "1230");
    // The mantissa 1.2345 rounds to 1.235 at four digits, and the result is not cut at three
    // decimals as in table mode.
    EXPECT_EQ(FormatNumberSignificant(0, 0.012345, 0, 4, dot), "0.01235");
}

TEST(NumberTexts, TwoDecimalsWithLanguageWordsForZeroOneTwo) {
    ScopedProgramState s;
    setLanguageText(369, "Nej");
    setLanguageText(370, "Ja");
    setLanguageText(371, "Auto");
    const NumberFormat dot;
    EXPECT_EQ(FormatTwoDecimals(0, dot, programServices()), "Nej");
    EXPECT_EQ(FormatTwoDecimals(1, dot, programServices()), "Ja");
    EXPECT_EQ(FormatTwoDecimals(2, dot, programServices()), "Auto");
    EXPECT_EQ(FormatTwoDecimals(3.14159, dot, programServices()), "3.14");
}

} // namespace
