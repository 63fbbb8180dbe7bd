#pragma once
// The eleven identification texts of a project and their defaults in the current language.
#include "project/project_model.h"

namespace qel {

// Every slot whose IdTextDontChange is 0 gets its default text; other slots keep theirs. Language
// lookups go through the settings object's language table.
void SetDefaultIdLabels(Project &p);

} // namespace qel
