#include "project/number_reading.h"

#include "common/number_input.h"

namespace qel {

double NumValueOf(std::string_view text) {
    return NumValue(text);
}

} // namespace qel
