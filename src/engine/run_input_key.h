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

    // Keeps what the run is given as it stands now; the run may have completed values of its objects
    // (the hot-water object's season temperatures), so the key is taken after it.
    void take(const RunInputs &in, const RunOptions &options);
    // True when the run would be given exactly what was kept.
    bool matches(const RunInputs &in, const RunOptions &options) const;
    void clear();

private:
    std::unique_ptr<Project> project_;
    // Everything else, written out as bytes: the climate, the schedules, the hot-water, envelope and
    // heat-supply records, the solar tables, the caller's values and the run's steps.
    std::string bytes_;
    // The bytes of the run asked about, kept for their room.
    mutable std::string scratch_;
};

} // namespace qel
