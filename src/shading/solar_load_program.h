#pragma once
// What the solar-load distribution window reads of the program besides the project: the project
// climate, the last run's climate step, the program's stamp and recalculation, and the services its
// boxes read their numbers with.
#include "common/required_function.h"
#include "common/services.h"

namespace qel {

struct ClimateGlobals;
struct ClimateStepState;

struct SolarLoadProgram {
    const ClimateGlobals &climate;
    const ClimateStepState *lastRun = nullptr; // nullptr before the first run: the energy labels stay empty
    // After Ok: the project stamped as changed, then one run.
    RequiredFunction<void()> stampAndRecalculate;
    Services services;
};

} // namespace qel
