#pragma once
// The extra electricity pages: one line per user of the list (index, description, units, operating
// hours, the data of its type and its power), 70 lines a page for the extra electricity dialog's working
// list (mode 0) and 60 for the project's list (any other mode), and under the lines of every page the
// total energy and power of the whole list. Each page has its frame; a new page starts between pages and
// the last one is left open for the caller.
#include "loads/extra_el_list.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/project_model.h"

#include <cstdint>
#include <vector>

namespace qel {

// The two lists the pages print from: mode 0 the dialog's working list, any other the project's list
// (Qe_ExtraEl, entries 0 to Qe_Antal_ExtraEl − 1). The other may be left out; the one the mode names
// missing is told as the print's error.
struct ExtraElPrintLists {
    const std::vector<ExtraElLine> *optionalWorkList = nullptr;
    const Project *optionalProject = nullptr;
};

// Lines a page of the mode's list.
int ExtraElLinesPerPage(std::int16_t mode);
// The pages of n lines: a full page is one page, an empty list one page.
int ExtraElPageCount(int n, std::int16_t mode);

// Prints the pages on the job's page canvas (the preview page while previewing). A list longer than its
// table (256 working lines, 101 entries of the project), or a missing list, ends the print before
// anything is drawn; any error shows "Error:…" titled "PRINTOUT EXTRA ELECTRICAL", and what was printed
// stays.
void PrintExtraElectricalPage(PrintJob &job, const PageFrameInputs &frame, std::int16_t mode,
                              const ExtraElPrintLists &lists);

} // namespace qel
