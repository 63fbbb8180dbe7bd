#pragma once
// The air system's fan schedules between the system dialog's schedule group and the project's. The
// dialog's group is a copy taken when it opened; accepting it hands over only the fan schedules of the two
// day types, so the load schedules edited elsewhere since are never put back to an older state.
#include "loads/shema_grupp.h"

namespace qel {

// The project's fan schedules (day type 1 and 2) become those of the dialog's group: copied when the
// dialog has one, removed when it has none. True when the project's group changed.
bool CommitFanSchedules(ShemaGrupp &dialog, ShemaGrupp &project);

// The dialog's weekday fan schedule stands for the holiday too; without a weekday schedule the holiday's
// is removed.
void EqualFanSchedules(ShemaGrupp &group);

} // namespace qel
