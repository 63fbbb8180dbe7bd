// The parametric study windows opened over the context they are given.
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/study_window.h"
#include "common/forms/window_slot.h"

namespace qel {

BuildingStudyForm &showBuildingStudy(StudyWindowContext context) {
    plat::FormSlot<BuildingStudyForm> &slot = context.windows.buildingStudyForm();
    // A window already loaded keeps the context it was first given, and the new one goes unused.
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
    return *slot.form();
}

HeatSupplyStudyForm &showHeatSupplyStudy(StudyWindowContext context) {
    // The slot belongs to the windows' state, so the reference outlives the move of the context
    // below.
    plat::FormSlot<HeatSupplyStudyForm> &slot = context.windows.heatSupplyStudyForm();
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
    return *slot.form();
}

} // namespace qel
