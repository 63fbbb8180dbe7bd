/*
 * Creates the windows' state on first request and leaves it in the program state's keeping.
 */
#include "ui/forms/windows_state_access.h"

#include "startup/program_state.h"
#include "ui/forms/program_windows_state.h"

namespace qel {

WindowsState &windowsState() {
    auto &held = state().windows.forms;
    // The holder gets its deleter together with the object, so it can free it without further
    // knowledge of the type.
    if (!held)
        held = ProgramState::Windows::Held(new WindowsState, [](WindowsState *s) { delete s; });
    return *held;
}

ProgramWindowsState &programWindows() {
    return windowsState().program();
}

} // namespace qel
