/*
 * Cuts a locale name down to its language part and maps that to one of two display names; the name
 * may come from the environment.
 */
#include "platform/locale.h"

#include <cstdlib>

namespace plat {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

// "sv_FI@euro" is cut to "sv" and matches; "svc" does not. With no separator, substr gets npos and
// keeps the entire name.
std::string languageNameOfLocale(std::string_view localeName) {
    // language[_territory][.codeset][@modifier]
    std::string_view language = localeName.substr(0, localeName.find_first_of("_.@-"));
    // "swedish" is the old glibc alias of sv_SE.
    if (equalsIgnoringCase(language, "sv") || equalsIgnoringCase(language, "swedish"))
        return "Svenska";
    return "English";
}

std::string windowsLanguageName() {
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *v = std::getenv(variable);
        // A variable set to an empty string counts as unset.
        if (v && *v)
            return languageNameOfLocale(v);
    }
    return languageNameOfLocale("C");
}

} // namespace plat
