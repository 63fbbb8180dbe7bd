#include "project/project_model.h"

#include "common/program_state.h"

namespace qel {

Project::Project() {
    FillSystemTypeTable(*this);
}

// The standard air-system table of each system type, copied into ComponentEnergyByDayType when a system
// type is chosen for a new project or an old file lacks the table. Rows and columns as the air side reads
// them:
//   row 1  shares (%) of the supply-fan heat taken by the supply air at positions 1..3
//   row 2  shares (%) of the exhaust-fan heat taken by the exhaust air at positions 1..3
//   row 3  supply fan: motor and fan efficiency (%), placement (non-zero: after the heat recovery),
//          motor placement (0 unheated space, 1 heated space, 2 in the duct)
//   row 4  the same for the exhaust fan (placement non-zero: before the heat recovery)
//   row 5  (5, 1) share tied to the supply-air sensor, (5, 6) temperature-driven air change (1.0 on)
//   row 6  ΔT1, ΔT2 in K and the air changes per hour at them, day and night
// Systems with a supply fan (1 CAV, 2 VAV, 3 water-borne cooling) put all supply-fan heat into the
// supply air after the heat recovery, and all exhaust-fan heat into the exhaust air before it, so the
// recovery can return it; motors sit in the air stream with 90 % motor and 70 % fan efficiency, typical of
// direct-driven plug fans. An exhaust-air system (4) has no supply fan: efficiencies 100 % so no supply-fan
// heat arises, as the flow calculation itself sets them. Natural draught (5) has no fan at all and an air
// change that grows with the indoor-outdoor difference: 0.2 per hour at 0 K, 0.6 at 20 K, day and night,
// the stack effect of a building with vents. No system (0) and the unused types 6..9 are all zero.
void FillSystemTypeTable(Project &p) {
    auto &t = p.SystemTypeTable;
    t.fill(0.0f);
    for (int s = 1; s <= 3; ++s) {
        t(s, 1, 3) = 100;
        t(s, 2, 1) = 100;
        t(s, 3, 1) = 90;
        t(s, 3, 2) = 70;
        t(s, 3, 3) = 1;
        t(s, 3, 4) = 1;
        t(s, 4, 1) = 90;
        t(s, 4, 2) = 70;
        t(s, 4, 3) = 1;
        t(s, 4, 4) = 1;
    }
    t(4, 2, 1) = 100;
    t(4, 3, 1) = 100;
    t(4, 3, 2) = 100;
    t(4, 3, 3) = 1;
    t(4, 4, 1) = 90;
    t(4, 4, 2) = 70;
    t(4, 4, 3) = 1;
    t(4, 4, 4) = 1;
    t(5, 3, 1) = 100;
    t(5, 3, 2) = 100;
    t(5, 3, 3) = 1;
    t(5, 4, 1) = 100;
    t(5, 4, 2) = 100;
    t(5, 4, 3) = 1;
    t(5, 5, 6) = 1;
    t(5, 6, 1) = 0;
    t(5, 6, 2) = 20;
    t(5, 6, 3) = 0.2f;
    t(5, 6, 4) = 0.2f;
    t(5, 6, 5) = 0.6f;
    t(5, 6, 6) = 0.6f;
}

ProjectGlobals::ProjectGlobals() : open(std::make_unique<Project>()) {}
ProjectGlobals::~ProjectGlobals() = default;

ProjectGlobals &projectGlobals() {
    return state().get<ProjectGlobals>();
}

Project &project() {
    return *projectGlobals().open;
}

} // namespace qel
