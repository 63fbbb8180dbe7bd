#pragma once
// What the solar-load distribution window reads of the program besides the project: the project
// climate, the last run's climate step and the program's stamp and recalculation.
#include <functional>

namespace qel {

struct ClimateGlobals;
struct ClimateStepState;

struct SolarLoadProgram {
    const ClimateGlobals &climate;
    const ClimateStepState *lastRun = nullptr; // nullptr before the first run
    // After Ok: the project stamped as changed, then one run.
    std::function<void()> stampAndRecalculate;
};

SolarLoadProgram openProjectSolarLoadProgram();

} // namespace qel
