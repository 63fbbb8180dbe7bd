#include "platform/read_error.h"
#include "platform/text_file.h"
#include "settings/header_layout.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using qel::PageHeaderLayout;

std::string fakeText(int n) {
    return "T" + std::to_string(n);
}

// A layout where every field differs from the defaults and from its neighbours.
PageHeaderLayout variedLayout() {
    PageHeaderLayout l;
    for (int e = 0; e < PageHeaderLayout::kOriginalEntries; ++e) {
        l.BlanketOriginal[e] = "Fält " + std::to_string(e) + " åäö";
        // The flags of the names (entries 0 to 10) are not filed.
        if (e >= PageHeaderLayout::kIdentityFields)
            l.BlanketOriginalLog[e] = static_cast<int16_t>(e % 3 - 1);
    }
    for (int c = 0; c < PageHeaderLayout::kCells; ++c) {
        l.BlanketHeader[c] = c % 7 == 0 ? "" : "Cell " + std::to_string(c);
        l.BlanketHeaderVisible[c] = static_cast<int16_t>(c % 2);
        l.BlanketHeaderIndex[c] = {static_cast<int16_t>(c), static_cast<int16_t>(-c),
                                   static_cast<int16_t>(c * 1000)};
        l.BlanketHeaderMLine[c] = static_cast<int16_t>((c + 1) % 2);
    }
    return l;
}

