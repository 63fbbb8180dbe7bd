/*
 * Tests DrawO, which sends the same drawing calls to a printer or to a picture box depending on
 * its Draw field. ScaleIt sets the coordinate range; on the printer it also stores the y bounds
 * that later calls use to mirror y, while the box takes coordinates as given. Two small fixtures
 * prepare one DrawO for each target, and the tests compare the calls that the recording canvases
 * kept.
 */
#include "printing/draw_o.h"

#include "print_fakes.h"

#include <gtest/gtest.h>

using namespace qel;
using printtest::PrintBench;

namespace {

constexpr double kTol = 1e-4;

struct PrinterDrawing : PrintBench {
    DrawO d{&job}; // Draw 0: the printer
};

// Both settings are needed for the box: Draw = 1 selects it and DrawArea points at it. The job is
// still passed, since placing a picture box goes through it whatever the target.
struct BoxDrawing : PrintBench {
    RecordingCanvas box{400, 300, 96};
    DrawO d{&job};
    BoxDrawing() {
        d.DrawArea = &box;
        d.Draw = 1;
    }
};

// Needs at least one recorded call, as back() on an empty list is undefined. Take the reference
// again after further drawing.
const CanvasCall &last(const RecordingCanvas &c) {
    return c.calls().back();
}

TEST(DrawO, ABottomUpScaleComesOutTheSameWayUpOnThePrinter) {
    PrinterDrawing p;
    p.d.ScaleIt(0, 100, 100, 0);
    EXPECT_EQ(p.d.MaxY, 100);
    EXPECT_EQ(p.d.MinY, 0);
    // The mirror image of y here is 100 - y, so the two bounds change places.
    EXPECT_EQ(p.d.Invers(100), 0);
    EXPECT_EQ(p.d.Invers(0), 100);
    // A margin of one unit on every side, y growing downwards from the smaller bound.
    EXPECT_NEAR(p.printer.scaleLeft(), -1, kTol);
    EXPECT_NEAR(p.printer.scaleTop(), -1, kTol);
    EXPECT_NEAR(p.printer.scaleWidth(), 102, kTol);
    EXPECT_NEAR(p.printer.scaleHeight(), 102, kTol);
    p.d.LineIt(0, 0, 100, 100);
    const auto &line = last(p.printer);
    EXPECT_EQ(line.op, "line");
    EXPECT_EQ(line.args, (std::vector<double>{0, 100, 100, 0})); // bottom left to top right

    BoxDrawing b;
    b.d.ScaleIt(0, 100, 100, 0);
    b.d.LineIt(0, 0, 100, 100);
    EXPECT_EQ(last(b.box).args, (std::vector<double>{0, 0, 100, 100})); // unchanged on the box
    // The negative height means that y grows upwards on the box, so no mirroring is needed there.
    EXPECT_NEAR(b.box.scaleHeight(), -100, kTol);
    EXPECT_EQ(b.d.MaxY, 0); // the box's scale leaves the printer bounds alone
}

// The order in which the y bounds are given makes no difference on the printer: the larger becomes
// MaxY, and y is mirrored as before, 10 to 90 and 20 to 80.
TEST(DrawO, ATopDownScaleIsMirroredOnThePrinter) {
    PrinterDrawing p;
    p.d.ScaleIt(0, 0, 100, 100);
    EXPECT_EQ(p.d.MaxY, 100);
    EXPECT_EQ(p.d.MinY, 0);
    p.d.LineIt(0, 10, 50, 20);
    EXPECT_EQ(last(p.printer).args, (std::vector<double>{0, 90, 50, 80}));
}

// B gives an outline and BF a filled box; an empty or unknown style falls back to a plain line.
// Without a colour argument the fore colour is used.
TEST(DrawO, LineStyles) {
    struct Case {
        const char *style;
        std::optional<RgbColor> colour;
        const char *op;
        bool filled;
        RgbColor drawn;
    } cases[] = {
        {"", {}, "line", false, 0x0000FF},   {"X", {}, "line", false, 0x0000FF},
        {"B", {}, "box", false, 0x0000FF},   {"BF", {}, "box", true, 0x0000FF},
        {"BF", kWhite, "box", true, kWhite}, {"B", 0x00FF00, "box", false, 0x00FF00},
    };
    for (const auto &c : cases) {
        BoxDrawing b;
        b.d.setForeColor(0x0000FF);
        b.d.LineIt(1, 2, 3, 4, c.colour, c.style);
        const auto &call = last(b.box);
        EXPECT_EQ(call.op, c.op) << c.style;
        EXPECT_EQ(call.filled, c.filled) << c.style;
        EXPECT_EQ(call.color, c.drawn) << c.style;
    }
}

TEST(DrawO, CircleStyles) {
    {
        BoxDrawing b;
        b.d.setForeColor(0x0000FF);
        // A variable and not a literal, because CircleIt takes y by reference and may write to it.
        double y = 5;
        b.d.CircleIt(1, y, 2, {}, "BF");
        const auto &call = last(b.box);
        EXPECT_EQ(call.op, "circle");
        EXPECT_EQ(call.fillStyle, FillStyle::Solid);
        EXPECT_EQ(call.fillColor, kWhite); // no colour: filled white
        EXPECT_EQ(call.color, 0x0000FF);   // outlined in the fore colour
        // The solid fill applies to the one circle; the canvas is back to transparent afterwards.
        EXPECT_EQ(b.box.fillStyle(), FillStyle::Transparent);
        b.d.CircleIt(1, y, 2, 0x00FF00, "BF");
        EXPECT_EQ(last(b.box).fillColor, 0x00FF00);
    }
    {
        BoxDrawing b;
        double y = 5;
        // An unknown style draws no circle at all, whereas LineIt would still draw its line.
        b.d.CircleIt(1, y, 2, {}, "Z");
        EXPECT_TRUE(b.box.calls().empty());
        b.d.CircleIt(1, y, 2, 0x00FF00, "B");
        EXPECT_EQ(last(b.box).color, 0x00FF00);
        EXPECT_EQ(last(b.box).fillStyle, FillStyle::Transparent);
    }
    {
        PrinterDrawing p;
        p.d.ScaleIt(0, 100, 100, 0);
        double y = 30;
        p.d.CircleIt(10, y, 2);
        // 100 - 30 = 70. A second call with the same variable would start from 70, so a caller
        // that draws again must set y first.
        EXPECT_EQ(y, 70); // the caller's variable receives the mirrored y
        EXPECT_EQ(last(p.printer).args, (std::vector<double>{10, 70, 2}));
    }
}

// Writing 25 stores 75 on the printer, and reading mirrors it back to 25. The pen width is
// multiplied by four, 3 to 12, on the printer alone.
TEST(DrawO, CurrentYMirrorsOnThePrinterAndThePenIsFourTimesWide) {
    PrinterDrawing p;
    p.d.ScaleIt(0, 100, 100, 0);
    p.d.setCurrentY(25);
    EXPECT_EQ(p.printer.currentY(), 75);
    EXPECT_EQ(p.d.CurrentY(), 25);
    p.d.setDrawWidth(3);
    EXPECT_EQ(p.printer.drawWidth(), 12);
    p.d.setDrawWidth(20000); // 80000 would overflow the Integer: kept in range
    EXPECT_EQ(p.printer.drawWidth(), 32767);

    BoxDrawing b;
    b.d.setDrawWidth(3);
    EXPECT_EQ(b.box.drawWidth(), 3);
}

TEST(DrawO, TextOnAnOpaqueBackground) {
    BoxDrawing b;
    b.box.scale(0, 0, 400, 300); // pixels
    b.box.setFontSize(12);       // 16 px an em: 8 px a character, 20 px a line
    b.box.setCurrentX(10);
    b.box.setCurrentY(20);
    b.d.PrintItWO("abc", b.box); // a new object: black behind the text
    auto calls = b.box.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "box");
    EXPECT_TRUE(calls[0].filled);
    EXPECT_EQ(calls[0].color, kBlack);
    // From the current position (10, 20), three characters of 8 make 24 across and one line makes
    // 20 down. The background is drawn before the text, which it would otherwise cover.
    EXPECT_EQ(calls[0].args, (std::vector<double>{10, 20, 34, 40}));
    EXPECT_EQ(calls[1].op, "text");
    EXPECT_EQ(calls[1].args, (std::vector<double>{10, 20}));

