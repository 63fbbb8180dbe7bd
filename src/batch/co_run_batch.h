#pragma once
// The co-run's input as the batch windows fill it: the zone counts and the batch table.
#include "project/project_model.h"

#include <cstdint>

namespace qel {

struct CoRunBatch {
    std::int16_t timeZones = 1;                        // 1 to 7
    float areaZones = 1;                               // 1 to 10, a whole number
    BoundedArray<BatchFileEntry, 0, 7, 0, 10> files{}; // (t, a): the file of a pair; row 0 the area zones,
                                                       // column 0 the time zones
};

} // namespace qel
