// The measures analysis of a built-in office with eight measures of the office package, on one and on
// sixteen threads, and a building study of 1,000 steps on all cores: every case and step read back from
// the project image into a document of its own and calculated twice from a fresh engine state.
#include "analysis/total_analys_class.h"
#include "batch/document_case_engine.h"
#include "batch/measures_analysis.h"
#include "batch/study_steps.h"
#include "engine/run_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace qel;

struct Office {
    Office() : fixture(1) {
        document.model = std::make_unique<Project>(*fixture.project);
        *document.GS = *fixture.schedules;
        document.objects->HotWaterData = *fixture.hotWater;
        document.HeatSupply = std::make_unique<heat::Primärenergi>(&fixture.heatLibrary->StdUnit());
        document.HeatSupply->CopyOf(*fixture.heatSupply);
        for (int u = 1; u <= document.HeatSupply->UnitNr; ++u)
            if (heat::PrimärEnergiUnits *unit = document.HeatSupply->Unit(u))
                unit->sort = "kWh";
        document.outside.SolarLoadOn = vb::vbTrue;
        start = imageOf(document.parts());
        analysis = TotalAnalysClass::New();
        analysis.Set_Kontor_Nybyggnation(fixture.project->Qe_Roof(0));
        analysis.AntalÅtgärder = 8;
        DocumentCaseServices s{libraries,
                               [this](const ProjectDocument &) {
                                   return RunClimate{*fixture.climate, fixture.latitude};
                               },
                               fixture.texts, fixture.clock,
                               RunShowOptions{.ViewStoredHeat = 1, .ResDecimals = 1}};
        s.apply = [this](int n, ProjectParts parts, float solarArea, float elBehov) {
            MeasureApplyInputs in;
            in.library = fixture.heatLibrary;
            in.SolarArea = solarArea;
            in.ElBehov = elBehov;
            return ApplyMeasure(analysis, n, parts, in);
        };
        engine = std::make_unique<DocumentCaseEngine>(s);
    }
    qeltest::DefaultProjectRun fixture;
    RunLibraries libraries{*fixture.heatLibrary, fixture.solLast};
    ProjectDocument document;
    WorkingCopy start;
    TotalAnalysClass analysis;
    std::unique_ptr<DocumentCaseEngine> engine;
};

Office &office() {
    static Office o;
    return o;
}

void BM_AutoAnalysisEightMeasures(benchmark::State &state) {
    Office &o = office();
    const MeasureTerms terms = measureTermsOf(AreasOf(*o.document.model, LastResult{}));
    const CaseRunner runner(*o.engine, static_cast<unsigned>(state.range(0)));
    int cases = 0;
    for (auto _ : state) {
        TotalAnalysClass a(o.analysis);
        AnalysisSink sink;
        CancelToken cancel;
        cases = AutoAnalys(a, terms, o.start, runner, cancel, sink).caseRuns;
    }
    state.counters["cases"] = cases;
    state.counters["threads"] = static_cast<double>(runner.threads());
}
BENCHMARK(BM_AutoAnalysisEightMeasures)
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_BuildingStudy1000Steps(benchmark::State &state) {
    Office &o = office();
    std::vector<float> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back(0.5f + 0.001f * static_cast<float>(i)); // UA factors 0.5 .. 1.499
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
}
BENCHMARK(BM_BuildingStudy1000Steps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
