#pragma once
// What the controlled-area editor reads of the program besides the areas it edits: the project's
// values its curves use, the climate and solar-load tables, the last run, the day type shown, the
// language, and the stamp and run its OK asks for.
#include "common/services.h"

#include <functional>
#include <string>

namespace qel {

struct ClimateGlobals;
struct EngineState;
struct Project;
struct SolLastData;

struct ControlledAreaProgram {
    const Project &project;
    const ClimateGlobals &climate;
    const SolLastData &solarLoad;
    std::function<const EngineState *()> lastRun; // nullptr before the first run
    std::function<int()> dayType;
    std::function<std::string(int)> text;
    std::function<void()> stamp;
    std::function<void(const std::string &startedFrom)> run;
    Services services; // the texts, number format and prompt of the editor
};

} // namespace qel
