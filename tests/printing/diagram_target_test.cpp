// The target rule, the mapping from diagram units and the four primitives.
#include "print_fakes.h"

#include "printing/page_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using printtest::PrintBench;
using qel::DiagramTarget;
using qel::DiagramTargetKind;
using qel::MappedShape;

// One row of the mapping table: a target's settings, a point in diagram units and the point
// expected on the target.
struct MapCase {
    const char *name;
    DiagramTargetKind kind;
    std::int16_t DiagramType;
    std::int16_t Effskala;
    float layout;
    MappedShape shape;
    double x, y;
    double X, Y; // layout cm on a page, box units on screen
};

// Leaves canvas and job unset. The mapping works from the numbers alone, so these targets serve
// for MapDiagramPoint but not for drawing.
DiagramTarget targetOf(DiagramTargetKind kind, std::int16_t type, std::int16_t effskala, float layout) {
    DiagramTarget t;
    t.kind = kind;
    t.DiagramType = type;
    t.Effskala = effskala;
    t.PageDiagramLayout = layout;
    return t;
}

// On a page with layout 1, x maps to 5 + 0.1·x and a type 0 temperature to 18.5 - 0.2·y, so (10,
// 20) gives (6, 14.5). Type -2 counts from 23 at 0.4 cm a degree: 28 gives 18.5 - 0.4·5 = 16.5. On
// screen the same x is 100 + 6·10 = 160. The type 4 rows differ by shape: on a page lines follow
// the power mapping while texts keep their y, and on screen a line keeps its y as well. With
// layouts 0 and 7 the x of 80 falls on 5, where x = 0 would be.
TEST(MapDiagramPoint, TheTargetMappingTable) {
    using K = DiagramTargetKind;
    const auto L = MappedShape::LineOrBox;
    const auto T = MappedShape::Text;
    const MapCase cases[] = {
        {"layout 3, type 0", K::Printer, 0, 40, 3, L, 10, 20, 13.5, 14.5},
        {"layout 1, type 0", K::Printer, 0, 40, 1, L, 10, 20, 6, 14.5},
        {"layout 2 halves x only", K::PreviewPage, 0, 40, 2, L, 10, 20, 5.5, 14.5},
        {"screen, type 0", K::ScreenBox, 0, 40, 1, L, 10, 20, 160, 200},
        {"screen ignores the layout", K::ScreenBox, 0, 40, 3, L, 10, 20, 160, 200},
        {"type -1: 0.2 cm per degree", K::Printer, -1, 40, 1, L, 0, 10, 5, 16.5},
        {"type -2: 23 at the origin line", K::Printer, -2, 40, 1, L, 100, 23, 15, 18.5},
        {"type -2 on screen", K::ScreenBox, -2, 40, 1, L, 0, 23, 100, 500},
        {"type -2: 0.4 cm per degree", K::PreviewPage, -2, 40, 1, L, 0, 28, 5, 16.5},
        {"type -2 on screen, y 28", K::ScreenBox, -2, 40, 1, L, 0, 28, 100, 350},
        {"type 1, Effskala 50", K::Printer, 1, 50, 1, L, 0, 25, 5, 18.5},
        {"type 1 on screen", K::ScreenBox, 1, 50, 1, L, 0, 25, 100, 565},
        {"type 3 is a power kind", K::PreviewPage, 3, 50, 1, T, 0, 25, 5, 18.5},
        {"type 4 lines as power", K::Printer, 4, 50, 1, L, 0, 25, 5, 18.5},
        {"type 4 texts keep y", K::Printer, 4, 50, 1, T, 0, 25, 5, 25},
        {"type 4 on screen keeps y", K::ScreenBox, 4, 50, 1, L, 0, 25, 100, 25},
        {"layout 0: no scale, temperature", K::Printer, 0, 40, 0, L, 80, 20, 5, 18.5},
        {"layout 7: no scale, power", K::PreviewPage, 1, 40, 7, L, 80, 20, 5, 13.5},
        {"layout 0: type 4 text keeps y", K::Printer, 4, 40, 0, T, 80, 20, 5, 20},
    };
    for (const auto &c : cases) {
        // Adds the row's name to a failure message, since the check lines are the same for each
        // row.
        SCOPED_TRACE(c.name);
        DiagramTarget t = targetOf(c.kind, c.DiagramType, c.Effskala, c.layout);
        qel::TargetPoint p = qel::MapDiagramPoint(t, c.x, c.y, c.shape);
        EXPECT_NEAR(p.x, c.X, 1e-12);
        EXPECT_NEAR(p.y, c.Y, 1e-12);
    }
}

