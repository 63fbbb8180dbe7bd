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

private:
    bool valid_ = false;
    std::unique_ptr<Project> project_;
    // Everything else, written out as bytes: the climate, the schedules, the hot-water, envelope and
    // heat-supply records, the solar tables, the caller's values and the run's steps.
    std::string bytes_;
    // The small values and objects of the run asked about, kept for their room.
    mutable std::string scratch_;
};

} // namespace qel