TEST(PageHeaderLayout, StandardFieldTexts) {
    PageHeaderLayout l;
    l.ResetBlanket(fakeText);
    struct Case {
        int field;
        std::string text;
    } cases[] = {
        {0, "T2469"},  {1, "T2471"},  {2, "T2472"},      {3, "T1766"},      {4, "T832"},
        {10, "T2475"}, {14, "T7088"}, {15, "Std hd 15"}, {-1, "Std hd -1"}, {32767, "Std hd 32767"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(l.Standard_Header(c.field, fakeText), c.text) << c.field;
}

TEST(PageHeaderLayout, DefaultLayoutPrintsElevenCells) {
    PageHeaderLayout l = variedLayout();
    const PageHeaderLayout before = l;
    l.ResetBlanket(fakeText);

    EXPECT_EQ(l.BlanketHeader[10], "Head 10");
    EXPECT_EQ(l.BlanketHeaderVisible[10], 0);
    EXPECT_EQ(l.BlanketHeaderVisible[23], 1);
    EXPECT_EQ(l.BlanketHeaderIndex[23][0], 10);
    EXPECT_EQ(l.BlanketHeader[23], l.BlanketOriginal[6]);
    EXPECT_EQ(l.BlanketHeader[0], "T2469");
    EXPECT_EQ(l.BlanketHeader[22], "T1766");
    EXPECT_EQ(l.BlanketOriginal[7], "T7085");

    int visible = 0;
    for (int c = 0; c < PageHeaderLayout::kCells; ++c) {
        visible += l.BlanketHeaderVisible[c];
        EXPECT_EQ(l.BlanketHeaderMLine[c], c == 5 ? 1 : 0) << c;
        // Indexes 1 and 2 are not part of the default.
        EXPECT_EQ(l.BlanketHeaderIndex[c][1], before.BlanketHeaderIndex[c][1]);
        EXPECT_EQ(l.BlanketHeaderIndex[c][2], before.BlanketHeaderIndex[c][2]);
    }
    EXPECT_EQ(visible, 11);
    // The project's field values stay.
    for (int e = PageHeaderLayout::kIdentityFields; e < PageHeaderLayout::kOriginalEntries; ++e) {
        EXPECT_EQ(l.BlanketOriginal[e], before.BlanketOriginal[e]);
        EXPECT_EQ(l.BlanketOriginalLog[e], before.BlanketOriginalLog[e]);
    }
}

class HeaderFileTest : public ::testing::Test {
protected:
    qeltest::TempDir dir;
    std::filesystem::path file = dir / "project.qelhead";
};

TEST_F(HeaderFileTest, CompleteFileRoundTripsEveryField) {
    const PageHeaderLayout written = variedLayout();
    ASSERT_TRUE(written.StoreHeader(file, 1));
    EXPECT_EQ(plat::readTextFile(file).size(), 213u);

    PageHeaderLayout read;
    read.LoadHeader(file, 1);
    EXPECT_EQ(read, written);
}

TEST_F(HeaderFileTest, LayoutOnlyFileLeavesTheFieldValues) {
    const PageHeaderLayout written = variedLayout();
    ASSERT_TRUE(written.StoreHeader(file, 0));
    EXPECT_EQ(plat::readTextFile(file).size(), 191u);

    PageHeaderLayout read;
    read.ResetBlanket(fakeText);
    read.BlanketOriginal[15] = "kept value";
    read.BlanketOriginalLog[15] = 4;
    read.LoadHeader(file, 1);

    PageHeaderLayout expected = written;
    for (int e = PageHeaderLayout::kIdentityFields; e < PageHeaderLayout::kOriginalEntries; ++e) {
        expected.BlanketOriginal[e] = e == 15 ? "kept value" : "";
        expected.BlanketOriginalLog[e] = e == 15 ? 4 : 0;
    }
    EXPECT_EQ(read, expected);
}

TEST_F(HeaderFileTest, NumbersArePrintedWithBlanksAndReadWithOrWithoutThem) {
    PageHeaderLayout l;
    l.BlanketHeaderVisible[0] = 1;
    l.BlanketHeaderIndex[0][0] = -3;
    ASSERT_TRUE(l.StoreHeader(file, 0));
    std::vector<std::string> lines = plat::readTextFile(file);
    EXPECT_EQ(lines[12], " 1 ");
    EXPECT_EQ(lines[13], "-3 ");
    EXPECT_EQ(lines[14], " 0 ");

    lines[12] = "1";
    lines[13] = "\t-3";
    lines[14] = "  +2.6  ";
    ASSERT_TRUE(plat::writeTextFile(file, lines));
    PageHeaderLayout read;
    read.LoadHeader(file, 0);
    EXPECT_EQ(read.BlanketHeaderVisible[0], 1);
    EXPECT_EQ(read.BlanketHeaderIndex[0][0], -3);
    EXPECT_EQ(read.BlanketHeaderIndex[0][1], 3);
}

TEST_F(HeaderFileTest, LineBreaksInTextsDoNotShiftTheFile) {
    PageHeaderLayout l = variedLayout();
    l.BlanketHeader[2] = "two\r\nlines";
    l.BlanketOriginal[0] = "a\nb";
    ASSERT_TRUE(l.StoreHeader(file, 1));
    EXPECT_EQ(plat::readTextFile(file).size(), 213u);

    PageHeaderLayout read;
    read.LoadHeader(file, 1);
    EXPECT_EQ(read.BlanketHeader[2], "two  lines");
    EXPECT_EQ(read.BlanketOriginal[0], "a b");
    EXPECT_EQ(read.BlanketHeaderVisible, l.BlanketHeaderVisible);
}

TEST_F(HeaderFileTest, BadFilesRaiseAnErrorAndChangeNothing) {
    ASSERT_TRUE(variedLayout().StoreHeader(file, 0));
    const std::vector<std::string> good = plat::readTextFile(file);

    struct Case {
        const char *what;
        std::vector<std::string> lines;
    };
    auto with = [&](size_t line, std::string text) {
        std::vector<std::string> l = good;
        l[line] = std::move(text);
        return l;
    };
    const Case cases[] = {
        {"ends inside the cells", std::vector<std::string>(good.begin(), good.begin() + 100)},
        {"ends inside the names", std::vector<std::string>(good.begin(), good.begin() + 5)},
        {"empty file", {}},
        {"text in a number line", with(12, "one")},
        {"number with trailing text", with(12, " 1 x")},
        {"empty number line", with(12, "")},
        {"number out of range", with(13, " 40000 ")},
        {"far larger than any header file", with(0, std::string(size_t{2} << 20, 'x'))},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(plat::writeTextFile(file, c.lines));
        PageHeaderLayout l;
        l.ResetBlanket(fakeText);
        const PageHeaderLayout before = l;
        EXPECT_THROW(l.LoadHeader(file, 1), plat::ReadError) << c.what;
        EXPECT_EQ(l, before) << c.what;
    }

    PageHeaderLayout l;
    EXPECT_THROW(l.LoadHeader(dir / "missing.qelhead", 0), plat::ReadError);
}

TEST_F(HeaderFileTest, AFailedWriteReportsIt) {
    EXPECT_FALSE(variedLayout().StoreHeader(dir / "no such folder" / "x.qelhead", 1));
}

} // namespace

namespace {

qel::KeyValueFile readerOf(const std::vector<std::string> &lines) {
    return qel::KeyValueFile::forReading(plat::LineReader::fromBytes(plat::encodeTextLines(lines), "record"));
}

TEST(PageHeaderRecord, LinesRoundTripByPositionWithoutTheFieldValues) {
    PageHeaderLayout written = variedLayout();
    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    ASSERT_EQ(written.filingRecordLines(out, qel::kWrite), qel::kRecordGoesOn);
    const std::vector<std::string> &lines = out.lines();
    ASSERT_EQ(lines.size(), 11u + 30u * 6u);
    EXPECT_EQ(lines[0], "BOriginal(0)\tFält 0 åäö");
    EXPECT_EQ(lines[11], "BHeader(0)\t");
    EXPECT_EQ(lines[11 + 6 + 1], "BHeaderVisible(1)\t1");
    EXPECT_EQ(lines[11 + 6 + 3], "BHeaderIndex(1,1)\t-1");
    EXPECT_EQ(lines.back(), "BHeaderMLine(29)\t0");

    PageHeaderLayout read;
    qel::KeyValueFile in = readerOf(lines);
    ASSERT_EQ(read.filingRecordLines(in, qel::kRead), qel::kRecordGoesOn);
    PageHeaderLayout expected = written;
    for (int e = PageHeaderLayout::kIdentityFields; e < PageHeaderLayout::kOriginalEntries; ++e) {
        expected.BlanketOriginal[e].clear();
        expected.BlanketOriginalLog[e] = 0;
    }
    EXPECT_EQ(read, expected);
}

TEST(PageHeaderRecord, ARecordThatEndsEarlyKeepsTheRestAndHandsOnTheAnswer) {
    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    PageHeaderLayout written = variedLayout();
    written.filingRecordLines(out, qel::kWrite);
    std::vector<std::string> lines(out.lines().begin(), out.lines().begin() + 11 + 6 * 2 + 3);

    PageHeaderLayout read;
    read.ResetBlanket(fakeText);
    const PageHeaderLayout before = read;
    qel::KeyValueFile in = readerOf(lines);
    in.setEndOfFileQuestion([] { return qel::kAnswerYes; });
    EXPECT_EQ(read.filingRecordLines(in, qel::kRead), qel::kAnswerYes);
    EXPECT_EQ(read.BlanketHeaderIndex[2][0], written.BlanketHeaderIndex[2][0]);
    EXPECT_EQ(read.BlanketHeaderIndex[2][1], before.BlanketHeaderIndex[2][1]);
    EXPECT_EQ(read.BlanketHeader[3], before.BlanketHeader[3]);
}

} // namespace
