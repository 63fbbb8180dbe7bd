/*
 * Turns a run's outcome into the window's report: a default RunReport unless it failed, otherwise
 * false with failureText's reason.
 */
#include "results/forms/run_report.h"

#include "engine/run_driver.h"
#include "results/forms/results_window.h"

namespace qel {

RunReport runReportOf(const RunOutcome &outcome, const std::function<std::string(std::int16_t)> &textOf) {
    if (outcome.status != RunStatus::Failed)
        return {};
    return {false, failureText(outcome, textOf)};
}

} // namespace qel
