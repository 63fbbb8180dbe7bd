#pragma once
// The shared helpers' number reading, for the project files' readers.
#include <string_view>

namespace qel {

// NumValue: either decimal sign; "" gives 0.
double NumValueOf(std::string_view text);

} // namespace qel
