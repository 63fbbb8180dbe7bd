#include "engine/input_range_check.h"

#include "project/input_ranges.h"

namespace qel {

namespace {

constexpr std::int16_t kOutOfRangeText = 2743;
constexpr const char *kStep = "CheckInputRanges";
// W/K: the largest area by the largest heat transfer coefficient the controlled area's fields take.
constexpr float kLargestControlledAreaUA = 1e10f;
constexpr const char *kControlledAreaUAText = "[0, 1e+10] W/K";

} // namespace

std::optional<RunOutcome> RefuseOutOfRangeInputs(const RunInputs &in) {
    std::vector<InputValueProblem> problems =
        InputsOutOfRange({in.project, in.HotWaterData, in.Schedules, in.HeatSupply, nullptr, &in.UmData});
    // The controlled area reaches the run as its UA toward the building alone.
    if (const float ua = in.ControlledAreaUA; !(ua >= 0 && ua <= kLargestControlledAreaUA))
        problems.push_back({"ControlledAreas.Area(6) * ControlledAreas.Uval(6)", ua, kControlledAreaUAText});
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
