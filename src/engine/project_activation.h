#pragma once
// Activating a project after it was opened, created, saved under a new name or built from a standard
// building: the envelope must have an area and a transmission, then the project gets its title and is
// calculated, twice when the windows are to follow (the second run, given the same inputs, refines the
// first), once otherwise.
#include "engine/diagnostics.h"
#include "engine/run_driver.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

struct Project;
struct EnvelopeSums;

// Nothing when the envelope can be calculated; otherwise the information message: texts 408, the area
// and "m²", 409 for an envelope area below 0.1 m²; texts 410 and 409 for a UA below 0.1 W/K (the
// transmission UA 6 plus windows and doors 8).
std::optional<Diagnostic> CheckEnvelopeForActivation(const Project &p, const EnvelopeSums &envelope);

// The same check with the project's own UA values, worked out on a copy of the state's envelope (the
// state keeps the last run's until the run); a UA step that fails counts as no transmission.
std::optional<Diagnostic> CheckEnvelopeOfRun(const RunInputs &in, const EngineState &state);

// Which of the two activations: from the main window's commands, or from the start window's path.
enum class ActivationFrom { MainWindow, StartWindow };

// The project title: a name (the file name's name part) or a language text (222 a new project, 1191
// a file that is not there).
struct ProjectTitle {
    std::int16_t textNo = 0;
    std::string name;
    bool operator==(const ProjectTitle &) const = default;
};
// titleFromFile as the caller passes it (-1 True, 0, 1); startStringEmpty: no start argument was given;
// fileName: the name part of the project file, nothing when the file is not there.
ProjectTitle ProjectTitleFor(ActivationFrom from, std::int16_t titleFromFile, bool startStringEmpty,
                             const std::optional<std::string> &fileName);

struct ActivationResult {
    std::optional<Diagnostic> refused; // the envelope check's message; no run was made
    std::vector<RunOutcome> runs;      // one or two
};

// Checks the envelope with this project's UA values (worked out on a copy), then runs: refreshWindows
// makes two runs, else one. options.CalcStartedFrom is set per run.
ActivationResult ActivateProject(ActivationFrom from, bool refreshWindows, const RunInputs &in,
                                 EngineState &state, RunOptions options);

} // namespace qel
