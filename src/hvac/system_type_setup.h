#pragma once
// What a system type sets in the working copies of day type d when it is chosen in the climate-control
// dialog and when the air-handling editor opens on it: one set-up for both, so the editor's OK with
// nothing typed keeps what the choice stored.
#include "hvac/system_file_copies.h"

#include <string>
#include <string_view>

namespace qel {

// A constant-flow system has no daytime hygienic flow of its own (0, its text "0"); a variable-flow system
// runs at two flow levels; water-borne cooling cools; exhaust air and natural draught have no active
// night cooling. Types outside 1..5 change nothing.
void ApplySystemTypeSetUp(SystemFileCopies &ws, int d, int type);

// A flow value's text as the editor writes it, in l/s m².
std::string FlowValueText(float value, std::string_view decimalSign);

} // namespace qel
