/*
 * Carries out the canvas's drawing calls with QPainter. Coordinates are turned into device pixels
 * first, then a closure holding them goes to paint(), which the derived class runs with a painter
 * on its device. Pen, brush and font are built from the canvas's current settings when needed and
 * not kept between calls.
 */
#include "platform/qt/painter_canvas.h"

#include "platform/qt/fonts.h"
#include "platform/qt/qt_convert.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace plat {

QFont PainterCanvas::qfont() const {
    QFont font(fontFamilyFor(toQString(fontName())));
    // A size of 0 or less is not passed on, as Qt rejects it; the font then keeps its default
    // size.
    if (drawnFontSize() > 0)
        font.setPointSizeF(drawnFontSize());
    font.setBold(fontBold());
    font.setItalic(fontItalic());
    return font;
}

QPen PainterCanvas::pen(qel::RgbColor color) const {
    QPen p(toQColor(color));
    p.setWidth(drawWidth());
    // Dots and dashes apply at width 1 only: a line of width 3 set to Dash comes out solid.
    if (drawStyle() == qel::DrawStyle::Dot && drawWidth() == 1)
        p.setStyle(Qt::DotLine);
    if (drawStyle() == qel::DrawStyle::Dash && drawWidth() == 1)
        p.setStyle(Qt::DashLine);
    p.setCapStyle(drawWidth() > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QBrush PainterCanvas::fillBrush() const {
    const Qt::BrushStyle style = brushStyleOf(fillStyle());
    if (style == Qt::NoBrush)
        return Qt::NoBrush;
    return QBrush(toQColor(fillColor()), style);
}

void PainterCanvas::drawPoint(double x, double y, qel::RgbColor color) {
    QPointF p = toDevice(x, y);
    paint([&](QPainter &painter) {
        painter.setPen(pen(color));
        painter.drawPoint(p);
    });
}

void PainterCanvas::drawLine(double x1, double y1, double x2, double y2, qel::RgbColor color) {
    QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    paint([&](QPainter &painter) {
        painter.setPen(pen(color));
        painter.drawLine(a, b);
    });
}

void PainterCanvas::drawBox(double x1, double y1, double x2, double y2, bool filled, qel::RgbColor color) {
    QRectF r = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    paint([&](QPainter &painter) {
        painter.setPen(pen(color));
        // filled paints the inside in the outline's colour; otherwise the canvas's own fill style
        // decides, which may be none.
        painter.setBrush(filled ? QBrush(toQColor(color)) : fillBrush());
        painter.drawRect(r);
    });
}

void PainterCanvas::drawCircle(double x, double y, double radius, bool filled, qel::RgbColor color) {
    QPointF centre = toDevice(x, y);
    // The radius is measured along the x scale alone and used for both axes, so the shape stays
    // round where the scales differ. At 2 pixels a unit, radius 10 gives 20; fabs covers an x
    // scale that runs right to left.
    double r = std::fabs(toPixelX(x + radius) - toPixelX(x));
    paint([&](QPainter &painter) {
        painter.setPen(pen(color));
        painter.setBrush(filled ? QBrush(toQColor(color)) : fillBrush());
        painter.drawEllipse(centre, r, r);
    });
}

void PainterCanvas::drawText(const std::string &text, double x, double y, const qel::TextExtent &extent) {
    // extent is already in device pixels, so only the corner is converted.
    QRectF r(toDevice(x, y), QSizeF(extent.width, extent.height));
    QString s = toQString(text);
    paint([&](QPainter &painter) {
        painter.setFont(qfont());
        if (!fontTransparent())
            painter.fillRect(r, toQColor(backColor()));
        painter.setPen(toQColor(foreColor()));
        painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, s);
    });
}

void PainterCanvas::drawPicture(const qel::CanvasPicture &picture, double x, double y, double width,
                                double height) {
    QPointF topLeft = toDevice(x, y);
    QSizeF size(std::fabs(toPixelX(x + width) - topLeft.x()), std::fabs(toPixelY(y + height) - topLeft.y()));
    QImage image = toQImage(picture);
    if (image.isNull())
        return;
    paint([&](QPainter &painter) { painter.drawImage(QRectF(topLeft, size), image); });
}

qel::TextExtent PainterCanvas::measureText(const std::string &text) const {
    // Uses the same qfont() as drawText, so the measured size belongs to the face that is drawn.
    QFontMetricsF metrics(qfont(), metricsDevice());
    return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

} // namespace plat
