/*
 * Drives WriteKeyValue in both directions over KeyValueFile objects and pins the line format: key,
 * tab, value, with a carriage return and line feed once saved. Writing cases collect lines through
 * writtenLine, reading cases hand raw bytes to readerOf, and the direction argument decides which
 * way one and the same call moves the value. A reader goes forward one line per value, so calls
 * must come in the order of the lines. The return value is 1 while the record goes on, otherwise
 * the answer to the end-of-file question. RecordLines carries that status from field to field, so
 * a record stops at the first line that ends it.
 */
#include "common/key_value_lines.h"
#include "platform/vb.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using qel::Boolean;
using qel::KeyValueFile;
using qel::WriteKeyValue;

// Builds a reader over bytes held in memory, so a test states the exact line ends itself,
// including empty lines and lines without a tab.
KeyValueFile readerOf(std::string bytes) {
    return KeyValueFile::forReading(plat::LineReader::fromBytes(std::move(bytes), "test"));
}

// Writes one value under the key "Key" to a fresh file and returns the line that results. T
// follows the argument, so the C++ type and the type word can be set against each other, as with a
// float under "Long". If no line came out, the size check has already failed and an empty string
// is returned, so index 0 is not touched.
template <typename T>
std::string writtenLine(T value, std::string_view typeWord, std::string decimalSign = ".") {
    KeyValueFile f = KeyValueFile::forWriting(std::move(decimalSign));
    EXPECT_EQ(WriteKeyValue(f, value, qel::kWrite, typeWord, "Key"), 1);
    EXPECT_EQ(f.lines().size(), 1u);
    return f.lines().empty() ? std::string() : f.lines()[0];
}

TEST(KeyValueLines, WritesEachTypeWord) {
    // The typed literals choose the variable's type: a bare -12 would be an int and would not
    // exercise the 16-bit case.
    EXPECT_EQ(writtenLine(std::int16_t{-12}, "Integer"), "Key\t-12");
    EXPECT_EQ(writtenLine(std::int32_t{70000}, "Long"), "Key\t70000");
    EXPECT_EQ(writtenLine(std::string("a b"), "String"), "Key\ta b");
    EXPECT_EQ(writtenLine(qel::True, "Boolean"), "Key\tTrue");
    EXPECT_EQ(writtenLine(qel::False, "Boolean"), "Key\tFalse");
    EXPECT_EQ(writtenLine(std::int16_t{-1}, "Boolean"), "Key\tTrue"); // a number tested as a truth value
    EXPECT_EQ(writtenLine(1.0f / 3.0f, "Single"), "Key\t0.3333333");  // seven significant digits
    EXPECT_EQ(writtenLine(12.0f, "Single", ","), "Key\t12");          // no decimal sign: unchanged
}

TEST(KeyValueLines, SingleIsWrittenWithAPointWhateverTheDecimalSign) {
    EXPECT_EQ(writtenLine(0.5f, "Single", ","), "Key\t0.5");
    EXPECT_EQ(writtenLine(-1234.5f, "Single", ","), "Key\t-1234.5");

    // The reading half of the rule: a point is read back without naming a decimal sign. 0.5 is
    // exact in binary, so plain equality is enough for the float.
    float back = 0;
    KeyValueFile f = readerOf("Key\t0.5\r\n");
    EXPECT_EQ(WriteKeyValue(f, back, qel::kRead, "Single", "Key"), 1);
    EXPECT_EQ(back, 0.5f);
}

TEST(KeyValueLines, OtherTypeWordsKeepTheMachinesDecimalSign) {
    // A Single filed under "Long" is written as the machine forms it, and a comma stops Val: 7,5 reads 7.
    const std::string line = writtenLine(7.5f, "Long", ",");
    EXPECT_EQ(line, "Key\t7,5");
    float back = 0;
    // The collected line carries no line end, so one is added before it is read again.
    KeyValueFile f = readerOf(line + "\r\n");
    WriteKeyValue(f, back, qel::kRead, "Long", "Key");
    EXPECT_EQ(back, 7.0f);
}

