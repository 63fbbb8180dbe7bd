#pragma once
// A report chart on a chart control: the definition drawn onto the control's model, the control placed at
// the chart's size, then shown.
#include "common/prompt.h"
#include "platform/qt/chart_control.h"
#include "reports/report_chart.h"

#include <cstdint>
#include <vector>

namespace plat {

void drawReportChart(ChartControl &control, qel::reports::Graph &graph, const qel::reports::Legends &legends,
                     qel::Prompt &prompt);

// The colours the control gives its series now (red + 256 green + 65536 blue), series 1 first.
std::vector<std::int32_t> shownSeriesColors(const ChartControl &control);

} // namespace plat
