#pragma once
// The compliance window's context as the main window gives it.
#include "compliance/forms/bbr_text12.h"

namespace qel {

// The program's: its project, last run, climate and settings; the window follows the program's runs.
ComplianceWindowContext programComplianceContext();

} // namespace qel