    // PrintItW sets the background to white itself, so the colour chosen here neither appears nor
    // remains.
    b.d.myBackColor = 0x123456;
    b.d.PrintItW("x");
    EXPECT_EQ(b.d.myBackColor, kWhite);
    EXPECT_EQ(b.box.calls()[2].color, kWhite);
}

// The box's scale height is negative here, yet the text height must come out as plus 20. Three
// characters of 8 pixels give the 24.
TEST(DrawO, TextSizesAreWholeAndPositiveUnderABottomUpScale) {
    BoxDrawing b;
    b.d.ScaleIt(0, 300, 400, 0); // y upwards, one unit a pixel
    b.box.setFontSize(12);
    EXPECT_EQ(b.d.TextWidth("abc"), 24);
    EXPECT_EQ(b.d.TextHeight("abc"), 20);
}

TEST(DrawO, PrinterOnlyMembers) {
    BoxDrawing b;
    b.d.PrintPicture(CanvasPicture{2, 2, std::vector<uint32_t>(4, 0xFF000000)});
    b.d.EndIt();
    b.d.Cls();
    // Pictures and the end of the document leave no trace on a box, and Cls does. On the printer
    // it is the reverse: Cls records nothing.
    EXPECT_EQ(b.box.calls().size(), 1u); // only the box's Cls
    EXPECT_EQ(b.box.calls()[0].op, "cls");

    PrinterDrawing p;
    p.d.PrintPicture(CanvasPicture{2, 2, std::vector<uint32_t>(4, 0xFF000000)});
    p.d.Cls();
    p.d.EndIt();
    auto calls = p.printer.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "picture");
    EXPECT_EQ(calls[0].args[0], 100000);
    EXPECT_EQ(calls[0].args[1], -20000);
    EXPECT_EQ(calls[1].text, "Omnivan");
    EXPECT_EQ(calls[1].args, (std::vector<double>{100000, -25000}));
    // PrintPicture accounts for two of the three calls, the picture and a text at a y 5000 lower.
    EXPECT_EQ(calls[2].op, "enddoc");
}

