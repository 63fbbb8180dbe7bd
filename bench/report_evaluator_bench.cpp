// A report's equations evaluated as the report window does: a thousand equations sharing one chain of
// doublings, and a hostile definition of long, almost-matching names that the work bound stops. Count the
// instructions with callgrind (--toggle-collect='qel::reports::ReportEvaluator::equationValue*'); the
// time varies with the machine's load.
#include "common/services.h"
#include "reports/report_evaluator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace qel::reports;

struct CountingValues final : EvaluatorValues {
    long long reads = 0;
    std::string variableValue(int nr, std::string_view) override {
        ++reads;
        return std::to_string(nr);
    }
    std::string codeValue(std::string_view) override { return {}; }
};

void BM_ReportEvaluator_AThousandEquationsSharingOne(benchmark::State &state) {
    ReportDefinition d;
    d.variables.push_back({"V", 1, "", "", ""});
    d.equations.push_back({"D0", "V", {}});
    for (int k = 1; k <= 10; ++k)
        d.equations.push_back(
            {"D" + std::to_string(k), "D" + std::to_string(k - 1) + "+D" + std::to_string(k - 1), {}});
    while (d.equations.size() < 1000)
        d.equations.push_back({"F" + std::to_string(d.equations.size()), "D10+1", {}});
    const qel::UnattendedServices none;
    CountingValues live;
    for (auto _ : state) {
        ReportEvaluator e(d, live, none.services);
        for (int k = 1000; k >= 1; --k)
            benchmark::DoNotOptimize(e.equationValue(k));
    }
    state.counters["equations/iter"] = 1000;
    // Kept values: one read of V per evaluator, however many equations share it.
    state.counters["reads/iter"] = static_cast<double>(live.reads) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReportEvaluator_AThousandEquationsSharingOne)->Unit(benchmark::kMillisecond);

void BM_ReportEvaluator_AHostileDefinition(benchmark::State &state) {
    ReportDefinition d;
    for (int k = 1; k <= 999; ++k)
        d.variables.push_back({std::string(static_cast<size_t>(k), 'a') + "b", 1, "", "", ""});
    for (int k = 1; k <= 999; ++k)
        d.equations.push_back({"E" + std::to_string(k), std::string(4000, 'a'), {}});
    const qel::UnattendedServices none;
    CountingValues live;
    std::size_t told = 0;
    for (auto _ : state) {
        ReportEvaluator e(d, live, none.services);
        for (int k = 1; k <= 999; ++k)
            benchmark::DoNotOptimize(e.equationValue(k));
        told = e.diagnostics().size();
    }
    state.counters["equations/iter"] = 999;
    state.counters["diagnostics"] = static_cast<double>(told);
}
BENCHMARK(BM_ReportEvaluator_AHostileDefinition)->Unit(benchmark::kMillisecond);

} // namespace