// The power mapping divides by Effskala, on the page and on the screen alike. The mapping itself
// lets the error out; it is the line and box primitives that swallow it.
TEST(MapDiagramPoint, PowerKindsWithEffskalaZeroRaiseTheDivisionError) {
    DiagramTarget t = targetOf(DiagramTargetKind::Printer, 1, 0, 1);
    EXPECT_THROW(qel::MapDiagramPoint(t, 0, 25), vb::RuntimeError);
    t.kind = DiagramTargetKind::ScreenBox;
    EXPECT_THROW(qel::MapDiagramPoint(t, 0, 25), vb::DivisionByZero);
    t.DiagramType = 0; // the temperature mapping does not divide
    EXPECT_NO_THROW(qel::MapDiagramPoint(t, 0, 25));
}

// The screen boxes of the rule; lookups are counted.
class FakeBoxes : public qel::DiagramScreenBoxes {
public:
    // Three separate canvases, so a test can tell by address which box was chosen.
    qel::RecordingCanvas copy{1000, 1000};
    qel::RecordingCanvas box1{1000, 1000};
    qel::RecordingCanvas box2{1000, 1000};
    // Counts calls of resultsBox only; copyGraphBox leaves it alone.
    int resultsLookups = 0;
    qel::Canvas &copyGraphBox() override { return copy; }
    // Indexes other than 1 and 2 fail as an array access out of bounds would, which the day part 0
    // case relies on.
    qel::Canvas &resultsBox(int index) override {
        ++resultsLookups;
        if (index == 1)
            return box1;
        if (index == 2)
            return box2;
        throw vb::SubscriptOutOfRange();
    }
};

// One choice is changed step by step, so the order of the blocks matters: each keeps the settings
// the earlier ones left behind.
TEST(ChooseDiagramTarget, PrinterPreviewOrPictureBox) {
    PrintBench b;
    FakeBoxes boxes;
    qel::DiagramTargetChoice choice;
    choice.DiagramType = -1;
    choice.Effskala = 60;
    choice.PageDiagramLayout = 3;
    choice.Pv_DayPart = 2;

    // A nonzero ActivePrint selects the page, and the job's preview flag then decides between the
    // printer and the preview canvas.
    choice.ActivePrint = -1;
    DiagramTarget t = qel::ChooseDiagramTarget(choice, &b.job, &boxes);
    EXPECT_EQ(t.kind, DiagramTargetKind::Printer);
    EXPECT_EQ(t.canvas, &b.printer);
    EXPECT_EQ(t.job, &b.job);
    EXPECT_EQ(t.DiagramType, -1);
    EXPECT_EQ(t.Effskala, 60);
    EXPECT_EQ(t.PageDiagramLayout, 3);
    EXPECT_EQ(t.Pv_DayPart, 2);

    b.prints().preview = qel::True;
    t = qel::ChooseDiagramTarget(choice, &b.job, nullptr); // no screen box is looked up for a page
    EXPECT_EQ(t.kind, DiagramTargetKind::PreviewPage);
    EXPECT_EQ(t.canvas, &b.preview);

    // With printing off the target is a screen box. VarakPropType 1 takes the copy box without
    // touching the results boxes.
    choice.ActivePrint = 0;
    choice.VarakPropType = 1;
    t = qel::ChooseDiagramTarget(choice, &b.job, &boxes);
    EXPECT_EQ(t.kind, DiagramTargetKind::ScreenBox);
    EXPECT_EQ(t.canvas, &boxes.copy);
    EXPECT_EQ(boxes.resultsLookups, 0);

    // VarakPropType 0 takes the results box numbered by the day part, here 2. A screen target
    // needs no job, so null is passed.
    choice.VarakPropType = 0;
    t = qel::ChooseDiagramTarget(choice, nullptr, &boxes);
    EXPECT_EQ(t.canvas, &boxes.box2);
    choice.Pv_DayPart = 0; // the results window has no box 0
    EXPECT_THROW(qel::ChooseDiagramTarget(choice, nullptr, &boxes), vb::SubscriptOutOfRange);

    // Back to a page target, which cannot be made without the job. The error comes although screen
    // boxes are at hand.
    choice.ActivePrint = -1;
    EXPECT_THROW(qel::ChooseDiagramTarget(choice, nullptr, &boxes), vb::RuntimeError);
}

