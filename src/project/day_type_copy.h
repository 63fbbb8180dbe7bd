#pragma once
// The inputs a day type takes over from the weekday (day type 1): what a new project's holiday starts
// with, and what the holiday of a file older than the separate holiday block is read as.
#include "project/project_model.h"

#include <cstdint>

namespace qel {

// The air handling (flows, temperatures, cooling, night ventilation, fan power and flow exceptions), the
// room loads of the three year parts for every room type in use, the indoor temperatures and the
// component energies, from day type 1 into day type `to`.
void CopyWeekdayInputs(Project &p, std::int16_t to);

// One room type's loads of one kind and day part (both year parts, the two simultaneity factors and the
// kind's summer/winter switch) from day type 1 into day type `to`. Loads: the project, or a run's copy of
// its load tables under the same names.
template <class Loads> void CopyWeekdayRoomLoad(Loads &l, int to, int kind, int dayPart, int room) {
    l.LI_Different_in_Year(to, kind, room) = l.LI_Different_in_Year(1, kind, room);
    for (int b = 1; b <= 2; ++b) {
        l.Lv_Load(to, kind, dayPart, b, room) = l.Lv_Load(1, kind, dayPart, b, room);
        l.Lv_SamEne(to, kind, dayPart, b, room) = l.Lv_SamEne(1, kind, dayPart, b, room);
        l.Lv_SamEff(to, kind, dayPart, b, room) = l.Lv_SamEff(1, kind, dayPart, b, room);
    }
}

// The day types of a project that has no calendar of its own: five weekdays and two holidays a week, no
// other day type, and 99 in FreeSolar and FreePerson.
void DefaultDayTypeWeek(Project &p);

} // namespace qel
