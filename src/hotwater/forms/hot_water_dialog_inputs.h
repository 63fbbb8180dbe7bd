#pragma once
// What the hot-water dialogs take of the program, handed down by the command that opens them.
#include "common/required_function.h"
#include "common/services.h"
#include "hotwater/hot_water_globals.h"

#include <string>

namespace qel {

class HotWaterHost;
struct HotWaterWindowsState;
struct FormGlobals;
struct HotWaterClimateTables;
class Language;
struct Project;

struct HotWaterDialogInputs {
    // The texts; the simple dialog adds its own where the table has none.
    Language &language;
    // The unit's year text (", år").
    std::string yearText;
    // The numbers shown and typed, the messages and questions.
    Services services;
    // The results shown no longer match the project: refreshed on the next showing.
    RequiredFunction<void()> markResultsStale;
    // The calculation after OK, started from the dialog named; the main window's pointer is normal after it.
    RequiredFunction<void(const std::string &startedFrom)> runCalculation;
    // The project side, which copies the weekday tables to the holidays when the days are split.
    RequiredFunction<HotWaterHost &()> host;
    // The outdoor-temperature classes the model reads, as they stand when asked: the last run's or the
    // climate's in use.
    RequiredFunction<const HotWaterClimateTables &()> climate;
    // What the detailed model calculates with for the project: its climate classes and the services.
    RequiredFunction<HotWaterSurroundings(const Project &)> surroundings;
    // The main window's mouse pointer back to normal, as the help box does when it is closed.
    RequiredFunction<void()> normalPointer;
    // The project's change stamp renewed after OK wrote into it.
    RequiredFunction<void(Project &)> stamp;
    // The dialogs' slots and the boxes they open, kept for the program's life.
    HotWaterWindowsState &windows;
    // The main window the dialogs stand centred on, and the current window they become.
    FormGlobals &forms;
};

} // namespace qel
