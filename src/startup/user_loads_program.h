#pragma once
// What the zone-users dialogs (users, extra electricity, input help) work on in the open project: its
// loads, the program's schedule group and solar-load switch, the change record and the calculation run.
#include "common/required_function.h"
#include "startup/calculation_run.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qel {

struct Project;
class ShemaGrupp;

struct UserLoadsProgram {
    Project &project;
    std::int16_t &solarLoadOn; // the climate's switch, not saved with the project
    RequiredFunction<ShemaGrupp &()> schedules;
    RequiredFunction<void(std::shared_ptr<ShemaGrupp>)> setSchedules;
    RequiredFunction<std::string(int)> text;
    RequiredFunction<void()> stamp;
    RequiredFunction<void(const ProgramRunRequest &)> calculate;
    // The building dialog's copy of a roof value, kept with the project's.
    RequiredFunction<void(int element, float value)> roofDialogValue;
    // The main window's mouse pointer back to normal, which the check question and the help box do.
    RequiredFunction<void()> normalPointer;
    // Where the answer of the last check question is kept.
    std::int16_t &checkAnswer;
};

UserLoadsProgram openProjectUserLoads();

// The program's solar-load switch. On: the open project's solar gains, as the run's solar step forms them,
// into the program's engine state (what a run that keeps the solar gains uses); off: cleared. The engine
// keeps one solar table, which the run forms afresh for each day type; a failure throws and leaves the
// table as it was.
void switchOpenProjectSolarLoad(bool on);

} // namespace qel
