#pragma once
// The calculation's working climate: what a run's climate step builds from TempLevelHours and what the
// user-defined climate window overwrites between runs. Day part 1 is the day, 2 the night, 0 both.
#include "climate/climate_tables.h"

#include <cstdint>

namespace qel {

struct WorkingClimate {
    // (day part 0..2, series 0..12, class): hours of the year; series 1 outdoor air, 2..5 fictive.
    TempLevelTable ClimateHours{};
    // (day part 0..2, class): hours per class of the series in work.
    vb::OffsetArray<ByClass<float>, 0, 2> MonthClassHours{};
    // By day part 1..2, °C: lowest and highest fictive temperature of the day part.
    vb::OffsetArray<float, 1, 2> ClimateMinTempDayPart{};
    vb::OffsetArray<float, 1, 2> ClimateMaxTempDayPart{};
    // By day part 0..2: lowest and highest fictive-temperature class.
    vb::OffsetArray<std::int16_t, 0, 2> TempClassMin{};
    vb::OffsetArray<std::int16_t, 0, 2> TempClassMax{};
    // By day part 1..2, °C: lowest and highest outdoor air temperature with hours.
    vb::OffsetArray<float, 1, 2> ClimateMinTempClass{};
    vb::OffsetArray<float, 1, 2> ClimateMaxTempClass{};
    // By day part 0..2: lowest and highest outdoor-temperature class with hours.
    vb::OffsetArray<std::int16_t, 0, 2> HourClassMin{};
    vb::OffsetArray<std::int16_t, 0, 2> HourClassMax{};
    // (day part 0..2, class), %: share of the day part's hours at or below the class.
    vb::OffsetArray<ByClass<float>, 0, 2> Kv_FikPartOfYear{};
    vb::OffsetArray<ByClass<float>, 0, 2> Kv_UtePartOfYear{};
};

// (column 0..3, class): weights of the average-year adjustment. Columns 0 and 1 weigh day parts 1 and 2
// of MonthClassHours, columns 2 and 3 day parts 1 and 2 of series 1 of ClimateHours.
using AverageYearFactorTable = vb::OffsetArray<ByClass<float>, 0, 3>;

} // namespace qel
