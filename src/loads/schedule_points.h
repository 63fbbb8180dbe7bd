#pragma once
// The schedule editor's operations on the switch points of a schedule, as plain functions of the
// schedule: the order check and the sort, the check before storing, the pattern generator, adding,
// appending, dropping and removing single points, rescaling the levels, and the default schedules.
// Rows as in Shema: row 0 at midnight, rows 1..Ntal the switch points, row Ntal + 1 the end row at 1440.
#include "loads/shema.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qel {

// The most switch points the rows hold (rows 0..100).
inline constexpr int kMaxSwitchPoints = 99;
inline constexpr float kDayEndMinutes = 1440;

// Whether the switch times are out of order: a point later than the next one, after 1440 or not at or
// after 0 (a NaN time included). Equal neighbours are in order; row 0 and the end row are not checked.
bool switchTimesOutOfOrder(const Shema &s);

// Negative levels and times become 0, times after 1440 become 1440; then the points are sorted by time
// (equal times keep their order) and points at 1440 at the end are dropped.
void sortSwitchPoints(Shema &s);

// The check before the editor stores a schedule: negative levels become 0, times are limited to 0..1440,
// and where a point lies before the one ahead of it, renumber() is asked whether to renumber the times
// (each later point one minute after the one before). False when it answers No: nothing is to be stored,
// the corrections made so far stay. Then points at 1440 at the end are dropped.
bool prepareForStoring(Shema &s, const std::function<bool()> &renumber);

// A regular pattern of N sequences, each a part 1 at level 1 and a part 2 at level 2, from a clock time.
struct PatternInput {
    double count = 0;       // N; fractional counts give their whole sequences only
    std::int16_t start = 0; // minutes after midnight of the first sequence
    double part1 = 0;       // minutes at level 1
    double part2 = 0;       // minutes at level 2
    float level1 = 0;
    float level2 = 0;
    bool mergeWithPoints = false; // keep the schedule's points inside the pattern's span
};

// Writes the pattern into the schedule: switch points for every part that starts before 1440, either
// replacing the points inside the pattern's span or merged with them (a point at exactly a generated time
// gives way). At most 98 switch points come out. False when N is 0 or less, or when nothing at all would
// come out; the schedule is then unchanged.
bool applyPattern(Shema &s, const PatternInput &pattern);

enum class AddPointResult { Added, LevelChanged, NoRoom };
// A switch point at time t (0..1440) with the level; a point already at t (row 0 and the end row
// included) takes the level instead. A schedule that already holds 99 points takes no new one.
AddPointResult addSwitchPoint(Shema &s, float t, float level);

// "+": a switch point 30 minutes after the last one, with the level of the last one plus 1 (a fan
// schedule alternates full speed and the hygiene flow); the end row takes the level of row 0. False, and
// nothing changes, when the new point would lie after 1440 or the schedule already holds 99 points.
bool appendSwitchPoint(Shema &s);
// "-": the last switch point goes; the end row takes the level of row 0. False without switch points.
bool dropLastSwitchPoint(Shema &s);
// Removes switch point k (1..Ntal); the later points and the end row move down one place.
void removeSwitchPoint(Shema &s, int k);

// The present levels offered for rescaling: the largest of rows 0..Ntal (never below 0) and the smallest.
struct LevelRange {
    float max = 0;
    float min = 0;
};
LevelRange presentLevels(const Shema &s);
// Every level of rows 0..Ntal + 1 mapped linearly so that presentMin goes to newMin and presentMax to
// newMax. presentMax must differ from presentMin.
void rescaleLevels(Shema &s, double presentMin, double presentMax, double newMin, double newMax);
// Every level of rows 0..Ntal + 1 becomes value.
void setAllLevels(Shema &s, float value);

// The fan schedule the editor starts from when the group holds none: off, full speed 08:00 to 18:00, off.
std::shared_ptr<Shema> defaultFanSchedule();
// The load schedule the editor starts from: the night level, the day level from 08:00 to 18:00, the
// night level; levels 0, 1.5, 0 when the two texts are equal or for local cooling. The texts are read
// with the services' number reader.
std::shared_ptr<Shema> defaultLoadSchedule(const std::string &name, const std::string &dayText,
                                           const std::string &nightText, bool localCooling,
                                           const Services &services);

} // namespace qel
