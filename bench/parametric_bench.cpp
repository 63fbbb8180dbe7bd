// A parametric study: 1,000 varied copies of the default projects (the seeds 1 to 1,000 of the whole-run
// checks) calculated on all cores, each thread its share one after another on one engine state it keeps,
// as a batch does. The time is the wall time of the whole study; the variants and their runs' inputs are
// made before it starts.
#include "engine/project_variations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t kVariants = 1000;

void BM_ParametricStudy(benchmark::State &state) {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::unique_ptr<qeltest::ProjectRun>> runs;
    runs.reserve(kVariants);
    for (std::uint32_t seed = 1; seed <= kVariants; ++seed) {
        runs.push_back(std::make_unique<qeltest::ProjectRun>(qeltest::variedProject(seed)));
        runs.back()->state.reset(); // each thread brings its own
    }
    std::vector<std::unique_ptr<qel::EngineState>> states;
    for (unsigned t = 0; t < threads; ++t)
        states.push_back(std::make_unique<qel::EngineState>());
    std::atomic<int> failed{0};
    for (auto _ : state) {
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                for (std::uint32_t i = t; i < kVariants; i += threads) {
                    qeltest::ProjectRun &run = *runs[i];
                    std::swap(run.state, states[t]);
                    if (run.run().status == qel::RunStatus::Failed)
                        ++failed;
                    std::swap(run.state, states[t]);
                }
            });
        for (std::thread &t : pool)
            t.join();
    }
    state.counters["threads"] = threads;
    state.counters["failed runs"] = failed.load();
    state.counters["runs"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kVariants, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ParametricStudy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
