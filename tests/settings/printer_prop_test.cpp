/*
 * Checks how print settings and copy sizes are written as lines of key, tab and value and read
 * back. One method serves both directions, chosen by its second argument, so the order of the
 * lines is the format itself. Text is compared line by line, and reading starts from bytes built
 * in the test.
 */
#include "platform/cp1252.h"
#include "settings/printer_prop.h"

#include <gtest/gtest.h>

namespace {

using qel::CopySizeClass;
using qel::PrinterProp;

TEST(PrinterProp, InitializeKeepsTheMillimetreChoice) {
    PrinterProp p;
    EXPECT_EQ(p.FontName, "Arial");
    EXPECT_EQ(p.Fontsize, 8);
    p.mm_scale = 1;
    p.Xo = 2;
    p.preview = qel::True;
    p.Initialize();
    EXPECT_EQ(p.mm_scale, 1);
    EXPECT_EQ(p.Xo, 0);
    EXPECT_EQ(p.preview, qel::False);
}

TEST(PrinterProp, RecordLinesAndAnEarlyEnd) {
    PrinterProp p;
    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    ASSERT_EQ(p.filing(out, qel::kWrite, "LPrints"), 1);
    const auto &lines = out.lines();
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "PrinterPropClass:\tLPrints");
    EXPECT_EQ(lines[3], "FontSize\t8");
    EXPECT_EQ(lines[11], "preview\tFalse");
    EXPECT_EQ(lines[21], "Status\t0");

    std::string bytes;
    for (const char *l :
         {"PrinterPropClass:\tLPrints", "FontName\tCourier New", "FontNr\t2", "FontSize\t11", "FontBold\t1"})
        bytes += std::string(l) + "\r\n";
    PrinterProp q;
    // Set away from their defaults, these show that fields after the early end are neither read
    // nor reset.
    q.Xo = 3.5f;
    q.Status = 4;
    qel::KeyValueFile in = qel::KeyValueFile::forReading(plat::LineReader::fromBytes(bytes));
    // The name passed here differs from the header's LPrints, yet the values are taken; the
    // refusal tells only that the record ended after 5 of its 22 lines.
    EXPECT_EQ(q.filing(in, qel::kRead, "x"), qel::kAnswerNo);
    EXPECT_EQ(q.FontName, "Courier New");
    EXPECT_EQ(q.Fontsize, 11);
    EXPECT_EQ(q.FontBold, 1);
    EXPECT_EQ(q.Xo, 3.5f);
    EXPECT_EQ(q.Status, 4);
}

TEST(CopySizeClass, NineLinesUnderLongWhateverTheFieldsType) {
    CopySizeClass c;
    qel::KeyValueFile out = qel::KeyValueFile::forWriting(",");
    ASSERT_EQ(c.Fileing(out, qel::kWrite, "mvarstaplesizedata(0)"), 1);
    std::vector<std::string> values;
    for (const auto &l : out.lines())
        values.push_back(l.substr(l.find('\t') + 1));
    EXPECT_EQ(values, (std::vector<std::string>{"Undifined", "12", "Arial", "False", "False", "5000", "10000",
                                                "True", "False"}));
    // The prefix is joined to the field name without a separator, so the reader has to pass the
    // same prefix.
    EXPECT_EQ(out.lines()[0], "mvarstaplesizedata(0)Name\tUndifined");

    // A fractional font size keeps the machine's decimal sign, and reads back cut at the comma.
    c.Fontsize = 7.5f;
    c.FontBold = qel::True;
    qel::KeyValueFile again = qel::KeyValueFile::forWriting(",");
    c.Fileing(again, qel::kWrite, "p");
    std::string bytes;
    // Lines are held as UTF-8 here while the reader is fed Windows-1252 bytes with CRLF ends.
    for (const auto &l : again.lines())
        bytes += plat::utf8ToCp1252(l) + "\r\n";
    CopySizeClass back;
    qel::KeyValueFile in = qel::KeyValueFile::forReading(plat::LineReader::fromBytes(bytes));
    ASSERT_EQ(back.Fileing(in, qel::kRead, "p"), 1);
    // The line holds 7,5 and gives 7.
    EXPECT_EQ(back.Fontsize, 7);
    EXPECT_EQ(back.FontBold, qel::True);
    EXPECT_EQ(back.Legend, qel::True);
}

} // namespace
