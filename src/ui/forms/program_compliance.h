#pragma once
// The compliance window's context as the main window gives it.
#include "compliance/compliance_rules.h"
#include "compliance/forms/bbr_text12.h"

#include <vector>

namespace qel {

// The program's: its project, last run, climate and settings; the window follows the program's runs.
ComplianceWindowContext programComplianceContext();
// What each heat-producing unit of a heat supply bought for radiators, supply air and hot water, in its
// fuel's unit of measure.
std::vector<compliance::UnitFuelUse> unitFuelUsesOf(const heat::Primärenergi &supply);

} // namespace qel
