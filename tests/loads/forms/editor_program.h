#pragma once
// What the schedule editor reads of the program, as the main window hands it over.
#include "loads/forms/power_sche.h"
#include "loads/loads_globals.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "ui/forms/grunden_window_inputs.h"

namespace qeltest {

inline qel::ScheduleEditorProgram programEditor() {
    return qel::programScheduleEditor();
}

} // namespace qeltest