struct LineCase {
    const char *name;
    DiagramTargetKind kind;
    qel::RgbColor requested;
    qel::RgbColor drawn;
};

// Requested and drawn colour differ just for white on the two page kinds, where white would not
// show on the paper. The same rule is checked for lines and filled boxes.
TEST(DrawPageLine, WhiteIsDrawnBlackOnPagesOnly) {
    using K = DiagramTargetKind;
    const LineCase cases[] = {
        {"printer, white", K::Printer, qel::kWhite, qel::kBlack},
        {"preview, white", K::PreviewPage, qel::kWhite, qel::kBlack},
        {"screen, white", K::ScreenBox, qel::kWhite, qel::kWhite},
        {"printer, red", K::Printer, 0x0000FF, 0x0000FF},
        {"screen, grey", K::ScreenBox, 0xE0E0E0, 0xE0E0E0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PrintBench b;
        qel::RecordingCanvas box(1000, 1000);
        DiagramTarget t;
        if (c.kind == K::ScreenBox) {
            t = DiagramTarget::screen(box, 0, 40, 1);
        } else {
            // The preview flag has to be set before the page is begun and the target made, because
            // it decides which canvas both of them use.
            b.prints().preview = qel::Boolean(c.kind == K::PreviewPage);
            qel::BeginPrintPage(b.job);
            t = DiagramTarget::page(b.job, 0, 40, 1, 1);
        }
        auto &canvas = static_cast<qel::RecordingCanvas &>(*t.canvas);
        // Drops what beginning the page may have recorded, so that the two calls below are the
        // first and second.
        canvas.clearCalls();
        qel::DrawPageLine(t, 0, 0, 100, 10, c.requested);
        qel::FillPageBox(t, 0, 0, 100, 10, c.requested);
        ASSERT_EQ(canvas.calls().size(), 2u);
        EXPECT_EQ(canvas.calls()[0].op, "line");
        EXPECT_EQ(canvas.calls()[0].color, c.drawn);
        EXPECT_EQ(canvas.calls()[1].op, "box");
        EXPECT_TRUE(canvas.calls()[1].filled);
        EXPECT_EQ(canvas.calls()[1].color, c.drawn);
    }
}

TEST(DrawPageLine, OnThePrinterEachEndIsClampedAndScaledOnItsOwn) {
    PrintBench b;
    qel::BeginPrintPage(b.job); // factors 20.3/19.7 and 28.7/28.35
    const float sx = b.prints().Scale_X1, sy = b.prints().Scale_Y1;
    DiagramTarget t = DiagramTarget::page(b.job, 0, 40, 1, 1);
    b.printer.clearCalls();
    // (0, 0) maps to (5, 18.5); (200, 0) to (25, 18.5), beyond Max_X.
    qel::DrawPageLine(t, 0, 0, 200, 0, 0);
    ASSERT_EQ(b.printer.calls().size(), 1u);
    const auto &a = b.printer.calls()[0].args;
    EXPECT_FLOAT_EQ(a[0], 5 * sx);
    EXPECT_FLOAT_EQ(a[1], 18.5f * sy);
    // The clamp comes before the scaling: 25 is cut to 19.7 - 0.01 = 19.69 and then multiplied by
    // 20.3/19.7, giving about 20.29. The first end, at 5, lies inside the area and is only scaled.
    EXPECT_FLOAT_EQ(a[2], static_cast<float>((19.7f - 0.01) * sx));
    EXPECT_FLOAT_EQ(a[3], 18.5f * sy);
}

TEST(DrawPageLine, ThePreviewPageTakesTheMappedPointsAsTheyAre) {
    PrintBench b;
    b.prints().preview = qel::True;
    qel::BeginPrintPage(b.job);
    DiagramTarget t = DiagramTarget::page(b.job, 0, 40, 1, 1);
    b.preview.clearCalls();
    qel::DrawPageLine(t, 0, -100, 200, 0, 0);
    ASSERT_EQ(b.preview.calls().size(), 1u);
    // Neither clamped nor scaled: x = 200 stays at 25, past the width that limits the printer, and
    // y = -100 gives 18.5 + 0.2·100 = 38.5.
    EXPECT_EQ(b.preview.calls()[0].args, (std::vector<double>{5, 38.5, 25, 18.5}));
}

// A power type with Effskala 0 makes the mapping fail. Lines and boxes then draw nothing and raise
// nothing, while PrintTextAt lets the same error reach its caller. The target's own fields must
// come through unchanged.
TEST(DrawPageLine, NeverWritesTheDayPartAndEndsSilentlyAtAnError) {
    qel::RecordingCanvas box(1000, 1000);
    DiagramTarget t = DiagramTarget::screen(box, 1, 0, 0); // Effskala 0, day part 0
    qel::DrawPageLine(t, 0, 0, 100, 10, 0);
    qel::FillPageBox(t, 0, 0, 100, 10, 0);
    EXPECT_TRUE(box.calls().empty());
    EXPECT_EQ(t.Pv_DayPart, 0);
    EXPECT_EQ(t.DiagramType, 1);
    EXPECT_THROW(qel::PrintTextAt(t, 0, 0, 10, "x"), vb::RuntimeError);
}

struct AlignCase {
    int alignment;
    double x, y; // where the text's top-left corner lands
};

// 1 centres the text on the point (160 - 16 = 144), 2 puts it above (200 - 20 = 180), 3 does both,
// and 4 ends it at the point (160 - 32 = 128). A number outside these, such as 7, moves nothing
// and the text goes to the canvas's current position.
TEST(PrintTextAt, OnScreenTheAlignmentsPlaceTheTextAroundThePoint) {
    // 12 points at 96 dpi: an em of 16 units, "abcd" 32 wide and 20 high; (10, 20) maps to (160, 200).
    const AlignCase cases[] = {
        {0, 160, 200}, {1, 144, 200}, {2, 160, 180}, {3, 144, 180}, {4, 128, 200}, {7, 11, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.alignment);
        qel::RecordingCanvas box(1000, 1000);
        // 1000 units over 1000 pixels make one unit a pixel, so the pixel sizes above hold as
        // units.
        box.scale(0, 0, 1000, 1000);
        box.setFontSize(12);
        // The current position is set to a point none of the alignments gives, so the unknown
        // alignment can be recognised by it.
        box.setCurrentX(11);
        box.setCurrentY(12);
        DiagramTarget t = DiagramTarget::screen(box, 0, 40, 1);
        qel::PrintTextAt(t, c.alignment, 10, 20, "abcd");
        ASSERT_EQ(box.calls().size(), 1u);
        EXPECT_EQ(box.calls()[0].text, "abcd");
        EXPECT_DOUBLE_EQ(box.calls()[0].args[0], c.x);
        EXPECT_DOUBLE_EQ(box.calls()[0].args[1], c.y);
    }
}

// The alignment rules are those of the screen with sizes in centimetres: centred text starts at 6
// - 0.42333 = 5.57667 and text above the point at 14.5 - 0.52917 = 13.97083.
TEST(PrintTextAt, OnThePrinterTheTextIsPlacedInThePrintableArea) {
    // True size: factors 1. 12 points on the printer: an em of 0.42333 cm, "abcd" 0.84667 cm wide and
    // 0.52917 cm high; (10, 20) maps to (6, 14.5).
    const double em = 12 / 72.0 * 2.54;
    const double w = 4 * 0.5 * em, h = 1.25 * em;
    const AlignCase cases[] = {
        {0, 6, 14.5}, {1, 6 - w / 2, 14.5}, {2, 6, 14.5 - h}, {3, 6 - w / 2, 14.5 - h}, {4, 6 - w, 14.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.alignment);
        PrintBench b;
        b.prints().Fontsize = 12;
        b.beginTrueSizePrinterJob();
        DiagramTarget t = DiagramTarget::page(b.job, 0, 40, 1, 1);
        qel::PrintTextAt(t, c.alignment, 10, 20, "abcd");
        ASSERT_EQ(b.printer.calls().size(), 1u);
        EXPECT_NEAR(b.printer.calls()[0].args[0], c.x, 1e-5);
        EXPECT_NEAR(b.printer.calls()[0].args[1], c.y, 1e-5);
        EXPECT_EQ(b.job.FormPrintCount, 1); // one progress step per text
    }
}

TEST(PrintTextAt, OnThePrinterATextPastTheEdgeIsMovedInAndOneWiderThanTheAreaSkipped) {
    PrintBench b;
    b.prints().Fontsize = 12;
    b.beginTrueSizePrinterJob();
    DiagramTarget t = DiagramTarget::page(b.job, 0, 40, 1, 1);
    const double em = 12 / 72.0 * 2.54;
    qel::PrintTextAt(t, 0, 200, 20, "abcd"); // x 25 cm: moved back to end at Max_X 20.1
    ASSERT_EQ(b.printer.calls().size(), 1u);
    // The text is 2 em, or 0.84667 cm, wide, so it starts at about 19.253. It is moved, not cut.
    EXPECT_NEAR(b.printer.calls()[0].args[0], 20.1 - 2 * em, 1e-5);
    b.printer.clearCalls();
    qel::PrintTextAt(t, 0, 10, 20, std::string(100, 'w')); // 21.2 cm, wider than 18.7 cm
    EXPECT_TRUE(b.printer.calls().empty());
    // The skipped text counts as a progress step too, so the count follows the calls and not what
    // reached the paper.
    EXPECT_EQ(b.job.FormPrintCount, 2);
}

// The requested 12 points become 6 on the preview page. Alignment 4 subtracts the width, so
// measuring at the requested size would shift the text twice as far.
TEST(PrintTextAt, ThePreviewPageMeasuresWithItsOwnFont) {
    PrintBench b;
    b.prints().preview = qel::True;
    b.prints().Fontsize = 12;
    qel::BeginPrintPage(b.job); // 6 points on the page
    DiagramTarget t = DiagramTarget::page(b.job, 0, 40, 1, 1);
    b.preview.clearCalls();
    qel::PrintTextAt(t, 4, 10, 20, "abcd");
    ASSERT_EQ(b.preview.calls().size(), 1u);
    EXPECT_NEAR(b.preview.calls()[0].args[0], 6 - b.preview.textWidth("abcd"), 1e-9);
    EXPECT_NEAR(b.preview.calls()[0].args[1], 14.5, 1e-9);
}

// The colour stays set for later texts. The fraction is rounded away, 255.4 to 255, and 1e12 is
// beyond the 2147483647 a Long can hold, so it raises an overflow.
TEST(SetPrintForeColor, ColoursTheTextsThatFollow) {
    qel::RecordingCanvas box(1000, 1000);
    DiagramTarget t = DiagramTarget::screen(box, 0, 40, 1);
    qel::SetPrintForeColor(t, 255.4); // taken as a Long
    qel::PrintTextAt(t, 0, 0, 0, "a");
    ASSERT_EQ(box.calls().size(), 1u);
    EXPECT_EQ(box.calls()[0].color, 255);
    EXPECT_THROW(qel::SetPrintForeColor(t, 1e12), vb::Overflow);
}

} // namespace

namespace {

// Lines and boxes stay silent on an incomplete target, while texts and the colour setting raise an
// error. The second half supplies a canvas but no job: for a page kind that is still incomplete,
// and nothing may reach the canvas.
TEST(DiagramTarget, ATargetWithoutItsCanvasOrJobIsAnUnsetObject) {
    qel::DiagramTarget t;                // no canvas
    qel::DrawPageLine(t, 0, 0, 1, 1, 0); // silent
    qel::FillPageBox(t, 0, 0, 1, 1, 0);
    EXPECT_THROW(qel::PrintTextAt(t, 0, 0, 0, "a"), vb::RuntimeError);
    EXPECT_THROW(qel::SetPrintForeColor(t, 0), vb::RuntimeError);
    qel::RecordingCanvas canvas(100, 100);
    t.canvas = &canvas;
    t.kind = qel::DiagramTargetKind::Printer; // a page target needs the job of its page state
    qel::DrawPageLine(t, 0, 0, 1, 1, 0);
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_THROW(qel::PrintTextAt(t, 0, 0, 0, "a"), vb::RuntimeError);
}

} // namespace