TEST(DrawO, PrintItFPrintsInBoldAndLeavesBoldOff) {
    BoxDrawing b;
    b.d.PrintItF("Rubrik");
    // The call was recorded with bold on, while the canvas itself is back to normal by the time it
    // is asked.
    EXPECT_TRUE(last(b.box).fontBold);
    EXPECT_FALSE(b.box.fontBold());
    b.d.PrintIt("röd", 0x0000FF);
    EXPECT_EQ(last(b.box).color, 0x0000FF);
}

// A picture box of fixed size whose rendered image has the same 3 to 2 proportions as its 9000 by
// 6000 area. The setters do nothing.
class StillBox : public PictureBoxPort {
public:
    double widthTwips() const override { return 9000; }
    double heightTwips() const override { return 6000; }
    double scaleWidth() const override { return 9000; }
    double scaleHeight() const override { return 6000; }
    bool autoRedraw() const override { return false; }
    void setAutoRedraw(bool) override {}
    CanvasPicture renderWithChildren() override { return CanvasPicture{3, 2, std::vector<uint32_t>(6, 0)}; }
    void freezeAsBackground(const CanvasPicture &) override {}
    void clearArea(double, double) override {}
};

// The DrawO is set to draw on the box, yet the picture ends up among the job's preview images and
// the box stays empty.
TEST(DrawO, PlacesAPictureBoxThroughThePrintJobWhateverItDrawsOn) {
    BoxDrawing b;
    b.prints().preview = True;
    StillBox still;
    float x = 2, y = 3, w = 8, h = 4;
    b.d.PrintPictureBox(still, x, y, 4, w, h);
    ASSERT_EQ(b.images.shown.size(), 1u);
    EXPECT_EQ(b.images.shown[0].slot, 4);
    EXPECT_NEAR(b.images.shown[0].left, 2, kTol);
    EXPECT_NEAR(b.images.shown[0].width, 8, kTol);
    EXPECT_TRUE(b.box.calls().empty());
}

// Draw = 1 needs a DrawArea and Draw = 0 needs a job; this DrawO has neither, so both settings
// raise an error.
TEST(DrawO, WithoutItsTargetACallFails) {
    DrawO d;
    d.Draw = 1;
    EXPECT_THROW(d.LineIt(0, 0, 1, 1), vb::RuntimeError);
    d.Draw = 0;
    EXPECT_THROW(d.LineIt(0, 0, 1, 1), vb::RuntimeError);
}

} // namespace
