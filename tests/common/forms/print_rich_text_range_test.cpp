// Printing a rich text into one rectangle of a page: where the lines land, what is cut, and that a long
// text stays on one page.
#include "common/forms/print_rich_text_range.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/printer_canvas.h"
#include "support/test_env.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

using qel::PrintRichTextRange;

// With setPlainText each of these lines becomes a paragraph of its own, short enough to tell apart
// from the wrapped text used elsewhere.
QString numberedLines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QString("Line %1 of the notes").arg(i);
    return lines.join('\n');
}

// The rows and columns with ink (anything darker than light grey) in the image.
struct Ink {
    // -1 stands for no ink. The four are set together at the first dark pixel, so testing top
    // alone is enough.
    int top = -1, bottom = -1, left = -1, right = -1;
    bool any() const { return top >= 0; }
};
// The rectangle must lie within the image, since pixel() is called for each of its points. Rows
// are read downwards, so the first hit fixes the top, but a later row may start further left,
// which is why left is compared each time.
Ink inkOf(const QImage &image, const QRect &within) {
    Ink ink;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                if (!ink.any() || y < ink.top)
                    ink.top = y;
                ink.bottom = std::max(ink.bottom, y);
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

// The height of one line of the document's text at the screen's 96 dpi, where 15 twips are a pixel.
double lineHeightPixels(const QTextDocument &content, double widthPixels) {
    // The margin and width are set on a copy, so the caller's document is printed as it was.
    std::unique_ptr<QTextDocument> doc(content.clone());
    doc->setDocumentMargin(0);
    doc->setTextWidth(widthPixels);
    // Asking for the size makes Qt lay the text out; before that the first block may have no lines
    // to measure.
    doc->size();
    const QTextLayout *layout = doc->begin().layout();
    return layout && layout->lineCount() > 0 ? layout->lineAt(0).height() : 0;
}

TEST(PrintRichTextRange, WholeLinesInTheRectangleOnly) {
    plat::ImageCanvas page(800, 1000);
    QTextDocument notes;
    notes.setPlainText(numberedLines(40) + "\n" + QString("word ").repeated(200));
    const double line = lineHeightPixels(notes, 300);
    // A height of 0 would make the rectangle empty and the limits below meaningless.
    ASSERT_GT(line, 5);
    // 1500 twips = 100 px from the left, 3000 twips = 200 px from the top, 300 px wide, two and a half
    // lines high.
    const int height = static_cast<int>(2.5 * line * 15);
    PrintRichTextRange(page, notes, 1500, 3000, 4500, height);

    const QImage &image = page.image();
    const Ink inside = inkOf(image, QRect(100, 200, 300, static_cast<int>(2.5 * line)));
    ASSERT_TRUE(inside.any());
    EXPECT_LE(inside.top, 200 + line / 2) << "the first line at the rectangle's top";
    EXPECT_LE(inside.left, 102) << "the text at the rectangle's left edge";
    EXPECT_GT(inside.bottom, 200 + line) << "a second line";
    // With lines of 16 px the lowest ink lies below 216 but above 233, although the rectangle runs
    // on to 240: a line that does not fit whole is dropped, not clipped.
    EXPECT_LT(inside.bottom, 200 + 2 * line + 1) << "the third line, cut by the rectangle, is left out";
    // Nothing outside the rectangle.
    EXPECT_FALSE(inkOf(image, QRect(0, 0, 800, 200)).any());
    EXPECT_FALSE(inkOf(image, QRect(0, 200, 100, 800)).any());
    EXPECT_FALSE(inkOf(image, QRect(400, 200, 400, 800)).any());
    EXPECT_FALSE(inkOf(image, QRect(100, static_cast<int>(200 + 2.5 * line) + 1, 300, 600)).any());
}

TEST(PrintRichTextRange, LongLinesWrapToTheWidth) {
    plat::ImageCanvas page(800, 1000);
    QTextDocument notes;
    notes.setPlainText(QString("wrapping words ").repeated(60));
    PrintRichTextRange(page, notes, 1500, 1500, 3000, 9000); // 200 px wide, 600 px high
    const Ink ink = inkOf(page.image(), QRect(0, 0, 800, 1000));
    // Without ink, right would be -1 and the check of the right edge would pass on a blank page.
    ASSERT_TRUE(ink.any());
    // The left edge is 100 px and the width 200 px, so the text must end by 300.
    EXPECT_LE(ink.right, 300);
    EXPECT_GT(ink.bottom - ink.top, 3 * lineHeightPixels(notes, 200)) << "the paragraph runs over lines";
}

TEST(PrintRichTextRange, FormattedNotesKeepTheirColours) {
    plat::ImageCanvas page(600, 400);
    QTextDocument notes;
    notes.setHtml("<p>plain <span style='color:#ff0000; font-size:20pt'><b>RED</b></span></p>");
    PrintRichTextRange(page, notes, 150, 150, 6000, 3000);
    int red = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            const QRgb p = page.image().pixel(x, y);
            // White has high green and blue and black has low red, so only the coloured word
            // counts. Its blended edges may miss these limits, hence a modest count instead of an
            // exact one.
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80)
                ++red;
        }
    EXPECT_GT(red, 20);
}

TEST(PrintRichTextRange, EmptyOrNoRoomDrawsNothing) {
    plat::ImageCanvas page(300, 300);
    QTextDocument notes;
    notes.setPlainText("Some notes");
    PrintRichTextRange(page, notes, 150, 150, 3000, 0);
    // 30 twips are 2 px. The three calls share one page, so ink from any of them fails the single
    // check at the end.
    PrintRichTextRange(page, notes, 150, 150, 3000, 30); // less than one line
    QTextDocument empty;
    PrintRichTextRange(page, empty, 150, 150, 3000, 3000);
    EXPECT_FALSE(inkOf(page.image(), QRect(0, 0, 300, 300)).any());
}

TEST(PrintRichTextRange, ALongTextStaysOnOnePage) {
    qeltest::TempDir dir;
    const QString pdf = QString::fromStdString((dir.path() / "notes.pdf").string());
    {
        // The block ends the document and destroys the canvas before the file is read back.
        plat::PrinterCanvas printer(pdf, plat::PrinterCanvas::Output::Pdf);
        QTextDocument notes;
        notes.setPlainText(numberedLines(400));
        // 22000 twips for 400 lines leave 55 twips, under 3 points, for each, so the text cannot
        // fit and the rest must be cut instead of starting a new page.
        PrintRichTextRange(printer, notes, 1500, 3000, 10000, 22000);
        ASSERT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after /Page matters: without it the page tree's /Type /Pages would be counted
    // too.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
}

} // namespace
