#pragma once
// The shared helpers' number reading, for the project files' readers.
#include <string_view>

namespace qel {

struct ReadContext;

// NumValue with the read's services (unattended when it has none): either decimal sign; "" gives 0.
double NumValueOf(std::string_view text, const ReadContext &ctx);

} // namespace qel
