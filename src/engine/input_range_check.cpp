#include "engine/input_range_check.h"

#include "project/input_ranges.h"

namespace qel {

namespace {

constexpr std::int16_t kOutOfRangeText = 2743;
constexpr const char *kStep = "CheckInputRanges";

} // namespace

std::optional<RunOutcome> RefuseOutOfRangeInputs(const RunInputs &in) {
    const std::vector<InputValueProblem> problems =
        InputsOutOfRange({in.project, in.HotWaterData, in.Schedules, in.HeatSupply});
    if (problems.empty())
        return std::nullopt;
    std::string list;
    for (const InputValueProblem &p : problems)
        list += (list.empty() ? "" : "; ") + p.text();
    RunOutcome out;
    out.status = RunStatus::Failed;
    out.failedStep = kStep;
    out.reason =
        Diagnostic{Severity::Error, kStep, {MessagePiece{kOutOfRangeText, {}}, MessagePiece{0, list}}};
    out.messages.push_back(out.reason);
    return out;
}

} // namespace qel
