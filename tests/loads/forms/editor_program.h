#pragma once

#include "hotwater/forms/hotwater_windows_state.h"
#include "hotwater/forms/nci_box.h"// What the schedule editor reads of the program, as the main window hands it over, and the users dialog's
// context around a test's host.
#include "loads/forms/power_sche.h"
#include "loads/forms/user.h"
#include "loads/loads_globals.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

namespace qeltest {

inline qel::ScheduleEditorProgram programEditor() {
    return qel::programScheduleEditor();
}

// The users dialog on host with the program's schedule editor and services, as the program builds it; host
// outlives the window.
inline qel::User::Context usersContext(
    qel::UserLoadsHost &host, std::function<void()> normalPointer = [] {}) {
    return {.host = host,
            .editorProgram = programEditor,
            .normalPointer = std::move(normalPointer),
            .services = qel::programServices(),
            .helpBox = qel::hotWaterWindows().nciBox(),
            .desktop = qel::programDesktop()};
}

} // namespace qeltest
