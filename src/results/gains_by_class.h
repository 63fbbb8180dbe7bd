#pragma once
// Internal and solar gains of the day type being calculated, per outdoor-temperature class and day part:
// the free-gain table the whole engine reads (kind 0: lighting, persons and machines, hot-water heat and
// the solar gain), and the person and solar parts of the monthly results with their year summary.
#include "results/result_store.h"
#include "results/result_support.h"

#include <cmath>

namespace qel {

// The solar gain (W/m²) at the outdoor temperature T (°C) of a solar table by class (twice the
// temperature): between the two classes around 2T. This is the solar gain of a class at its mean outdoor
// temperature, the one figure every step that reads or shows a class's solar gain uses.
template <typename ClassRow> float SolarGainAtTemperature(const ClassRow &solar, float T) {
    const float x = 2.0f * T;
    const float floorX = std::floor(x);
    if (!(floorX >= static_cast<float>(kClassMin) && floorX <= static_cast<float>(kClassMax)))
        throw vb::SubscriptOutOfRange();
    const int e = static_cast<int>(floorX);
    const float y1 = solar.at(e);
    const float y2 = solar.at(e + 1 < kClassMax ? e + 1 : kClassMax);
    return checkedSingle(y1 * (static_cast<float>(e + 1) - x) + y2 * (x - static_cast<float>(e)));
}

// The solar gain (kind 4 of the gain table, W/m²) of class b in day part a at the class's own outdoor
// temperature.
float SolarGainAtClassTemperature(const ResultContext &ctx, int a, int b);

// The run's gain step for day type USERDAY_I: the gain table kinds 0 to 3 (and kind 4 cleared when solar
// loads are off), the monthly gains per load kind, the air side's per-class rows 0, 1, 4, 5, and the
// person and solar parts of the month results with PersolData.
void SplitPersonSolarParts(ResultContext &ctx);

// The person and solar parts of the month results and PersolData again, counting only the classes at or
// below the FreeSolar and FreePerson temperatures.
void SplitPersonSolarPartsFlow(ResultContext &ctx);

} // namespace qel
