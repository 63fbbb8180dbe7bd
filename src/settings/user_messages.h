#pragma once
// How the settings area tells which language the start-up speaks.
#include <string>

namespace qel {

// The start-up speaks Swedish when the user's language name is "Svenska" (any letter case).
bool speaksSwedish(const std::string &languageName);

} // namespace qel
