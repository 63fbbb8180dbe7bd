#pragma once
// The co-run: one building described by several project files, one per pair of a time zone (up to 7)
// and an area zone (up to 10). Every file is read into a project document of its own and calculated in a
// run context of its own, never over the open project; the results are weighted by the areas of the zones
// into zone results and by the times of the zones into one combined result, energies summed and powers
// the larger. The combined result, its heat-supply energies and compliance values belong to the co-run:
// the open project, its path and its results are left as they were.
#include "batch/co_run_batch.h"
#include "common/clock.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/sheet_cells.h"
#include "engine/document_run.h"
#include "printing/co_run_tables.h"
#include "printing/page_frame.h"
#include "results/resultat_class.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// How the co-run reaches project files and climates.
class CoRunFiles {
public:
    virtual ~CoRunFiles() = default;
    virtual bool exists(const std::string &path) const = 0;
    // The file read into a document of its own; throws with the reason when it cannot be read.
    virtual std::unique_ptr<ProjectDocument> read(const std::string &path) = 0;
    // The climate of the document's site; throws when it cannot be read.
    virtual RunClimate climateOf(const ProjectDocument &document) = 0;
};

struct CoRunServices {
    CoRunFiles &files;
    const RunLibraries &libraries;
    const UserTexts &texts;
    Prompt &messages; // what the runs' result sets tell
    const Clock &clock;
    const RunShowOptions show;              // as the program books its own run
    const RunSteps *steps = nullptr;        // nullptr: the engine's standard steps
    RequiredFunction<void()> serveMessages; // the message loop, before every file's calculation
    std::string logFolder{};                // where QEL_Multi.log is made empty; empty: nowhere
};

// Where and why a co-run stopped. The file is empty for a fault of the batch table itself.
struct CoRunFailure {
    std::string file;
    std::string step; // "check", "read", "climate" or "run"
    std::string reason;
    bool operator==(const CoRunFailure &) const = default;
};

struct CoRunOutcome {
    std::unique_ptr<CoRunResult> result; // nullptr when it stopped
    std::optional<CoRunFailure> failure;
};

// The batch table's faults before anything is read: the zone counts, a file named for every pair and
// present, a total area above 0 where area zones divide by it, time kinds 0 or 1.
std::optional<CoRunFailure> CheckCoRunBatch(const CoRunBatch &batch, const CoRunFiles &files,
                                            const UserTexts &texts);

// The area factor of area zone a for a file of that floor area, and what zone a adds to the area total.
struct CoRunAreaWeight {
    double factor = 1;
    float zoneArea = 0;  // m² the zone stands for; negative: not recorded
    float floorArea = 0; // the floor area the window multiplies by after this zone
    float addedToTotal = 0;
};
CoRunAreaWeight CoRunAreaWeightOf(const CoRunBatch &batch, int a, float fileFloorArea);
// The time factor of time zone t.
double CoRunTimeFactorOf(const CoRunBatch &batch, int t);

// The co-run. Each file's first run starts afresh in its own context and its later runs refine it, so the
// result does not depend on the clock; the clock only dates the case line.
CoRunOutcome RunCoRun(const CoRunBatch &batch, CoRunServices &services);

} // namespace qel
