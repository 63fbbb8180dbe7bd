/*
 * Prints the measures one after another, then the diagrams with their captions from the top of a
 * new page, and ends the document. One row counter runs through each section and sets the height
 * of what is printed.
 */
#include "batch/analysis_report.h"

#include "analysis/total_analys_class.h"
#include "common/canvas.h"

namespace qel {

const char *ReportDiagramCaption(int diagram) {
    switch (diagram) {
    case 0:
        return "Figur: Totalanalys";
    case 1:
        return "Figur: Före & Efter diagram Energiförbrukning";
    default:
        return "Figur: Före & Efter diagram Driftkostnader";
    }
}

int PrintAnalysisReport(Canvas &page, TotalAnalysClass &analysis, const MeasureTextContext &texts,
                        const AnalysisReportPages &pages) {
    // The frame is optional and has to be drawn again after each new page started here.
    const auto frame = [&] {
        if (pages.frame)
            pages.frame(page, "Totalkoncept", pages.frameUser);
    };
    frame();
    int row = 1;
    for (int i = 1; i <= analysis.AntalÅtgärder; ++i)
        row = NicePrintRows(&analysis, analysis.ÅtgärdAt(i), texts, page, 20.0, row, kReportRows, true,
                            pages.frame, pages.frameUser);
    // The diagrams always begin on a page of their own.
    page.newPage();
    frame();
    row = 1;
    for (int d = 0; d < kReportDiagrams; ++d) {
        if (pages.diagram)
            page.paintPicture(pages.diagram(d), kReportDiagramLeft, ReportRowTop(row), kReportDiagramWidth,
                              kReportDiagramHeight);
        // A picture is about 7.5 cm high and 19 rows are 7.6 cm, so the caption lands just under
        // it. The pictures start at rows 1, 22 and 43, and the counter ends at 64, which still
        // fits the page.
        row += 19;
        page.setCurrentX(2.0);
        page.setCurrentY(ReportRowTop(row));
        page.printText(ReportDiagramCaption(d));
        row += 2;
        if (row > kReportRows) {
            page.newPage();
            frame();
            row = 1;
        }
    }
    page.endDoc();
    return row;
}

} // namespace qel
