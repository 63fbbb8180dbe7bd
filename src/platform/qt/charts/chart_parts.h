#pragma once
// The module's parts: a chart built from a model, and what the windows set on it beyond the model.
#include "platform/qt/chart_module.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace plat {

QChart *buildChart(const qel::ChartModel &model);
// The places the model gives in twips for a chart of that size.
void placeIn(QChart *chart, const qel::ChartModel &model, QSizeF size);
// Reports the clicks of the chart's series and legend entries while context lives.
void connectClicks(QChart *chart, QObject &context, ChartClicks &clicks);

// Laid out at that size, as its view will show it.
void keepLabelsWhole(QChart &chart, QSizeF size);
void fitBarLabels(QChart &chart, QSizeF size);
// A plot placed by the model moves in where its axes' labels would stand outside the chart.
void keepAxisLabelsInside(QChart &chart);

} // namespace plat
