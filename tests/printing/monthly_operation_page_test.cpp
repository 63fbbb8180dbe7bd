/*
 * Prints the monthly operation page on a recording printer and compares the bars, pictures and
 * texts with positions worked out by hand. In the printing tests a table of texts goes to
 * PrintMonthOperationPage together with a FakeStrip; for each of the seven parts the page sets the
 * strip's bars, has it rendered and places the picture. The strip keeps a copy of its bars at each
 * rendering, so a part can be checked after the whole page is done. The other tests print nothing:
 * they check how a table is filled from a project or a dialog and how a month's full value is
 * found.
 */
#include "printing/monthly_operation_page.h"

#include "print_fakes.h"
#include "report_page_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace qel;
using qeltest::near;
using qeltest::PrinterPage;
using qeltest::textCells;

namespace {

// The -1 marks a bar that was not set, which differs from an empty month: that one is set with
// height 0.
struct Bar {
    double left = -1, top = -1, width = -1, height = -1;
};

// The hidden form's strip: 1200 by 300 in its own scale, 6 cm by 1.5 cm on the page. Each rendering keeps
// the bars as they stood.
class FakeStrip : public MonthBarStrip, public PictureBoxPort {
public:
    // Index 0 is a spare so that the shape number is the index; at() throws for a shape above 12.
    // The bars are not cleared between renderings, so a bar that a part left out would show the
    // value of the part before.
    std::array<Bar, 13> bars{}; // shapes 1 to 12
    // One entry for each rendering, in the order of the parts, so rendered[3] belongs to text[3].
    std::vector<std::array<Bar, 13>> rendered;

    // The strip is its own picture box, so one object answers both interfaces.
    PictureBoxPort &box() override { return *this; }
    void setBar(int shape, double left, double top, double width, double height) override {
        bars.at(static_cast<size_t>(shape)) = {left, top, width, height};
    }
    double widthTwips() const override { return 6 * kTwipsPerCm; }
    double heightTwips() const override { return 1.5 * kTwipsPerCm; }
    double scaleWidth() const override { return 1200; }
    double scaleHeight() const override { return 300; }
    bool autoRedraw() const override { return redraw; }
    void setAutoRedraw(bool on) override { redraw = on; }
    CanvasPicture renderWithChildren() override {
        rendered.push_back(bars);
        // The smallest picture that will do: 2 by 1 pixels need two colour values. The tests look
        // at where it is placed, not at its content.
        CanvasPicture p;
        p.width = 2;
        p.height = 1;
        p.argb = {0, 0};
        return p;
    }
    void freezeAsBackground(const CanvasPicture &) override {}
    void clearArea(double, double) override {}
    bool redraw = false;
};

// A table in days with "0" in each cell, column 0 (the total) included. A test then changes just
// the cells it is about, and the other months give bars of height 0.
MonthOperationTable daysTable() {
    MonthOperationTable t;
    t.percent = false;
    for (auto &part : t.text)
        part.fill("0");
    return t;
}

TEST(MonthOperationPage, BarsStandOnTheBottomEdgeScaledToTheMonth) {
    PrinterPage pg;
    FakeStrip strip;
    MonthOperationTable t = daysTable();
    t.text[0][1] = "31"; // January full
    t.text[0][2] = "14"; // half of February's 28 days
    t.text[0][12] = "15.5";
    // The full value is written as a whole number, such as "28" for February, so value over full
    // value is exactly 1 for each month.
    for (int m = 1; m <= 12; ++m) // part 1: every month full, 365 days
        t.text[1][static_cast<size_t>(m)] = std::to_string(static_cast<int>(MonthFullValue(m, false)));
    PrintMonthOperationPage(pg.job, {}, t, strip);
    ASSERT_EQ(strip.rendered.size(), 7u);
    const auto &building = strip.rendered[0];
    // A month takes 1200 / 12 = 100 units of the strip's width. The vertical scale runs downwards,
    // so top and height add up to 300 for a bar that stands on the bottom edge.
    auto expectBar = [](const Bar &b, double left, double top, double height) {
        EXPECT_NEAR(b.left, left, 1e-9);
        EXPECT_NEAR(b.top, top, 1e-9);
        EXPECT_NEAR(b.width, 100, 1e-9);
        EXPECT_NEAR(b.height, height, 1e-9);
    };
    expectBar(building[1], 0, 0, 300);
    // 14 / 28 of 300 is 150, and the top is 300 - 150.
    expectBar(building[2], 100, 150, 150);
    expectBar(building[12], 1100, 150, 150); // 15.5 of December's 31 days
    // March holds "0": the bar is still set, at the bottom edge with no height.
    expectBar(building[3], 200, 300, 0);
    // A full year: every bar from its own value, December's in its own place.
    for (int m = 1; m <= 12; ++m)
        expectBar(strip.rendered[1][static_cast<size_t>(m)], (m - 1) * 100.0, 0, 300);
    // The strips 12 cm from the left, half a centimetre above each row's heading line.
    const auto pictures = pg.calls("picture");
    ASSERT_EQ(pictures.size(), 7u);
    // The first step is 3 cm and the others 2 cm, as the heading of the second group stands
    // between the first two rows.
    const std::array<double, 7> tops{5, 8, 10, 12, 14, 16, 18};
    for (size_t d = 0; d < 7; ++d) {
        EXPECT_NEAR(pictures[d].args[0], 12, 1e-9);
        EXPECT_NEAR(pictures[d].args[1], tops[d], 1e-9);
    }
}

TEST(MonthOperationPage, TheTableOfTextsUnderItsHeadings) {
    struct Case {
        bool percent;
        const char *unit;
    } cases[] = {{true, " [%]"}, {false, " [dagar i månaden]"}};
    for (const auto &c : cases) {
        PrinterPage pg;
        FakeStrip strip;
        MonthOperationTable t = daysTable();
        t.percent = c.percent;
        t.text[6][0] = "42";
        PrintMonthOperationPage(pg.job, {}, t, strip);
        // Searches all cells for one with this text at this place, so the same text elsewhere on
        // the page does no harm. The height is compared at the middle of the row, half a
        // centimetre below the top given.
        auto at = [&](const std::string &text, double left, double top) {
            for (const auto &cell : textCells(pg))
                if (cell.text == text && near(cell.left, left) &&
                    near(qeltest::rowMiddle(cell), top + 0.5, 1e-3))
                    return true;
            return false;
        };
        EXPECT_TRUE(at("Drift för hela byggnaden olika kalendermånader" + std::string(c.unit), 2, 4.5));
        EXPECT_TRUE(at("Drift för olika brukare vid olika kalendermånader" + std::string(c.unit), 2, 7.5));
        EXPECT_TRUE(at("Totalt", 4, 5.5)); // row 1: 2 + 3.5
        // The month columns follow the total at 4 cm in steps of 1.2 cm, so December is at 18.4
        // cm.
        EXPECT_TRUE(at("Dec", 4 + 1.2 * 12, 5.5));
        EXPECT_TRUE(at("Belysning", 2, 8.5)); // row 2: 4 + 3.5 + 1
        EXPECT_TRUE(at("Solin-", 2, 14.5));
        EXPECT_TRUE(at("strålning", 2, 15));
        EXPECT_TRUE(at("Externa", 2, 18.5)); // row 7: 14 + 3.5 + 1
        EXPECT_TRUE(at("42", 4, 19));
    }
}

TEST(MonthOperationPage, ANonNumericMonthReadsAsItsNumberValueAndPrintingGoesOn) {
    PrinterPage pg;
    FakeStrip strip;
    MonthOperationTable t = daysTable();
    // Neither text is a number. "abc" counts as 0 for the bar but is printed as it stands.
    t.text[3][5] = "abc";
    t.text[3][6] = "";
    PrintMonthOperationPage(pg.job, {}, t, strip);
    EXPECT_EQ(strip.rendered.size(), 7u);
    EXPECT_EQ(strip.rendered[3][5].height, 0);
    const auto texts = pg.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "abc"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "elbrukare"), texts.end());
}

