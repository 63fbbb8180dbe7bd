#pragma once
// The eleven identification texts of a project and their defaults in the current language.
#include "common/services.h"
#include "project/project_model.h"

namespace qel {

// Every slot whose IdTextDontChange is 0 gets its default text; other slots keep theirs. The texts are
// the services' language texts.
void SetDefaultIdLabels(Project &p, const Services &services);

} // namespace qel
