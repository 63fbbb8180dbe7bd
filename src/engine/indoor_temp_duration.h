#pragma once
// The duration figures of the indoor-temperature windows: for five levels, the hours of the year at or
// above each level of the outdoor, damped outdoor or indoor temperature or of the solar value, per day
// part and, for the indoor temperature, per day type; the highest and lowest value of each day part;
// and the hours above a level that the bar chart and its read-out show. All of it is read from the
// per-class tables the last run left; nothing here writes them.
#include "engine/climate_step.h"
#include "engine/room_temps.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

// The run's tables as the views read them.
struct DurationTables {
    const ClimateStepState &climate;
    const DayTypeColumnClass<float> &IndoorTempFreq; // columns -1 day, -2 night: °C per outdoor class
    const ByDayPartClass<float> &SolarLoad;          // W/m² per day part and class, of the day type shown
    std::int16_t USERDAY_I = 1;
};

// The value the figures are of.
enum class DurationValue : std::int16_t { Outdoor = 0, DampedOutdoor = 1, Indoor = 2, Solar = 3 };

struct DurationFigures {
    // Highest (0) and lowest (1) value of the day and the night part.
    std::array<std::string, 2> dayExtreme, nightExtreme;
    // Whether the weekday and holiday columns are shown (the cover over them hidden).
    bool dayTypeColumns = false;
    // Per row: both day types together, weekdays, holidays; the latter two only with dayTypeColumns.
    std::array<std::string, 5> day, night, dayWeekday, nightWeekday, dayHoliday, nightHoliday;
};

// The highest indoor temperature of the run (°C): the larger of the day and the night part's at their
// warmest outdoor classes, of the day type shown; the indoor-temperature window shows both.
float HighestIndoorTemp(const DurationTables &t);
// A temperature as the indoor-temperature window shows it: cut, not rounded, to a tenth.
std::string IndoorTempText(float v, const std::string &decimalSign);

// The level of a row as a class number: twice the level, halves to even, kept within the class range.
std::int16_t LevelClass(double level);

// The figures for the levels typed (°C, or W/m² for the solar value). split: the project calculates
// weekdays and holidays apart; without it only the weekday columns count, the holiday ones being what an
// older run left. A day or night total of 0 shows "-" in the rows.
DurationFigures DurationFiguresOf(const DurationTables &t, DurationValue value,
                                  const std::array<double, 5> &levels, bool split,
                                  const std::string &decimalSign);

// The hours in which the indoor temperature of the day part (1 day, 2 night) and day type (1 weekday,
// 2 holiday) lies strictly above level, in the class hours of the run. With splitShown the count is
// scaled to the share of the day type shown (barDayType 0 weekday: 5/7, 1 holiday: 2/7).
std::int32_t SetHr(const DurationTables &t, std::int16_t dayPart, float level, std::int16_t dayType,
                   bool splitShown, std::int16_t barDayType);

// The vertical scale of the bar chart for the largest hour count: its top and the coarse and fine steps.
struct BarScale {
    std::int32_t YMax = 100;
    std::int32_t coarse = 10;
    std::int32_t fine = 1;
    bool operator==(const BarScale &) const = default;
};
BarScale BarScaleFor(std::int32_t maxHours);

// The chart: 100 bars from 20.0 to 29.9 °C, night hours below, day hours stacked on them.
struct IndoorHourBars {
    struct Bar {
        float T = 0;
        std::int32_t night = 0;
        std::int32_t day = 0;
    };
    std::int32_t maxHours = 1;
    BarScale scale;
    std::array<Bar, 100> bars{};
    int count = 0;
};
IndoorHourBars IndoorHourBarsOf(const DurationTables &t, bool splitShown, std::int16_t barDayType);

// The read-out at the pointer (x in the chart's scale: the temperature minus 20, y the hours).
struct HourReadout {
    std::string total, day, night, temperature, hours;
};
HourReadout HourReadoutAt(const DurationTables &t, double x, double y, bool splitShown,
                          std::int16_t barDayType, const std::string &decimalSign);

} // namespace qel
