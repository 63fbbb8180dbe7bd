#include "printing/value_row.h"
#include "support/decimal_sign.h"

#include "report_page_cells.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::hasOutline;
using qeltest::outlines;
using qeltest::PrinterPage;
using qeltest::textsAt;

namespace {

ValueRow oneCell(int mode, double value) {
    ValueRow r;
    r.mode = mode;
    r.cells = 1;
    r.label = "Label";
    r.values[0] = value;
    r.unit = "[u]";
    r.valueStart = 7;
    r.valueEnd = 9;
    r.row = 0;
    r.height = 0.8;
    return r;
}

TEST(ValueRow, EachModeShowsTheNumberOrTheWordItSelects) {
    struct Case {
        int mode;
        double value;
        const char *text; // nullptr: no value box at all
        bool framed;
        double height; // of the value box
    } cases[] = {
        {-1, 2.5, "2.5", true, 0.8},
        {7, 2.25, "2.25", true, 0.8},
        {7, -999, "-999", true, 0.8},
        {0, 3, "3", true, 0.8},
        {0, -1, "", false, 0.8}, // empty and unframed
        {1, 2, "|1776|", true, 0.8},
        {1, 0, "|1777|", true, 0.8},
        {2, 0, "|2411|", true, 0.8},
        {2, -1, "|2410|", true, 0.8},
        {2, 5, "-", true, 0.8},
        // The heaviness thresholds are Singles: 0.035 and 0.01375 themselves are the middle step, and so
        // is a Double just above 0.035 that rounds to the same Single.
        {3, 0.035, "|370|", true, 0.8},
        {3, 0.01375, "|370|", true, 0.8},
        {3, 0.03500000001, "|370|", true, 0.8},
        {3, 0.0351, "|369|", true, 0.8},
        {3, 0.0137, "|371|", true, 0.8},
        {4, 3, "|370|", true, 0.5},
        {4, 6, "|370|", true, 0.5},
        {4, 2.9, "|369|", true, 0.5},
        {4, 6.1, "|371|", true, 0.5},
        {5, 4, "4", true, 0.5},
        {5, -2, "", false, 0.8},
        {6, 300000, "|370|", true, 0.8},
        {6, 1250000, "|370|", true, 0.8},
        {6, 299999, "|369|", true, 0.8},
        {6, 1250001, "|371|", true, 0.8},
        {8, 1, nullptr, false, 0.8},
    };
    for (const auto &c : cases) {
        PrinterPage pg;
        PrintValueRow(pg.job, oneCell(c.mode, c.value));
        const std::vector<std::string> value = textsAt(pg, 7);
        if (!c.text) {
            EXPECT_TRUE(value.empty()) << c.mode;
        } else {
            EXPECT_EQ(value, std::vector<std::string>{qeltest::withDecimalSign(c.text, pg.popt.SDECIMAL)})
                << c.mode << " " << c.value;
        }
        // The value box spans 7 to 8.9 cm: its share of 2 cm less 0.1.
        EXPECT_EQ(hasOutline(pg, 7, 6.7, 8.9, 6.7 + c.height), c.framed) << c.mode << " " << c.value;
        // Label and unit are there in every mode.
        EXPECT_EQ(textsAt(pg, 1.5), std::vector<std::string>{"Label"}) << c.mode;
        EXPECT_EQ(textsAt(pg, 9), std::vector<std::string>{"[u]"}) << c.mode;
        EXPECT_TRUE(hasOutline(pg, 1.5, 6.7, 6.9, 7.5)) << c.mode;
        EXPECT_TRUE(hasOutline(pg, 9, 6.7, 10.5, 7.5)) << c.mode;
    }
}

TEST(ValueRow, NoCellsDrawOneEmptyBoxAcrossTheHalfPage) {
    struct Case {
        int halfAndStyle;
        double valueEnd;
        bool drawn;
        double x1, x2;
    } cases[] = {
        {1, 9, true, 1.5, 10.5},
        {1, 18, true, 1.5, 19.5},
        {11, 18, true, 10.6, 19.5},
        {1, 19.5, false, 0, 0},
    };
    for (const auto &c : cases) {
        PrinterPage pg;
        ValueRow r = oneCell(0, 5);
        r.cells = 0;
        r.halfAndStyle = c.halfAndStyle;
        r.valueEnd = c.valueEnd;
        r.height = 0.5;
        PrintValueRow(pg.job, r);
        if (!c.drawn) {
            EXPECT_TRUE(pg.canvas.calls().empty()) << c.valueEnd;
            continue;
        }
        ASSERT_EQ(outlines(pg).size(), 1u) << c.valueEnd;
        EXPECT_TRUE(hasOutline(pg, c.x1, 6.7, c.x2, 7.2)) << c.valueEnd;
        EXPECT_EQ(pg.texts(), std::vector<std::string>{""}) << c.valueEnd; // no label, value or unit
    }
}

TEST(ValueRow, TheUnitBoxEndsAtTheEdgeOfItsHalf) {
    struct Case {
        double valueEnd;
        bool unit;
        double x2;
    } cases[] = {{9, true, 10.5}, {18, true, 19.5}, {19.5, false, 0}, {20, false, 0}};
    for (const auto &c : cases) {
        PrinterPage pg;
        ValueRow r = oneCell(0, 5);
        r.height = 0.5;
        r.valueEnd = c.valueEnd;
        PrintValueRow(pg.job, r);
        EXPECT_EQ(textsAt(pg, c.valueEnd).size(), c.unit ? 1u : 0u) << c.valueEnd;
        if (c.unit) {
            EXPECT_TRUE(hasOutline(pg, c.valueEnd, 6.7, c.x2, 7.2)) << c.valueEnd;
        }
        // label and the one value box, plus the unit box when there is one
        EXPECT_EQ(outlines(pg).size(), c.unit ? 3u : 2u) << c.valueEnd;
    }
}

TEST(ValueRow, CellsShareTheSpanEquallyAndFollowNWhenFewerAreFilled) {
    PrinterPage pg;
    ValueRow r;
    r.mode = kValueAlways;
    r.cells = 5;
    r.label = "Area";
    r.values = {1, 2, 3, 4, 5, 6, 7, 8};
    r.unit = "[m²]";
    r.valueStart = 7;
    r.valueEnd = 18;
    r.row = 3.7; // top 6.7 + 2.22
    r.cellsToFill = 2;
    PrintValueRow(pg.job, r);
    const double top = 8.92;
    // (18 - 7) / 5 = 2.2 cm a box, 2.1 cm drawn.
    EXPECT_TRUE(hasOutline(pg, 7, top, 9.1, top + 0.5));
    EXPECT_TRUE(hasOutline(pg, 9.2, top, 11.3, top + 0.5));
    EXPECT_EQ(textsAt(pg, 7), std::vector<std::string>{"1"});
    EXPECT_EQ(textsAt(pg, 9.2), std::vector<std::string>{"2"});
    EXPECT_TRUE(textsAt(pg, 11.4).empty());
    EXPECT_EQ(outlines(pg).size(), 4u); // label, two values, unit
    EXPECT_TRUE(hasOutline(pg, 1.5, top, 6.9, top + 0.5));
    EXPECT_TRUE(hasOutline(pg, 18, top, 19.5, top + 0.5));
}

TEST(ValueRow, TheRightHalfAndTheFrameStyleTravelInOneNumber) {
    struct Case {
        int halfAndStyle;
        double labelLeft;
        size_t outlines;
    } cases[] = {{11, 10.6, 3}, {0, 1.5, 0}, {12, 10.6, 6}};
    for (const auto &c : cases) {
        PrinterPage pg;
        ValueRow r = oneCell(0, 5);
        r.height = 0.5;
        r.halfAndStyle = c.halfAndStyle;
        r.valueStart = 16;
        r.valueEnd = 18;
        r.row = -1;
        if (c.labelLeft < 10)
            r.valueStart = 7, r.valueEnd = 9;
        PrintValueRow(pg.job, r);
        EXPECT_EQ(textsAt(pg, c.labelLeft), std::vector<std::string>{"Label"}) << c.halfAndStyle;
        EXPECT_EQ(outlines(pg).size(), c.outlines) << c.halfAndStyle;
        if (c.outlines == 3) {
            EXPECT_TRUE(hasOutline(pg, 10.6, 6.1, 15.9, 6.6)); // row -1 stands at 6.1 cm
        }
    }
}

TEST(ValueRow, MoreThanEightCellsIsASubscriptError) {
    PrinterPage pg;
    ValueRow r = oneCell(0, 1);
    r.cells = 9;
    EXPECT_THROW(PrintValueRow(pg.job, r), vb::SubscriptOutOfRange);
}

} // namespace

namespace {

TEST(ValueRow, EmphasisedNumbersAreUnderlinedOnEveryTarget) {
    for (bool preview : {false, true}) {
        PrinterPage pg;
        pg.prints.preview = preview;
        PrintValueRow(pg.job, oneCell(kValueEmphasised, 12));
        const auto lines = pg.calls("line");
        ASSERT_EQ(lines.size(), 1u) << preview;
        const qel::CanvasCall t = pg.text("12");
        ASSERT_EQ(t.op, "text");
        // From the text's start to its end, on the bottom of its line.
        EXPECT_NEAR(lines[0].args[0], t.args[0], 1e-4);
        EXPECT_NEAR(lines[0].args[2], t.args[0] + 2 * qeltest::charWidthCm(t.fontSize), 1e-4);
        EXPECT_NEAR(lines[0].args[1], t.args[1] + qeltest::lineHeightCm(t.fontSize), 1e-4);
        EXPECT_NEAR(lines[0].args[3], lines[0].args[1], 1e-9);
        PrinterPage negative;
        PrintValueRow(negative.job, oneCell(kValueEmphasised, -1));
        EXPECT_TRUE(negative.calls("line").empty());
    }
}

} // namespace
