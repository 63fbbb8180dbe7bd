#pragma once
// What the design heating power window reads of the program's last run and starts in it, handed over by
// its opener.
#include "common/required_function.h"
#include "common/services.h"
#include "heatsupply/design_power_dialog.h"

namespace qel {
struct Project;
class Language;
} // namespace qel

namespace qel::heat {

struct DesignPowerServices {
    Language &language;
    Services services; // the texts, the numbers typed, the messages and the question about a decimal sign
    // The project's stored design-power choices, as the window edits them.
    RequiredFunction<DesignPowerChoices(Project &)> choices;
    // What the window reads of the program for the project: the shown day type's indoor temperature, the
    // last run's envelope UA (opaque parts plus windows and doors), the floor area, a text and the number
    // format of the moment.
    RequiredFunction<DimEffektProgram(const Project &)> program;
    // The design power on the last run's tables; before the first run there is nothing to calculate on.
    RequiredFunction<void(const Project &, DesignPowerData &)> calculateOnLastRun;
    // OK: the last run's balance again with the powers fixed, the building heat into the results, and the
    // results window following when it shows figures.
    RequiredFunction<void(const Project &, const AcceptedBuildingHeat &)> acceptFixedPower;
    RequiredFunction<void()> resultsStale;
    RequiredFunction<void()> stamp;
    // "Let the program calculate": a new run and the result diagrams.
    RequiredFunction<void()> recalculate;
    // The main window's menus locked while the window is open, and freed when it closes.
    RequiredFunction<void()> menusBusy;
    RequiredFunction<void()> menusFreed;
};

} // namespace qel::heat
