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

// The day types of a project that has no calendar of its own: five weekdays and two holidays a week, no
// other day type, and 99 in FreeSolar and FreePerson.
void DefaultDayTypeWeek(Project &p);

} // namespace qel
