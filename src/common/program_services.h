#pragma once
// What every area may ask of the running program, whichever state start-up or a test installed. Start-up
// defines these against its program state; an area never sees that state itself.
#include "common/clock.h"
#include "common/prompt.h"

namespace qel {

// Whether a program state is installed.
bool hasState();
// The windows' prompt, or the state's recording one while none is shown. Code used without any program
// state (a file helper on its own) is answered unattended.
Prompt &currentPrompt();
// The message loop of the windows; nullptr while there is none.
MessageLoop *currentMessageLoop();
// The clock of the installed state; the system clock without a state.
const Clock &currentClock();

// Asks through the current prompt. With no window shown the answer is the box's last button (No, Cancel or
// OK), so nothing is deleted or changed on an unasked question.
inline MsgResult askUser(const std::string &text, MsgButtons buttons = MsgButtons::OK,
                         MsgIcon icon = MsgIcon::None, const std::string &title = {}) {
    return currentPrompt().messageBox(text, buttons, icon, title);
}

// A message with only an OK button.
inline void tellUser(const std::string &text, const std::string &title = {}) {
    askUser(text, MsgButtons::OK, MsgIcon::None, title);
}

} // namespace qel
