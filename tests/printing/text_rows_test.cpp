/*
 * Checks the rows that printed pages are built from, by reading the recorded canvas calls in
 * order. A row's layout centimetres are clamped to the printable range and scaled to the target,
 * the font is shrunk until the text fits, and then background, text and frame are drawn in that
 * order. The settings in PrinterProp are shared by the rows of a job, and the preview must give
 * the same drawing as the printer.
 */
#include "printing/text_rows.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qel;
using qeltest::charWidthCm;
using qeltest::lineHeightCm;
using qeltest::PrinterPage;
using qeltest::RefusingCanvas;
using qeltest::RefusingPrinterPage;

namespace {

// Coordinates pass through float settings, so they are compared within a tolerance rather than
// exactly.
constexpr double kTol = 1e-4;

// The four numbers are two opposite corners, not a position and a size: a row at 2, 3 that is 5
// wide and 1 high is expected as 2, 3, 7, 4. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void expectBox(const CanvasCall &c, double x1, double y1, double x2, double y2, bool filled, RgbColor color) {
    ASSERT_EQ(c.op, "box");
    EXPECT_NEAR(c.args[0], x1, kTol);
    EXPECT_NEAR(c.args[1], y1, kTol);
    EXPECT_NEAR(c.args[2], x2, kTol);
    EXPECT_NEAR(c.args[3], y2, kTol);
    EXPECT_EQ(c.filled, filled);
    EXPECT_EQ(c.color, color);
}

// The usable range lies 0.01 inside both limits, so 1.4 to 19.7 becomes 1.41 to 19.69. For 5.0 to
// 5.01 the bounds cross, at 5.01 and 5.00, and the lower one is applied last.
TEST(PageCoordinates, ClampIntoThePrintableRangeAndScale) {
    struct Case {
        float minX, maxX, scale;
        double x, clamped, result;
    } cases[] = {
        {1.4f, 19.7f, 1, 100, 19.69, 19.69}, // past the right edge
        {1.4f, 19.7f, 1, 0, 1.41, 1.41},     // before the left edge
        {1.4f, 19.7f, 1, 10, 10, 10},        // inside: unchanged
        {1.4f, 19.7f, 2, 3, 3, 6},           // scaled to the target
        {5.0f, 5.01f, 1, 10, 5.01, 5.01},    // a range narrower than 0.02: the lower bound wins
    };
    for (const auto &c : cases) {
        PrinterProp p;
        p.Min_X = p.Min_Y = c.minX;
        p.Max_X = p.Max_Y = c.maxX;
        p.Scale_X1 = p.Scale_Y1 = c.scale;
        // Both functions also write the clamped coordinate back to their argument, still unscaled:
        // 3 at scale 2 returns 6 and leaves 3. A caller that goes on to use the variable therefore
        // works in layout centimetres.
        double x = c.x, y = c.x;
        EXPECT_NEAR(PageX(p, x), c.result, kTol) << c.x;
        EXPECT_NEAR(x, c.clamped, kTol) << c.x;
        EXPECT_NEAR(PageY(p, y), c.result, kTol) << c.x;
        EXPECT_NEAR(y, c.clamped, kTol) << c.x;
    }
}

// The order matters because the background is filled: drawn after the text, it would cover it. The
// text starts one letter width inside the left edge and is centred on the row's middle, 3 + 1 / 2
// = 3.5.
TEST(TextRow, PrintsLabelAndValueOneLetterInAndCentredInsideItsFrame) {
    PrinterPage pg;
    PrintTextRow(pg.job, "Abc", "12", 2, 3, 5, 1, 10, true, false, 1, 1);
    const auto &calls = pg.canvas.calls();
    ASSERT_EQ(calls.size(), 3u);
    expectBox(calls[0], 2, 3, 7, 4, true, kWhite); // background first
    EXPECT_EQ(calls[1].op, "text");
    EXPECT_EQ(calls[1].text, "Abc : 12");
    EXPECT_NEAR(calls[1].args[0], 2 + charWidthCm(10), kTol);
    EXPECT_NEAR(calls[1].args[1], 3.5 - lineHeightCm(10) / 2, kTol);
    EXPECT_EQ(calls[1].fontSize, 10);
    EXPECT_TRUE(calls[1].fontBold);
    expectBox(calls[2], 2, 3, 7, 4, false, kBlack); // the frame last
    EXPECT_EQ(pg.job.FormPrintCount, 1);
}

