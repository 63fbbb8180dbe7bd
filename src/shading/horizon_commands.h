#pragma once
// The main window's commands on the building's horizon.
#include "common/prompt.h"
#include "shading/shading_factor.h"

namespace qel {

// Asks whether the detailed horizon may go; on Yes the horizon becomes an open simple one (reset, working
// mode 1) and true is returned. The caller stamps the project as changed and recalculates.
bool RemoveDetailedHorizon(ShadingFactor &horizon, Prompt &prompt);

} // namespace qel
