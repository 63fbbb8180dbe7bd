/*
 * Draws on an off-screen image canvas and reads single pixels back to check coordinates, colours,
 * pen and fill styles, text and pictures, then prints to PDF files and looks at what reaches the
 * disk. A typical test creates the canvas, calls scale to map its own units to pixels, sets pen,
 * fill or font state, draws and compares. That state stays in force for later calls. The printer
 * canvas begins its document with the first drawing and ends it in endDoc or when it is destroyed.
 */
#include "platform/qt/fonts.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "support/test_env.h"

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using plat::ImageCanvas;

class CanvasTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so installing the substitutions has to bear being
    // repeated within one process.
    void SetUp() override { plat::installFontSubstitutions(); }
    // The alpha byte is masked off, so comparisons look at red, green and blue alone and black is
    // plain 0.
    static QRgb at(const ImageCanvas &c, int x, int y) { return c.image().pixel(x, y) & 0xFFFFFF; }
};

constexpr QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b) & 0xFFFFFF;
}
constexpr QRgb kWhiteRgb = 0xFFFFFF;

TEST_F(CanvasTest, ColourValuesMapToQColors) {
    // Red sits in the lowest byte of a colour value, the reverse of Qt's QRgb: 0x102030 is red
    // 0x30, green 0x20 and blue 0x10. Swapping the ends would go unnoticed with green, hence the
    // red, blue and mixed cases.
    struct {
        qel::RgbColor value;
        int r, g, b;
    } cases[] = {
        {0x0000FF, 255, 0, 0}, {0x00FF00, 0, 255, 0}, {0xFF0000, 0, 0, 255}, {0x102030, 0x30, 0x20, 0x10}};
    for (const auto &c : cases) {
        QColor q = plat::toQColor(c.value);
        EXPECT_EQ(q, QColor(c.r, c.g, c.b)) << std::hex << c.value;
        EXPECT_EQ(plat::fromQColor(q), c.value);
    }
    EXPECT_TRUE(plat::toQColor(qel::kButtonFaceColor).isValid());
}

TEST_F(CanvasTest, FilledBoxIsFilledInsideAndOutlinedBoxTakesTheFillStyle) {
    ImageCanvas canvas(100, 100);
    // With a scale as large as the image one unit is one pixel, so the numbers below can be read
    // as pixel positions.
    canvas.scale(0, 0, 100, 100);
    canvas.box(10, 10, 40, 40, true, qel::rgbColor(255, 0, 0));
    EXPECT_EQ(at(canvas, 25, 25), rgb(255, 0, 0));
    EXPECT_EQ(at(canvas, 10, 10), rgb(255, 0, 0));
    EXPECT_EQ(at(canvas, 45, 25), kWhiteRgb);

    // Transparent by default: an outlined box leaves its inside alone.
    canvas.box(50, 50, 90, 90, false, qel::rgbColor(0, 0, 255));
    EXPECT_EQ(at(canvas, 50, 70), rgb(0, 0, 255));
    EXPECT_EQ(at(canvas, 70, 70), kWhiteRgb);
    canvas.setFillStyle(qel::FillStyle::Solid);
    canvas.setFillColor(qel::rgbColor(0, 128, 0));
    canvas.box(50, 50, 90, 90, false, qel::rgbColor(0, 0, 255));
    EXPECT_EQ(at(canvas, 70, 70), rgb(0, 128, 0));
    // The far edge belongs to the box, and the fill must not cover the outline.
    EXPECT_EQ(at(canvas, 90, 70), rgb(0, 0, 255));
}

TEST_F(CanvasTest, LineLightsItsPixelsInTheForeColour) {
    ImageCanvas canvas(200, 100);
    // Ten pixels a unit on both axes, so the line runs along pixel row 50 from column 20 to 180.
    // Column 190 lies beyond its end, and rows 48 and 52 show that the pen is thin.
    canvas.scale(0, 0, 20, 10);
    canvas.setForeColor(qel::rgbColor(0, 0, 0));
    canvas.line(2, 5, 18, 5);
    for (int x = 20; x <= 180; x += 20)
        EXPECT_EQ(at(canvas, x, 50), 0u) << x;
    EXPECT_EQ(at(canvas, 100, 48), kWhiteRgb);
    EXPECT_EQ(at(canvas, 100, 52), kWhiteRgb);
    EXPECT_EQ(at(canvas, 190, 50), kWhiteRgb);
}

