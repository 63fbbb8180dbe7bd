#pragma once
// Message boxes of the settings area, through the prompt of the program state.
#include "common/prompt.h"

#include <string>

namespace qel {

// Asks through the installed prompt. Without one (a run with no user) the answer is the box's last
// button (No, Cancel or OK), so nothing is deleted or changed on an unasked question.
MsgResult askUser(const std::string &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                  const std::string &title = {});

// A message with only an OK button.
inline void tellUser(const std::string &text, const std::string &title = {}) {
    askUser(text, MsgButtons::OK, MsgIcon::None, title);
}

// The start-up speaks Swedish when the user's language name is "Svenska" (any letter case).
bool speaksSwedish(const std::string &languageName);

} // namespace qel