TEST(KeyValueLines, ReadsIntoTheVariablesType) {
    // The text is first read as a number and then rounded into the 16-bit variable. Spaces are
    // skipped, so " 4 2" is 42, a comma ends the number, so "7,9" is 7 and not 8, and an exponent
    // counts, so "1E2" is 100.
    struct Case {
        std::string text;
        std::int16_t integer;
    };
    // Halves go to the even neighbour.
    const Case cases[] = {{"12.6", 13}, {"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {" 4 2", 42},
                          {"abc", 0},   {"", 0},      {"7,9", 7},   {"1E2", 100}};
    for (const Case &c : cases) {
        // Starts at 99, which no case expects. The 0 for "abc" and for empty text is therefore
        // really assigned, unlike a line without a tab, which leaves the variable alone.
        std::int16_t v = 99;
        KeyValueFile f = readerOf("K\t" + c.text + "\r\n");
        EXPECT_EQ(WriteKeyValue(f, v, qel::kRead, "Integer", "K"), 1) << c.text;
        EXPECT_EQ(v, c.integer) << c.text;
    }
}

TEST(KeyValueLines, BooleanIsTrueOnlyForExactlyTrue) {
    const std::pair<std::string, bool> cases[] = {{"True", true}, {"true", false},  {"TRUE", false},
                                                  {"-1", false},  {"True ", false}, {"False", false}};
    for (const auto &[text, expected] : cases) {
        // Starts as True, so each false result must come from the read. "-1" reads as false,
        // although the number -1 is written as True.
        Boolean b = qel::True;
        KeyValueFile f = readerOf("K\t" + text + "\r\n");
        WriteKeyValue(f, b, qel::kRead, "Boolean", "K");
        EXPECT_EQ(static_cast<bool>(b), expected) << text;
    }
}

TEST(KeyValueLines, NumberThatDoesNotFitRaisesOverflow) {
    // 40000 is above 32767, the largest 16-bit value. The exception comes before the assignment,
    // so i keeps its 5.
    std::int16_t i = 5;
    KeyValueFile f = readerOf("K\t40000\r\n");
    EXPECT_THROW(WriteKeyValue(f, i, qel::kRead, "Integer", "K"), vb::Overflow);
    EXPECT_EQ(i, 5);

    std::int32_t l = 0;
    KeyValueFile g = readerOf("K\t70000\r\n");
    WriteKeyValue(g, l, qel::kRead, "Integer", "K"); // the variable's type decides, not the type word
    EXPECT_EQ(l, 70000);
}

TEST(KeyValueLines, StringWithTabOrLineBreak) {
    KeyValueFile w = KeyValueFile::forWriting();
    std::string tabbed = "left\tright";
    std::string broken = "first\r\nsecond";
    std::int16_t after = 3;
    WriteKeyValue(w, tabbed, qel::kWrite, "String", "A");
    WriteKeyValue(w, broken, qel::kWrite, "String", "B");
    WriteKeyValue(w, after, qel::kWrite, "Integer", "C");

    // Strings are written raw, with no escaping. Saving and opening the file again turns the break
    // inside B into a real line end, so three values give four lines: A, B, "second" and C.
    qeltest::TempDir dir;
    // An ASSERT, because without the saved file the rest has nothing to compare or read.
    ASSERT_TRUE(w.saveTo(dir / "x.ini"));
    EXPECT_EQ(qeltest::readAll(dir / "x.ini"), "A\tleft\tright\r\nB\tfirst\r\nsecond\r\nC\t3\r\n");

    KeyValueFile r = KeyValueFile::openForReading(dir / "x.ini");
    std::string a, b;
    std::int16_t c = 0;
    WriteKeyValue(r, a, qel::kRead, "String", "A");
    WriteKeyValue(r, b, qel::kRead, "String", "B");
    EXPECT_EQ(a, "left");  // only up to the tab
    EXPECT_EQ(b, "first"); // the rest became a line of its own ...
    WriteKeyValue(r, c, qel::kRead, "Integer", "C");
    EXPECT_EQ(c, 0); // ... without a tab, so it reads as no data and the variable stays as it was,
    WriteKeyValue(r, c, qel::kRead, "Integer", "C");
    EXPECT_EQ(c, 3); // and every later value comes one line late
    // Four reads for three written values: the stray line "second" cost one of them.
    EXPECT_EQ(r.lineNumber(), 4u);
}

TEST(KeyValueLines, LineWithoutTabIsNoIndata) {
    KeyValueFile f = readerOf("just text\r\n\r\n");
    std::int32_t v = 17;
    // GetInfoFromFile tells about the missing tab in its return text and takes the first line.
    // WriteKeyValue below takes the second and turns the same condition into 1, so a damaged line
    // does not end the record.
    EXPECT_EQ(qel::GetInfoFromFile(f, 1, v), "NoIndata");
    EXPECT_EQ(v, 17);
    EXPECT_EQ(WriteKeyValue(f, v, qel::kRead, "Long", "K"), 1); // an empty line too
    EXPECT_EQ(v, 17);
    EXPECT_TRUE(f.atEnd());
}

TEST(KeyValueLines, ReadsByPositionNotByName) {
    // The key in the file may differ from the key asked for. A renamed key still reads older
    // lines, while a changed order of fields puts values into the wrong variables.
    KeyValueFile f = readerOf("SomethingElse\t42\r\n");
    std::int16_t v = 0;
    EXPECT_EQ(WriteKeyValue(f, v, qel::kRead, "Integer", "Expected"), 1);
    EXPECT_EQ(v, 42);
}

TEST(KeyValueLines, ReadingPastTheEndAsksAndReturnsTheAnswer) {
    for (std::int16_t answer : {qel::kAnswerYes, qel::kAnswerNo}) {
        KeyValueFile f = readerOf("K\t1\r\n");
        int asked = 0;
        f.setEndOfFileQuestion([&] {
            ++asked;
            return answer;
        });
        std::int16_t v = 0;
        EXPECT_EQ(WriteKeyValue(f, v, qel::kRead, "Integer", "K"), 1);
        // Set to something other than the 1 just read, to show that the failed read leaves the
        // variable as it is.
        v = 9;
        EXPECT_EQ(WriteKeyValue(f, v, qel::kRead, "Integer", "K"), answer);
        EXPECT_EQ(v, 9);
        // Checked before the next call, so the count covers the two WriteKeyValue calls: the first
        // finds its line and does not ask, the second asks once.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(qel::GetInfoFromFile(f, 1, v), "Corrupt inifile " + std::to_string(answer));
    }
    // Nobody to ask: the answer is No, so nothing gets deleted.
    KeyValueFile f = readerOf("");
    std::string s;
    EXPECT_EQ(WriteKeyValue(f, s, qel::kRead, "String", "K"), qel::kAnswerNo);
}

TEST(KeyValueLines, WithoutQuestionOfItsOwnTheProgramsPromptAsks) {
    // No question is set with setEndOfFileQuestion here, so the prompt gets it and its Yes comes
    // back as kAnswerYes. The text, title and buttons are compared exactly, so a change of wording
    // has to be made here too.
    qeltest::ScriptedPrompt prompt;
    prompt.answer(qel::MsgResult::Yes);
    KeyValueFile f = readerOf("");
    f.setPrompt(prompt);
    std::int16_t v = 0;
    EXPECT_EQ(WriteKeyValue(f, v, qel::kRead, "Integer", "K"), qel::kAnswerYes);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Corrupt inifile. Do you whant to recreate it?");
    EXPECT_EQ(prompt.asked()[0].title, "Error in reading inifile");
    EXPECT_EQ(prompt.asked()[0].buttons, qel::MsgButtons::YesNo);
}

TEST(KeyValueLines, UnknownTypeWordIsReportedAndSkipped) {
    // Declared before both files, because their message callbacks hold a reference to it.
    std::vector<std::string> messages;
    KeyValueFile w = KeyValueFile::forWriting();
    w.setMessage([&](const std::string &m) { messages.push_back(m); });
    std::int16_t v = 4;
    EXPECT_EQ(WriteKeyValue(w, v, qel::kWrite, "integer", "K"), 1); // case matters
    EXPECT_TRUE(w.lines().empty());

    // v still holds 4 from the writing half. Reading under an unknown word leaves it there and
    // returns 1, so the record goes on.
    KeyValueFile r = readerOf("K\t8\r\n");
    r.setMessage([&](const std::string &m) { messages.push_back(m); });
    EXPECT_EQ(WriteKeyValue(r, v, qel::kRead, "Double", "K"), 1);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(r.lineNumber(), 0u); // no line was consumed
    EXPECT_EQ(messages, (std::vector<std::string>{"Type integer is not implemented",
                                                  "Type Double is not implemented"}));
}

TEST(KeyValueLines, RecordLinesStopAtTheFirstLineThatEndsTheRecord) {
    // Two lines for four fields: the third meets the end, the user answers No, the fourth is not read.
    KeyValueFile f = readerOf("A\t5\r\nB\tx\r\n");
    int asked = 0;
    f.setEndOfFileQuestion([&] {
        ++asked;
        return qel::kAnswerNo;
    });
    std::int16_t status = qel::kRecordGoesOn;
    // RecordLines works on the caller's status variable. The call for c runs out of lines, gets No
    // and stores it there; the call for d sees that the record no longer goes on and returns false
    // without a second question, hence asked is 1.
    qel::RecordLines line(f, qel::kRead, status);
    std::int16_t a = 0, c = 3, d = 4;
    std::string b;
    EXPECT_TRUE(line(a, "Integer", "A"));
    EXPECT_TRUE(line(b, "String", "B"));
    EXPECT_FALSE(line(c, "Integer", "C"));
    EXPECT_FALSE(line(d, "Integer", "D"));
    EXPECT_EQ(status, qel::kAnswerNo);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, "x");
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 4);

    // A record already ended (by a sub-record's answer) writes nothing more and keeps that answer.
    KeyValueFile w = KeyValueFile::forWriting();
    std::int16_t ended = qel::kAnswerYes;
    qel::RecordLines rest(w, qel::kWrite, ended);
    EXPECT_FALSE(rest(a, "Integer", "A"));
    EXPECT_TRUE(w.lines().empty());
    EXPECT_EQ(ended, qel::kAnswerYes);
}

