/*
 * Gathers the open project, settings and services into one bundle for each of three construction
 * windows. Much of it is references to program state, so edits made through them reach the project
 * itself, while day type, texts and last run are functions answered at each call.
 */
#include "ui/forms/program_construction_windows.h"

#include "climate/climate_globals.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "engine/engine_state.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/uval_calc_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/windows_state_access.h"

namespace qel {

ControlledAreaProgram programControlledAreaContext() {
    return {.project = project(),
            .climate = climate(),
            .solarLoad = solLastData(),
            .lastRun = []() -> const EngineState * {
                // The outcome decides, not the engine: until a run has left one, the window gets
                // nullptr and so does not take the engine's tables for results.
                return calculationRun().lastOutcome() == nullptr ? nullptr : &calculationRun().engine();
            },
            .dayType = [] { return USERDAY_I(); },
            .text = [](int n) { return popt().Language().Strings(n); },
            .stamp = [] { StampDateTime(); },
            .run = [](const std::string &startedFrom) { CalculateOpenProject({.startedFrom = startedFrom}); },
            .services = programServices(),
            .windows = constructionWindows()};
}

// The page frame's inputs go in as a function, so they are worked out when asked for and not when
// the window opens.
UvalCalcProgram programUvalCalcContext() {
    return {.inputs = openProjectUvalCalcInputs([] { return programPageFrameInputs(1); }),
            .services = programServices(),
            .windows = constructionWindows(),
            .desktop = programDesktop()};
}

// The building dialog's values and the slab settings are handed over as changeable references, so
// what the calculator writes there is seen by their other readers.
UvalplattaProgram programUvalplattaContext() {
    return {.project = project(),
            .buildingDialog = constructionGlobals().BuildingDialogValues,
            .language = popt().Language(),
            .settings = popt().UvalBase(),
            .services = programServices(),
            .windows = constructionWindows()};
}

} // namespace qel
