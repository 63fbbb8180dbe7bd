#pragma once
// Own climates: an hour table generated from monthly or yearly day and night values, and the climate
// file's table moved to a new annual mean. Everything works on tables the caller hands in, so a window can
// generate into a working copy and make it the climate in use only when the user commits.
//
// Series 1..5 of day parts 1 (day) and 2 (night) are generated, all five alike; a day has 10 day hours and
// 14 night hours, the year 365 days.
#include "climate/climate_tables.h"

#include <array>
#include <cstdint>

namespace qel::ownclimate {

// How the monthly values are spread over the classes.
enum class Method : int {
    MeanOnly = 0,       // all hours at the class of the mean
    CommonWidth = 1,    // day mean, night mean, one half-width for both
    SeparateWidths = 2, // day mean, day half-width, night mean, night half-width
    MaxMin = 3,         // day max, day min, night max, night min
};

// (month 1..12, column 1..4): the four input columns of each month.
using MonthInput = vb::OffsetArray<vb::OffsetArray<float, 1, 4>, 1, 12>;
// (month 0..12, day part 1..2, class): the sampled weights of a month's last bell distribution.
using ClassWeights = vb::OffsetArray<vb::OffsetArray<ByClass<float>, 1, 2>, 0, 12>;

inline constexpr std::array<int, 13> kDaysInMonth{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Highest and lowest temperature with hours of each day part (series 1), °C; -999/999 for a day part
// without hours.
struct Extremes {
    float dayMax = -999;
    float dayMin = 999;
    float nightMax = -999;
    float nightMin = 999;
};
Extremes findExtremes(const TempLevelTable &hours);
// Every row of the temperature table gets (day max, night max, day min, night min).
void writeExtremes(ClimateTempRows &rows, const Extremes &e);

// Clears series 1..5 of day parts 1 and 2.
void clearGenerated(TempLevelTable &hours);

// Adds the hours of one day part as a bell between mean - a and mean + a: samples every 0.01 K, weight
// |sin|³ of the position, each class rounded on its own. A half-width below 1e-6, or a bell with no sample
// inside the class range or no weight, puts the hours at the mean's class, limited to the class range so
// that no hour is lost. The weights of the sampled classes are left in `weights`.
void addBell(TempLevelTable &hours, ByClass<float> &weights, int dayPart, double mean, double halfWidth,
             double hourCount);

// Regenerates series 1..5 from the monthly values and returns the extremes, which also go into `rows`.
Extremes generateFromMonths(TempLevelTable &hours, ClimateTempRows &rows, ClassWeights &weights,
                            const MonthInput &input, Method method);

// The yearly description: boxes 0..9 as the panel holds them (0/1 day/night mean, 2/3 half-width,
// 4/5 minimum, 6/7 maximum, 8/9 hours). In variation mode the minimum and maximum boxes are derived from
// mean and half-width; in max/min mode the mean is the middle of the two and the half-width their full
// difference. The derived boxes are written back. Hours are limited to 0..8760 per day part.
using YearBoxes = std::array<float, 10>;
Extremes generateFromYear(TempLevelTable &hours, ClimateTempRows &rows, ClassWeights &weights,
                          YearBoxes &boxes, bool maxMinMode);

// Moving the climate file's table to a new annual mean.
enum class ShiftOutcome { Restored, Shifted, TooHigh, TooLow };
struct ShiftResult {
    ShiftOutcome outcome = ShiftOutcome::Restored;
    int classShift = 0; // S, the whole-class part of the change
};
// change = 0 restores the file's table and rows. Otherwise the file's table is moved by 2·change classes
// (halves to even); a move that would take hours out of the class range is refused and nothing changes.
// The remaining difference to `averageTemperature` + change is corrected by a sine over the occupied range
// in two passes, the second solving the amplitude for the target mean; negative hours end at 0.
ShiftResult shiftMean(const TempLevelTable &fileHours, const ClimateTempRows &fileRows, TempLevelTable &hours,
                      ClimateTempRows &rows, float averageTemperature, float change);

// Mean temperature of series 1, day and night together, °C; 0 without hours.
double meanTemperature(const TempLevelTable &hours);

} // namespace qel::ownclimate
