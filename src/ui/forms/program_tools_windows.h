#pragma once
// The tools windows as the program opens them: the debug flags over the open project and the last run's
// class flags, and the variable table of the last run, each written to the work folder.
#include "tools/forms/debugg.h"
#include "tools/forms/export_window.h"

namespace qel {

DebuggContext programDebuggContext();
ExportContext programExportContext();

} // namespace qel
