#pragma once
// The measures analysis of the open project: its analysis object, the building the runs start from, the
// program's libraries and the climate it has loaded for the case engine, and the main window.
#include "batch/document_case_engine.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_reset.h"

namespace qel {

// threads 0: as many as the machine has cores.
TotalAnalysContext programTotalAnalysContext(unsigned threads = 0);
// The same on a desktop of the caller's.
TotalAnalysContext programTotalAnalysContext(unsigned threads, WindowDesktop &desktop);
// The reset window's: the chosen building becomes the open project and is calculated twice.
TotalAnalysResetContext programResetContext(WorkingCopy start);
// The case engine's services over the libraries and the climate given, with the program's result texts,
// clock, booking options, run steps and hot-water classes; no measures' step (the analysis sets its own).
DocumentCaseServices
programDocumentCaseServices(const RunLibraries &libraries,
                            RequiredFunction<RunClimate(const ProjectDocument &)> climateOf);

} // namespace qel