TEST_F(CanvasTest, DottedLinesAreDottedOnlyWithAThinPen) {
    // The dot style counts only at width 1; with a wider pen the line comes out solid, so no white
    // pixel may appear between its ends.
    for (int width : {1, 3}) {
        ImageCanvas canvas(200, 20);
        canvas.scale(0, 0, 200, 20);
        canvas.setDrawStyle(qel::DrawStyle::Dot);
        canvas.setDrawWidth(width);
        canvas.line(10, 10, 190, 10);
        int gaps = 0;
        for (int x = 20; x < 180; ++x)
            gaps += at(canvas, x, 10) == kWhiteRgb;
        if (width == 1)
            EXPECT_GT(gaps, 40);
        else
            EXPECT_EQ(gaps, 0);
    }
}

TEST_F(CanvasTest, DiagonalFillStylesRunTheRightWay) {
    struct {
        qel::FillStyle style;
        // Device rows count downwards, so a hatch that rises to the right goes to row y - 1 for
        // one pixel right.
        int dy; // along a hatch line, one pixel right goes dy pixels down
    } cases[] = {{qel::FillStyle::UpwardDiagonal, -1}, {qel::FillStyle::DownwardDiagonal, 1}};
    for (const auto &c : cases) {
        ImageCanvas canvas(60, 60);
        canvas.scale(0, 0, 60, 60);
        canvas.setFillStyle(c.style);
        canvas.setFillColor(qel::rgbColor(0, 0, 0));
        // The outline is white so that it adds nothing to the count of black hatch pixels.
        canvas.box(0, 0, 59, 59, false, qel::kWhite);
        int along = 0, across = 0;
        // Staying ten pixels inside the image keeps the neighbours read below within the hatched
        // area. A black pixel should continue in the hatch direction but not in the mirrored one,
        // so swapped styles would show up as a non-zero second count.
        for (int y = 10; y < 50; ++y)
            for (int x = 10; x < 50; ++x)
                if (at(canvas, x, y) == 0) {
                    along += at(canvas, x + 1, y + c.dy) == 0;
                    across += at(canvas, x + 1, y - c.dy) == 0;
                }
        EXPECT_GT(along, 100) << static_cast<int>(c.style);
        EXPECT_EQ(across, 0) << static_cast<int>(c.style);
    }
}

TEST_F(CanvasTest, InvertedScalePutsAPointAtTheRightPixel) {
    ImageCanvas canvas(200, 100);
    // The top edge is 10 and the bottom 0, so y = 2.5 lands on row (10 - 2.5) / 10 * 100 = 75 and
    // x = 5 on column 50. Row 25 is where the point would go if the inversion were ignored.
    canvas.scale(0, 10, 20, 0);
    canvas.pset(5, 2.5, qel::rgbColor(255, 0, 0));
    EXPECT_EQ(at(canvas, 50, 75), rgb(255, 0, 0));
    EXPECT_EQ(at(canvas, 50, 25), kWhiteRgb);
}

TEST_F(CanvasTest, FilledCircleRadiusIsInXUnits) {
    ImageCanvas canvas(200, 100);
    canvas.scale(0, 0, 20, 20); // x: 10 px a unit, y: 5 px a unit
    canvas.circle(10, 10, 3, true, qel::rgbColor(0, 0, 255));
    EXPECT_EQ(at(canvas, 100, 50), rgb(0, 0, 255));
    // Three x units are 30 pixels. A radius measured in y units would be 15 pixels and leave this
    // point white.
    EXPECT_EQ(at(canvas, 100, 50 - 27), rgb(0, 0, 255)); // round on the device: 30 px up
    EXPECT_EQ(at(canvas, 100, 50 - 33), kWhiteRgb);
    EXPECT_EQ(at(canvas, 100 + 33, 50), kWhiteRgb);
}