TEST(TextRow, LayoutCentimetresAreScaledToTheTarget) {
    PrinterPage pg;
    pg.prints.Scale_X1 = 2;
    pg.prints.Scale_Y1 = 2;
    pg.prints.Max_X = 40;
    pg.prints.Max_Y = 56;
    // 8 letters at 10 points are 1.41 target cm, 0.71 layout cm: they fit a box 1 cm wide at 10 points.
    PrintTextRow(pg.job, "Abc", "12", 2, 3, 1, 1, 10, false, false, 1, 1);
    const auto &calls = pg.canvas.calls();
    ASSERT_EQ(calls.size(), 3u);
    expectBox(calls[0], 4, 6, 6, 8, true, kWhite);
    EXPECT_EQ(calls[1].fontSize, 10);
    // One "O" in and centred, each measured in layout cm and scaled back.
    EXPECT_NEAR(calls[1].args[0], 4 + charWidthCm(10), kTol);
    // The row's middle is 3.5 in layout and 7 on the target. The letter height is not doubled,
    // because the font keeps its 10 points whatever the scale.
    EXPECT_NEAR(calls[1].args[1], 7 - lineHeightCm(10) / 2, kTol);
}

// The size goes down a point at a time. The separator counts towards the width even when the value
// is empty and it is not printed: the 20 letters alone would fit at 8 points (2.82 cm), but 23
// characters take 3.25 cm, so 7 is used.
TEST(TextRow, ShrinksTheFontUntilTheTextFits) {
    struct Case {
        const char *label;
        const char *value;
        double width, size;
        bool preview;
        double printedSize;
        const char *printed;
    } cases[] = {
        // 20 letters and " : " at n points: 23 * n * 0.017639 < 3 from n = 7 on.
        {"ABCDEFGHIJKLMNOPQRST", "", 3, 12, false, 7, "ABCDEFGHIJKLMNOPQRST"},
        {"Wide", "", 0.1, 12, false, 2, "Wide"}, // never fits: the last size tried is 2
        {"Wide", "", 0.1, 1, false, 1, "Wide"},
        {"Wide", "", 0.1, 0, false, 1, "Wide"},   // a start size of 0 is 1
        {"Wide", "", 0.1, 0.4, false, 1, "Wide"}, // rounds to 0
        {"Wide", "", 0.1, 12, true, 2, "Wide"},   // the preview fits as the printer does
        {"Ab", "7", 5, 10, true, 10, "Ab : 7"},
    };
    for (const auto &c : cases) {
        PrinterPage pg;
        pg.prints.preview = c.preview;
        PrintTextRow(pg.job, c.label, c.value, 2, 3, c.width, 1, c.size, false, false, 1, 0);
        auto t = pg.calls("text");
        ASSERT_EQ(t.size(), 1u) << c.label << " " << c.size;
        EXPECT_EQ(t[0].text, c.printed);
        EXPECT_NEAR(t[0].fontSize, c.printedSize, kTol) << c.label << " " << c.size;
        EXPECT_EQ(pg.job.FormPrintCount, c.preview ? 0 : 1); // no progress step in preview
    }
}

// Style 2 sets an inner box 0.05 in from the top left and 0.1 in from the bottom right. The
// background fills that inner box, and the inner frame comes last, with the line width given in
// the call.
TEST(TextRow, FrameStyles) {
    struct Case {
        int frame;
        std::vector<std::string> ops;
    } cases[] = {
        {0, {"text"}},
        {-1, {"text"}}, // true: neither background nor frame
        {1, {"box", "text", "box"}},
        {2, {"box", "text", "box", "box"}},
    };
    for (const auto &c : cases) {
        PrinterPage pg;
        PrintTextRow(pg.job, "A", "", 2, 3, 5, 1, 10, false, false, 2, c.frame);
        std::vector<std::string> ops;
        for (const auto &call : pg.canvas.calls())
            ops.push_back(call.op);
        EXPECT_EQ(ops, c.ops) << c.frame;
        if (c.frame == 2) {
            const auto &calls = pg.canvas.calls();
            expectBox(calls[0], 2.05, 3.05, 6.9, 3.9, true, kWhite);
            expectBox(calls[2], 2, 3, 7, 4, false, kBlack);
            expectBox(calls[3], 2.05, 3.05, 6.9, 3.9, false, kBlack);
            EXPECT_EQ(calls[3].drawWidth, 2);
        }
    }
}

// A box larger than the page is clamped on each side, which is how 100 by 100 cm becomes a frame
// round the printable area.
TEST(TextRow, AWholePageBoxFramesThePrintableAreaAndATooWideTextIsLeftOut) {
    PrinterPage pg;
    PrintTextRow(pg.job, "", "", 1.4, 0, 100, 100, 20, false, false, 1, 1);
    auto boxes = pg.calls("box");
    ASSERT_EQ(boxes.size(), 2u);
    expectBox(boxes[1], 1.41, 0.01, 19.69, 28.34, false, kBlack);

    // The shrinking looks only at the box width, so 100 cm leaves the font at 10 points. A
    // separate check against the printable range then drops the text, while background and frame
    // are still drawn.
    PrinterPage wide;
    // 120 letters at 10 points are 21.2 cm: narrower than the box, wider than the printable range.
    PrintTextRow(wide.job, std::string(120, 'x'), "", 1.5, 2, 100, 1, 10, false, false, 1, 1);
    EXPECT_TRUE(wide.calls("text").empty());
    EXPECT_EQ(wide.calls("box").size(), 2u);
}

