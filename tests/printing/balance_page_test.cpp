// The balance windows' printed page on the recording printer: the table walked in screen order through
// the row lookup, where each caption stands and which rows are bold, the chart's picture clear of the
// table, and frame and content on the one page the job prints to.
#include "printing/balance_page.h"
#include "printing/page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

// Every element of every label array captioned by its array and element ("R18.2"); the heading row has
// no unit.
BalanceLabelTable labelled(int columns) {
    // With 3 columns, array 0 gets R0.0 to R0.3, and the others get five elements such as R1.0 to
    // R1.4: caption, three values, unit. Since each text is unique, finding it on the page tells
    // exactly which element was printed.
    BalanceLabelTable t;
    for (int k = 0; k <= 21; ++k) {
        // Array 20 stays empty, so no R20 text can come from this table.
        if (k == 20)
            continue;
        const int elements = k == 0 ? columns + 1 : columns + 2;
        for (int e = 0; e < elements; ++e)
            t.rows[static_cast<size_t>(k)].push_back("R" + std::to_string(k) + "." + std::to_string(e));
    }
    return t;
}

CanvasPicture picture(int width, int height) {
    CanvasPicture p;
    p.width = width;
    p.height = height;
    // One opaque white pixel per position. Casting the width first makes the multiplication run in
    // size_t, not int.
    p.argb.assign(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
    return p;
}

// The chart defaults to an empty picture for tests that look only at the table. The table's column
// count has to suit the window: 3 for the year, 12 for the month.
void print(qeltest::PrinterPage &page, BalanceWindow w, const BalanceLabelTable &labels,
           CanvasPicture chart = {}) {
    const PageFrameInputs frame;
    EXPECT_TRUE(PrintBalancePage(page.job, BalancePageInput{w, labels, std::move(chart), frame}));
}

struct At {
    std::string text;
    double x, y;
    bool bold;
};

void expectAt(const qeltest::PrinterPage &page, const At &a) {
    const CanvasCall c = page.text(a.text);
    // page.text gives a call with an empty op when the text was not drawn. The assertion then
    // leaves this helper before args is read, and the caller's loop goes on with its next case.
    ASSERT_EQ(c.op, "text") << a.text;
    EXPECT_NEAR(c.args[0], a.x, 1e-6) << a.text;
    EXPECT_NEAR(c.args[1], a.y, 1e-6) << a.text;
    EXPECT_EQ(c.fontBold, a.bold) << a.text;
}

TEST(BalancePage, YearTablePrintsNineteenRowsInScreenOrderEndingWithTheStorage) {
    qeltest::PrinterPage page;
    print(page, BalanceWindow::Year, labelled(3));
    // Row code n stands at 17.5 + 0.5 n cm: code 8 at 21.5, code 19 at 27. The caption is at 4 cm,
    // the values at 10, 12 and 14, and the unit at 16.
    const At cases[] = {
        {"R0.1", 10, 17.5, true},
        {"R0.2", 12, 17.5, true},
        {"R0.3", 14, 17.5, true},
        {"R1.0", 4, 18, false},
        {"R1.4", 16, 18, false},
        {"R7.3", 14, 21, false},
        // row code 8 is the gains sum, bold
        {"R18.0", 4, 21.5, true},
        {"R18.2", 12, 21.5, true},
        // row codes 9 to 18 are items 8 to 17
        {"R8.1", 10, 22, false},
        {"R17.4", 16, 26.5, false},
        // row code 19 is the storage, bold, the last printed row
        {"R21.0", 4, 27, true},
        {"R21.3", 14, 27, true},
    };
    for (const At &a : cases)
        expectAt(page, a);
    // Array 19, the loss sum of the month table, has no row here, and the heading row's first
    // element is not drawn either.
    for (const std::string absent : {"R19.0", "R19.3", "R0.0", "R20.0"})
        EXPECT_EQ(page.text(absent).op, "") << absent << ": not on the page";
    EXPECT_EQ(page.text("Värmebalans").op, "text") << "the frame's title";
    EXPECT_EQ(page.calls("enddoc").size(), 1u);
}

TEST(BalancePage, MonthTablePrintsTwentyRowsWithTheLossSumLast) {
    qeltest::PrinterPage page;
    print(page, BalanceWindow::Month, labelled(12));
    // Values stand 1 cm apart from 6.1 cm, so column 12 is at 6.1 + 11 = 17.1, with the unit at
    // 18.2. Rows follow 17 + 0.5 n: code 19 is the storage at 26.5, not bold here, and code 20 the
    // loss sum at 27.
    const At cases[] = {
        {"R0.1", 6.1, 17, true},    {"R0.12", 17.1, 17, true},    {"R1.0", 2, 17.5, false},
        {"R1.1", 6.1, 17.5, false}, {"R1.13", 18.2, 17.5, false}, {"R18.0", 2, 21, true},
        {"R18.7", 12.1, 21, true},  {"R8.12", 17.1, 21.5, false}, {"R21.0", 2, 26.5, false},
        {"R19.0", 2, 27, true},     {"R19.13", 18.2, 27, true},
    };
    for (const At &a : cases)
        expectAt(page, a);
    EXPECT_EQ(page.text("R0.0").op, "");
    EXPECT_EQ(page.text("R0.13").op, "") << "the heading row has no unit";
}

TEST(BalancePage, TheChartStandsAtItsCornerAndIsShrunkOnlyWhenItWouldReachTheTable) {
    struct Case {
        BalanceWindow w;
        int width, height;
        double y, drawnHeight;
    };
    // 96 pixels to the inch: 378 pixels are 378 / 96 * 2.54 = 10.00125 cm. Year: room down to 17.5 - 0.3;
    // month to 17 - 0.3.
    const Case cases[] = {
        {BalanceWindow::Year, 378, 378, 5, 10.00125},
        {BalanceWindow::Year, 585, 561, 5, 12.2},
        {BalanceWindow::Month, 585, 561, 4.5, 12.2},
        {BalanceWindow::Month, 756, 378, 4.5, 10.00125},
    };
    for (const Case &c : cases) {
        qeltest::PrinterPage page;
        print(page, c.w, labelled(c.w == BalanceWindow::Month ? 12 : 3), picture(c.width, c.height));
        const auto pictures = page.calls("picture");
        ASSERT_EQ(pictures.size(), 1u);
        const auto &a = pictures[0].args;
        EXPECT_NEAR(a[0], 2, 1e-6);
        EXPECT_NEAR(a[1], c.y, 1e-6);
        EXPECT_NEAR(a[3], c.drawnHeight, 1e-6) << c.width << "x" << c.height;
        EXPECT_NEAR(a[2] / a[3], static_cast<double>(c.width) / c.height, 1e-6) << "proportions kept";
    }
}

TEST(BalancePage, APreviewGetsFrameAndTableAndThePrinterNothing) {
    qeltest::PrinterPage page;
    page.prints.preview = true;
    RecordingCanvas preview(800, 1130, 96.0);
    PrintDevices devices = page.devices();
    // Gives the preview a canvas of its own, so that page.canvas records only what goes to the
    // printer.
    devices.previewPage = &preview;
    PrintJob job(page.popt, devices);
    const BalanceLabelTable labels = labelled(3);
    const PageFrameInputs frame;
    EXPECT_TRUE(PrintBalancePage(job, BalancePageInput{BalanceWindow::Year, labels, picture(10, 10), frame}));
    int texts = 0, pictures = 0;
    bool title = false, storage = false;
    for (const CanvasCall &c : preview.calls()) {
        texts += c.op == "text";
        pictures += c.op == "picture";
        title = title || c.text == "Värmebalans";
        storage = storage || c.text == "R21.0";
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(storage);
    EXPECT_EQ(pictures, 1);
    for (const CanvasCall &c : page.canvas.calls())
        EXPECT_NE(c.op, "text") << c.text << " went to the printer";
}

TEST(BalancePage, ACaptionOutsideTheTableIsEmpty) {
    const BalanceLabelTable t = labelled(3);
    EXPECT_EQ(BalanceCaption(t, 8, 2), "R18.2");
    // The heading array ends at element 3 for three columns, so asking for its unit, element 4,
    // gives an empty text, as does a negative element.
    EXPECT_EQ(BalanceCaption(t, 0, 4), "");
    EXPECT_EQ(BalanceCaption(t, 25, 1), "R1.1") << "an unknown row code reads the first item's row";
    EXPECT_EQ(BalanceCaption(t, 3, -1), "");
}

} // namespace
