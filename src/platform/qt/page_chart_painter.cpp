#include "platform/qt/page_chart_painter.h"

#include "platform/qt/chart_control.h"
#include "platform/qt/painter_canvas.h"

#include <QRectF>

#include <cmath>

namespace plat {

void PageChartPainter::paintChart(const qel::ChartModel &chart, qel::Canvas &canvas, double left, double top,
                                  double width, double height) const {
    ChartControl control;
    control.model() = chart;
    control.Refresh();
    const double x1 = canvas.toPixelX(left), y1 = canvas.toPixelY(top);
    const double x2 = canvas.toPixelX(left + width), y2 = canvas.toPixelY(top + height);
    const QRectF target = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (auto *painter = dynamic_cast<PainterCanvas *>(&canvas)) {
        control.paintOn(*painter, target);
        return;
    }
    const int w = static_cast<int>(std::lround(target.width()));
    const int h = static_cast<int>(std::lround(target.height()));
    if (w > 0 && h > 0)
        canvas.paintPicture(control.canvasPicture(w, h), left, top, width, height);
}

} // namespace plat
