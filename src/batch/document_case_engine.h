#pragma once
// The case engine of the program: a case's building is the project writer's image of a project, read back
// by the reader (once for all the cases of the same image) into a document whose copy is the case's own;
// the measures are applied to that copy and it is calculated twice, the first run started afresh, with a
// result store of its own. Nothing of the open
// project is read or changed, so cases run side by side on as many threads as the runner has.
#include "batch/analysis_figures.h"
#include "batch/case_runner.h"
#include "common/required_function.h"
#include "engine/document_run.h"
#include "measures/measure_apply.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qel {

class Clock;
class UserTexts;
struct HotWaterClimateTables;

struct DocumentCaseServices {
    const RunLibraries &libraries;
    // The climate of a document's site; called from several threads (a ClimateCache answers so).
    RequiredFunction<RunClimate(const ProjectDocument &)> climateOf;
    const UserTexts &texts;
    const Clock &clock;
    RunShowOptions show;             // as the program books its own run
    const RunSteps *steps = nullptr; // nullptr: the engine's standard steps
    // The measures model's step: measure n applied to a document with the roof area still free, the
    // electricity need in force (kWh/m²) and, for a zone, the zone's last result. Not given: a case with
    // measures fails and says so.
    std::function<MeasureApplyResult(int n, ProjectParts parts, float solarArea, float elBehov,
                                     const std::optional<ZoneLastResult> &zoneLast)>
        optionalApply{};
    // Measures whose rule reads program-wide state (a ventilation-system file): applied one at a time.
    // None: every measure may be applied alongside the others.
    std::function<bool(int n)> optionalApplyAlone{};
    // The climate's classes a case's hot-water model is calculated with when its building is read;
    // none: as before any run.
    const HotWaterClimateTables *hotWaterClimate = nullptr;
};

// The project image of a document, as the project writer makes it.
WorkingCopy imageOf(ProjectParts parts);
// A document read back from an image, its hot-water model calculated with the climate's classes given;
// nullptr and the reason when it does not read.
std::unique_ptr<ProjectDocument> documentOf(const WorkingCopy &image, const std::string &name,
                                            std::string &error, const HotWaterClimateTables *hotWaterClimate);

// Yearly energy in kWh of production unit u of a heat supply, from its energy table at step (3 the
// automatic analysis's, 1 the stepwise analysis's), by the unit's sort.
float GetEne(const heat::Primärenergi &supply, int u, int step = 3);

// The energies of a calculated document for the result extraction.
CaseEnergyParts energyPartsOf(ProjectDocument &document, ResultStore &results);

// The measures model's investment (after the treated area), running cost and name of a measure, for the
// building whose areas are given.
MeasureTerms measureTermsOf(const MeasureAreas &areas);

// The engine and heat-run states a case's runs write, kept for the next case once the case is done. A new
// state takes its large tables from the system page by page and gives them back at its end, which with
// many threads at once costs more than the runs; a kept one is put back to a new state's tables by the
// fresh start of the next case's first run.
struct CaseRunStates;

class DocumentCaseEngine final : public CaseEngine {
public:
    explicit DocumentCaseEngine(DocumentCaseServices services);
    ~DocumentCaseEngine() override;
    CaseOutcome run(const CaseRequest &request) const override { return run(request, {}); }
    // The case with what a study step changes in its own runs' inputs (its factors) and, before them, in
    // its own document (prepare). done sees the document after the runs.
    CaseOutcome run(const CaseRequest &request, const std::function<void(RunInputs &)> &adjust,
                    const std::function<void(ProjectParts)> &prepare = {},
                    const std::function<void(ProjectDocument &)> &done = {}) const;

private:
    CaseOutcome runCase(const CaseRequest &request, const std::function<void(RunInputs &)> &adjust,
                        const std::function<void(ProjectParts)> &prepare,
                        const std::function<void(ProjectDocument &)> &done) const;
    // The document the reader gives for a start image, read once and kept (with the image, so that no
    // other image takes its place) for the cases that start from it; each case calculates a copy of it.
    std::shared_ptr<ProjectDocument> startDocument(const WorkingCopy &image, std::string &error) const;
    struct KeptStart {
        WorkingCopy image;
        std::shared_ptr<ProjectDocument> document;
    };
    // The starts of an analysis's positions, of a batch's files.
    static constexpr std::size_t kKeptStarts = 8;
    mutable std::mutex startsMutex_;
    mutable std::vector<KeptStart> starts_;

    // One set of states for each case running at once, taken by a case and handed back after it.
    std::unique_ptr<CaseRunStates> takeStates() const;
    void keepStates(std::unique_ptr<CaseRunStates> states) const;

    DocumentCaseServices s_;
    mutable std::mutex alone_;
    mutable std::mutex keptMutex_;
    mutable std::vector<std::unique_ptr<CaseRunStates>> kept_;
};

} // namespace qel
