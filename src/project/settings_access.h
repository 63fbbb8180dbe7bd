#pragma once
// What the project area's number texts read of the settings object, behind a plain function, so those
// files need not know the settings object.
#include <string>

namespace qel {

// The machine's decimal sign, "." when none is set.
std::string machineDecimalSign();

} // namespace qel