// Frame style 1 is passed here too, yet only the background and the text are expected.
TEST(TextRow, ScaledRowClearsItsBoxButDrawsNoOutline) {
    PrinterPage pg;
    PrintTextRowScaled(pg.job, "Jan", 2, 3, 4, 0.5, 10, false, false, 1, 1);
    const auto &calls = pg.canvas.calls();
    ASSERT_EQ(calls.size(), 2u);
    expectBox(calls[0], 2, 3, 6, 3.5, true, kWhite);
    EXPECT_EQ(calls[1].text, "Jan");
    EXPECT_NEAR(calls[1].args[0], 2 + charWidthCm(10), kTol);
}

// The canvas refuses the first attempt and each restart, which gives the 1 + kTextStageRestarts
// refusals. The two recorded calls are the background and the frame; the exception must not reach
// the caller, or the rest of the page would be lost.
TEST(TextRow, ARefusedTextIsTriedAFewTimesThenGivenUpQuietlyAndTheFrameStillDrawn) {
    RefusingPrinterPage pg;
    RefusingCanvas &canvas = pg.refusing;
    EXPECT_NO_THROW(PrintTextRow(pg.refusingJob, "A", "1", 2, 3, 5, 1, 10, false, false, 1, 1));
    EXPECT_EQ(canvas.refused, 1 + kTextStageRestarts);
    ASSERT_EQ(canvas.calls().size(), 2u);
    EXPECT_FALSE(canvas.calls()[1].filled); // the frame after the given-up text
}

// The 1 is written back to the job's settings, so later rows see it too. With a factor of 0 every
// coordinate would collapse to 0.
TEST(TextRow, AZeroScaleFactorIsReplacedByOne) {
    PrinterPage pg;
    pg.prints.Scale_X1 = 0;
    pg.prints.Scale_Y1 = 0;
    PrintTextRow(pg.job, "A", "", 2, 3, 5, 1, 10, false, false, 1, 1);
    EXPECT_EQ(pg.prints.Scale_X1, 1);
    EXPECT_EQ(pg.prints.Scale_Y1, 1);
    EXPECT_EQ(pg.texts(), std::vector<std::string>{"A"});
}

// In a row 1 cm high the square sits 0.2 in from the corner with a side of 0.5, and the cross runs
// 0.1 inside it, from 2.3 to 2.6. The text starts one letter after 2.8, just right of the square.
// Neither box is filled, so the row clears no background.
TEST(CheckBoxRow, DrawsTheSquareTheCrossWhenTickedAndTheTextAfterIt) {
    for (bool ticked : {true, false}) {
        PrinterPage pg;
        PrintTextRowGlobal(pg.job, ticked, "Kyla", "", 2, 3, 6, 1, 10, false, false, 1, 1);
        auto boxes = pg.calls("box");
        ASSERT_EQ(boxes.size(), 2u);
        expectBox(boxes[0], 2, 3, 8, 4, false, kBlack);
        expectBox(boxes[1], 2.2, 3.2, 2.7, 3.7, false, kBlack);
        auto lines = pg.calls("line");
        if (ticked) {
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_NEAR(lines[0].args[0], 2.3, kTol);
            EXPECT_NEAR(lines[0].args[1], 3.3, kTol);
            EXPECT_NEAR(lines[0].args[2], 2.6, kTol);
            EXPECT_NEAR(lines[0].args[3], 3.6, kTol);
            EXPECT_NEAR(lines[1].args[1], 3.6, kTol);
            EXPECT_NEAR(lines[1].args[3], 3.3, kTol);
            EXPECT_EQ(lines[0].drawWidth, 4);
        } else {
            EXPECT_TRUE(lines.empty());
        }
        auto t = pg.calls("text");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, "Kyla"); // empty value: the label alone
        EXPECT_NEAR(t[0].args[0], 2.8 + charWidthCm(10), kTol);
        // The cross is drawn with width 4, which must not carry over to the text.
        EXPECT_EQ(t[0].drawWidth, 1);
    }
}

TEST(CheckBoxRow, ThePreviewShowsTheBoxTickAndTextThePrinterGets) {
    PrinterPage printed;
    PrintTextRowGlobal(printed.job, true, "Kyla", "Ja", 2, 3, 6, 1, 10, false, false, 1, 1);
    PrinterPage preview;
    preview.prints.preview = true;
    PrintTextRowGlobal(preview.job, true, "Kyla", "Ja", 2, 3, 6, 1, 10, false, false, 1, 1);
    // Reduces a drawing to its operations and texts in order; positions, sizes and colours are not
    // compared.
    auto shapes = [](const RecordingCanvas &c) {
        std::vector<std::string> ops;
        for (const CanvasCall &call : c.calls())
            ops.push_back(call.op == "text" ? "text:" + call.text : call.op);
        return ops;
    };
    // Two empty drawings would also compare equal, so the preview must first be shown to have
    // drawn something.
    ASSERT_FALSE(preview.canvas.calls().empty());
    EXPECT_EQ(shapes(preview.canvas), shapes(printed.canvas));
}

} // namespace
