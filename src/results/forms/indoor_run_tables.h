#pragma once
// The tables of the program's last run as the indoor-temperature views read them: only after a run that
// completed, since a failed one may have left them half written.
#include "engine/indoor_temp_duration.h"
#include "engine/indoor_temp_views.h"

#include <cstdint>
#include <string>

namespace qel {

struct CalculationRunGlobals;

// Whether the last run of the open project completed.
bool lastRunTablesValid();
bool lastRunTablesValid(const CalculationRunGlobals &run);
// The duration tables of the program's run, for the day type the results window shows.
DurationTables programDurationTables();
// The mean indoor temperatures of the program's run.
const IndoorMeansTable &programIndoorMeans();
// The climate's hours per class of the program's run.
const TempLevelTable &programClimateHours();
// The decimal sign of the user's numbers.
std::string viewDecimalSign();

} // namespace qel
