// The curve export's cells written as a workbook and read back: texts stay texts, also one that begins
// with "=", and the values are numbers.
#include "../curve_fixture.h"
#include "export/curve_table.h"
#include "platform/qt/xlsx_writer.h"
#include "support/figures.h"
#include "support/planted_link.h"
#include "support/qt_workbook.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace qel;

TEST(CurveWorkbook, TextsStayTextsAndValuesAreNumbers) {
    qeltest::CurveTablesFixture run;
    run.lo = run.hi = -7;
    run.set("IndoorTempTable", 1, 3, 0, -7, 21.5f);
    CurveList list;
    TextByNumber text = [](int n) { return n == 1029 ? std::string("=A1+1") : qeltest::textNumber(n); };
    CurveExportChoices c;
    c.scope[0] = true;
    c.dayPeriods[1] = true;
    c.columns[0] = 3;
    c.columns[1] = 8;
    c.weeks = {-1, 1};
    CurveSheetSink sheet;
    WriteCurveExport(c, {run, list, text, NumberFormat{}}, sheet);
    qeltest::TempDir dir;
    const std::string file = (dir.path() / "kurvor.xlsx").string();
    ASSERT_TRUE(plat::writeXlsx(file, sheet.result()));
    const qeltest::Workbook book = qeltest::readWorkbook(file);
    EXPECT_EQ(book.cells.at("A1"), "Årsdata");
    EXPECT_EQ(book.cells.at("A2"), "T1022");
    EXPECT_EQ(book.cells.at("B3"), "=A1+1") << "a header is never a formula";
    EXPECT_DOUBLE_EQ(qeltest::parseDouble(book.cells.at("A4")), -3.5);
    EXPECT_DOUBLE_EQ(qeltest::parseDouble(book.cells.at("B4")), 21.5);
    EXPECT_EQ(book.cells.count("C4") ? book.cells.at("C4") : std::string(), "") << "no value: an empty cell";
}

// A number is stored as a number whatever decimal sign the session's C library prints with: a workbook
// written in a Swedish session holds "1.5", never "1,5", which no spreadsheet reads.
TEST(CurveWorkbook, NumbersAreStoredWithAPointInADecimalCommaSession) {
    const std::string was = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "sv_SE.UTF-8"))
        GTEST_SKIP() << "the locale sv_SE.UTF-8 is not on this machine";
    qel::SheetCells cells;
    cells.number(1, 1, 1.5, "0.0");
    cells.number(1, 2, -1234.25, "");
    qeltest::TempDir dir;
    const std::string file = (dir.path() / "komma.xlsx").string();
    const bool written = static_cast<bool>(plat::writeXlsx(file, cells));
    std::setlocale(LC_NUMERIC, was.c_str());
    ASSERT_TRUE(written);
    const qeltest::Workbook book = qeltest::readWorkbook(file);
    EXPECT_EQ(book.cells.at("A1"), "1.5");
    EXPECT_EQ(book.cells.at("B1"), "-1234.25");
}

// An export is saved as any file is: never through a link another user made in a folder only that user
// may write, to a file or a folder of the saver's. The saver is a second user.
TEST(CurveWorkbook, AnExportThroughALinkOfAnotherUserIsRefused) {
    qeltest::TempDir dir;
    const qeltest::ThirdUsersLinks scene(dir.path());
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    qel::SheetCells cells;
    cells.text(1, 1, "Årsdata");
    for (const std::filesystem::path &target :
         {scene.linkToFile("kurvor.xlsx"), scene.linkToFolder() / "precious.txt"}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(
            scene.savedBySaver([&] { return static_cast<bool>(plat::writeXlsx(target.string(), cells)); }));
        EXPECT_EQ(qeltest::readAll(scene.precious), "precious");
    }
    EXPECT_EQ(scene.saversFiles(), std::vector<std::string>{"precious.txt"});
}
