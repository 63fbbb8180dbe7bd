/*
 * Connects the horizon commands to the open project. Latitude and prompt are taken when the object
 * is built, while the callbacks look up the main window's state at each call.
 */
#include "startup/horizon_program.h"

#include "climate/climate_globals.h"
#include "project/project_model.h"
#include "shading/sun_path_module.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"

namespace qel {

HorizonProgram openProjectHorizonProgram() {
    std::optional<float> latitude;
    if (climate().ProjectClimate)
        latitude = climate().ProjectClimate->Latitude;
    return {.latitude = latitude,
            .sunPath = []() -> SunPathModule & { return sunPathModule(); },
            .stamp = [] { StampDateTime(); },
            .recalculate =
                [] {
                    // Set before the run, so the results stay marked when no recalculate command
                    // is installed.
                    projectGlobals().ResultsRefresh = 1;
                    // InitProgram installs this command in its last steps.
                    if (const auto &run = mainWindowState().calculation.recalculate)
                        run();
                },
            .showRemoveEntry =
                [](bool shown) {
                    if (const auto &controls = mainWindowState().controls)
                        controls->setMenuVisible("MNUEdit_sunDelete", shown);
                },
            .prompt = currentPrompt()};
}

} // namespace qel
