#pragma once
// A report-diagram file as the diagram editor writes it (the chart's record, then its legends', both with
// the separator "¤", Windows-1252 with CR LF), and the editor's preview of the chart's data table.
#include "reports/chart_legends.h"
#include "reports/report_chart.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qel::reports {

std::string diagramFileBytes(const Graph &graph, const Legends &legends);
// Written through a temporary file; empty on success, else what failed.
std::string writeDiagramFile(const std::filesystem::path &file, const Graph &graph, const Legends &legends);

// The preview: the header row and at most nine series, the label column and at most five files.
inline constexpr int kPreviewSeries = 9;
inline constexpr int kPreviewFiles = 5;
struct DiagramPreview {
    std::vector<std::vector<std::string>> rows; // rows[r][c]: series r (0 the header), file c (0 labels)
    std::vector<std::int32_t> colours;          // series r's fill colour at r - 1
};
DiagramPreview diagramPreview(Graph &graph);

} // namespace qel::reports
