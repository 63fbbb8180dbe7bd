#pragma once
// The heat supply's tests of a production unit on the last run: its heat demand by day type and
// temperature class, and the solar collector's estimate over the run's climate classes.
#include "heatsupply/heat_pump_test.h"
#include "heatsupply/solar_figures.h"

#include <array>
#include <string>

namespace qel {

struct EngineState;

// The last run's heat demand per day type and temperature class, services 1 to 3, over the climate's
// classes.
heat::HeatPumpTestDemand LastRunHeatDemand(const EngineState &engine);

// Rows 0..9 of the collector estimate of unit on the last run.
std::array<std::string, 10> LastRunSolarTestTable(const heat::PrimärEnergiUnits &unit,
                                                  const EngineState &engine, heat::HeatRun &run,
                                                  const std::string &decimalSign);

} // namespace qel
