#pragma once
// The cases of a measures analysis, a batch or a study run side by side: each case starts from the
// building of its start case (a project file image held in memory, never a file on disk), applies its
// measures in order on its own copy and is calculated twice, the first run started afresh. The runner hands
// the cases to a pool of threads and gives the outcomes back in list order, so the choice of a best case
// and the order of the result rows are the same whatever the number of threads.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// Set by the user's Cancel; the runs look at it between cases.
class CancelToken {
public:
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    void reset() { cancelled_.store(false, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> cancelled_{false};
};

// The building of one case: the image the project writer makes, read back by the project reader.
using WorkingCopy = std::shared_ptr<const std::vector<std::uint8_t>>;

// What a case's calculation gives the result extraction, in kWh per year of the whole building.
struct CaseEnergyParts {
    float lightAuxExtraFan = 0;  // electricity of lighting, pumps, extra electricity and fans
    float coolingMachines = 0;   // electricity of the cooling machines (counted when cooling is not)
    float solarCells = 0;        // electricity the solar cells give
    float unitsElectric = 0;     // the production units that use electricity
    float unitsOther = 0;        // every other production unit
    float unitsAllYear = 0;      // every production unit by its yearly energy (the stepwise analysis's sum)
    float cooling = 0;           // cooling energy
    bool coolingCounted = false; // a cooling factor of exactly 1.0
    float floorArea = 0;         // m², for manual measures given per m²
    float heatPower = 0;         // W/m², the largest heating power of the year
};

// The last result a zone's solar measures are sized on: hot water in Wh/m², electricity in kWh/m², a year.
struct ZoneLastResult {
    float hotWater = 0;
    float electricity = 0;
};

// What one case asks for: the case it starts from and the measures applied to it, in order.
struct CaseRequest {
    WorkingCopy start;
    std::vector<std::int16_t> measures;
    float solarArea = 999999; // m² of roof still free for solar units; 999999 no limit
    float ElBehov = 0;        // kWh/m² a year, the electricity need the solar-cell shares are taken of
    // A zone of a composite building: its own last result. None: the building the engine was made for.
    std::optional<ZoneLastResult> zoneLast = std::nullopt;
};

struct CaseOutcome {
    bool calculated = false;                  // false: not run (a measure failed, or cancelled)
    std::vector<std::int16_t> failedMeasures; // measures that could not be applied
    std::string error;                        // why, when not calculated; names the file when one is missing
    float solarAreaUsed = 0;                  // m² of roof the case's solar measures took
    CaseEnergyParts energy;
    WorkingCopy building; // the building the case ran, measures applied
};

// Calculates a case. Called from several threads at once: what an engine keeps of one case for the next
// never changes the next one's figures.
class CaseEngine {
public:
    virtual ~CaseEngine() = default;
    virtual CaseOutcome run(const CaseRequest &request) const = 0;
    // The building calculated as it stands (the closing runs of an analysis).
    virtual CaseOutcome recalculate(const WorkingCopy &building) const { return run({building, {}}); }
};

// A pool of threads over a case engine.
class CaseRunner {
public:
    // threads 0: as many as the machine has cores.
    explicit CaseRunner(const CaseEngine &engine, unsigned threads = 0);

    unsigned threads() const { return threads_; }
    const CaseEngine &engine() const { return engine_; }

    // Runs every case, at most threads() at a time; a case not yet started when cancel is set is not run
    // (its outcome says so). done is called once per finished case, from the runner's own thread, in
    // list order.
    std::vector<CaseOutcome> runAll(const std::vector<CaseRequest> &cases, const CancelToken &cancel,
                                    const std::function<void(std::size_t index)> &done = {}) const;

    // Runs n jobs by index on the pool; results in index order. A job not started after cancel is left
    // default.
    template <class Result>
    std::vector<Result> map(std::size_t n, const CancelToken &cancel,
                            const std::function<Result(std::size_t)> &job) const {
        std::vector<Result> out(n);
        forEach(n, cancel, [&](std::size_t i) { out[i] = job(i); });
        return out;
    }

    // Runs job(i) for i = 0..n-1 on the pool; returns the number of jobs run. A job that throws stops the
    // jobs not yet started, and its exception reaches the caller after every thread has finished.
    std::size_t forEach(std::size_t n, const CancelToken &cancel,
                        const std::function<void(std::size_t)> &job) const;

private:
    const CaseEngine &engine_;
    unsigned threads_;
};

} // namespace qel
