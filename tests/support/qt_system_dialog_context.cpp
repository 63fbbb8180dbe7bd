/*
 * Joins the open project and the program's own settings, services, air editor and desktop with the
 * schedules, prompt and flag a test passes in, looking the program's parts up anew at each call.
 */
#include "support/qt_system_dialog_context.h"

#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"

namespace qeltest {

qel::V_VAL::Context systemDialogContext(qel::ShemaGrupp &schedules, qel::Prompt &prompt,
                                        std::int16_t &showNoSystem) {
    qel::Project &p = qel::project();
    // Both flow callbacks capture the project by reference and read CalculatedAirFlow[d] when
    // called, ignoring their other arguments, so later changes to the flows show; the project must
    // outlive the context.
    return {.project = p,
            .schedules = schedules,
            .services = qel::programServices(prompt),
            .language = qel::popt().Language(),
            .dayType = qel::USERDAY_I(),
            .powers = {},
            .showNoSystem = showNoSystem,
            .systemFolder = {},
            .setSolarLoad = [](bool) {},
            .airFlow = [&p](int d, float) { return p.CalculatedAirFlow[d]; },
            .designFlow = [&p](int d, std::int16_t, float, double, float) { return p.CalculatedAirFlow[d]; },
            .stamp = [] {},
            .calculate = [] {},
            .setMenuEnabled = [](const std::string &, bool) {},
            .editorProgram = qel::programAirEditorProgram(),
            .desktop = qel::programDesktop()};
}

} // namespace qeltest