TEST(KeyValueLines, OtherDirectionsDoNothing) {
    KeyValueFile r = readerOf("K\t8\r\n");
    std::int16_t v = 4;
    // 0 and 3 are neither kRead nor kWrite. The call still returns 1, so a caller that checks the
    // result carries on with its record.
    EXPECT_EQ(WriteKeyValue(r, v, 0, "Integer", "K"), 1);
    EXPECT_EQ(WriteKeyValue(r, v, 3, "Integer", "K"), 1);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(r.lineNumber(), 0u);
}

TEST(KeyValueLines, GetInfoFromFileSplitsFurtherValues) {
    KeyValueFile f = readerOf("Name\t1.5\tb\tc\r\nN2\tx\ty\r\nN3\tp\tq\r\n");
    float first = 0;
    std::string second, third;
    // The count of 3 includes the first value, which is converted to its variable's type. The
    // other two are stored as text through these pointers, so the array needs one entry less than
    // the count.
    std::string *more[] = {&second, &third};
    EXPECT_EQ(qel::GetInfoFromFile(f, 3, first, more), "Name");
    EXPECT_EQ(first, 1.5f);
    EXPECT_EQ(second, "b");
    EXPECT_EQ(third, "c");

    // One value asked: the first field, anything after the second tab is not part of it.
    std::string one;
    EXPECT_EQ(qel::GetInfoFromFile(f, 1, one), "N2");
    EXPECT_EQ(one, "x");

    // Below one value: no data, but the line is used up.
    EXPECT_EQ(qel::GetInfoFromFile(f, 0, one), "NoIndata");
    EXPECT_TRUE(f.atEnd());
}

TEST(KeyValueLines, HeaderLineCarriesTheVersionInItsFirstTwoBytes) {
    // The low byte comes first: 20071 = 78 * 256 + 103 and 20121 = 78 * 256 + 153.
    struct Case {
        std::int16_t version;
        unsigned char low, high;
    };
    for (const Case &c : {Case{20071, 103, 78}, Case{20121, 153, 78}}) {
        const std::string text = qel::ProgramVersionText(c.version);
        KeyValueFile w = KeyValueFile::forWriting();
        w.writeLine(text);
        qeltest::TempDir dir;
        ASSERT_TRUE(w.saveTo(dir / "QEL.INI"));
        const std::string bytes = qeltest::readAll(dir / "QEL.INI");
        ASSERT_GE(bytes.size(), 2u);
        // The cast is needed where char is signed: the byte 153 would otherwise compare as -103.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.low);
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), c.high);
        EXPECT_EQ(bytes.substr(2), "   Version of program:" + std::to_string(c.version) + "\r\n");
    }
    // The bytes 103 and 78 are the letters g and N in ASCII, so this header begins with readable
    // text.
    EXPECT_EQ(qel::ProgramVersionText(20071).substr(0, 2), "gN");
}

} // namespace
