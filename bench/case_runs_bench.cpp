// Cases of the built-in office through the program's own case path (the document case engine on the case
// runner's threads, every case read back from the project image and calculated twice), on one thread and
// on many: the wall time, the cases a second, and what does not depend on the machine's load, the
// processor time and the page faults a case costs.
#include "office_case_engine.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <thread>
#include <vector>

namespace {

using namespace qel;

struct ProcessUse {
    double cpuSeconds = 0;
    long minorFaults = 0;
};

ProcessUse processUse() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
    return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_minflt};
}

// Args: threads (0 every core), cases.
void BM_OfficeCases(benchmark::State &state) {
    qelbench::OfficeCases &o = qelbench::officeCases();
    const CaseRunner runner(*o.engine, static_cast<unsigned>(state.range(0)));
    const std::vector<CaseRequest> cases(static_cast<std::size_t>(state.range(1)), CaseRequest{o.start, {}});
    std::size_t failed = 0;
    const ProcessUse before = processUse();
    for (auto _ : state) {
        const CancelToken cancel;
        for (const CaseOutcome &c : runner.runAll(cases, cancel))
            failed += c.calculated ? 0 : 1;
    }
    const ProcessUse after = processUse();
    const double runs = static_cast<double>(state.iterations()) * static_cast<double>(cases.size());
    state.counters["threads"] = runner.threads();
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["cases/s"] = benchmark::Counter(runs, benchmark::Counter::kIsRate);
    state.counters["cpu ms/case"] = 1000 * (after.cpuSeconds - before.cpuSeconds) / runs;
    state.counters["faults/case"] = static_cast<double>(after.minorFaults - before.minorFaults) / runs;
}
BENCHMARK(BM_OfficeCases)
    ->Args({1, 1000})
    ->Args({8, 10000})
    ->Args({16, 10000})
    ->Args({0, 10000})
    ->ArgNames({"threads", "cases"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
