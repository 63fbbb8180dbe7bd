#pragma once
// The project model's arrays are the platform's bounded arrays; see platform/offset_array.h.
#include "platform/offset_array.h"

namespace qel {

using vb::BoundedArray;

} // namespace qel
