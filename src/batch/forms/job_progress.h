#pragma once
// The progress of a long job of the batch and study windows: how many of its runs are done, an estimate
// of the time left, and the stop request its runs check between cases.
#include "batch/case_runner.h"

#include <atomic>
#include <chrono>
#include <string>

namespace qel {

// "Steg 2 av 5, ca 15 s kvar" / "Step 2 of 5, about 15 s left" after 10 s, " (stoppad)" / " (stopped)"
// added once stopped; the estimate only while some but not all are done.
struct ProgressNoun {
    const char *sv;
    const char *en;
};
std::string progressText(int done, int total, double seconds, bool stopped, bool swedish, ProgressNoun noun);

class JobProgress {
public:
    // A job of total runs begins now.
    void start(int total);
    // A run ended; from any thread.
    void runDone() { done_.fetch_add(1); }
    int done() const { return done_.load(); }
    int total() const { return total_; }
    CancelToken &cancel() { return cancel_; }
    const CancelToken &cancel() const { return cancel_; }
    std::string text(bool swedish, ProgressNoun noun) const;

private:
    CancelToken cancel_;
    std::atomic<int> done_{0};
    int total_ = 0;
    std::chrono::steady_clock::time_point started_{};
};

} // namespace qel
