/*
 * Spreads indexed jobs over short-lived threads and runs lists of engine cases on top of that.
 * forEach is the scheduler: workers draw indexes from a shared counter until it runs out, a cancel
 * is seen or a job throws. runAll stores the outcomes by index and turns to the caller's callback
 * only after forEach has returned.
 */
#include "batch/case_runner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace qel {

CaseRunner::CaseRunner(const CaseEngine &engine, unsigned threads)
    : engine_(engine), threads_(threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency())) {}

std::size_t CaseRunner::forEach(std::size_t n, const CancelToken &cancel,
                                const std::function<void(std::size_t)> &job) const {
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> ran{0};
    std::mutex failedMutex;
    std::exception_ptr failed;
    auto work = [&] {
        for (;;) {
            if (cancel.cancelled())
                return;
            // Each index is drawn once, so a job may write to slot i without a lock.
            const std::size_t i = next.fetch_add(1);
            if (i >= n)
                return;
            try {
                job(i);
            } catch (...) {
                // The first failure reaches the caller once every thread has stopped.
                const std::lock_guard<std::mutex> lock(failedMutex);
                if (!failed)
                    failed = std::current_exception();
                // Later draws get n or more and end their threads; jobs already running go on to
                // their end.
                next.store(n);
                return;
            }
            ran.fetch_add(1);
        }
    };
    const unsigned count = static_cast<unsigned>(std::min<std::size_t>(threads_, n));
    if (count <= 1) {
        work();
    } else {
        // The jthread destructors join at the end of this block, so failed can then be read
        // without the lock.
        std::vector<std::jthread> pool;
        pool.reserve(count);
        for (unsigned t = 0; t < count; ++t)
            pool.emplace_back(work);
    }
    if (failed)
        std::rethrow_exception(failed);
    return ran.load();
}

std::vector<CaseOutcome> CaseRunner::runAll(const std::vector<CaseRequest> &cases, const CancelToken &cancel,
                                            const std::function<void(std::size_t)> &done) const {
    std::vector<CaseOutcome> out(cases.size());
    // char, not bool: a bool vector packs its flags together, and threads could not set neighbours
    // side by side.
    std::vector<char> finished(cases.size(), 0);
    forEach(cases.size(), cancel, [&](std::size_t i) {
        out[i] = engine_.run(cases[i]);
        finished[i] = 1;
    });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (!finished[i])
            out[i].error = "cancelled";
        else if (done)
            done(i);
    }
    return out;
}

} // namespace qel
