/*
 * Checks the helpers for month names, time stamps, text splitting and array copying, and the index
 * check that may ask the user whether to end the program. The plain functions are compared with
 * hand-worked results. The tests of the index check run on a fixture that puts a scripted prompt
 * and a recording control in place of the real ones: a test queues the answers, makes the call,
 * then looks at what was asked and how often the program was ended.
 */
#include "common/date_text_utils.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/manual_clock.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

TEST(DaysInMonth, FixedYearOf365Days) {
    // 0 stands for the whole year. No year is passed in, so February has 28 days, and other
    // numbers outside 1 to 12 give 31 instead of failing.
    EXPECT_EQ(DaysInMonth(0), 365);
    EXPECT_EQ(DaysInMonth(2), 28);
    EXPECT_EQ(DaysInMonth(13), 31);
    EXPECT_EQ(DaysInMonth(-1), 31);
    const int expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int sum = 0;
    for (std::int16_t m = 1; m <= 12; ++m) {
        EXPECT_EQ(DaysInMonth(m), expected[m - 1]) << m;
        sum += DaysInMonth(m);
    }
    // Ties the twelve months to the value returned for 0.
    EXPECT_EQ(sum, 365);
}

TEST(MonthName, SwedishNamesAndPeriodTypes) {
    EXPECT_EQ(MonthName(1), "Januari");
    EXPECT_EQ(MonthName(3), "Mars");
    EXPECT_EQ(MonthName(5), "Maj");
    EXPECT_EQ(MonthName(12), "December");
    // Numbers that are no month are not refused but written out after "Periodtyp".
    EXPECT_EQ(MonthName(0), "Periodtyp 0");
    EXPECT_EQ(MonthName(13), "Periodtyp 13");
    EXPECT_EQ(MonthName(-1), "Periodtyp -1");
}

TEST(TimestampText, FourteenDigits) {
    qeltest::ManualClock clock;
    clock.setLocal({2012, 3, 7, 9, 5, 3});
    EXPECT_EQ(TimestampText(clock.localNow()), "20120307090503");
    EXPECT_EQ(TimestampText(LocalTime{1999, 12, 31, 23, 59, 59}), "19991231235959");
}

TEST(TrimAtNull, PartBeforeTheNull) {
    using namespace std::string_literals;
    // The s suffix keeps the null inside the string. A plain literal would end at it, and the call
    // would then test a text without a null.
    EXPECT_EQ(TrimAtNull("abc\0def"s), "abc");
    EXPECT_EQ(TrimAtNull("\0abc"s), "");
    EXPECT_EQ(TrimAtNull("abc"), ""); // no null: the empty text
    EXPECT_EQ(TrimAtNull(""), "");
}

TEST(FileTitleOf, NameWithoutFolderAndExtension) {
    // The extension goes before the folder: "C:\my.dir\file" is cut at its last dot to "C:\my",
    // which leaves "my". Only the last dot counts, so "a.b.qel" gives "a.b".
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\data\\house.qel", "house"},
        {"house.qel", "house"},
        {"C:\\data\\house", "house"},
        {"house", "house"},
        {"", ""},
        {"C:\\my.dir\\file", "my"},
        {"/home/u/a.b.qel", "a.b"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(FileTitleOf(in), out) << in;
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanningTheReplacement) {
    // In "aaa" the first match uses up two letters, and the single "a" left over no longer
    // matches, giving "ba". An empty search text leaves the input as it is.
    const std::tuple<const char *, const char *, const char *, const char *> cases[] = {
        {"1,5,25", ",", ".", "1.5.25"},
        {"a,b", ",", ",,", "a,,b"}, // the replacement holds the searched text: no endless loop
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},
        {"", ",", ".", ""},
        {"x\r\ny", "\r\n", "</br>", "x</br>y"},
    };
    for (const auto &[text, from, to, expected] : cases)
        EXPECT_EQ(replaceAll(text, from, to), expected) << text;
}

TEST(SplitToArray, SkipsOneCharacterOfTheSeparator) {
    vb::OffsetArray<std::string, 0, 10> parts;
    // Parts are stored from index 1, and a separator at the very end adds an empty last part.
    EXPECT_EQ(SplitToArray("a\tb\t", parts, "\t"), 3);
    EXPECT_EQ(parts[1], "a");
    EXPECT_EQ(parts[2], "b");
    EXPECT_EQ(parts[3], "");

    // The whole separator is searched for but only its first character is skipped, so the second
    // semicolon stays at the front of the next part.
    EXPECT_EQ(SplitToArray("a;;b", parts, ";;"), 2);
    EXPECT_EQ(parts[1], "a");
    EXPECT_EQ(parts[2], ";b");

    // An empty text still counts as one part, which is empty.
    EXPECT_EQ(SplitToArray("", parts, ";"), 1);
    EXPECT_EQ(parts[1], "");

    EXPECT_EQ(SplitToArray("5°C7", parts, "°C"), 2); // one character is two UTF-8 bytes
    EXPECT_EQ(parts[1], "5");
    EXPECT_EQ(parts[2], "C7");

    // Three elements reach only index 2, while the third part needs index 3.
    std::vector<std::string> small(3);
    EXPECT_THROW(SplitToArray("a;b;c", small, ";"), vb::SubscriptOutOfRange);
    vb::OffsetArray<std::string, 1, 2> bounded;
    EXPECT_THROW(SplitToArray("a;b;c", bounded, ";"), vb::SubscriptOutOfRange);
}

