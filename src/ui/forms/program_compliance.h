#pragma once
// The compliance window's context as the main window gives it.
#include "compliance/compliance_rules.h"
#include "compliance/forms/bbr_text12.h"

#include "printing/co_run_tables.h"

#include <memory>
#include <vector>

namespace qel {

// The program's: its project, last run, climate and settings; the window follows the program's runs.
ComplianceWindowContext programComplianceContext();
// A co-run's: the files differ in kind, so the window judges by the last file calculated, the project a
// co-run leaves behind, with the co-run's combined result, the fuel its units bought, its combined air
// flows and its area total as Atemp.
ComplianceWindowContext programCoRunComplianceContext(std::shared_ptr<CoRunResult> coRun);
// What each heat-producing unit of a heat supply bought for radiators, supply air and hot water, in its
// fuel's unit of measure.
std::vector<compliance::UnitFuelUse> unitFuelUsesOf(const heat::Primärenergi &supply);

} // namespace qel
