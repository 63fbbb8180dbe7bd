#pragma once
// The chart control as the page forms' chart painter: a chart element's model drawn into its rectangle
// of a page, as lines and fills on a printer or preview canvas, as a picture on any other canvas.
#include "printing/page_form.h"

namespace plat {

class PageChartPainter : public qel::PageChartPainter {
public:
    void paintChart(const qel::ChartModel &chart, qel::Canvas &canvas, double left, double top, double width,
                    double height) const override;
};

} // namespace plat