TEST(FirstSelectedIndex, FirstNonZeroValue) {
    const std::array<double, 5> values{0, 0, 1, 2, 1};
    // at() throws outside the array, so a search that ran past its values would fail the test.
    auto valueAt = [&](std::int16_t i) { return values.at(static_cast<size_t>(i)); };
    EXPECT_EQ(FirstSelectedIndex(valueAt, 0, 4), 2);
    EXPECT_EQ(FirstSelectedIndex(valueAt, 3, 4), 3);
    // 0 is also the answer when nothing is selected, so a caller can't tell that from index 0
    // being selected. A range whose start lies after its end gives 0 too.
    EXPECT_EQ(FirstSelectedIndex(valueAt, 0, 1), 0);
    EXPECT_EQ(FirstSelectedIndex(valueAt, 4, 2), 0);
}

TEST(CopyArrayRange, CopiesAndSortsByXStably) {
    vb::OffsetArray<float, 1, 3> srcX, srcY, dstX, dstY;
    srcX[1] = 3, srcX[2] = 1, srcX[3] = 2;
    srcY[1] = 30, srcY[2] = 10, srcY[3] = 20;
    CopyArrayRange(srcX, 1, 3, srcY, dstX, dstY);
    EXPECT_EQ((std::vector<float>{dstX[1], dstX[2], dstX[3]}), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ((std::vector<float>{dstY[1], dstY[2], dstY[3]}), (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(srcX[1], 3); // the sources stay

    // Equal x keep their order: the two 2s keep y 2 before y 4.
    std::vector<float> ex{9, 2, 5, 2, 1}, ey{9, 2, 3, 4, 5}, ox(5, -1), oy(5, -1);
    CopyArrayRange(ex, 1, 4, ey, ox, oy); // index 0 lies outside the range and stays
    // The pairs (2,2), (5,3), (2,4), (1,5) sort by x into (1,5), (2,2), (2,4), (5,3).
    EXPECT_EQ(ox, (std::vector<float>{-1, 1, 2, 2, 5}));
    EXPECT_EQ(oy, (std::vector<float>{-1, 5, 2, 4, 3}));
    // The last index is included in the range, so 5 is one past the end of five elements.
    EXPECT_THROW(CopyArrayRange(ex, 1, 5, ey, ox, oy), vb::SubscriptOutOfRange);
}

// The order of the members matters: ends_ and autoCalc_ refer into control_ and must be declared
// after it. services_ is made before SetUp installs the fakes, so the tests depend on it seeing
// what is installed later.
class IndexCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        state_->prompt = &prompt_;
        helperServices().control = control_;
    }
    ScopedProgramState state_;
    ScriptedPrompt prompt_;
    std::shared_ptr<qeltest::RecordingControl> control_ = std::make_shared<qeltest::RecordingControl>();
    const int &ends_ = control_->ends;
    Services services_ = programServices();
    std::int16_t &autoCalc_ = control_->autoCalc;
};

TEST_F(IndexCheckTest, InRangeIsSilent) {
    // Both limits belong to the range. The result is -1 for a good index and 0 for a bad one.
    EXPECT_EQ(CheckIndexInFile(services_, 5, 1, 5, "People.txt", "line", 3), -1);
    EXPECT_EQ(CheckIndexInFile(services_, 1, 1, 5, "People.txt", "line", 3), -1);
    EXPECT_TRUE(prompt_.asked().empty());
}

TEST_F(IndexCheckTest, OutOfRangeAsksAndNoGoesOn) {
    prompt_.answer(MsgResult::No).answer(MsgResult::No);
    EXPECT_EQ(CheckIndexInFile(services_, 6, 1, 5, "People.txt", "6\tx", 3), 0);
    EXPECT_EQ(CheckIndexInFile(services_, 0, 1, 5, "People.txt", "0\tx", 4), 0);
    ASSERT_EQ(prompt_.asked().size(), 2u);
    EXPECT_EQ(prompt_.asked()[0].title, "Error in conversion");
    EXPECT_EQ(prompt_.asked()[0].buttons, MsgButtons::YesNo);
    // Compared character for character, with the line breaks and the tab taken from the row's
    // text, so any change of wording in the message must be made here too.
    EXPECT_EQ(prompt_.asked()[0].text,
              "You have wrong index in the file \"People.txt\"\r\n on row 3 ( 6\tx )\r\n it "
              "is 6 and cant be greater then 5\r\nDo you whant to end the program?");
    EXPECT_EQ(prompt_.asked()[1].text,
              "You have wrong index in the file \"People.txt\"\r\n on row 4 ( 0\tx )\r\n it "
              "is 0 and cant be less then 1\r\nDo you whant to end the program?");
    EXPECT_EQ(ends_, 0);
}

TEST_F(IndexCheckTest, YesEndsTheProgram) {
    prompt_.answer(MsgResult::Yes);
    // The limits may be negative: -3 lies just below -2.
    CheckIndexInFile(services_, -3, -2, 5, "f", "l", 1);
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(programEndRequested());
}

TEST_F(IndexCheckTest, SilentDuringAutomaticCalculation) {
    autoCalc_ = -1;
    // No question is asked, but the result is still 0, so callers must look at it to notice a bad
    // index.
    EXPECT_EQ(CheckIndexInFile(services_, 6, 1, 5, "f", "l", 1), 0);
    EXPECT_TRUE(prompt_.asked().empty());
}

TEST_F(IndexCheckTest, ShowMessageMaybeEnd) {
    prompt_.answer(MsgResult::OK).answer(MsgResult::OK);
    // The message is shown either way, and only the call with 1 ends the program afterwards.
    ShowMessageMaybeEnd(services_, 0, "note");
    EXPECT_EQ(ends_, 0);
    ShowMessageMaybeEnd(services_, 1, "fatal");
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(prompt_.asked()[1].text, "fatal");
    EXPECT_EQ(prompt_.asked()[1].buttons, MsgButtons::OK);
    EXPECT_EQ(prompt_.asked()[1].title, "");
}

} // namespace
