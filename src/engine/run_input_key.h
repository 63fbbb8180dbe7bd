#pragma once
// What the last completed run on an engine state was given. A run whose inputs are exactly these refines
// the tables that run left; any other starts afresh, so a result never depends on which project was
// calculated before it or on how long ago.
#include <memory>
#include <string>

namespace qel {

struct Project;
struct RunInputs;
struct RunOptions;

class RunInputKey {
public:
    RunInputKey();
    ~RunInputKey();
    RunInputKey(const RunInputKey &) = delete;
    RunInputKey &operator=(const RunInputKey &) = delete;
    // A fresh start of the state hands the kept inputs on to its new key.
    RunInputKey(RunInputKey &&) noexcept;
    RunInputKey &operator=(RunInputKey &&) noexcept;

    // Keeps what the run is given as it stands now; the run may have completed values of its objects
    // (the hot-water object's season temperatures), so the key is taken after it.
    void take(const RunInputs &in, const RunOptions &options);
    // True when the run would be given exactly what was kept.
    bool matches(const RunInputs &in, const RunOptions &options) const;
    // No run matches until the next take. What was kept stays only to be compared with by that take, so
    // inputs equal to it are not copied again.
    void clear();

    // True when what was kept is exactly what the run is given, whether a run may refine on it or not.
    bool holds(const RunInputs &in, const RunOptions &options) const;
    // The kept inputs passed the range check, and what the runs wrote since left what it reads as it was.
    bool checked() const { return checked_; }
    // True when the kept inputs are what the last completed run was given.
    bool fromCompletedRun() const { return valid_; }
    // Before a run whose inputs passed the range check or were kept checked (held: holds gave true): no
    // run refines on what is kept until the run completes, and the hot-water object is kept as the run
    // is given it.
    void keepChecked(const RunInputs &in, const RunOptions &options, bool held);
    // After that run completed: keeps what it was given and what it wrote of its objects (the hot-water
    // object, the envelope summary, the heat supply), checked unless it wrote what the check reads.
    void takeAfterRun(const RunInputs &in, const RunOptions &options);

private:
    // The project and what the run only reads.
    void renewRead(const RunInputs &in, const RunOptions &options);

    bool valid_ = false;
    bool checked_ = false;
    // The last keepChecked found the inputs kept already.
    bool heldAtStart_ = false;
    std::unique_ptr<Project> project_;
    // Everything else, written out as bytes: what the run only reads (the climate, the schedules, the
    // solar tables, the caller's values and the run's steps), the hot-water record, and the envelope and
    // heat-supply records.
    std::string read_;
    std::string hotWater_;
    std::string written_;
    // The small values and objects of the run asked about, kept for their room.
    mutable std::string scratch_;
};

} // namespace qel
