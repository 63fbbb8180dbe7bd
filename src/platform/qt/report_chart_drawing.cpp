/*
 * Fills a control's chart model from a report graph, and reads series colours back from such a
 * model.
 */
#include "platform/qt/report_chart_drawing.h"

namespace plat {

void drawReportChart(ChartControl &control, qel::reports::Graph &graph, const qel::reports::Legends &legends,
                     qel::Prompt &prompt) {
    graph.DrawGraph(control.model(), legends, prompt);
    control.setPlacement(graph.Size[0], graph.Size[1], graph.Size[2], graph.Size[3]);
    control.Refresh();
}

std::vector<std::int32_t> shownSeriesColors(const ChartControl &control) {
    std::vector<std::int32_t> colours;
    const qel::ChartModel &m = control.model();
    // Series count from 1, so series c lands at index c - 1; no columns give an empty list.
    for (int c = 1; c <= m.columnCount(); ++c) {
        const qel::ChartColor &k = m.series(c).fillColor;
        // Red is the lowest byte: red 255, green 128, blue 0 gives 255 + 32768 = 33023.
        colours.push_back(k.red + 256 * k.green + 65536 * k.blue);
    }
    return colours;
}

} // namespace plat
