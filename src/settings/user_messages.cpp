#include "settings/user_messages.h"

#include "common/program_services.h"

namespace qel {

MsgResult askUser(const std::string &text, MsgButtons buttons, MsgIcon icon, const std::string &title) {
    return currentPrompt().messageBox(text, buttons, icon, title);
}

bool speaksSwedish(const std::string &languageName) {
    std::string lower = languageName;
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower == "svenska";
}

} // namespace qel
