#pragma once
// The chart control of the results windows, as far as the shared edit commands need it: a chart control
// whose EditCopy puts the chart on the clipboard as a picture (a bitmap and a scalable drawing).
#include "platform/qt/chart_control.h"

namespace qel {

class ChartControl : public plat::ChartControl {
public:
    explicit ChartControl(QWidget *parent = nullptr);

    // Puts the chart on the clipboard: PNG image and SVG drawing.
    void EditCopy();
};

} // namespace qel
