// One full run of each default project, as the runner makes it: the program started without windows,
// the project built, then the calculation from the project's inputs, again and again.
#include "engine/run_driver.h"
#include "platform/folders.h"
#include "project_runner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

void BM_FullRun(benchmark::State &state, const std::string &project) {
    qelbench::HeadlessProgram program(plat::folders::dataFolder());
    std::string error;
    if (!program.open(project, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::chrono::nanoseconds took{};
    for (auto _ : state) {
        qel::RunOutcome outcome = program.calculate(took);
        benchmark::DoNotOptimize(outcome);
    }
}

BENCHMARK_CAPTURE(BM_FullRun, generic, std::string("generic"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRun, office, std::string("office"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRun, dwelling, std::string("dwelling"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRun, school, std::string("school"))->Unit(benchmark::kMillisecond);

} // namespace
