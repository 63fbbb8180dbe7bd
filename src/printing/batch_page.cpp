/*
 * Draws the file list of a batch run as table rows, time zones in the outer loop and area zones in
 * the inner one. Row 0 of the grid holds the area shares, column 0 the time shares and the inner
 * cells the files, so a printed row joins three grid cells.
 */
#include "printing/batch_page.h"

#include "common/format_pattern.h"
#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/page_count.h"
#include "printing/page_helpers.h"

#include <string>

namespace qel {

namespace {

void cell(PrintJob &job, const std::string &text, double x, double y, double width) {
    PrintLabelValueField(job, PlainField(text, x, y, width, 0.6, 10, 12, true));
}

// The x positions 1.5, 11, 14, 15, 16 and 17 are also those of dataRow; a column has to be moved
// in both.
void headingRow(PrintJob &job) {
    const PrintNotices &n = job.notices();
    const double y = 6.5;
    cell(job, n.text(2488), 1.5, y, 4);
    cell(job, n.text(2489), 11, y, 4);
    cell(job, n.text(2490), 14, y, 4);
    cell(job, n.text(2491), 15, y, 4);
    cell(job, n.text(1048), 16, y, 4);
    cell(job, n.text(2491), 17, y, 4);
}

std::string whole(float v) {
    return Format(v, "0");
}

void dataRow(PrintJob &job, const BatchFileGrid &grid, const std::vector<float> &areas, int i, int j,
             double y) {
    const PrintNotices &n = job.notices();
    const BatchFileEntry &file = grid(i, j);
    const BatchFileEntry &area = grid(0, j);
    const BatchFileEntry &time = grid(i, 0);
    // A zone that stands for its whole file has each time zone's file's own floor area; the others
    // stand for the same area whichever file covers them.
    const float zoneArea = areas.at(static_cast<size_t>(j));
    // If a zone at 100 % has files of 850 and 900 m², its rows show 850 and 900. A zone at 40 %
    // shows zoneArea in each row, as does a file whose TotArea is 0.
    const bool wholeFile = area.AreaSort == 0 && area.Area == 100;
    const float shown = wholeFile && file.TotArea > 0 ? file.TotArea : zoneArea;
    cell(job, file.Filname + " (" + whole(shown) + "m²)", 1.5, y, 9);
    cell(job, file.FileId, 11, y, 3);
    // AreaSort 0 means percent and 1 means m². Any other value leaves both share columns blank.
    if (area.AreaSort == 0 && area.Area == 100) {
        cell(job, n.text(2494), 14, y, 2);
    } else if (area.AreaSort == 0 || area.AreaSort == 1) {
        cell(job, whole(area.Area), 14, y, 1);
        cell(job, area.AreaSort == 0 ? "%" : "m²", 15, y, 1);
    }
    cell(job, vb::Str(time.Time), 16, y, 1);
    if (time.TimeSort == 0)
        cell(job, n.text(255), 17, y, 2);
    else if (time.TimeSort == 1)
        cell(job, "%", 17, y, 2);
}

void drawPage(PrintJob &job, const BatchPageInputs &in) {
    job.BatchPageMark = BatchPageCount(in.Qe_ZonAntalTime, in.Qe_ZonAntalArea) > 1 ? 1 : 0;
    PrintPageFrame(job, in.frame, job.notices().text(2487));
    YieldToUi(job, 25);
    // The single-zone shares, for this page only.
    BatchFileGrid grid = in.Qe_BatchFiler;
    // With the share set to 100 %, dataRow needs no special case for a run with a single zone.
    if (in.Qe_ZonAntalTime == 1) {
        grid(1, 0).Time = 100;
        grid(1, 0).TimeSort = 1;
    }
    if (in.Qe_ZonAntalArea == 1) {
        grid(0, 1).Area = 100;
        grid(0, 1).AreaSort = 0;
    }
    headingRow(job);
    double y = 7;
    int rows = 0;
    for (int i = 1; i <= in.Qe_ZonAntalTime; ++i) {
        for (int j = 1; j <= in.Qe_ZonAntalArea; ++j) {
            if (++rows > kBatchRowsPerPage) {
                NewPrintPage(job);
                job.BatchPageMark = 2;
                PrintPageFrame(job, in.frame, job.notices().text(2492));
                headingRow(job);
                y = 7;
                rows = 0;
            }
            // The step comes before the drawing, so the first row stands at 7.5 and the headings
            // at 6.5 stay clear.
            y += 0.5;
            dataRow(job, grid, in.BatchResultValue, i, j, y);
        }
    }
}

} // namespace

// The product is taken in 32 bits. Five time zones by nine area zones make 45 rows, more than the
// 40 of one page.
std::int32_t BatchPageCount(std::int16_t timeZones, float areaZones) {
    return pages(static_cast<std::int32_t>(timeZones) * vb::CInt(areaZones), kBatchRowsPerPage);
}

void PrintBatchPage(PrintJob &job, const BatchPageInputs &in) {
    DrawPageOrShowError(job, "PRINTOUT BATCH", [&] { drawPage(job, in); });
}

} // namespace qel
