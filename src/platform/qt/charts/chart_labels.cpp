#include "platform/qt/charts/chart_parts.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>

#include <algorithm>
#include <cmath>

namespace plat {

void keepLabelsWhole(QChart &chart) {
    chart.setMargins(QMargins(2, 2, 2, 2));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
    for (QAbstractAxis *axis : chart.axes())
        axis->setTruncateLabels(false);
}

void fitBarLabels(QChart &chart, QSizeF size) {
    for (QAbstractAxis *axis : chart.axes(Qt::Horizontal)) {
        auto *bars = qobject_cast<QBarCategoryAxis *>(axis);
        if (!bars || bars->count() < 1)
            continue;
        // The chart as its view will show it, before the view is first laid out.
        chart.resize(size);
        chart.layout()->activate();
        const QStringList labels = bars->categories();
        const QFontMetricsF metrics(bars->labelsFont());
        double widest = 0;
        for (const QString &label : labels)
            widest = std::max(widest, metrics.horizontalAdvance(label));
        const double barWidth = chart.plotArea().width() / bars->count();
        if (barWidth <= 0)
            continue;
        constexpr double kGap = 4; // pixels between neighbouring labels
        if (widest + kGap <= barWidth) {
            bars->setLabelsAngle(0);
            continue;
        }
        if (metrics.height() + kGap <= barWidth) {
            bars->setLabelsAngle(-90);
            continue;
        }
        static constexpr int kSteps[] = {2, 4, 5, 10, 20, 40, 50, 100, 200, 500, 1000};
        int k = 1;
        for (int step : kSteps) {
            k = step;
            if (k * barWidth >= widest + kGap)
                break;
        }
        // The bars keep their axis without labels; a second axis under them writes every k-th.
        bars->setLabelsVisible(false);
        auto *every = new QCategoryAxis;
        every->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        every->setLabelsFont(bars->labelsFont());
        every->setTruncateLabels(false);
        every->setGridLineVisible(false);
        every->setLineVisible(false);
        every->setStartValue(-0.5);
        for (int i = 0; i < labels.size(); i += k)
            every->append(labels[i], i);
        every->setRange(-0.5, bars->count() - 0.5);
        chart.addAxis(every, Qt::AlignBottom);
        chart.layout()->invalidate();
        chart.layout()->activate();
    }
}

} // namespace plat
