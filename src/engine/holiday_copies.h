#pragma once
// When a run calculates both weekday and holiday but a group of inputs is not split between them, the
// holiday takes the weekday's values of that group for the run. Both copies work on what the run is given:
// the run's own load tables, and the run's copy of the project's air-handling inputs, never the inputs
// the user typed.
#include <cstdint>

namespace qel {

struct Project;
struct UserLoadTables;
class ShemaGrupp;

// The room loads of day type 1 into day type 2 for room types 1..roomTypes, kinds 1..3 and day parts 1..2,
// except where Schedules (when given) has a schedule of day type 1 for that kind, room type and year part
// numbered like the day part: those keep their holiday loads. Schedules: the project's schedule group
// while one is being edited, else nullptr (then everything is copied).
void CopyUserLoadsToHoliday(UserLoadTables &loads, const ShemaGrupp *Schedules, float roomTypes);

// Every air-handling setting of day type `from` into day type `to` (1..2; anything else is a subscript
// error before anything changes).
void CopyAirDayTypeSettings(Project &p, int from, int to);

} // namespace qel
