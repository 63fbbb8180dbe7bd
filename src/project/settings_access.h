#pragma once
// What the project area reads of the settings object, behind plain functions. (The settings header and
// the tagged-value header both declare a Boolean type, so no file may include both; going through this
// header keeps the project files that format numbers free of the settings header.)
#include <string>

namespace qel {

// The machine's decimal sign, "." when none is set.
std::string machineDecimalSign();

} // namespace qel
