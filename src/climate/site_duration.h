#pragma once
// Figures of a standard climate site for a chosen part of the year: degree hours over an outdoor range and
// the temperature duration table, either the temperature exceeded during a share of the time or the time
// spent at or beyond a temperature. Read from series 1 of the hour table, day part 1 (day) and 2 (night).
#include "climate/climate_statistics.h"
#include "climate/climate_tables.h"

#include <array>
#include <optional>

namespace qel::siteduration {

enum class YearPart { Whole = 0, Day = 1, Night = 2 };

// Hours of class c in the part of the year.
float hoursInClass(const TempLevelTable &hours, YearPart part, int c);
float totalHours(const TempLevelTable &hours, YearPart part);

// Degree hours over the classes from 2·lower to 2·upper (each limited to the class range), scaled by 3650
// and 5110 over the day and night hours of those classes only. type 0 heating (below the base), 1 cooling
// (above it), 2 both, signed. Absent when the range holds no day or no night hours.
using climstats::DegreeHours;
std::optional<DegreeHours> rangeDegreeHours(const TempLevelTable &hours, float base, float upper, float lower,
                                            int type);

// Percent mode: for each share p (per cent of the part's hours) the temperature exceeded during it, rounded
// to one decimal and kept within [lowest, highest]. Absent when the part holds no hours.
std::optional<std::array<float, 6>> exceededTemperatures(const TempLevelTable &hours, YearPart part,
                                                         const std::array<float, 6> &percents, float highest,
                                                         float lowest);

// Temperature mode: hours at or above the temperature for the first three inputs, at or below it for the
// last three.
std::array<float, 6> hoursBeyond(const TempLevelTable &hours, YearPart part,
                                 const std::array<float, 6> &temps);

// The hours beside a percent input: p % of the hours for the warm rows (j 0..2), (100 - p) % for the cold
// ones.
float hoursOfShare(float percent, int row, float total);

} // namespace qel::siteduration
