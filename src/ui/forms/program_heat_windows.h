#pragma once
// What the main window's openers give the heat-supply windows, each built by one function of the program.
#include "climate/climate_tables.h"
#include "engine/climate_step.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/production_system.h"
#include "ui/forms/program_shading_windows.h"

#include <functional>
#include <memory>

namespace qel {

// The heat-production window's: the project's heat supply and the library it picks from, the last run its
// tests read, what its OK does, and the collectors' horizon dialog it opens.
heat::EnergiTillforselContext programHeatSupplyContext();

// The year's cumulative share of the hours of day part 1..2 in outdoor class c or colder, in per cent: the
// last run's climate step's, or before any run the climate's own outdoor-air hours; a climate without
// hours in the day part gives the run's start values (0 up to class 19, 100 from class 20).
float collectorShareOfYear(const ClimateStepState *lastRun, const TempLevelTable &climateHours, int dayPart,
                           int c);

// What runs the production-system dialog's calculations: its working copy in the project's place for a run
// and back after it, the project's own run after OK, and the project's change stamp.
std::unique_ptr<heat::ProductionSystemHost>
programProductionSystemHost(std::unique_ptr<heat::Primärenergi> &supply);

} // namespace qel
