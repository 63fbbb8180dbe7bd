#pragma once
// What the controlled-area editor reads of the program besides the areas it edits: the project's
// values its curves use, the climate and solar-load tables, the last run, the day type shown, the
// language, and the stamp and run its OK asks for.
#include "common/required_function.h"
#include "common/services.h"

#include <string>

namespace qel {

struct ClimateGlobals;
struct ConstructionWindowsState;
struct EngineState;
struct Project;
struct SolLastData;

struct ControlledAreaProgram {
    const Project &project;
    const ClimateGlobals &climate;
    const SolLastData &solarLoad;
    RequiredFunction<const EngineState *()> lastRun; // nullptr before the first run
    RequiredFunction<int()> dayType;
    RequiredFunction<std::string(int)> text;
    RequiredFunction<void()> stamp;
    RequiredFunction<void(const std::string &startedFrom)> run;
    Services services; // the texts, number format and prompt of the editor
    ConstructionWindowsState &windows; // where the program keeps the one editor
};

} // namespace qel
