/*
 * Checks a drawing surface through a form that records its calls, so that results can be compared
 * without looking at pixels. A test sets up a canvas, often with a user scale, draws or prints on
 * it, and then reads the recorded calls and the current position. Scale, position, font and
 * colours are state carried from one call to the next, so the order of the calls inside a test
 * matters.
 */
#include "common/recording_canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using qel::RecordingCanvas;

TEST(Canvas, ColourValuesAreRedInTheLowestByte) {
    EXPECT_EQ(qel::rgbColor(255, 0, 0), 0x0000FF);
    EXPECT_EQ(qel::rgbColor(0, 0, 255), 0xFF0000);
    EXPECT_EQ(qel::rgbColor(255, 255, 255), 16777215);
    // Three different bytes, so a mixed-up shift shows in each of the accessors.
    EXPECT_EQ(qel::redOf(0x123456), 0x56);
    EXPECT_EQ(qel::greenOf(0x123456), 0x34);
    EXPECT_EQ(qel::blueOf(0x123456), 0x12);
}

TEST(Canvas, SharedColoursAsBgrValues) {
    namespace c = qel::rgb;
    const struct {
        qel::RgbColor colour;
        std::int32_t bgr;
    } cases[] = {
        {c::kRed, 0x0000FF},    {c::kGreen, 0x00FF00},    {c::kBlue, 0xFF0000},      {c::kYellow, 0x00FFFF},
        {c::kCyan, 0xFFFF00},   {c::kPink, 0xC0C0FF},     {c::kDarkGreen, 0x008000}, {c::kGrey, 0x808080},
        {c::kSilver, 0xC0C0C0}, {c::kPaleGrey, 0xE0E0E0},
    };
    for (const auto &k : cases)
        EXPECT_EQ(k.colour, k.bgr) << std::hex << k.bgr;
}

// A user scale, one point in it and the pixel where that point must land. Pixel y grows downwards
// whichever way the user's y runs.
struct ScaleCase {
    const char *name;
    double left, top, right, bottom;
    double x, y;   // user point
    double px, py; // expected device point on a 200 x 100 device
};

