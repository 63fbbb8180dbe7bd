#pragma once
// The climate-control dialog's context as the tests open the dialog on the open project.
#include "hvac/forms/v_val.h"

#include <cstdint>

namespace qeltest {

// The open project, the program's language, day type and air editor, and the project's calculated flows;
// no system folder, no design flow of its own, and every action doing nothing until the test sets it.
qel::V_VAL::Context systemDialogContext(qel::ShemaGrupp &schedules, qel::Prompt &prompt,
                                        std::int16_t &showNoSystem);

} // namespace qeltest
