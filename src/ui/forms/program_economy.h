#pragma once
// The economy window's context as the main window gives it.
#include "economy/forms/ekonomi.h"

namespace qel {

// The open program's: its project, settings, last run and economy pair.
EkonomiContext programEkonomiContext();

} // namespace qel