TEST(Canvas, UserScaleMapsCornersOntoTheDevice) {
    const ScaleCase cases[] = {
        {"y down", 0, 0, 20, 10, 5, 2.5, 50, 25},
        {"y up", 0, 10, 20, 0, 5, 2.5, 50, 75},
        {"offset origin", -10, 5, 10, -5, 0, 0, 100, 50},
        {"x reversed", 20, 0, 0, 10, 5, 0, 150, 0},
        {"bottom-right corner", 0, 10, 20, 0, 20, 0, 200, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(200, 100);
        // x maps to (x - left) / (right - left) * device width, and y likewise from top to bottom.
        // For "y up" that gives 5 / 20 * 200 = 50 and (2.5 - 10) / (0 - 10) * 100 = 75.
        canvas.scale(c.left, c.top, c.right, c.bottom);
        EXPECT_DOUBLE_EQ(canvas.toPixelX(c.x), c.px);
        EXPECT_DOUBLE_EQ(canvas.toPixelY(c.y), c.py);
        EXPECT_DOUBLE_EQ(canvas.fromPixelX(c.px), c.x);
        EXPECT_DOUBLE_EQ(canvas.fromPixelY(c.py), c.y);
        // Width and height keep their sign: the height of "y up" is 0 - 10 = -10. Code that needs
        // a length must take the absolute value.
        EXPECT_DOUBLE_EQ(canvas.scaleWidth(), c.right - c.left);
        EXPECT_DOUBLE_EQ(canvas.scaleHeight(), c.bottom - c.top);
    }
}

TEST(Canvas, DefaultScaleIsTwipsAndCentimetresFollowTheResolution) {
    RecordingCanvas screen(200, 100); // 96 dpi: 15 twips a pixel
    EXPECT_DOUBLE_EQ(screen.scaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(screen.scaleHeight(), 1500);
    EXPECT_DOUBLE_EQ(screen.toPixelX(150), 10);

    RecordingCanvas paper(6000, 8000, 600); // 10 x 13.33 inches of printable area
    // The arguments are the user coordinates of the left and top edges, so user 0 lies 1.5 cm in
    // from the left and 2 cm down. The width follows from the device: 6000 px / 600 dpi * 2.54 =
    // 25.4 cm.
    paper.scaleCentimetres(-1.5, -2);
    EXPECT_DOUBLE_EQ(paper.scaleLeft(), -1.5);
    EXPECT_DOUBLE_EQ(paper.scaleWidth(), 25.4);
    EXPECT_DOUBLE_EQ(paper.toPixelX(0), 1.5 / 2.54 * 600);
    EXPECT_DOUBLE_EQ(paper.toPixelY(0), 2 / 2.54 * 600);
}

TEST(Canvas, ScaleWithoutExtentIsRefusedAndTheOldOneKept) {
    RecordingCanvas canvas(200, 100);
    canvas.scale(0, 0, 20, 10);
    // A scale without width or height would make the mapping divide by zero. The refusal must come
    // before the old scale is touched: the checks below still find a width of 20, with 10 landing
    // at pixel 100.
    EXPECT_THROW(canvas.scale(0, 0, 0, 10), std::invalid_argument);
    EXPECT_THROW(canvas.scale(0, 5, 20, 5), std::invalid_argument);
    EXPECT_DOUBLE_EQ(canvas.scaleWidth(), 20);
    EXPECT_DOUBLE_EQ(canvas.toPixelX(10), 100);
}

TEST(Canvas, PrintPlacesTextAtThePositionAndMovesDownALine) {
    // 12 pt at 96 dpi: an em of 16 px, a line of 20 px, a character of 8 px.
    for (bool upwards : {false, true}) {
        SCOPED_TRACE(upwards ? "y up" : "y down");
        // Both scales below span 200 by 100 units on a device of 200 by 100 pixels, so one unit is
        // one pixel and only the direction of y differs.
        RecordingCanvas canvas(200, 100);
        canvas.setFontSize(12);
        if (upwards)
            canvas.scale(0, 100, 200, 0);
        else
            canvas.scale(0, 0, 200, 100);
        EXPECT_DOUBLE_EQ(canvas.textHeight("Ag"), 20);
        EXPECT_DOUBLE_EQ(canvas.textWidth("Ag"), 16);

        canvas.setCurrentX(30);
        // Both values lie 10 px below the top edge of the device.
        canvas.setCurrentY(upwards ? 90 : 10);
        canvas.printText("Ag");
        ASSERT_EQ(canvas.calls().size(), 1u);
        EXPECT_EQ(canvas.calls()[0].op, "text");
        EXPECT_EQ(canvas.calls()[0].text, "Ag");
        EXPECT_DOUBLE_EQ(canvas.calls()[0].args[0], 30);
        EXPECT_DOUBLE_EQ(canvas.calls()[0].args[1], upwards ? 90 : 10);
        // The next line is lower on the device, whichever way y grows; x returns to the left edge.
        EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
        EXPECT_DOUBLE_EQ(canvas.currentY(), upwards ? 70 : 30);

        canvas.setCurrentX(30);
        // With false as second argument the line is not ended: x moves on by the width of the
        // text, 30 + 16 = 46, and y stays.
        canvas.printText("Ag", false);
        EXPECT_DOUBLE_EQ(canvas.currentX(), 46);
        EXPECT_DOUBLE_EQ(canvas.currentY(), upwards ? 70 : 30);
    }
}

TEST(Canvas, TextHeightIsPositiveUnderAnInvertedScale) {
    RecordingCanvas canvas(200, 100);
    canvas.setFontSize(12);
    canvas.scale(0, 1, 1, 0); // one unit = 100 px high, upwards
    // 20 px / 100 px per unit = 0.2, without the minus sign that scaleHeight() has under this
    // scale.
    EXPECT_DOUBLE_EQ(canvas.textHeight("x"), 0.2);
    // The letter takes two bytes in UTF-8; counting bytes would give 16 / 200.
    EXPECT_DOUBLE_EQ(canvas.textWidth("é"), 8.0 / 200); // one code point
}

TEST(Canvas, FiguresMoveThePositionAndCarryTheStyleInForce) {
    RecordingCanvas canvas(200, 100);
    canvas.scale(0, 10, 20, 0);
    canvas.setForeColor(qel::rgbColor(0, 0, 255));
    canvas.setFillStyle(qel::FillStyle::Cross);
    canvas.setFillColor(qel::rgbColor(0, 255, 0));
    canvas.setDrawWidth(4);

    canvas.line(1, 2, 3, 4);
    // A line leaves the position at its end point, a box at its second corner and a circle at its
    // centre, so the figures below also depend on which call came last.
    EXPECT_DOUBLE_EQ(canvas.currentX(), 3);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 4);
    canvas.box(5, 6, 7, 8, false, qel::rgbColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(canvas.currentX(), 7);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 8);
    canvas.circle(9, 1, -2, true);
    EXPECT_DOUBLE_EQ(canvas.currentX(), 9);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 1);
    canvas.pset(11, 12);

    const auto &calls = canvas.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, "line");
    EXPECT_EQ(calls[0].color, qel::rgbColor(0, 0, 255));
    EXPECT_EQ(calls[0].drawWidth, 4);
    EXPECT_EQ(calls[1].op, "box");
    EXPECT_EQ(calls[1].color, qel::rgbColor(255, 0, 0)); // its own colour, not the fore colour
    EXPECT_FALSE(calls[1].filled);
    EXPECT_EQ(calls[1].fillStyle, qel::FillStyle::Cross); // an outlined box takes the current fill
    EXPECT_EQ(calls[1].fillColor, qel::rgbColor(0, 255, 0));
    EXPECT_EQ(calls[2].op, "circle");
    EXPECT_TRUE(calls[2].filled);
    EXPECT_DOUBLE_EQ(calls[2].args[2], 2); // radius as a length
    EXPECT_EQ(calls[3].op, "pset");
}