TEST_F(CanvasTest, TextDrawsInsideItsMeasuredBox) {
    ImageCanvas canvas(300, 200);
    canvas.scale(0, 200, 300, 0); // y up: the text still reads the right way and lies below the position
    canvas.setFontName("Arial");
    canvas.setFontSize(14);
    canvas.setCurrentX(20);
    canvas.setCurrentY(150);
    double w = canvas.textWidth("Hellow");
    double h = canvas.textHeight("Hellow");
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 10);
    canvas.printText("Hellow");
    // Printing moves the position on by one line, which on this inverted scale means a smaller y.
    EXPECT_NEAR(canvas.currentY(), 150 - h, 1e-9);

    int inside = 0, outside = 0;
    // One unit is one pixel here, so the measured width and height serve directly as device sizes.
    // The count below allows one more pixel on each side for rounding and smoothed glyph edges.
    QRect box(20, 50, int(w + 0.5), int(h + 0.5)); // device: top 200 - 150 = 50
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if (at(canvas, x, y) != kWhiteRgb)
                (box.adjusted(-1, -1, 1, 1).contains(x, y) ? inside : outside)++;
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(CanvasTest, OpaqueTextIsOnTheBackColour) {
    ImageCanvas canvas(200, 50);
    canvas.scale(0, 0, 200, 50);
    canvas.setFontTransparent(false);
    canvas.setBackColor(qel::rgbColor(255, 255, 0));
    canvas.setForeColor(qel::rgbColor(0, 0, 0));
    EXPECT_EQ(at(canvas, 150, 40), rgb(255, 255, 0)); // a new back colour cleared the image
    canvas.setCurrentX(0);
    canvas.setCurrentY(0);
    canvas.printText("i");
    EXPECT_EQ(at(canvas, 0, 0), rgb(255, 255, 0));
}

