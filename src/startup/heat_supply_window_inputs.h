#pragma once
// The heat-supply window's inputs from the open project and the program's last run.
#include "heatsupply/heat_supply_window_inputs.h"

namespace qel {

heat::HeatSupplyWindowInputs openProjectHeatSupplyInputs(std::unique_ptr<heat::Primärenergi> &supply);

} // namespace qel
