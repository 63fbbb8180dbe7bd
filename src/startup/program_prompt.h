#pragma once
// Message boxes through the installed program's prompt, for start-up and the windows; a model area is
// handed the prompt or services it speaks through instead.
#include "common/program_services.h"

#include <string>

namespace qel {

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
