#pragma once
// Figures that describe the climate in use: the year's hours per class, their mean, the temperatures
// exceeded during a given share of the hours, and degree hours for an indoor temperature and an outdoor
// limit. They only read the hour table (series 1, day and night).
#include "climate/climate_tables.h"

#include <cstdint>
#include <optional>

namespace qel::climstats {

struct HourHistogram {
    ByClass<std::int32_t> yearHours{}; // day plus night hours of series 1
    std::int64_t totalHours = 0;
    double meanTemp = 0;         // °C; 0 when the table holds no hours
    std::int32_t hours1Pct = 0;  // totalHours / 100, halves to even
    std::int32_t hours2Pct = 0;  // totalHours / 50
    std::int32_t hours04Pct = 0; // totalHours / 250
};

HourHistogram hourHistogram(const TempLevelTable &hours);

// The temperatures exceeded during 99.6 % and 99 % (cold side) and 0.4 %, 1 % and 2 % (warm side) of the
// hours. Absent for a table without hours, where no share of the hours means anything.
struct Exceedance {
    float cold04 = 0, cold1 = 0;
    float warm04 = 0, warm1 = 0, warm2 = 0;
};
std::optional<Exceedance> exceedanceTemperatures(const HourHistogram &h);

// Degree hours of the day and night hours, scaled to a full year of 3650 day and 5110 night hours.
// Heating counts the classes at or below the outdoor limit and below the indoor temperature; cooling those
// at or above the limit and above the indoor temperature. Absent when the table has no day or no night
// hours.
struct DegreeHours {
    float day = 0;
    float night = 0;
};
std::optional<DegreeHours> degreeHours(const TempLevelTable &hours, float indoor, float outdoorLimit,
                                       bool cooling);

// Day and night degree hours summed over dayHours and nightHours of a table, scaled as above to the full
// year; absent when either part has no hours.
std::optional<DegreeHours> yearDegreeHours(std::int64_t dayHours, std::int64_t nightHours, float day,
                                           float night);

} // namespace qel::climstats
