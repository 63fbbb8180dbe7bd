#pragma once
// The climate tables that a climate reading fills and the calculation reads. They are one value type, so
// a reading fills a fresh copy and the program takes it over only when the whole reading succeeded.
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

// Temperature class c stands for c/2 °C.
template <typename T> using ByClass = vb::OffsetArray<T, -100, 100>;

// (day part 0..2, temperature level 0..12, class): hours of the year per class. Day part 1 is the day
// (hours 8 to 17), 2 the night; level 1 the hourly outdoor temperature, 2 to 5 smoothed ones.
using TempLevelTable = vb::OffsetArray<vb::OffsetArray<ByClass<std::int16_t>, 0, 12>, 0, 2>;

// (column 1..4, row 0..40), °C: columns 1 and 3 belong to the day part, 2 and 4 to the night part.
using ClimateTempRows = vb::OffsetArray<vb::OffsetArray<float, 0, 40>, 1, 4>;

// (table 1..3, kind a 1..2, direction b 0..4, item c -4..4). Kind 1 direct, 2 diffuse; direction
// 0 horizontal, 1 south, 2 east, 3 west, 4 north.
using SunTableSet =
    vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<float, -4, 4>, 0, 4>, 1, 2>, 1, 3>;

// (temperature -50..50 °C, relative humidity 0..100 %): hours.
using HumidityTable = vb::OffsetArray<vb::OffsetArray<std::int16_t, 0, 100>, -50, 50>;

// (column 0..12, class -100..101): column 0 the year, 1..12 the months; row 101 holds column totals.
template <typename T> using MonthClassTable = vb::OffsetArray<vb::OffsetArray<T, -100, 101>, 0, 12>;

struct ClimateTables {
    // The two header values of a climate body, kept as read so they can be written back.
    vb::OffsetArray<std::int32_t, 0, 1> KlmHeader{};
    TempLevelTable TempLevelHours{};
    TempLevelTable TempLevelHoursCopy{};
    ClimateTempRows ClimateTempTable{};
    ClimateTempRows ClimateTempTableCopy{};
    SunTableSet SunTable{};
    // Which sun tables came from the file: 10 table 2 only, 11 tables 2 and 1, 111 all three.
    std::int16_t SunTablesLoaded = 0;
    HumidityTable HumTable{};
    std::int16_t HumFlag = 0;

    // The statistics file beside a climate file.
    MonthClassTable<std::int16_t> ClimateFileHours{};
    MonthClassTable<std::int16_t> ClimateFileDayHours{};
    MonthClassTable<std::int16_t> ClimateFileNightHours{};
    // Share of a class's hours that falls in each month, normalised to the calendar (columns 1..12).
    MonthClassTable<float> ClimateFileTable{};
    std::int16_t ClimateFileFlag = 0;
};

} // namespace qel

namespace qel {

// The day-part temperature statistics that every hourly-file reading leaves in the project climate, °C.
struct DayPartTemperatures {
    float MaxTempDag = 0;  // highest of the day part
    float MaxTempNatt = 0; // highest of the night part
    float MaxTempDygn = 0; // highest of the whole day
    float MinTempDag = 0;
    float MinTempNatt = 0;
    float MinTempDygn = 0;
    float AverageTempDag = 0;
    float AverageTempNatt = 0;
    float AverageTempDygn = 0;
};

} // namespace qel
