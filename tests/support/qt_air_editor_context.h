#pragma once
// The air-handling editor as the tests open it on their own working copy of the systems.
#include "hvac/forms/v_cav.h"

namespace qeltest {

// Day type 1 of the open project, 1000 m² and 2500 m³ held at 20 °C at the lowest, a flow of computedFlow
// l/s,m² worked out for it, a schedule group of its own and the program's air-editor services; shown.
qel::V_CAV *showAirEditor(qel::SystemFileCopies &ws, qel::V_CAV::State &state, qel::Prompt &prompt,
                          float computedFlow);

} // namespace qeltest
