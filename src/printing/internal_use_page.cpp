/*
 * Splits the zones over pages and hands each range to the caller's table printer after the frame
 * and title are drawn. Up to four zones make one page with a plain title; more give numbered
 * pages, with a new page started only between them.
 */
#include "printing/internal_use_page.h"

#include "platform/vb.h"
#include "printing/page_count.h"
#include "printing/page_helpers.h"
#include "settings/std_lang.h"

#include <string>

namespace qel {

namespace {

void tables(PrintJob &job, const InternalUsePageInputs &in, int first, int last) {
    const bool printer = !job.isPreview();
    if (printer)
        YieldToUi(job, 25);
    in.printLoads(job, first, last);
    if (printer)
        YieldToUi(job, 100);
}

void drawPages(PrintJob &job, const InternalUsePageInputs &in) {
    const PrintNotices &n = job.notices();
    const float zones = in.Ll_Max_rumstyper;
    if (zones <= kZonesPerPage) {
        std::string title = n.text(2561);
        // Only the single-page title names the day type.
        if (in.UserWeekdayHolidaySplit == 1)
            title += " " + lowerCase1252(n.text(in.USERDAY_I == 1 ? 7563 : 7564));
        PrintPageFrame(job, in.frame, title);
        tables(job, in, 1, static_cast<int>(zones));
        return;
    }
    const std::int32_t total = InternalUsePageCount(zones);
    for (int first = 1; zones >= first; first += kZonesPerPage) {
        const int last = first + 3 < zones ? first + 3 : static_cast<int>(zones);
        // Integer division: first = 5 gives 5 / 4 + 1 = page 2.
        const std::int32_t page = first / kZonesPerPage + 1;
        PrintPageFrame(job, in.frame, n.text(2562) + vb::Str(page) + "(" + vb::Str(total) + ")");
        tables(job, in, first, last);
        // With 8 zones the second page (first = 5) starts no further one, since 8 < 9; with 9
        // zones it does.
        if (zones >= first + kZonesPerPage)
            NewPrintPage(job);
    }
}

} // namespace

std::int32_t InternalUsePageCount(float zones) {
    return pages(vb::CInt(zones), kZonesPerPage);
}

void PrintInternalUsePage(PrintJob &job, const InternalUsePageInputs &in) {
    DrawPageOrShowError(job, "PRINTOUT INTERNALUSE", [&] { drawPages(job, in); });
}

} // namespace qel
