#pragma once
// Message boxes of the settings area (askUser, tellUser), through the prompt of the program state.
#include "common/program_services.h"

#include <string>

namespace qel {

// The start-up speaks Swedish when the user's language name is "Svenska" (any letter case).
bool speaksSwedish(const std::string &languageName);

} // namespace qel
