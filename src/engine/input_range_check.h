#pragma once
// Before a run: every input of the range table within the values its quantity can take. A value outside
// them (or one that is not a number) would run to results that mean nothing, or to an overflow that names
// no field; the run refuses to start instead and names the field and the value.
#include "engine/run_driver.h"

#include <optional>

namespace qel {

// A failed outcome naming each field outside its range with its value and range; nullopt when all are
// within.
std::optional<RunOutcome> RefuseOutOfRangeInputs(const RunInputs &in);

} // namespace qel
