#include "platform/qt/page_chart_painter.h"

#include "platform/qt/chart_control.h"
#include "platform/qt/painter_canvas.h"

#include <QPainter>
#include <QRectF>

#include <cmath>

namespace plat {

namespace {

// The chart is laid out as on a screen of 96 dpi, the size its fonts and lines are made for, and that
// layout is scaled onto the page's rectangle.
constexpr double kScreenPixelsPerCm = 96 / 2.54;

} // namespace

void PageChartPainter::paintChart(const qel::ChartModel &chart, qel::Canvas &canvas, double left, double top,
                                  double width, double height) const {
    ChartControl control;
    control.model() = chart;
    control.Refresh();
    const double x1 = canvas.toPixelX(left), y1 = canvas.toPixelY(top);
    const double x2 = canvas.toPixelX(left + width), y2 = canvas.toPixelY(top + height);
    const QRectF target = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    const QSizeF screen(std::abs(width) * kScreenPixelsPerCm, std::abs(height) * kScreenPixelsPerCm);
    if (screen.width() < 1 || screen.height() < 1 || target.isEmpty())
        return;
    if (auto *painter = dynamic_cast<PainterCanvas *>(&canvas)) {
        painter->drawWithPainter([&](QPainter &p) {
            p.save();
            p.translate(target.topLeft());
            p.scale(target.width() / screen.width(), target.height() / screen.height());
            control.paintTo(p, QRectF(QPointF(0, 0), screen));
            p.restore();
        });
        return;
    }
    canvas.paintPicture(control.canvasPicture(static_cast<int>(std::lround(screen.width())),
                                              static_cast<int>(std::lround(screen.height()))),
                        left, top, width, height);
}

} // namespace plat
