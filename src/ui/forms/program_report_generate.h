#pragma once
// The report generator's host as the main window gives it.
#include "reports/forms/report_generate.h"

namespace qel {

// The program's generator: the open project's sources, its runner, the word-processor output opened
// through the desktop and the charts drawn as pictures.
ReportGenerateHost programReportGenerateHost();

} // namespace qel
