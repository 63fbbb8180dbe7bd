/*
 * Draws a row of values as a pie and reports a click on it as a slice number. setTable turns the
 * table into parallel lists of values and colours, and the widget's painting and the separate
 * picture share one drawing routine. The click handler walks the same lists from the same start
 * angle, so its arithmetic has to stay in step with the drawing.
 */
#include "results/forms/distribution_pie.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace qel {

void DistributionPie::setTable(const ChartDataArray &table, double startAngle, bool withVentilation) {
    values_.clear();
    colors_.clear();
    startAngle_ = startAngle;
    // Transmission grey, ventilation red, leakage pink, as the table's legend boxes.
    const QColor transmission(128, 128, 128), ventilation(255, 0, 0), leakage(255, 192, 192);
    for (int c = 1; c <= table.lastColumn(); ++c) {
        const ChartCell &cell = table.at(0, c);
        // Negative numbers are cut to 0, since one would shrink the sum and turn its slice
        // backwards. A cell without a number still gets an entry, which keeps index and column
        // paired.
        values_.push_back(std::holds_alternative<double>(cell) ? std::max(0.0, std::get<double>(cell)) : 0.0);
        colors_.push_back(c == 1 ? transmission : (c == 2 && withVentilation) ? ventilation : leakage);
    }
    update();
}

void DistributionPie::paintPie(QPainter &p, const QRectF &area) const {
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(area.width(), area.height()) - 4;
    const QRectF circle(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    double sum = 0;
    for (double v : values_)
        sum += v;
    p.setPen(QPen(Qt::black, 1));
    if (sum <= 0) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
        return;
    }
    // Qt counts angles anticlockwise from three o'clock in 1/16 degree; the chart's start angle likewise.
    double angle = startAngle_;
    for (size_t i = 0; i < values_.size(); ++i) {
        const double span = 360.0 * values_[i] / sum;
        p.setBrush(colors_[i]);
        p.drawPie(circle, static_cast<int>(std::lround(angle * 16)),
                  static_cast<int>(std::lround(span * 16)));
        angle += span;
    }
}

void DistributionPie::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    paintPie(p, QRectF(rect()));
}

QImage DistributionPie::picture(QSize size) const {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintPie(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void DistributionPie::mousePressEvent(QMouseEvent *event) {
    double sum = 0;
    for (double v : values_)
        sum += v;
    if (sum <= 0 || !onSeriesSelected)
        return;
    const QPointF d = event->position() - QRectF(rect()).center();
    if (std::hypot(d.x(), d.y()) > std::min(width(), height()) / 2.0)
        return;
    // Anticlockwise from three o'clock, y upwards.
    double at = std::atan2(-d.y(), d.x()) * 180 / std::numbers::pi;
    double angle = startAngle_;
    for (size_t i = 0; i < values_.size(); ++i) {
        const double span = 360.0 * values_[i] / sum;
        // fmod keeps the sign of its dividend, so 720 is added to bring the distance from the
        // slice's start into 0 to 360. With values 50, 25, 25 from -180, a click at 45 gives 225,
        // not below 180; the next slice starts at 0, gives 45, below 90, so 2 is reported.
        const double rel = std::fmod(std::fmod(at - angle, 360.0) + 720.0, 360.0);
        if (rel < span) {
            onSeriesSelected(static_cast<int>(i) + 1);
            return;
        }
        angle += span;
    }
}

} // namespace qel
