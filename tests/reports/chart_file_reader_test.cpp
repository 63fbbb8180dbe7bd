/*
 * Feeds records of fields parted by the byte A4 to a FileReader, as bytes through loadBytes or
 * from disk through load, and checks what its lookups return. A lookup by key gives the field
 * after the separator and leaves the number of the line it hit, counted from 1, in lastFound. The
 * next search starts from that line, so the order of lookups on one reader matters wherever a key
 * stands on two lines. A key that is not found gives an empty text, an empty optional or, for a
 * font, default values.
 */
#include "reports/chart_file_reader.h"

#include "common/prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using qel::reports::FileReader;

// Lines as the records write them, in Windows-1252 with the separator byte A4.
std::string fileOf(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const auto &l : lines)
        bytes += l + "\r\n";
    return bytes;
}

TEST(ChartFileReader, NumberedKeysFindOnlyTheirOwnLine) {
    FileReader r;
    // A hex escape takes in every hex digit after it, so the literals are broken after A4 wherever
    // a digit follows; written together, A4 and 7 would be read as one escape.
    r.loadBytes(fileOf({"SerieRef(10)\xA4"
                        "7\xA4ten",
                        "FileInfoData(1)\xA4label",
                        "SerieRef(1)\xA4"
                        "3\xA4one",
                        "FileInfo(1)\xA4"
                        "2\xA4info",
                        "G.Font(1)\xA4Times\xA4"
                        "12\xA4"
                        "0\xA4"
                        "0\xA4"
                        "1"}));
    struct Case {
        std::string key;
        std::string field2;
    };
    // SerieRef(10) stands before SerieRef(1) and FileInfoData before FileInfo, so a match on the
    // bare name would read the wrong line. "G.Font" is found although the line's key goes on with
    // "(1)", and the absent SerieRef(2) reads empty.
    const Case cases[] = {{FileReader::ArrayStr("SerieRef", 1), "3"},
                          {FileReader::ArrayStr("SerieRef", 10), "7"},
                          {FileReader::ArrayStr("FileInfo", 1), "2"},
                          {FileReader::ArrayStr("FileInfoData", 1), "label"},
                          {"G.Font", "Times"},
                          {"SerieRef(2)", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(r.ReadStr(c.key), c.field2) << c.key;
    // Field 2 becomes the index and field 3 the text: the line "SerieRef(1)¤3¤one" gives 3 and
    // "one".
    const auto one = r.GetData_Index("SerieRef", 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->index, 3);
    EXPECT_EQ(one->text, "one");
}

TEST(ChartFileReader, ArrayStrRoundsTheIndex) {
    EXPECT_EQ(FileReader::ArrayStr("SerieRef", 3), "SerieRef(3)");
    // 2.6 goes up to 3; cutting off the decimals would ask for SerieRef(2).
    EXPECT_EQ(FileReader::ArrayStr("SerieRef", 2.6), "SerieRef(3)");
}

TEST(ChartFileReader, SearchStartsAtTheLastHitAndWrapsRound) {
    std::string bytes;
    // The x closes the number, so "K3x" is not the beginning of "K30x".
    for (int i = 1; i <= 50; ++i)
        bytes += "K" + std::to_string(i) + "x\xA4" + std::to_string(i) + "\r\n";
    FileReader r;
    r.loadBytes(bytes);
    EXPECT_EQ(r.ReadStr("K40x"), "40");
    EXPECT_EQ(r.lastFound(), 40);
    EXPECT_EQ(r.ReadStr("K3x"), "3");
    EXPECT_EQ(r.lastFound(), 3);
    // A miss leaves the place of the last hit.
    EXPECT_EQ(r.ReadStr("nothing"), "");
    EXPECT_EQ(r.lastFound(), 3);
}

// With a key on two lines the place where a search starts decides which one is read: from the last hit
// itself, forward, then round from the top.
TEST(ChartFileReader, ARepeatedKeyIsReadFromTheLastHitOnward) {
    FileReader r;
    r.loadBytes("A\xA4one\r\nB\xA4x\r\nA\xA4two\r\nC\xA4y\r\n");
    struct Step {
        const char *key;
        const char *value;
        int line;
    };
    const Step steps[] = {{"B", "x", 2}, {"A", "two", 3}, {"A", "two", 3}, {"C", "y", 4}, {"A", "one", 1}};
    for (const Step &s : steps) {
        EXPECT_EQ(r.ReadStr(s.key), s.value) << s.key << " after line " << r.lastFound();
        EXPECT_EQ(r.lastFound(), s.line);
    }
}

TEST(ChartFileReader, FieldsAreSplitAtTheSeparatorByteBeforeDecoding) {
    FileReader r;
    // E9 is "é" and A4 the separator; "¤" in the text is the separator, nothing else.
    r.loadBytes("Name(1)\xA4"
                "caf\xE9\xA4second\rOnlyKey\r\nNumber\xA4 12,5\xA4"
                "1.5E2\n");
    // A lone CR, a CRLF and a lone LF each end one line, and the last line end adds no empty line
    // after it.
    EXPECT_EQ(r.lineCount(), 3);
    EXPECT_EQ(r.ReadStr("Name(1)"), "caf\xC3\xA9");
    EXPECT_EQ(r.ReadStr("OnlyKey"), "");
    const auto scale = r.GetData_Scale("Number", 1);
    EXPECT_FALSE(scale); // the key "Number(1)" is not on the line "Number"
    // A leading space and a decimal comma are both accepted: " 12,5" is 12.5.
    EXPECT_DOUBLE_EQ(FileReader::number(r.ReadStr("Number")), 12.5);
    EXPECT_DOUBLE_EQ(FileReader::number("1.5E2"), 150);
    // Text that is no number reads as 0 instead of failing, as does an empty field.
    EXPECT_DOUBLE_EQ(FileReader::number("abc"), 0);
    EXPECT_DOUBLE_EQ(FileReader::number(""), 0);
}

TEST(ChartFileReader, FontAndScaleOfMissingLines) {
    FileReader r;
    r.loadBytes(fileOf({"G.Size(1)\xA4"
                        "1\xA4"
                        "2,5\xA4"
                        "3\xA4"
                        "4"}));
    const auto font = r.GetData_Font("G.Font");
    EXPECT_EQ(font.name, "Arial");
    EXPECT_EQ(font.size, 10);
    EXPECT_EQ(font.effect + font.color + font.style, 0);
    EXPECT_FALSE(r.GetData_Scale("G.Scale", 1));
    const auto size = r.GetData_Scale("G.Size", 1);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (std::array<double, 4>{1, 2.5, 3, 4}));
}

TEST(ChartFileReader, NoLineOfAnEarlierFileSurvivesALoad) {
    qeltest::TempDir dir;
    // The first file is longer than the second, so lines left from it would still be found at
    // Old45.
    std::string longFile;
    for (int i = 1; i <= 50; ++i)
        longFile += "Old" + std::to_string(i) + "\xA4v\r\n";
    qeltest::writeAll(dir / "long.QELReportDiagram", longFile);
    std::string shortFile;
    for (int i = 1; i <= 10; ++i)
        shortFile += "New" + std::to_string(i) + "\xA4w\r\n";
    qeltest::writeAll(dir / "short.QELReportDiagram", shortFile);
    std::string tooLong;
    // One line more than the reader takes.
    for (int i = 1; i <= FileReader::kMaxLines + 1; ++i)
        tooLong += "L\xA4"
                   "1\r\n";
    qeltest::writeAll(dir / "toolong.QELReportDiagram", tooLong);

    qel::RecordingPrompt prompt;
    FileReader r;
    ASSERT_TRUE(r.load(dir / "long.QELReportDiagram", prompt));
    ASSERT_TRUE(r.load(dir / "short.QELReportDiagram", prompt));
    EXPECT_EQ(r.lineCount(), 10);
    EXPECT_EQ(r.ReadStr("Old45"), "");
    EXPECT_EQ(r.ReadStr("New10"), "w");

    // A missing file and a file of too many lines are refused with a message and leave no lines.
    EXPECT_FALSE(r.load(dir / "missing.QELReportDiagram", prompt));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Cant find the file:" + (dir / "missing.QELReportDiagram").string());
    EXPECT_EQ(r.lineCount(), 0);
    EXPECT_EQ(r.ReadStr("New10"), "");

    // Lines are loaded again first, so that the refused file has something to clear.
    ASSERT_TRUE(r.load(dir / "short.QELReportDiagram", prompt));
    EXPECT_FALSE(r.load(dir / "toolong.QELReportDiagram", prompt));
    ASSERT_EQ(prompt.messages.size(), 2u);
    // Just the limit is looked for, not the wording round it.
    EXPECT_NE(prompt.messages[1].text.find("9999"), std::string::npos);
    EXPECT_EQ(r.lineCount(), 0);
    EXPECT_EQ(r.ReadStr("New1"), "");
}

// The count right at the limit is accepted; one more is refused by load.
TEST(ChartFileReader, TakesTheMostLinesAFileMayHold) {
    std::string bytes;
    for (int i = 1; i <= FileReader::kMaxLines; ++i)
        bytes += "L" + std::to_string(i) + "\xA4" + std::to_string(i) + "\r\n";
    FileReader r;
    r.loadBytes(bytes);
    EXPECT_EQ(r.lineCount(), FileReader::kMaxLines);
    EXPECT_EQ(r.ReadStr("L9999\xC2\xA4"), "9999"); // the key may include the separator, as UTF-8
}

} // namespace
