#pragma once
// The internal-use page: the internal loads of the zones (room types), four zones a page, each page with
// its frame and title, the tables drawn by the internal-loads page printer the caller gives.
#include "common/required_function.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"

#include <cstdint>

namespace qel {

inline constexpr int kZonesPerPage = 4;

// Draws the internal-load tables of zones first to last (at most four) below the frame; reports its own
// errors and starts no page.
using InternalLoadsPagePrinter = RequiredFunction<void(PrintJob &job, int firstZone, int lastZone)>;

struct InternalUsePageInputs {
    InternalLoadsPagePrinter printLoads;
    PageFrameInputs frame{};
    float Ll_Max_rumstyper = 0;               // zones in use, a whole number up to 100
    std::int16_t UserWeekdayHolidaySplit = 0; // 1: the loads differ between weekdays and holidays
    std::int16_t USERDAY_I = 1;               // 1 weekday, otherwise holiday
};

// Pages of that many zones, four a page; one page for none.
std::int32_t InternalUsePageCount(float zones);

// Draws on the job's page canvas; a new page between pages on the printer only. Any error of its own ends
// it with a message titled "PRINTOUT INTERNALUSE"; the pages drawn stay.
void PrintInternalUsePage(PrintJob &job, const InternalUsePageInputs &in);

} // namespace qel
