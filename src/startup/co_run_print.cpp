/*
 * Prints a finished co-run as one document, the batch table first and the results page after it.
 * CoRunPageFrame prepares the frame that both parts share; PrintCoRun sets up the job, prints, and
 * returns no text on success or a message on failure.
 */
#include "startup/co_run_print.h"

#include "printing/batch_page.h"
#include "printing/results_pages.h"
#include "settings/program_settings.h"

#include <exception>

namespace qel {

PageFrameInputs CoRunPageFrame(PageFrameInputs frame, const CoRunBatch &batch, const CoRunResult &result) {
    frame.BatchResultsShown = true;
    frame.Qe_ZonAntalTime = batch.timeZones;
    frame.Qe_ZonAntalArea = batch.areaZones;
    frame.Qe_BatchFiler = result.files;
    frame.BatchResultValue = result.areaOfZone;
    // Pads to eleven slots, the total and ten area zones: a co-run with two zones brings three
    // values and gets eight zeros.
    frame.BatchResultValue.resize(11, 0.0f);
    frame.RunCaseText = result.caseText;
    return frame;
}

std::optional<std::string> PrintCoRun(PrintJob &job, const CoRunPrintInputs &in) {
    try {
        // The batch table's pages, then the results page.
        const NumberedPages numbering(job, BatchPageCount(in.batch.timeZones, in.batch.areaZones) + 1);
        BeginPrintPage(job);
        job.prints().Scale_X1 = 1.0f;
        job.prints().Scale_Y1 = 1.0f;
        const std::int16_t perM2 = in.wholeBuilding ? 1 : 0;
        const PageFrameInputs frame = CoRunPageFrame(in.frame, in.batch, in.result);
        job.popt().ResPer_m2 = perM2;
        BatchPageInputs batchPage{frame, in.batch.timeZones, in.batch.areaZones, frame.Qe_BatchFiler,
                                  frame.BatchResultValue};
        PrintBatchPage(job, batchPage);
        NewPrintPage(job);
        job.popt().ResPer_m2 = perM2;
        ResultsPageInputs resultsPage{
            frame, *in.result.combined, {in.floorArea, in.YearText, nullptr}, in.result.designPowerManual};
        PrintResultsPage(job, resultsPage);
        const bool sent = EndPrintDocument(job);
        // Cleared before the result is examined, and again in the handler, so the job does not
        // stay marked as printing after a failure.
        job.prints().ActivePrint = 0;
        if (!sent)
            return job.notices().text(2730);
    } catch (const std::exception &e) {
        job.prints().ActivePrint = 0;
        return job.notices().text(2730) + ": " + e.what();
    }
    return std::nullopt;
}

} // namespace qel
