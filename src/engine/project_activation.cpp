/*
 * Decides whether a project can be calculated and, if so, runs it once or twice on the caller's
 * state. ActivateProject first has the envelope judged: the UA values are worked out on a copy, so
 * a refusal leaves the state as it was. Only then does RunCalculation get the state, and a second
 * run starts from what the first one left there. The title is chosen apart from this, from the
 * caller's flags and file name alone.
 */
#include "engine/project_activation.h"

#include "construction/um_class.h"
#include "engine/envelope_sums.h"
#include "platform/vb.h"
#include "project/project_model.h"

namespace qel {

namespace {

// Numbers of language texts; a message piece with number 0 carries its own literal string instead.
constexpr std::int16_t kNoAreaText = 408;
constexpr std::int16_t kCompleteEnvelopeText = 409;
constexpr std::int16_t kNoTransmissionText = 410;
constexpr std::int16_t kNewProjectText = 222;
constexpr std::int16_t kFileMissingText = 1191;

} // namespace

std::optional<Diagnostic> CheckEnvelopeForActivation(const Project &p, const EnvelopeSums &envelope) {
    const float area = p.Qe_Wall(0, 0) + p.Qe_Roof(0) + p.Qe_Wall(1, 0) + p.Qe_Wall(2, 0) + p.Qe_Wall(3, 0);
    if (area < 0.1f)
        return Diagnostic{Severity::Information,
                          "AktivateProj",
                          {MessagePiece{kNoAreaText, {}}, MessagePiece{0, vb::CStr(area) + "m\u00B2"},
                           MessagePiece{0, "\n"}, MessagePiece{kCompleteEnvelopeText, {}}}};
    const float ua = vb::toSingle(static_cast<double>(envelope.UAByDirection[8]) + envelope.UAByDirection[6]);
    // The limit itself is refused here, unlike the area's: 0.1 passes as an area but not as a UA.
    if (ua <= 0.1f)
        return Diagnostic{Severity::Information,
                          "AktivateProj",
                          {MessagePiece{kNoTransmissionText, {}}, MessagePiece{0, "\n"},
                           MessagePiece{kCompleteEnvelopeText, {}}}};
    return std::nullopt;
}

std::optional<Diagnostic> CheckEnvelopeOfRun(const RunInputs &in, const EngineState &state) {
    EnvelopeSums envelope = state.envelope;
    try {
        CalcBuildingUA(in.project, in.UmData, in.study, envelope);
    } catch (const vb::RuntimeError &) {
        // Clears whatever the failed step had already written, so that UA 6 plus 8 is surely 0.
        envelope.UAByDirection.fill(0);
    }
    return CheckEnvelopeForActivation(in.project, envelope);
}

ProjectTitle ProjectTitleFor(ActivationFrom from, std::int16_t titleFromFile, bool startStringEmpty,
                             const std::optional<std::string> &fileName) {
    // From the main window any value but True counts as "not from the file" while no start argument
    // was given; from the start window only True takes the file's name.
    const bool fromFile = from == ActivationFrom::MainWindow
                              ? !(startStringEmpty && titleFromFile != vb::vbTrue)
                              : titleFromFile == vb::vbTrue;
    // With a start argument given, titleFromFile 1 takes the file's name from the main window but
    // gives text 222 from the start window.
    if (!fromFile)
        return ProjectTitle{kNewProjectText, {}};
    if (!fileName)
        return ProjectTitle{kFileMissingText, {}};
    return ProjectTitle{0, *fileName};
}

ActivationResult ActivateProject(ActivationFrom from, bool refreshWindows, const RunInputs &in,
                                 EngineState &state, RunOptions options) {
    ActivationResult result;
    result.refused = CheckEnvelopeOfRun(in, state);
    if (result.refused)
        return result;

    const std::string prefix =
        from == ActivationFrom::MainWindow ? "AktivateProjGrunden " : "AktivateProjPresent ";
    if (refreshWindows) {
        options.CalcStartedFrom = prefix + "1";
        result.runs.push_back(RunCalculation(in, state, options));
    }
    // A single run is also labelled 2, so that label alone does not tell that another run came
    // before.
    options.CalcStartedFrom = prefix + "2";
    result.runs.push_back(RunCalculation(in, state, options));
    return result;
}

} // namespace qel
