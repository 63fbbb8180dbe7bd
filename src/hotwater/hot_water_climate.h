#pragma once
// The hot-water model's class tables made from hours per outdoor-temperature class. Until a calculation
// run has filled them with its own hours, they follow the outdoor air of the climate in use, so the year
// parts, the duration diagram and the power per class work on the site's climate.
#include "hotwater/hot_water_surroundings.h"

namespace qel {

// dayHours and nightHours: hours of the year per class in the day part (10 h) and the night part (14 h).
HotWaterClimateTables HotWaterClimateFromHours(const PerTempClass<float> &dayHours,
                                               const PerTempClass<float> &nightHours);

} // namespace qel
