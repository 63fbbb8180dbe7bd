#pragma once
// The printed report of the measures analysis: the description of every measure, then on a page of its
// own the three analysis diagrams, each with its caption under it.
#include "analysis/measure_texts.h"

#include <functional>
#include <string>

namespace qel {

class Canvas;
struct CanvasPicture;

// The diagrams of the report, in their order: the analysis, energy before and after, costs before and
// after.
inline constexpr int kReportDiagrams = 3;
const char *ReportDiagramCaption(int diagram);

// Rows of a report page and where they stand, cm.
inline constexpr int kReportRows = 64;
inline constexpr double ReportRowTop(int row) {
    return 1 + 0.4 * row;
}
// A diagram: 18 cm wide with the proportions of the 17115 x 7155 twips picture it is drawn in.
inline constexpr double kReportDiagramLeft = 1.6;
inline constexpr double kReportDiagramWidth = 18.0;
inline constexpr double kReportDiagramHeight = 18.0 * 7155 / 17115;

struct AnalysisReportPages {
    PageFrame frame = nullptr; // the frame titled "Totalkoncept" of every page
    void *frameUser = nullptr;
    std::function<CanvasPicture(int diagram)> diagram;
};

// Prints on page, which is in centimetres; ends the document. Returns the row after the last caption.
int PrintAnalysisReport(Canvas &page, TotalAnalysClass &analysis, const MeasureTextContext &texts,
                        const AnalysisReportPages &pages);

} // namespace qel
