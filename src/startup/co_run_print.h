#pragma once
// The co-run's printout: the batch page of its files and zones, then the results page of its combined
// result, per square metre or for the whole building, in one print job. Both page frames carry the
// co-run's case lines.
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "startup/co_run.h"

#include <optional>
#include <string>

namespace qel {

struct CoRunPrintInputs {
    PageFrameInputs frame; // the project's frame; the co-run's lines are added here
    const CoRunBatch &batch;
    CoRunResult &result;
    float floorArea = 0; // m², as the window shows it
    std::string YearText;
    bool wholeBuilding = false;
};

// The frame of a co-run's pages: the batch table with the pairs' file ids, the zones' areas and the
// case line.
PageFrameInputs CoRunPageFrame(PageFrameInputs frame, const CoRunBatch &batch, const CoRunResult &result);

// Prints both pages and ends the document. The printer dialog shows at most once, from the page
// preparation, when the settings ask for it. The job's ResPer_m2 keeps the unit mode printed (1 the
// whole building, 0 per m²). Nothing on failure: the reason, for the user.
std::optional<std::string> PrintCoRun(PrintJob &job, const CoRunPrintInputs &in);

} // namespace qel
