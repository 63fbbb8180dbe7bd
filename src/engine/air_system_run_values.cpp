/*
 * Overwrites the whole table and both day types' limits, so no changes from an earlier run
 * survive.
 */
#include "engine/air_system_run_values.h"

#include "project/project_model.h"

namespace qel {

void BeginAirSystemRunValues(const Project &p, AirSystemRunValues &run) {
    run.ComponentEnergyByDayType = p.ComponentEnergyByDayType;
    for (int U = 1; U <= 2; ++U)
        run.LowLimit(U) = p.SfpFlowData1(U);
}

} // namespace qel
