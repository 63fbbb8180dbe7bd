#pragma once
// Two small views of the last run's tables: the mean indoor temperatures by period, day part and day
// type, and the climate's hours per outdoor-temperature class in its five frequency tables with the
// colour of each count. They read the tables and write nothing.
#include "climate/climate_tables.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

// (day type 0 all days, 1 weekdays, 2 holidays; period 0 year, 1..12 months, 13 summer, 14 winter half;
// day part 0 whole day, 1 day, 2 night), °C.
using IndoorMeansTable = vb::BoundedArray<float, 0, 2, 0, 14, 0, 2>;

// The period list: "Hela året", the month names, "Sommarhalvåret", "Vinterhalvåret"; its index is the
// period.
std::array<std::string, 15> IndoorMeanPeriods();

// What the mean-temperature grid shows for a period: the head of the all-days column and the nine
// values, Value(0..8) in the grid's order (day, night, whole day for weekdays and holidays, then all
// days). Before any run has filled the table the values show "-".
struct IndoorMeansGrid {
    std::string allDaysHead;
    std::array<std::string, 9> values;
};
IndoorMeansGrid IndoorMeansOf(const IndoorMeansTable &means, int period, bool twoDecimals,
                              const std::string &decimalSign, bool filled);

// Red, green and blue of a class's hour count: white to 0, yellow to 20, dark orange to 100, red to 500,
// magenta to 1000, blue beyond; a count on a limit takes the colour of the band below.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb &) const = default;
};
Rgb ClassHourColour(double count);

// The frequency view at class c (-100..100, c/2 °C): the class and its temperature, and the hours of
// frequency tables 1 to 5, day part (0..4) then night part (5..9).
struct ClassHourCounts {
    std::string classText, temperatureText;
    std::array<std::string, 10> counts;
};
ClassHourCounts ClassHourCountsAt(const TempLevelTable &ClimateHours, int c, const std::string &decimalSign);

} // namespace qel
