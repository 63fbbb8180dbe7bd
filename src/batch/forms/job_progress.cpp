/*
 * Builds the progress line of a long job. start begins the count and the clock, and text combines
 * the runs done so far with the elapsed time.
 */
#include "batch/forms/job_progress.h"

#include <cstdio>

namespace qel {

std::string progressText(int done, int total, double seconds, bool stopped, bool swedish, ProgressNoun noun) {
    std::string text = std::string(swedish ? noun.sv : noun.en) + std::to_string(done) +
                       (swedish ? " av " : " of ") + std::to_string(total);
    if (done > 0 && done < total) {
        // The mean time of the finished runs times those remaining: 3 of 12 after 6 s gives 6 / 3
        // * 9 = 18.
        const double left = seconds / done * (total - done);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", left);
        text += (swedish ? ", ca " : ", about ") + std::string(buf) + (swedish ? " s kvar" : " s left");
    }
    if (stopped)
        text += swedish ? " (stoppad)" : " (stopped)";
    return text;
}

void JobProgress::start(int total) {
    // A stop left from the previous job would otherwise cancel this one.
    cancel_.reset();
    done_ = 0;
    total_ = total;
    started_ = std::chrono::steady_clock::now();
}

std::string JobProgress::text(bool swedish, ProgressNoun noun) const {
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    return progressText(done(), total_, s, cancel_.cancelled(), swedish, noun);
}

} // namespace qel
