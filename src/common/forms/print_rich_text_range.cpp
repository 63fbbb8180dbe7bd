/*
 * Lays out a copy of the text in 96 dpi pixels, measures how far down its whole lines reach, and
 * draws that much through a painter scaled to the page's resolution.
 */
#include "common/forms/print_rich_text_range.h"

#include "platform/qt/painter_canvas.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace qel {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kLayoutDotsPerInch = 96; // the document lays out in screen pixels; the painter scales

// The height, in layout pixels, of the whole lines that end within height.
double heightOfWholeLines(const QTextDocument &doc, double height) {
    double end = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        // A line's y counts from its block, so the block's top is added to get its place in the
        // document.
        const QPointF at = doc.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double bottom = at.y() + line.y() + line.height();
            // With height 50 and lines ending at 20, 40 and 60, the result is 40; it is 0 when
            // even the first line is too tall.
            if (bottom > height)
                return end;
            end = bottom;
        }
    }
    return end;
}

} // namespace

void PrintRichTextRange(plat::PainterCanvas &page, const QTextDocument &content, int left, int top, int width,
                        int height) {
    if (width <= 0 || height <= 0)
        return;
    std::unique_ptr<QTextDocument> doc(content.clone());
    // A margin would indent the text and narrow its lines inside the rectangle.
    doc->setDocumentMargin(0);
    const double toLayout = kLayoutDotsPerInch / kTwipsPerInch;
    doc->setTextWidth(width * toLayout);
    doc->size(); // lays the document out, so its lines can be read
    const double shown = heightOfWholeLines(*doc, height * toLayout);
    if (shown <= 0)
        return;
    const double toDevice = page.dotsPerInch() / kTwipsPerInch;
    const double scale = page.dotsPerInch() / kLayoutDotsPerInch;
    page.drawWithPainter([&](QPainter &painter) {
        // The offset is in device dots, so it comes before the scaling: at 600 dpi, 1440 twips
        // move 600 dots, and the scale is 6.25.
        painter.translate(left * toDevice, top * toDevice);
        painter.scale(scale, scale);
        const QRectF visible(0, 0, width * toLayout, shown);
        painter.setClipRect(visible);
        doc->drawContents(&painter, visible);
    });
}

} // namespace qel