TEST(Canvas, ClsAndANewBackColourEraseAndClsResetsThePosition) {
    RecordingCanvas canvas(200, 100);
    canvas.setCurrentX(5);
    canvas.setCurrentY(6);
    // Setting the back colour is recorded as a cls in the new colour, yet x stays at 5; only the
    // explicit cls() below moves the position to 0, 0.
    canvas.setBackColor(qel::rgbColor(1, 2, 3));
    ASSERT_EQ(canvas.calls().size(), 1u);
    EXPECT_EQ(canvas.calls()[0].op, "cls");
    EXPECT_EQ(canvas.calls()[0].color, qel::rgbColor(1, 2, 3));
    EXPECT_DOUBLE_EQ(canvas.currentX(), 5);
    canvas.cls();
    EXPECT_EQ(canvas.calls().size(), 2u);
    EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 0);
}

TEST(Canvas, PictureOfItsOwnSizeCoversItsPixelsAt96Dpi) {
    // 30 by 20 pixels, hence 600 entries.
    qel::CanvasPicture picture{30, 20, std::vector<uint32_t>(600, 0xFF00FF00u)};
    RecordingCanvas paper(1000, 1000, 192);
    paper.scale(0, 100, 100, 0); // 10 px per unit both ways
    paper.paintPicture(picture, 10, 50);
    paper.paintPicture(picture, 10, 50, 4, 5);
    // A picture without pixels leaves no call behind, which is why only two are expected.
    paper.paintPicture(qel::CanvasPicture{}, 0, 0);
    ASSERT_EQ(paper.calls().size(), 2u);
    const auto &own = paper.calls()[0].args;
    EXPECT_DOUBLE_EQ(own[2], 6); // 30 px at 96 dpi = 60 device px at 192 dpi = 6 units
    // 20 px become 40 device px, which is 4 units; the height is positive although y runs upwards.
    EXPECT_DOUBLE_EQ(own[3], 4);
    // A size that is given is in user units and replaces the picture's own, so the resolution
    // plays no part.
    EXPECT_DOUBLE_EQ(paper.calls()[1].args[2], 4);
    EXPECT_DOUBLE_EQ(paper.calls()[1].args[3], 5);
}

} // namespace
