#pragma once
// The measures analysis of the open project: its analysis object, the building the runs start from, the
// program's libraries and the climate it has loaded for the case engine, and the main window.
#include "batch/forms/total_analys.h"

namespace qel {

// threads 0: as many as the machine has cores.
TotalAnalysContext programTotalAnalysContext(unsigned threads = 0);

} // namespace qel
