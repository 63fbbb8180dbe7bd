/*
 * Turns a graph and its legends into the bytes of a diagram file, writes them, and builds a small
 * text table with colours as a preview.
 */
#include "reports/diagram_file.h"

#include "platform/atomic_file.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cstdio>
#include <variant>

namespace qel::reports {

std::string diagramFileBytes(const Graph &graph, const Legends &legends) {
    std::vector<std::string> lines;
    graph.Save(lines);
    legends.Save(lines);
    std::string bytes;
    // Lines are UTF-8 in memory and become Windows-1252 here, each ending in CR LF, the last one
    // included.
    for (const std::string &l : lines)
        bytes += plat::utf8ToCp1252(l) + "\r\n";
    return bytes;
}

std::string writeDiagramFile(const std::filesystem::path &file, const Graph &graph, const Legends &legends) {
    const plat::WriteResult r = plat::replaceFileAtomically(file, diagramFileBytes(graph, legends));
    // An empty text means success, so callers test the result for emptiness.
    return r ? std::string{} : "The diagram " + file.string() + " was not saved: " + r.error;
}

namespace {

std::string cellText(const ChartCell &cell) {
    if (const auto *t = std::get_if<std::string>(&cell))
        return *t;
    if (const auto *v = std::get_if<double>(&cell)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", *v);
        return text;
    }
    // A cell holding neither text nor number shows as blank.
    return {};
}

} // namespace

DiagramPreview diagramPreview(Graph &graph) {
    graph.SetData();
    DiagramPreview p;
    const int series = std::min(graph.serieCount(), kPreviewSeries);
    const int files = std::min(graph.fileCount(), kPreviewFiles);
    for (int r = 0; r <= series; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c <= files; ++c)
            row.push_back(cellText(graph.Datatograph(c, r)));
        p.rows.push_back(std::move(row));
        // Row 0 and column 0 come on top of the counts. Row 0 gets no colour, so colours[r - 1]
        // belongs to rows[r].
        if (r >= 1)
            p.colours.push_back(graph.SerieFillColor(r));
    }
    return p;
}

} // namespace qel::reports
