#pragma once
// The user's language as the program's start-up asks for it: "Svenska" for a Swedish locale,
// "English" for every other.
#include <string>
#include <string_view>

namespace plat {

// The language name of one locale name such as "sv_SE.UTF-8", "sv_FI@euro", "sv" or "C".
std::string languageNameOfLocale(std::string_view localeName);

// The language name of the user's locale: the first non-empty of LC_ALL, LC_MESSAGES and LANG.
std::string windowsLanguageName();

} // namespace plat
