#pragma once
// What the main window's openers give the heat-supply windows, each built by one function of the program.
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/production_system.h"
#include "shading/forms/horizontal_shading.h"

#include <functional>
#include <memory>

namespace qel {

// The heat-production window's: the project's heat supply and the library it picks from, the last run its
// tests read, what its OK does, and the collectors' horizon dialog it opens.
heat::EnergiTillforselContext programHeatSupplyContext();

// The collectors' horizon dialog's: the project climate's latitude, the sun path, the program's language,
// number format and prompt; its OK copies the horizon back and runs accepted.
HorizontalShading::Context programCollectorHorizonContext(std::function<void()> accepted);

// What runs the production-system dialog's calculations: its working copy in the project's place for a run
// and back after it, the project's own run after OK, and the project's change stamp.
std::unique_ptr<heat::ProductionSystemHost>
programProductionSystemHost(std::unique_ptr<heat::Primärenergi> &supply);

} // namespace qel
