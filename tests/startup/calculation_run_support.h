#pragma once
// Steps for the program's run in tests, kept apart from the program state's header: the engine's driver
// and the program state each name a RunContext of their own.
#include <cstdint>
#include <string>
#include <vector>

namespace qel {
struct RunSteps;
}

namespace qeltest {

struct ScriptedSteps {
    int runs = 0;                      // runs that reached their results' start
    float halfWayValue = 0;            // written into the results before failing, when failHalfWay
    bool failHalfWay = false;          // an overflow in the first pass
    std::vector<std::string> warnings; // reported as warnings in every pass
};

// The steps of the script; the object must outlive the runs.
const qel::RunSteps &stepsOf(ScriptedSteps &script);

// The last run's status ("completed", "completed with warnings", "failed", or "none") and failed step.
std::string lastStatus();
std::string lastFailedStep();

// The main window's activation of the open project.
void activateFromMainWindow(std::int16_t titleFromFile, bool refreshWindows);

} // namespace qeltest
