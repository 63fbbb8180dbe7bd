/*
 * Checks how the bytes of a text file become UTF-8 lines without their line ends, and how lines go
 * back to Windows-1252 bytes with CR LF after each. Whole-file reading and writing go through a
 * temporary directory, splitting and encoding work on strings in memory. LineReader hands out
 * lines one at a time, so its caller asks atEnd before each nextLine; reading past the last line
 * throws a ReadError.
 */
#include "platform/cp1252.h"
#include "platform/text_file.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// A line end closes a line and opens no new one: "a\r\n" is one line, while "a\r\nb" is two, the
// last of them without a line end.
TEST(TextFile, SplitsAtEveryKindOfLineEnd) {
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"\r\n", {""}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}}, // two CRs are two line ends
        {"a\n\rb", {"a", "", "b"}}, // LF CR is not one line end
        {"a\r\n\r\n", {"a", ""}},   // an empty last line with its line end
        {"a\tb \r\n", {"a\tb "}},   // tabs and blanks stay
    };
    for (const Case &c : cases)
        EXPECT_EQ(plat::splitLines(c.text), c.lines) << c.text;
}

TEST(TextFile, ReadsWindows1252AsUtf8) {
    qeltest::TempDir dir;
    // The literal is split after \xB0 because a hex escape takes in all hex digits that follow it,
    // and the C of "°C" is one.
    qeltest::writeAll(dir / "svenska.cod", "V\xE4rmepumpar\r\n\xC5r \xB0"
                                           "C\n100 \xA4\r\x99N");
    EXPECT_EQ(plat::readTextFile(dir / "svenska.cod"), (Lines{"Värmepumpar", "År °C", "100 ¤", "™N"}));
}

TEST(TextFile, MissingOrUnreadableFileNamesTheFile) {
    qeltest::TempDir dir;
    // The second path is a directory: it exists but can't be read as text, and must fail the same
    // way as the absent file.
    for (const auto &p : {dir / "QEL.INI", dir.path()}) {
        try {
            plat::readTextFile(p);
            FAIL() << p;
        } catch (const plat::ReadError &e) {
            EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
        }
        EXPECT_THROW(plat::LineReader::open(p), plat::ReadError);
    }
}

TEST(TextFile, WritesWindows1252WithCrLf) {
    qeltest::TempDir dir;
    // Starts true so that the check below proves the writer clears the flag when nothing is lost.
    bool lossy = true;
    ASSERT_TRUE(plat::writeTextFile(dir / "out.txt", {"Façade ½", "", "€ ’"}, &lossy));
    EXPECT_FALSE(lossy);
    EXPECT_EQ(qeltest::readAll(dir / "out.txt"), "Fa\xE7"
                                                 "ade \xBD\r\n\r\n\x80 \x92\r\n");
}

TEST(TextFile, WriteReportsLostCharacters) {
    bool lossy = false;
    // Ω has no place in Windows-1252, so it is written as ? and sets the flag; the later call with
    // no lines must clear it again.
    EXPECT_EQ(plat::encodeTextLines({"ok", "Ω=1"}, &lossy), "ok\r\n?=1\r\n");
    EXPECT_TRUE(lossy);
    EXPECT_EQ(plat::encodeTextLines({}, &lossy), "");
    EXPECT_FALSE(lossy);
}

TEST(TextFile, WriteThenReadGivesTheSameLines) {
    qeltest::TempDir dir;
    // Every character the code page holds, including the raw byte of a settings header.
    std::string all;
    // b is an int, since an unsigned char would wrap from 255 to 0 and never end the loop. CR and
    // LF are left out because they would split the line.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += static_cast<char>(b);
    const Lines lines = {plat::cp1252ToUtf8(all), "x", ""};
    // The closing empty line survives because it gets its own CR LF: the file ends in "x\r\n\r\n".
    ASSERT_TRUE(plat::writeTextFile(dir / "all.txt", lines));
    EXPECT_EQ(plat::readTextFile(dir / "all.txt"), lines);
}

TEST(LineReader, ReadsLineByLineAndStopsAtTheEnd) {
    auto reader = plat::LineReader::fromBytes("first\r\nsecond\n\nlast", "people.txt");
    Lines read;
    while (!reader.atEnd())
        read.push_back(reader.nextLine());
    EXPECT_EQ(read, (Lines{"first", "second", "", "last"}));
    // The empty line counts too, so four lines read give 4.
    EXPECT_EQ(reader.lineNumber(), 4u);
    try {
        reader.nextLine();
        FAIL() << "reading past the last line must fail";
    } catch (const plat::ReadError &e) {
        EXPECT_NE(std::string(e.what()).find("people.txt"), std::string::npos) << e.what();
    }
}

TEST(LineReader, EndComesRightAfterTheLastLineEnd) {
    auto reader = plat::LineReader::fromBytes("only\r\n");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.nextLine(), "only");
    EXPECT_TRUE(reader.atEnd());

    auto empty = plat::LineReader::fromBytes("");
    EXPECT_TRUE(empty.atEnd());
    EXPECT_THROW(empty.nextLine(), plat::ReadError);
}

TEST(LineReader, FindsEachLineEndAndLetterWhereverItFallsInALongLine) {
    // Twenty bytes with a CR, an LF or an "ä" at each place in turn, read through one string: a long
    // line before a short one leaves nothing of itself behind.
    for (size_t at = 0; at < 20; ++at)
        for (const char mark : {'\n', '\r', '\xE4'}) {
            // Through unsigned char the "ä" byte prints as 228; as a signed char it would be -28.
            SCOPED_TRACE(std::to_string(at) + " " + std::to_string(static_cast<unsigned char>(mark)));
            std::string bytes(20, 'x');
            bytes[at] = mark;
            auto reader = plat::LineReader::fromBytes("a long line before it all\r\n" + bytes);
            std::string line;
            reader.nextLine(line);
            EXPECT_EQ(line, "a long line before it all");
            Lines read;
            while (!reader.atEnd()) {
                reader.nextLine(line);
                read.push_back(line);
            }
            // The "ä" byte grows to two UTF-8 bytes but ends no line. A line end at 5 leaves 5 and
            // 14 x's; at 19 it closes the only line and no empty one follows.
            if (mark == '\xE4')
                EXPECT_EQ(read, (Lines{std::string(at, 'x') + "ä" + std::string(19 - at, 'x')}));
            else if (at == 19)
                EXPECT_EQ(read, (Lines{std::string(19, 'x')}));
            else
                EXPECT_EQ(read, (Lines{std::string(at, 'x'), std::string(19 - at, 'x')}));
        }
}

TEST(LineReader, OpensAFile) {
    qeltest::TempDir dir;
    qeltest::writeAll(dir / "lib.txt", "\xF6ne\r\ntwo");
    auto reader = plat::LineReader::open(dir / "lib.txt");
    EXPECT_EQ(reader.nextLine(), "öne");
    EXPECT_EQ(reader.nextLine(), "two");
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
