#pragma once
// What the main window's openers give the heat-supply windows, each built by one function of the program.
#include "heatsupply/forms/energi_tillforsel.h"
#include "shading/forms/horizontal_shading.h"

#include <functional>

namespace qel {

// The heat-production window's: the project's heat supply and the library it picks from, the last run its
// tests read, what its OK does, and the collectors' horizon dialog it opens.
heat::EnergiTillforselContext programHeatSupplyContext();

// The collectors' horizon dialog's: the project climate's latitude, the sun path, the program's language,
// number format and prompt; its OK copies the horizon back and runs accepted.
HorizontalShading::Context programCollectorHorizonContext(std::function<void()> accepted);

} // namespace qel
