#pragma once
// The results options window's host as the main window gives it.
#include "results/forms/option_res.h"

namespace qel {

// The program's: its presentation options, language, results windows and messages.
OptionResHost programOptionResHost();

} // namespace qel
