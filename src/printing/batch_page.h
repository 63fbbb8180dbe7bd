#pragma once
// The batch page: the file list of a combined (batch) run, one row for every pair of a time zone and an
// area zone, with the project file and the floor area it stands for, its run's identification, the area
// share and the time share. 40 rows a page.
#include "printing/page_frame.h"
#include "printing/print_job.h"

#include <cstdint>
#include <vector>

namespace qel {

inline constexpr int kBatchRowsPerPage = 40;

struct BatchPageInputs {
    PageFrameInputs frame;
    std::int16_t Qe_ZonAntalTime = 1; // time zones, 1 to 7
    float Qe_ZonAntalArea = 1;        // area zones, 1 to 10, a whole number
    const BatchFileGrid &Qe_BatchFiler;
    std::vector<float> BatchResultValue; // m² of area zone j at j, from the last batch run
};
// A row of a zone that stands for its whole file gives the floor area of the pair's own file,
// Qe_BatchFiler(i, j).TotArea, where that is known (above 0); every other row the area of its zone.

// Pages of a list of that many time zones by area zones.
std::int32_t BatchPageCount(std::int16_t timeZones, float areaZones);

// Sets BatchPageMark (1 when the list needs a second page, else 0; 2 on the continuation page) and draws
// on the job's page canvas. A single time or area zone prints as 100 % of the time or the whole area,
// for the page only. Any error ends the page with a message titled "PRINTOUT BATCH"; what was drawn stays.
void PrintBatchPage(PrintJob &job, const BatchPageInputs &in);

} // namespace qel
