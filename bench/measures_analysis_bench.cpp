// The measures analysis of the built-in office with eight measures of the office package on one and on
// sixteen threads, with the whole package and with 25 measures on every core, and building studies of
// 1,000 and 20,000 steps on every core: every case and step read back from the project image into a
// document of its own and calculated twice, as the program's analysis and study windows run them.
#include "batch/measures_analysis.h"
#include "batch/study_steps.h"
#include "office_case_engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qel;
using Office = qelbench::OfficeCases;

Office &office() {
    return qelbench::officeCases();
}

// The office package, then measures of the other packages up to 25.
TotalAnalysClass measures(int count) {
    Office &o = office();
    TotalAnalysClass a(o.analysis);
    a.AntalÅtgärder = static_cast<std::int16_t>(std::min<int>(count, o.analysis.AntalÅtgärder));
    return a;
}

// Args: measures, threads (0 every core).
void BM_AutoAnalysis(benchmark::State &state) {
    Office &o = office();
    const TotalAnalysClass list = measures(static_cast<int>(state.range(0)));
    const MeasureTerms terms = measureTermsOf(AreasOf(*o.document.model, LastResult{}));
    const CaseRunner runner(*o.engine, static_cast<unsigned>(state.range(1)));
    int cases = 0;
    for (auto _ : state) {
        TotalAnalysClass a(list);
        AnalysisSink sink;
        CancelToken cancel;
        cases = AutoAnalys(a, terms, o.start, runner, cancel, sink).caseRuns;
    }
    state.counters["measures"] = list.AntalÅtgärder;
    state.counters["cases"] = cases;
    state.counters["threads"] = static_cast<double>(runner.threads());
}
BENCHMARK(BM_AutoAnalysis)
    ->Args({8, 1})
    ->Args({8, 16})
    ->Args({11, 0})
    ->Args({25, 0})
    ->ArgNames({"measures", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A building study of the U-value factor over the steps of the range, as the study window runs it.
void buildingStudy(benchmark::State &state, float minimum, float maximum, float step) {
    Office &o = office();
    const std::vector<float> values = studySteps(minimum, maximum, step);
    const CaseRunner runner(*o.engine, 0);
    std::size_t failed = 0;
    for (auto _ : state) {
        CancelToken cancel;
        for (const StudyRow &r :
             runBuildingStudy(*o.engine, o.start, StudyParameter::UValue, values, runner, cancel))
            failed += r.calculated ? 0 : 1;
    }
    state.counters["steps"] = static_cast<double>(values.size());
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["threads"] = static_cast<double>(runner.threads());
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations() * values.size()),
                                                   benchmark::Counter::kIsRate);
}

void BM_BuildingStudy1000Steps(benchmark::State &state) {
    buildingStudy(state, 0.5f, 1.4995f, 0.001f); // UA factors 0.5 .. 1.499
}
BENCHMARK(BM_BuildingStudy1000Steps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_BuildingStudy20000Steps(benchmark::State &state) {
    buildingStudy(state, 0.5f, 1.49995f, 0.00005f);
}
BENCHMARK(BM_BuildingStudy20000Steps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
