#include "calculation_run_support.h"

#include "engine/project_activation.h"
#include "engine/run_driver.h"
#include "platform/vb.h"
#include "results/resultat_class.h"
#include "startup/calculation_run.h"

#include <map>
#include <memory>

namespace qeltest {

const qel::RunSteps &stepsOf(ScriptedSteps &script) {
    // One set of steps per script, for the life of the test program.
    static std::map<ScriptedSteps *, std::unique_ptr<qel::RunSteps>> made;
    std::unique_ptr<qel::RunSteps> &steps = made[&script];
    steps = std::make_unique<qel::RunSteps>();
    steps->BeginRunResults = [&script](qel::RunContext &) { ++script.runs; };
    steps->BeginPass = [&script](qel::RunContext &ctx) {
        for (const std::string &w : script.warnings)
            ctx.state.diagnostics.report(
                qel::Diagnostic{qel::Severity::Warning, "BeginPass", {qel::MessagePiece{0, w}}});
        if (script.failHalfWay) {
            ctx.in.Resultat->BuildingHeat().setEne(0, script.halfWayValue);
            throw vb::Overflow();
        }
    };
    return *steps;
}

std::string lastStatus() {
    const qel::RunOutcome *o = qel::calculationRun().lastOutcome();
    if (!o)
        return "none";
    switch (o->status) {
    case qel::RunStatus::Completed:
        return "completed";
    case qel::RunStatus::CompletedWithWarnings:
        return "completed with warnings";
    case qel::RunStatus::Failed:
        break;
    }
    return "failed";
}

std::string lastFailedStep() {
    const qel::RunOutcome *o = qel::calculationRun().lastOutcome();
    return o ? o->failedStep : std::string();
}

void activateFromMainWindow(std::int16_t titleFromFile, bool refreshWindows) {
    qel::ActivateOpenProject(qel::ActivationFrom::MainWindow, titleFromFile, refreshWindows);
}

} // namespace qeltest
