/*
 * Paints line series with round point marks in a plain widget. The setters store their values and
 * call update(), so Qt paints later and several setter calls in a row can end in one painting.
 * paintEvent derives the axis limits from the points, or takes x from the given range, and then
 * maps values to pixels for the grid, the numbers and the curves.
 */
#include "heatsupply/forms/system_curve_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qel::heat {

namespace {

// A step of 1, 2 or 5 times a power of ten that gives about five divisions.
double niceStep(double span) {
    // Written as a negated test so that NaN, as well as zero and negative spans, gives a step of
    // 1.
    if (!(span > 0))
        return 1.0;
    // A span of 12 gives raw 2.4 and p 1, so the step is 5; a span of 37 gives raw 7.4 and the
    // step 10.
    const double raw = span / 5.0;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p)
            return m * p;
    return 10.0 * p;
}

} // namespace

SystemCurveChart::SystemCurveChart(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void SystemCurveChart::setSeries(std::vector<Series> series) {
    series_ = std::move(series);
    update();
}

void SystemCurveChart::setTitles(const QString &x, const QString &y) {
    xTitle_ = x;
    yTitle_ = y;
    update();
}

void SystemCurveChart::setXRange(std::optional<std::pair<double, double>> range) {
    xRange_ = range;
    update();
}

void SystemCurveChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The limits start reversed, so x0 > x1 after the loop means that no point was found.
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const Series &s : series_)
        for (const QPointF &pt : s.points) {
            x0 = std::min(x0, pt.x());
            x1 = std::max(x1, pt.x());
            y0 = std::min(y0, pt.y());
            y1 = std::max(y1, pt.y());
        }
    if (x0 > x1) {
        x0 = y0 = 0;
        x1 = y1 = 1;
    }
    // An empty or reversed range is ignored and the limits of the data stay.
    if (xRange_ && xRange_->first < xRange_->second) {
        x0 = xRange_->first;
        x1 = xRange_->second;
    }
    // Equal limits would divide by zero in px and py. A single point at x = 3 gets the axis 2 to
    // 4.
    if (x1 - x0 < 1e-9) {
        x0 -= 1;
        x1 += 1;
    }
    if (y1 - y0 < 1e-9) {
        y0 -= 1;
        y1 += 1;
    }
    const double ys = niceStep(y1 - y0), xs = niceStep(x1 - x0);
    // The y axis is widened to whole steps: data from 1.3 to 4.2 gives step 1 and an axis from 1
    // to 5. The x axis keeps its exact limits.
    y0 = std::floor(y0 / ys) * ys;
    y1 = std::ceil(y1 / ys) * ys;
    const QFontMetrics fm(font());
    const QRectF area(48, 8, width() - 60, height() - 24 - 2 * fm.height());
    auto px = [&](double x) { return area.left() + (x - x0) / (x1 - x0) * area.width(); };
    auto py = [&](double y) { return area.bottom() - (y - y0) / (y1 - y0) * area.height(); };

    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    // The half step allows for rounding in the repeated addition, which could otherwise drop the
    // top line.
    for (double y = y0; y <= y1 + ys / 2; y += ys)
        p.drawLine(QPointF(area.left(), py(y)), QPointF(area.right(), py(y)));
    p.setPen(Qt::black);
    p.drawRect(area);
    for (double y = y0; y <= y1 + ys / 2; y += ys)
        p.drawText(QRectF(0, py(y) - fm.height() / 2.0, area.left() - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(y, 'g', 6));
    for (double x = std::ceil(x0 / xs) * xs; x <= x1 + xs / 1000; x += xs)
        p.drawText(QRectF(px(x) - 30, area.bottom() + 2, 60, fm.height()), Qt::AlignHCenter,
                   QString::number(x, 'g', 6));
    p.drawText(QRectF(area.left(), area.bottom() + 2 + fm.height(), area.width(), fm.height()),
               Qt::AlignHCenter, xTitle_);
    p.save();
    p.translate(10, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, -fm.height() / 2.0, area.height(), fm.height()), Qt::AlignHCenter,
               yTitle_);
    p.restore();

    // A fixed x range can leave points outside the area. The margin of 3 pixels keeps marks of
    // radius 2.5 whole on the border.
    p.setClipRect(area.adjusted(-3, -3, 3, 3));
    for (const Series &s : series_) {
        p.setPen(QPen(s.colour, 2));
        QPainterPath path;
        for (size_t i = 0; i < s.points.size(); ++i) {
            const QPointF at(px(s.points[i].x()), py(s.points[i].y()));
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        p.drawPath(path);
        for (const QPointF &pt : s.points)
            p.drawEllipse(QPointF(px(pt.x()), py(pt.y())), 2.5, 2.5);
    }
}

} // namespace qel::heat
