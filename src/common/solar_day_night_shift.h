#pragma once
// The day/night shift of a class's solar gain, one formula for the flow calculation's months and the
// year's solar part, so that the months add up to the year.

namespace qel {

// One day/night pair of a power, W/m²: day part 1 (day) and 2 (night).
struct DayNight {
    float day;
    float night;
};

// One class's solar gain by day and by night after the shift: the mass takes the share b of the sunnier
// day part's surplus and gives it back in the other one, weighted by the class's own hours of the two day
// parts, so that dayHours × day + nightHours × night stays what it was. A class without hours in one of
// the day parts has nowhere to move it. A result beyond the Single range is the platform's overflow.
DayNight ShiftSolarDayNight(float day, float night, float b, float dayHours, float nightHours);

} // namespace qel
