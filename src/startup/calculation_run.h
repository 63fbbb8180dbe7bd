#pragma once
// The program's own calculation: the run of the open project whose results the windows show. It gathers
// what the run reads from the program (the project, the climate, the solar tables, the envelope summary,
// the hot-water model, the result store), keeps one engine state from run to run, and shows the outcome
// through the program's prompt once the run has ended. The run never changes what the user typed.
//
// This header names the engine's types without including them, so the program state can hold what it
// declares.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qel {

class ClassBalanceRowSink;
class CoolingProgress;
class DiagramRunValues;
class ResultStore;
struct EditedAirDayType;
struct EngineState;
struct Project;
struct RunInputs;
struct RunOutcome;
struct RunProgress;
struct RunShowOptions;
struct RunSteps;
enum class ActivationFrom;

// What the windows show while a run works: a busy pointer and where the run stands. The engine calls
// progress from the run itself; begin and end bracket every run, also one that fails.
class CalculationIndicator {
public:
    virtual ~CalculationIndicator() = default;
    virtual void begin() = 0;
    virtual void progress(const RunProgress &where) = 0;
    virtual void end() = 0;
};

struct CalculationRunGlobals {
    CalculationRunGlobals();
    ~CalculationRunGlobals();
    CalculationRunGlobals(const CalculationRunGlobals &) = delete;
    CalculationRunGlobals &operator=(const CalculationRunGlobals &) = delete;

    // The steps the runs call; nullptr for the standard ones.
    const RunSteps *steps = nullptr;
    // Installed by the windows; nullptr runs without one.
    CalculationIndicator *indicator = nullptr;
    // The active-cooling step's progress window, installed by the windows; nullptr runs without one.
    CoolingProgress *coolingProgress = nullptr;
    // Called after every run the windows follow, with its outcome, once its messages were shown; the
    // results window installs it.
    std::function<void(const RunOutcome &)> afterRun;
    // Called after afterRun for every run that completed (warnings or not), keyed by who listens: the
    // windows that show the last run's tables add themselves while they exist.
    std::map<const void *, std::function<void(const RunOutcome &)>> runCompleted;
    // Called when an activation has given the project its title; the results window shows it.
    std::function<void(const std::string &)> showTitle;
    // Backup copies of the project before a run that starts afresh: on in the program.
    bool backups = true;

    // The steps a run calls.
    const RunSteps &runSteps() const;
    // The engine's state of the program's runs, kept from run to run.
    EngineState &engine();
    // The outcome of the last run; nullptr before the first.
    const RunOutcome *lastOutcome() const;
    // The last run's per-class values that set the duration diagrams' power scale, over the engine state.
    const DiagramRunValues &diagramValues() const;

    // What the runs keep besides: the engine state, the run's copy of the solar day shares, the results
    // of the last completed run.
    struct Data;
    Data &data() { return *data_; }

private:
    std::unique_ptr<Data> data_;
};

// The program's calculation run in the installed state.
CalculationRunGlobals &calculationRun();
// A window that shows the last run's figures follows every completed run under its key while it exists;
// stopping after the program's state has gone is no error.
void followCompletedRuns(const void *key, std::function<void()> onRun);
void stopFollowingCompletedRuns(const void *key);
// The result store of the program's run; nullptr before start-up made it.
ResultStore *programResultStore();

struct ProgramRunRequest {
    std::string startedFrom;         // what started the run (CalcStartedFrom)
    bool recomputeSolarGains = true; // false only where the caller kept the solar gains of the last run
    // false where the project holds a window's working copy for the run: a backup must hold only what the
    // user accepted
    bool backup = true;
    // Sees the losses of every class the run computes (the transmission export); nullptr: none.
    ClassBalanceRowSink *classRows = nullptr;
};

// Runs the open project once and shows its outcome: nothing when it completed, its messages (once each, in
// one box) when it completed with warnings, the failure's reason in the user's language when it failed.
// After a failure the result store holds what it held before the run. The outcome is the one kept as the
// last.
const RunOutcome &CalculateOpenProject(const ProgramRunRequest &request);

// Activates the open project: the envelope check (its message and no run when the building has no
// envelope), the project title, then one run, or two when the windows are to follow. titleFromFile as
// the callers pass it (-1 True, 0, 1).
void ActivateOpenProject(ActivationFrom from, std::int16_t titleFromFile, bool refreshWindows);

// What every run the program makes books by, its own and those of documents beside the open project
// (co-runs, reports, analysis and batch cases, study steps): the results window's "show stored heat" box
// and the result decimals of the settings.
RunShowOptions programRunShowOptions();

// Calls use with what a run of the open project reads, as the program's runs gather it.
void withOpenProjectInputs(const std::function<void(const RunInputs &)> &use);

// The design air flow the air-handling editor shows for the supply-air temperature typed there, l/s m²:
// the engine's estimate over the tables of the program's last run, with the day type's air settings as the
// editor holds them. 0 while no run has completed, as when the estimate finds no flow.
float EditedDesignAirFlowOfOpenProject(const EditedAirDayType &edited, float supplyTemp);

// Writes the open project as it is now into the backup folder, as a run's backups are made (the copies
// before move one generation on). Empty when it was written, else why not.
std::string BackUpOpenProjectNow();

// The outcome as the user reads it: empty for a completed run, the messages one a line for warnings, the
// reason for a failure.
std::string outcomeText(const RunOutcome &outcome);

} // namespace qel
