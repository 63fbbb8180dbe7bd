#include "printing/labelled_fields.h"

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

constexpr double kTol = 1e-4;

LabelValueField field(std::string label, std::string value, double x, double y, double width, double height,
                      double labelSize, double valueSize, int frame) {
    LabelValueField f;
    f.label = std::move(label);
    f.value = std::move(value);
    f.x = x;
    f.y = y;
    f.width = width;
    f.height = height;
    f.labelSize = labelSize;
    f.valueSize = valueSize;
    f.frame = frame;
    return f;
}

TEST(LabelledField, TheValueBeginsWhereTheLabelEnds) {
    PrinterPage pg;
    PrintLabelValueField(pg.job, field("Klimat:", "Sthlm", 11.1, 0.65, 8.5, 0.45, 10, 10, 1));
    double o = charWidthCm(10), h = lineHeightCm(10), c = 0.65 + 0.225;
    auto label = pg.text("Klimat:");
    auto value = pg.text("Sthlm");
    ASSERT_EQ(label.op, "text");
    ASSERT_EQ(value.op, "text");
    EXPECT_NEAR(label.args[0], 11.1 + o, kTol);
    EXPECT_NEAR(label.args[1], c - h / 2, kTol);
    EXPECT_NEAR(value.args[0], 11.1 + o + 7 * o, kTol); // the label's seven letters later
    EXPECT_NEAR(value.args[1], c - h / 2, kTol);
    EXPECT_EQ(pg.texts().size(), 2u); // the separator is never printed

    auto boxes = pg.calls("box");
    ASSERT_EQ(boxes.size(), 3u); // white fill, outline, the label's own background
    EXPECT_TRUE(boxes[0].filled);
    EXPECT_EQ(boxes[0].color, kWhite);
    EXPECT_FALSE(boxes[1].filled);
    EXPECT_EQ(boxes[1].color, kBlack);
    EXPECT_NEAR(boxes[1].args[2], 19.6, kTol);
    EXPECT_NEAR(boxes[2].args[0], 11.1 + o, kTol);     // from one "M" in
    EXPECT_NEAR(boxes[2].args[2], 11.1 + 8 * o, kTol); // to the label and an "M"
    EXPECT_NEAR(boxes[2].args[1], c - h / 2, kTol);
    EXPECT_EQ(pg.job.FormPrintCount, 1);
}

TEST(LabelledField, BothSizesShrinkTogetherRoundedHalfToEven) {
    // Label "L" (with " : " four letters) and value "V" at sizes ls and vs take (4 ls + vs) letter units
    // of 0.017639 cm per point; the sizes tried from 12/6 are 12/6, 11/6, 10/5, 9/4, 8/4, 7/4, 6/3, 5/2,
    // 4/2, 3/2, 2/1, 1/1 (4 ls + vs = 54, 50, 45, 40, 36, 32, 27, 22, 18, 14, 9, 5).
    struct Case {
        double units;
        int label, value;
    } cases[] = {{52, 11, 6}, {42, 9, 4}, {34, 7, 4}, {24, 5, 2}, {16, 3, 2}, {1, 1, 1}};
    for (const auto &c : cases) {
        PrinterPage pg;
        PrintLabelValueField(pg.job, field("L", "V", 2, 3, c.units * charWidthCm(1), 1, 12, 6, 0));
        EXPECT_EQ(pg.text("L").fontSize, c.label) << c.units;
        EXPECT_EQ(pg.text("V").fontSize, c.value) << c.units;
    }
}

TEST(LabelledField, TheLargerTextSetsTheRowAndTheSmallerMovesAside) {
    {
        // A larger label: the value's top on the middle line.
        PrinterPage pg;
        PrintLabelValueField(pg.job, field("Lab", "val", 2, 3, 10, 1, 12, 6, 0));
        double h = lineHeightCm(12);
        EXPECT_NEAR(pg.text("Lab").args[1], 3.5 - h / 2, kTol);
        EXPECT_NEAR(pg.text("val").args[1], 3.5, kTol);
        // The value starts where the label ends, measured at the label's size.
        EXPECT_NEAR(pg.text("val").args[0], 2 + 4 * charWidthCm(12), kTol);
    }
    {
        // A larger value: the label half a row higher, its top above a field 0.45 high, so its own white
        // background cuts the frame line behind it.
        PrinterPage pg;
        PrintLabelValueField(pg.job, field("Lab", "val", 1.5, 1.2, 6, 0.45, 8, 12, 1));
        double h = lineHeightCm(12), c = 1.2 + 0.225;
        EXPECT_NEAR(pg.text("Lab").args[1], c - h, kTol);
        EXPECT_LT(pg.text("Lab").args[1], 1.2);
        EXPECT_NEAR(pg.text("val").args[1], c - h / 2, kTol);
        auto boxes = pg.calls("box");
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_NEAR(boxes[2].args[1], c - h, kTol);
        EXPECT_NEAR(boxes[2].args[3], c, kTol);
    }
}

