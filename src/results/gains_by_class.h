#pragma once
// Internal and solar gains of the day type being calculated, per outdoor-temperature class and day part:
// the free-gain table the whole engine reads (kind 0: lighting, persons and machines, hot-water heat and
// the solar gain), and the person and solar parts of the monthly results with their year summary.
#include "results/result_store.h"

namespace qel {

// The solar gain (kind 4 of the gain table, W/m²) of class b in day part a at the class's own outdoor
// temperature: between two classes where that temperature is clamped at the ends of the climate.
float SolarGainAtClassTemperature(const ResultContext &ctx, int a, int b);

// The run's gain step for day type USERDAY_I: the gain table kinds 0 to 3 (and kind 4 cleared when solar
// loads are off), the monthly gains per load kind, the air side's per-class rows 0, 1, 4, 5, and the
// person and solar parts of the month results with PersolData.
void SplitPersonSolarParts(ResultContext &ctx);

// The person and solar parts of the month results and PersolData again, counting only the classes at or
// below the FreeSolar and FreePerson temperatures.
void SplitPersonSolarPartsFlow(ResultContext &ctx);

} // namespace qel
