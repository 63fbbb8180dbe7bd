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

} // namespace qel