TEST(LabelledField, FrameStylesAndTheLabelBackground) {
    struct Case {
        int frame;
        size_t boxes;
    } cases[] = {{0, 1}, {-3, 1}, {1, 3}, {2, 4}};
    for (const auto &c : cases) {
        PrinterPage pg;
        PrintLabelValueField(pg.job, field("A", "", 2, 3, 5, 1, 10, 10, c.frame));
        auto boxes = pg.calls("box");
        ASSERT_EQ(boxes.size(), c.boxes) << c.frame;
        EXPECT_TRUE(boxes.back().filled); // the label's background is always drawn
        if (c.frame == 2) {
            EXPECT_NEAR(boxes[2].args[0], 2.05, kTol);
            EXPECT_NEAR(boxes[2].args[1], 3.05, kTol);
            EXPECT_NEAR(boxes[2].args[2], 6.9, kTol);
            EXPECT_NEAR(boxes[2].args[3], 3.9, kTol);
        }
        EXPECT_EQ(pg.texts(), std::vector<std::string>{"A"});
    }
}

TEST(LabelledField, FixedRowCentresTheTextsOnTheTopHalfCentimetre) {
    PrinterPage pg;
    PrintLabelValueFieldFixedRow(pg.job, field("Box", "", 1.5, 1.2, 6, 1, 7, 9, 1));
    auto boxes = pg.calls("box");
    EXPECT_NEAR(boxes[1].args[3], 2.2, kTol); // the frame keeps the field's height
    // Label 7 below value 9: the label's span is the upper half row above y + 0.25, measured at 9 points.
    EXPECT_NEAR(pg.text("Box").args[1], 1.45 - lineHeightCm(9), kTol);
}

TEST(LabelledField, PreviewDrawsAtThePrintersSizesAndCountsNoProgress) {
    PrinterPage pg;
    pg.prints.preview = true;
    PrintLabelValueField(pg.job, field("A", "B", 2, 3, 10, 1, 10, 5, 1));
    EXPECT_NEAR(pg.text("A").fontSize, 10, kTol);
    EXPECT_NEAR(pg.text("B").fontSize, 5, kTol);
    EXPECT_EQ(pg.job.FormPrintCount, 0);
}

TEST(LabelledField, SizesThatRoundToZeroAreOne) {
    PrinterPage pg;
    EXPECT_NO_THROW(PrintLabelValueField(pg.job, field("A", "B", 2, 3, 10, 1, 0.3, 0, 0)));
    EXPECT_EQ(pg.text("A").fontSize, 1);
    EXPECT_EQ(pg.text("B").fontSize, 1);
}

TEST(LabelledField, FontNamesAndStyles) {
    PrinterPage pg;
    auto f = field("A", "B", 2, 3, 10, 1, 10, 10, 0);
    f.labelFontName = "Arial";
    f.labelBold = true;
    f.valueFontName = "Courier New";
    PrintLabelValueField(pg.job, f);
    EXPECT_EQ(pg.text("A").fontName, "Arial");
    EXPECT_TRUE(pg.text("A").fontBold);
    EXPECT_EQ(pg.text("B").fontName, "Courier New");
    EXPECT_FALSE(pg.text("B").fontBold);
}

TEST(LabelledField, ARefusedTextStageIsTriedAFewTimesThenGivenUpQuietly) {
    RefusingPrinterPage pg;
    RefusingCanvas &canvas = pg.refusing;
    EXPECT_NO_THROW(PrintLabelValueField(pg.refusingJob, field("A", "B", 2, 3, 10, 1, 10, 10, 1)));
    EXPECT_EQ(canvas.refused, 1 + kTextStageRestarts);
}

} // namespace
