#include "engine/input_range_check.h"

#include "heatsupply/heat_run.h"
#include "project/input_ranges.h"

#include <algorithm>
#include <string>
#include <utility>

namespace qel {

namespace {

constexpr std::int16_t kOutOfRangeText = 2743;
constexpr const char *kStep = "CheckInputRanges";
// W/K: the largest area by the largest heat transfer coefficient the controlled area's fields take.
constexpr float kLargestControlledAreaUA = 1e10f;
constexpr const char *kControlledAreaUAText = "[0, 1e+10] W/K";

// The horizon factors the run reads: the windows' always, the collectors' when a heat-supply unit uses them.
void horizonProblems(const RunInputs &in, std::vector<InputValueProblem> &problems) {
    const InputRange &range = ShadingFactorRange();
    const auto check = [&](const char *name, auto factor) {
        for (int kind = 1; kind <= 2; ++kind)
            for (int d = 0; d <= 4; ++d)
                for (int season = 1; season <= 2; ++season)
                    if (const float v = factor(kind, d, season); !range.contains(v))
                        problems.push_back({fieldLabel(name, {kind, d, season}), v, range.rangeText()});
    };
    check("ShadingWindow.ShadingFactors",
          [&](int k, int d, int s) { return in.horizon.ShadingFactors(k, d, s); });
    const heat::SolarDataSource *sun = in.HeatRun != nullptr ? in.HeatRun->in.solar : nullptr;
    if (sun != nullptr && std::ranges::find(in.unitHorizonUse, 2) != in.unitHorizonUse.end())
        check("ShadingCollector.ShadingFactors", [&](int k, int d, int s) {
            return sun->ShadingFactors(heat::HorizonSource::Collectors, k, d, s);
        });
}

} // namespace

std::optional<RunOutcome> RefuseOutOfRangeInputs(const RunInputs &in) {
    std::vector<InputValueProblem> problems =
        InputsOutOfRange({in.project, in.HotWaterData, in.Schedules, in.HeatSupply, nullptr, &in.UmData});
    // What opening names as a broken relation is refused here too: the year it would run to means nothing.
    for (InputValueProblem &broken : InputRelationsBroken(in.project))
        problems.push_back(std::move(broken));
    // The controlled area reaches the run as its UA toward the building alone.
    // Named by the two fields the user set, each with what their product breaks.
    if (const float ua = in.ControlledAreaUA; !(ua >= 0 && ua <= kLargestControlledAreaUA)) {
        const std::string broken = "(ControlledAreas.Area(6) * ControlledAreas.Uval(6) = " + readValueText(ua) +
                                   " W/K, not in " + kControlledAreaUAText + ")";
        problems.push_back({"ControlledAreas.Area(6)", in.ControlledArea, broken});
        problems.push_back({"ControlledAreas.Uval(6)", in.ControlledUval, broken});
    }
    horizonProblems(in, problems);
    if (problems.empty())
        return std::nullopt;
    NameFieldsSet(in.project, problems);
    std::string list;
    RunOutcome out;
    for (const InputValueProblem &p : problems) {
        list += (list.empty() ? "" : "; ") + p.text();
        out.refusedInputs.push_back({p.label, p.text()});
    }
    out.status = RunStatus::Failed;
    out.failedStep = kStep;
    out.reason =
        Diagnostic{Severity::Error, kStep, {MessagePiece{kOutOfRangeText, {}}, MessagePiece{0, list}}};
    out.messages.push_back(out.reason);
    return out;
}

} // namespace qel
