#pragma once
// The chart control of the results windows, as far as the shared edit commands need it: a chart view
// whose EditCopy puts the chart on the clipboard as a picture (a bitmap and a scalable drawing).
#include <QtCharts/QChartView>

namespace qel {

class ChartControl : public QChartView {
public:
    explicit ChartControl(QWidget *parent = nullptr);

    // Puts the chart on the clipboard: PNG image and SVG drawing.
    void EditCopy();
};

} // namespace qel
