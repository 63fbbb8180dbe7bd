/*
 * Tells the indoor-temperature views whether the last run's tables may be read, and which decimal
 * sign their figures take.
 */
#include "results/forms/indoor_run_tables.h"

#include "common/helper_services.h"
#include "engine/run_driver.h"
#include "startup/calculation_run.h"

namespace qel {

bool lastRunTablesValid(const CalculationRunGlobals &run) {
    // No outcome at all counts like a failed run; any other status passes.
    const RunOutcome *last = run.lastOutcome();
    return last != nullptr && last->status != RunStatus::Failed;
}

std::string viewDecimalSign() {
    return machineNumberFormat().decimalSign;
}

} // namespace qel
