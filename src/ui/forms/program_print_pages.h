#pragma once
// The print list's page printers over the open project: the report pages from the project, its envelope,
// schedules, heat supply and last run, and the pages that windows draw (the duration diagrams, the
// heat-generation results, the energy distribution, the horizons) drawn as those windows draw them. The
// diagram state the sheets set is the main module's; it is read when this is made and written back by
// storeSheetState.
#include "printing/report_print_pages.h"

namespace qel {

class ProgramPrintPages : public ReportPrintPages {
public:
    ProgramPrintPages();

    // DiagramType, USERDAY_I and Pv_DayPart of the sheet state into the program.
    void storeSheetState();
};

} // namespace qel