TEST_F(CanvasTest, ProgramFontNamesResolveToTheLiberationFonts) {
    struct {
        const char *asked, *got;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"MS Sans Serif", "Liberation Sans"},
                 {"Arial Black", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"}};
    // QFontInfo tells which font is really used, while QFont would just repeat the name asked for.
    // The Liberation fonts therefore have to be installed where this runs.
    for (const auto &c : cases)
        EXPECT_EQ(QFontInfo(QFont(c.asked)).family().toStdString(), c.got) << c.asked;
}

TEST_F(CanvasTest, PicturesRoundTripAndPaintAtTheirPlace) {
    // Four pixels wide and two high, stored row by row from the top as alpha, red, green, blue.
    qel::CanvasPicture picture{4,
                               2,
                               {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF000000u, 0xFF101010u, 0xFF202020u,
                                0xFF303030u, 0xFF404040u}};
    qel::CanvasPicture back = plat::toCanvasPicture(plat::toQImage(picture));
    EXPECT_EQ(back.width, 4);
    EXPECT_EQ(back.argb, picture.argb);

    ImageCanvas canvas(50, 50);
    canvas.scale(0, 0, 50, 50);
    canvas.paintPicture(picture, 10, 20, 8, 4); // stretched twice
    EXPECT_EQ(at(canvas, 10, 20), rgb(255, 0, 0));
    // Each source pixel covers two by two device pixels from (10, 20) on: (13, 21) falls in column
    // 1 of row 0, and (17, 23) in column 3 of row 1. Column 18 is the first one past the picture.
    EXPECT_EQ(at(canvas, 13, 21), rgb(0, 255, 0));
    EXPECT_EQ(at(canvas, 17, 23), rgb(0x40, 0x40, 0x40));
    EXPECT_EQ(at(canvas, 18, 20), kWhiteRgb);
    EXPECT_EQ(canvas.picture().pixel(10, 20), 0xFFFF0000u);
}

// A picture of the program's own at its own size in the top left; the rest keeps the back colour, and a
// half-transparent pixel lies over it: half of (255, 0, 0) over (0, 0, 255) is (128, 0, 127).
TEST_F(CanvasTest, AnImageIsDrawnAtTheTopLeftAtItsSizeOverWhatIsThere) {
    ImageCanvas canvas(20, 10);
    canvas.setBackColor(qel::rgbColor(0, 0, 255));
    canvas.cls();
    QImage opaque(4, 3, QImage::Format_RGB32);
    opaque.fill(QColor(10, 200, 30));
    canvas.drawImage(opaque);
    EXPECT_EQ(at(canvas, 0, 0), rgb(10, 200, 30));
    EXPECT_EQ(at(canvas, 3, 2), rgb(10, 200, 30));
    EXPECT_EQ(at(canvas, 4, 0), rgb(0, 0, 255));
    EXPECT_EQ(at(canvas, 0, 3), rgb(0, 0, 255));

    QImage seeThrough(2, 1, QImage::Format_ARGB32);
    seeThrough.setPixel(0, 0, qRgba(255, 0, 0, 128));
    seeThrough.setPixel(1, 0, qRgba(255, 0, 0, 0));
    // The opaque picture has to go first, or the half-transparent pixel would be blended with its
    // green instead of the blue.
    canvas.cls();
    canvas.drawImage(seeThrough);
    const QColor half = QColor::fromRgb(at(canvas, 0, 0));
    // The alpha of 128 out of 255 is not exactly a half, and blending rounds, so a difference of
    // one is allowed.
    EXPECT_NEAR(half.red(), 128, 1);
    EXPECT_EQ(half.green(), 0);
    EXPECT_NEAR(half.blue(), 127, 1);
    EXPECT_EQ(at(canvas, 1, 0), rgb(0, 0, 255));
}

TEST_F(CanvasTest, ClsFillsWithTheBackColour) {
    ImageCanvas canvas(20, 20);
    canvas.scale(0, 0, 20, 20);
    canvas.box(0, 0, 19, 19, true);
    canvas.setBackColor(qel::rgbColor(0, 255, 255));
    // Setting a back colour already clears the image, so the box is drawn again to leave cls
    // something to wipe out.
    canvas.box(0, 0, 19, 19, true);
    canvas.cls();
    EXPECT_EQ(at(canvas, 5, 5), rgb(0, 255, 255));
}

TEST_F(CanvasTest, PrinterWithoutPrinterWritesAPdf) {
    qeltest::TempDir dir;
    auto path = dir / "out.pdf";
    {
        plat::PrinterCanvas printer(QString::fromStdString(path.string()), plat::PrinterCanvas::Output::Pdf);
        EXPECT_TRUE(printer.printsToPdf());
        // The printable area of an A4 page, in centimetres.
        printer.scaleCentimetres(0, 0);
        // An A4 page is 21.0 by 29.7 cm. The bounds accept the margins of the page layout and a
        // little rounding.
        EXPECT_GT(printer.scaleWidth(), 17);
        EXPECT_LT(printer.scaleWidth(), 21.01);
        EXPECT_GT(printer.scaleHeight(), 25);
        EXPECT_LT(printer.scaleHeight(), 29.71);
        // Scaling and measuring must not begin a document; that is left to the first drawing.
        EXPECT_FALSE(printer.documentOpen());

        printer.setFontName("Times New Roman");
        printer.setFontSize(12);
        printer.printText("Page one");
        printer.box(1, 1, 5, 3, false);
        printer.newPage();
        printer.printText("Page two");
        EXPECT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
    }
    std::string pdf = qeltest::readAll(path);
    ASSERT_GT(pdf.size(), 100u);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    // A PDF's page tree holds the number of pages under /Count, so two pages can be recognised
    // without a PDF reader.
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
}

TEST_F(CanvasTest, PrinterEndsAnOpenDocumentWhenDestroyedAndNothingDrawnWritesNothing) {
    qeltest::TempDir dir;
    {
        plat::PrinterCanvas untouched(QString::fromStdString((dir / "none.pdf").string()),
                                      plat::PrinterCanvas::Output::Pdf);
        // Ending a document that was never begun counts as success and leaves no file behind.
        EXPECT_TRUE(untouched.endDoc());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "none.pdf"));
    {
        plat::PrinterCanvas printer(QString::fromStdString((dir / "late.pdf").string()),
                                    plat::PrinterCanvas::Output::Pdf);
        printer.printText(""); // an empty line starts a page
        EXPECT_TRUE(printer.documentOpen());
    }
    // There was no call to endDoc, so the file read here was finished by the destructor at the end
    // of the block above.
    EXPECT_EQ(qeltest::readAll(dir / "late.pdf").substr(0, 4), "%PDF");
}

TEST_F(CanvasTest, PrinterNewPageBeforeAnyDrawingLeavesNoBlankFirstPage) {
    qeltest::TempDir dir;
    const auto path = dir / "first.pdf";
    {
        plat::PrinterCanvas printer(QString::fromStdString(path.string()), plat::PrinterCanvas::Output::Pdf);
        printer.newPage();
        EXPECT_FALSE(printer.documentOpen()) << "a new page waits for its first drawing";
        printer.printText("Page one");
        printer.newPage();
        printer.printText("Page two");
        EXPECT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
    }
    // A blank page from the early newPage call would make the count 3.
    EXPECT_NE(qeltest::readAll(path).find("/Count 2"), std::string::npos);
}

TEST_F(CanvasTest, PrinterReportsAPdfItCannotWrite) {
    plat::PrinterCanvas printer("/nonexistent-folder/x.pdf", plat::PrinterCanvas::Output::Pdf);
    printer.printText("text");
    // The folder does not exist, yet drawing goes through without an exception; the failure is
    // reported here, with its reason in errorString.
    EXPECT_FALSE(printer.endDoc());
    EXPECT_FALSE(printer.errorString().isEmpty());
}

} // namespace
