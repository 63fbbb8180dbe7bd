/*
 * Carries fan schedules for day types 1 and 2 from one group or day to another, writing to the
 * project only where a schedule differs, so that the result tells whether anything changed.
 */
#include "hvac/system_dialog_schedules.h"

#include "loads/shema.h"
#include "platform/binary_io.h"

namespace qel {

namespace {

// Two schedules count as equal when their written records have the same bytes.
std::string recordOf(const Shema &s) {
    plat::BinaryWriter out;
    s.ShemaPut(out);
    return out.bytes();
}

} // namespace

bool CommitFanSchedules(ShemaGrupp &dialog, ShemaGrupp &project) {
    bool changed = false;
    for (int d = 1; d <= 2; ++d) {
        const bool inDialog = dialog.ExistShema(d, 0, 1, 1) > 0;
        const bool inProject = project.ExistShema(d, 0, 1, 1) > 0;
        if (!inDialog) {
            if (inProject) {
                project.RemoveShema(d, 0, 1, 1);
                changed = true;
            }
            continue;
        }
        const Shema &wanted = *dialog.LShema(d, 0, 1, 1);
        if (inProject && recordOf(*project.LShema(d, 0, 1, 1)) == recordOf(wanted))
            continue;
        project.Tilldela_PShema(d, 0, 1, 1, wanted);
        changed = true;
    }
    return changed;
}

void EqualFanSchedules(ShemaGrupp &group) {
    if (group.ExistShema(2, 0, 1, 1) <= 0)
        return;
    if (group.ExistShema(1, 0, 1, 1) < 1) {
        group.RemoveShema(2, 0, 1, 1);
        return;
    }
    const auto weekday = group.LShema(1, 0, 1, 1);
    const auto holiday = group.LShema(2, 0, 1, 1);
    holiday->CopyOf(*weekday);
    // Has to follow the copy, so that it works on the weekday's contents.
    holiday->CalcAverFan();
}

} // namespace qel
