#pragma once
// The curve export's tables read from a run's state, its climate and the project's heat supply.
#include "export/curve_values.h"

#include <memory>

namespace qel::heat {
class Primärenergi;
}

namespace qel {

struct EngineState;
class ClimateClass;

// What the run keeps of every table the export lists. The hot water's primary need and losses are kept by
// no step of the run yet and read 0.
std::unique_ptr<CurveRunTables> runCurveTables(const EngineState &run, const ClimateClass *climate,
                                               float floorArea);

// The production units of the heat supply, for the column lists.
CurveList curveListOf(const heat::Primärenergi *supply);

} // namespace qel