TEST(MonthOperationPage, InThePreviewEveryStripGoesToImageOne) {
    PrinterPage pg;
    printtest::FakePreviewImages images;
    PrintDevices d = pg.devices();
    d.previewImages = &images;
    // The fixture's own job has no preview images, so a second job is built on the same settings.
    PrintJob job{pg.popt, d};
    // Set after the job is built, yet it counts, because prints refers to the settings the job
    // uses.
    pg.prints.preview = true;
    FakeStrip strip;
    PrintMonthOperationPage(job, {}, daysTable(), strip);
    ASSERT_EQ(images.shown.size(), 7u);
    for (const auto &s : images.shown)
        EXPECT_EQ(s.slot, 1);
    EXPECT_NEAR(images.shown.back().top, 18, 1e-9);
    // The preview does not give way to the message loop.
    EXPECT_EQ(pg.loop.yields, 0);
}

// The percentage and the days are stored side by side under the first index, 1 and 2. MonthRunMode
// of the part picks which is read: 1 for percent, 0 for days. The second argument is the decimal
// sign of the text.
TEST(MonthOperationPage, StoredTimesInPercentOrDays) {
    auto p = std::make_unique<Project>();
    p->MonthRunLink(1, 2, 3) = 50;    // persons in March: 50 %
    p->MonthRunLink(2, 2, 3) = 15.5f; // or 15.5 days
    p->MonthRunMode(2) = 1;
    EXPECT_EQ(MonthOperationFromProject(*p, ".").text[2][3], "50");
    EXPECT_TRUE(MonthOperationFromProject(*p, ".").percent);
    p->MonthRunMode(2) = 0;
    EXPECT_EQ(MonthOperationFromProject(*p, ",").text[2][3], "15,5");
    EXPECT_FALSE(MonthOperationFromProject(*p, ",").percent);
}

TEST(MonthOperationPage, MonthShapesAndFullValues) {
    EXPECT_EQ(MonthBarShape(1), 1);
    EXPECT_EQ(MonthBarShape(11), 11);
    EXPECT_EQ(MonthBarShape(12), 12);
    // Month 0 is taken as December, the remainder that 12 leaves on division by 12.
    EXPECT_EQ(MonthBarShape(0), 12);
    EXPECT_EQ(MonthFullValue(2, false), 28);
    EXPECT_EQ(MonthFullValue(12, false), 31);
    EXPECT_EQ(MonthFullValue(2, true), 100);
}

} // namespace

namespace {

// The dialog's mode is 2 for days and 1 for percent, unlike the stored 1 and 0. The texts are
// copied without conversion, so "8,5" keeps its comma and "x" is accepted.
TEST(MonthOperationPage, TheDialogsTextsAsTyped) {
    const std::vector<std::vector<std::string>> values{{"100", "8,5"}, {"", "x"}};
    const MonthOperationTable days = MonthOperationFromDialog(2, values);
    EXPECT_FALSE(days.percent);
    EXPECT_EQ(days.text[0][1], "8,5");
    EXPECT_EQ(days.text[1][1], "x");
    EXPECT_EQ(days.text[6][12], ""); // rows the dialog did not give
    EXPECT_TRUE(MonthOperationFromDialog(1, values).percent);
}

} // namespace
