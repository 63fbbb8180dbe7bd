#pragma once
// What the flow calculation leaves per class for the air-handling editor's temperature view: the
// temperatures along the unit, the exchanger's and the coils' heating and cooling and the fans' rise,
// recorded as each class and day part is done, and the whole set the view reads after a run.
#include "engine/coil_tables.h"
#include "hvac/system_temperatures_view.h"

namespace qel {

struct EngineState;

// At the start of each call for day type U: its temperatures and the per-class heating, cooling and fan
// values go back to 0, so a class this call does not reach shows nothing of an earlier run.
void StartSystemTemps(SystemTempsTables &out, int U);

// Records class c (-100..100), day part d (1..2) of day type U (1..2) as the blocks left it. fanRise: K,
// the rise that the fans' whole work gives at the class. Touches only that class's cells.
void RecordSystemTemps(SystemTempsTables &out, int U, int d, int c, const StageTemps &t,
                       const CoilTables &coils, float fanRise);

// The recorded tables with the run's outdoor, supply-air and room temperatures of every class.
void CompleteSystemTemps(const EngineState &s, SystemTempsTables &out);

} // namespace qel
