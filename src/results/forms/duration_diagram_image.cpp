/*
 * Paints a whole duration diagram into a new image, working from the outside in: frame, heading,
 * scales and grid, then the curves with their legend. All vertical distances are counted in text
 * lines of the chosen font, while horizontal ones follow the fixed diagram units, so a larger font
 * takes height from the plot but never width. Two small lambdas turn per cent and value into
 * pixels, and both the grid and the curves go through them.
 */
#include "results/forms/duration_diagram_image.h"

#include "platform/qt/qt_convert.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {} // namespace

QImage paintDurationDiagram(const DurationDiagram &diagram, QSize size, int fontPixels,
                            const std::function<std::string(std::int16_t)> &textOf,
                            const std::string &climateName) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    QFont font = p.font();
    font.setPixelSize(fontPixels);
    p.setFont(font);
    const QFontMetrics fm(font);
    const int line = fm.height();

    // Text number 0 means no text and gives an empty string without calling textOf.
    const auto text = [&](std::int16_t n) { return n != 0 ? plat::toQString(textOf(n)) : QString(); };
    QString title = diagram.title != 0 ? text(diagram.title) : QString::fromUtf8(diagram.titleCaption);
    // The climate line is built back to front: the lead gets a single separating space, the
    // climate name follows, and a day type text, if there is one, goes before it all.
    QString lead = text(diagram.subtitleLead);
    if (!lead.isEmpty() && !lead.endsWith(QLatin1Char(' ')))
        lead += QLatin1Char(' ');
    QString subtitle = lead + plat::toQString(climateName);
    if (diagram.dayTypeLead != 0)
        subtitle = text(diagram.dayTypeLead) + QLatin1Char(' ') + subtitle;
    const auto px = [&](double x) { return x / kDurationDiagramUnits * size.width(); };
    // The plot spans 100..700 of the box's 800 diagram units, as the reading at a click assumes.
    const QRectF plot(QPointF(px(100), 2.3 * line), QPointF(px(700), size.height() - 2.6 * line));
    // Too small a box gives just the white frame, as the margins can leave a plot with no or even
    // negative height.
    if (plot.height() < 4 || plot.width() < 4) {
        p.end();
        return image;
    }
    const auto xAt = [&](double percent) { return plot.left() + percent / 100.0 * plot.width(); };
    const auto yAt = [&](double v) {
        // Pixels grow downwards, so the value is measured up from the bottom edge: on a scale from
        // 0 to 40, the value 10 lies a quarter of the height above it.
        return plot.bottom() - (v - diagram.yMin) / (diagram.yMax - diagram.yMin) * plot.height();
    };
    const QRectF full(0, 0, size.width(), size.height());
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(0, 2, size.width(), line), Qt::AlignHCenter | Qt::AlignTop,
               fm.elidedText(title, Qt::ElideRight, size.width() - 4));
    p.setFont(font);
    p.drawText(QRectF(0, 2 + line, size.width(), line), Qt::AlignHCenter | Qt::AlignTop,
               fm.elidedText(subtitle, Qt::ElideRight, size.width() - 4));

    // Grid and value labels on both sides.
    const double step = diagram.labelStep > 0 ? diagram.labelStep : (diagram.yMax - diagram.yMin);
    // The small addition catches quotients that land just under a whole number: 0.3 / 0.1 gives
    // 2.9999999999999996, and without it the label at the top would be lost.
    const int labels = static_cast<int>(std::floor((diagram.yMax - diagram.yMin) / step + 1e-6));
    for (int i = 0; i <= labels; ++i) {
        const double v = diagram.yMin + i * step;
        const double y = yAt(v);
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        const QString label = QString::number(v, 'g', 4);
        p.drawText(QRectF(0, y - line / 2.0, plot.left() - 4, line), Qt::AlignRight | Qt::AlignVCenter,
                   label);
        p.drawText(QRectF(plot.right() + 4, y - line / 2.0, full.width() - plot.right() - 4, line),
                   Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    p.drawText(QRectF(2, plot.top() - line, plot.left(), line), Qt::AlignLeft | Qt::AlignBottom,
               QString::fromUtf8(diagram.unit));
    p.setPen(Qt::black);
    p.drawRect(plot);
    for (int percent = 0; percent <= 100; percent += 20) {
        const double x = xAt(percent);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        p.drawText(QRectF(x - 30, plot.bottom() + 4, 60, line), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(percent));
    }
    p.drawText(QRectF(0, plot.bottom() + 4 + line, size.width(), line), Qt::AlignHCenter | Qt::AlignTop,
               fm.elidedText(text(diagram.xCaption), Qt::ElideRight, size.width() - 4));

    p.save();
    // Curves may run outside the value scale and are cut at the plot; the extra pixel leaves room
    // for the 2 pixel pen along the frame.
    p.setClipRect(plot.adjusted(-1, -1, 1, 1));
    int legendRow = 0;
    for (const DiagramCurve &c : diagram.curves) {
        const QColor colour(redOf(c.colour), greenOf(c.colour), blueOf(c.colour));
        QPolygonF polyline;
        for (const CurvePoint &pt : c.points)
            polyline << QPointF(xAt(pt.x), yAt(pt.y));
        p.setPen(QPen(colour, 2));
        p.drawPolyline(polyline);
        if (c.legendText != 0) {
            p.setPen(colour);
            // The row advances only for curves that have a legend text, so the others leave no
            // gap.
            p.drawText(
                QRectF(plot.left() + 6, plot.top() + 4 + legendRow++ * line, plot.width() - 12, line),
                Qt::AlignLeft | Qt::AlignTop,
                fm.elidedText(text(c.legendText), Qt::ElideRight, static_cast<int>(plot.width()) - 12));
        }
    }
    p.restore();
    p.end();
    return image;
}

} // namespace qel
