#pragma once
// Number reading of the shared helpers, behind a header of its own (see settings_access.h for why).
#include <string_view>

namespace qel {

// NumValue: either decimal sign; "" gives 0.
double NumValueOf(std::string_view text);

} // namespace qel
