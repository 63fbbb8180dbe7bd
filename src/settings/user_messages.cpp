#include "settings/user_messages.h"

namespace qel {

bool speaksSwedish(const std::string &languageName) {
    std::string lower = languageName;
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower == "svenska";
}

} // namespace qel
