#pragma once
// Everything the calculation keeps between its steps and between runs, for one project. Each step owns
// a group of members declared in its own header; a run is given one EngineState and reaches nothing
// global, so two projects can be calculated at once, each with its own state.
#include "engine/base_temps.h"
#include "engine/climate_step.h"
#include "engine/diagnostics.h"
#include "engine/month_factors.h"

#include <cstdint>

namespace qel {

struct EngineState {
    std::int16_t USERDAY_I = 1; // the day type being calculated: 1 weekday, 2 holiday

    ClimateStepState climate;
    MonthFactorState monthFactors;
    BaseTempState baseTemps;

    // The messages of the run in progress.
    DiagnosticSink diagnostics;
};

} // namespace qel
