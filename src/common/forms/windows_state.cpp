/*
 * Makes the windows' state on the first call; the program state keeps it with this deleter.
 */
#include "common/forms/windows_state.h"

#include "startup/program_state.h"

namespace qel {

WindowsState &windowsState() {
    auto &held = state().windows.forms;
    if (!held)
        held = ProgramState::Windows::Held(new WindowsState, [](WindowsState *s) { delete s; });
    return *held;
}

} // namespace qel
