// The automatic analysis on the real engine: a built-in project with measures of the office package,
// every case read back from the project image into a document of its own and calculated twice.
#include "analysis/total_analys_class.h"
#include "batch/composite_building.h"
#include "batch/document_case_engine.h"
#include "batch/measures_analysis.h"
#include "batch/study_steps.h"
#include "engine/run_fixture.h"
#include "hotwater/hot_water_globals.h"

#include <gtest/gtest.h>

#include <bit>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using namespace qel;

struct Rows final : AnalysisSink {
    std::vector<ResultRow> rows;
    void row(const ResultRow &r) override { rows.push_back(r); }
};

// A layout row of an area zone (m² when sort is non-zero, else per cent) or of a time zone.
BatchFileEntry areaEntry(std::int16_t sort, float area) {
    BatchFileEntry e;
    e.AreaSort = sort;
    e.Area = area;
    return e;
}
// A built-in project as a document, with what its runs read.
struct RealEngine {
    explicit RealEngine(std::int16_t kind) : fixture(kind) {
        document.model = std::make_unique<Project>(*fixture.project);
        *document.GS = *fixture.schedules;
        document.objects->HotWaterData = *fixture.hotWater;
        document.HeatSupply = std::make_unique<heat::Primärenergi>(&fixture.heatLibrary->StdUnit());
        document.HeatSupply->CopyOf(*fixture.heatSupply);
        // The library of a test program has no sort names; the unit counts its energy in kWh.
        for (int u = 1; u <= document.HeatSupply->UnitNr; ++u)
            if (heat::PrimärEnergiUnits *unit = document.HeatSupply->Unit(u))
                unit->sort = "kWh";
        document.outside.SolarLoadOn = vb::vbTrue;
        start = imageOf(document.parts());
        analysis = TotalAnalysClass::New();
        analysis.Set_Kontor_Nybyggnation(fixture.project->Qe_Roof(0));
    }
    DocumentCaseServices services() {
        DocumentCaseServices s{libraries,
                               [this](const ProjectDocument &) {
                                   return RunClimate{*fixture.climate, fixture.latitude};
                               },
                               fixture.texts, fixture.clock,
                               RunShowOptions{.ViewStoredHeat = 1, .ResDecimals = 1}};
        s.hotWaterClimate = &qel::hotWaterClimate(qel::hotWaterGlobals());
        s.optionalApply = [this](int n, ProjectParts parts, float solarArea, float elBehov,
                         const std::optional<ZoneLastResult> &) {
            MeasureApplyInputs in;
            in.library = fixture.heatLibrary;
            in.SolarArea = solarArea;
            in.ElBehov = elBehov;
            return ApplyMeasure(analysis, n, parts, in);
        };
        return s;
    }

    qeltest::DefaultProjectRun fixture;
    RunLibraries libraries{*fixture.heatLibrary, fixture.solLast};
    ProjectDocument document;
    WorkingCopy start;
    TotalAnalysClass analysis;
};

TEST(RealEngine, SameRowsWithOneAndSixteenThreads) {
    RealEngine real(1); // the office
    ASSERT_GE(real.analysis.AntalÅtgärder, 8);
    real.analysis.AntalÅtgärder = 8;
    const DocumentCaseEngine engine(real.services());
    const MeasureTerms terms = measureTermsOf(AreasOf(*real.document.model, LastResult{}));
    std::vector<std::vector<ResultRow>> rows;
    std::vector<std::vector<std::uint8_t>> committed;
    for (unsigned threads : {1u, 16u}) {
        TotalAnalysClass a(real.analysis);
        Rows sink;
        CancelToken cancel;
        const auto t0 = std::chrono::steady_clock::now();
        const AnalysisOutcome o = AutoAnalys(a, terms, real.start, CaseRunner(engine, threads), cancel, sink);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::cout << threads << " threads: " << o.caseRuns << " cases in " << s << " s\n";
        EXPECT_FALSE(o.cancelled);
        EXPECT_GT(a.AntalÅtgärderValda, 0);
        EXPECT_LT(o.cases[a.AntalÅtgärderValda].EnergiResult[0], o.cases[0].EnergiResult[0]);
        rows.push_back(sink.rows);
        committed.push_back(*o.committed);
    }
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_EQ(committed[0], committed[1]);
}

TEST(RealEngine, TheCellsAndWhatTheyArePaidForCoverOneArea) {
    // The package's cells, 100 % of the need at 100 kWh per m² of cells and 4500 kr per m²: units and
    // cost on the one area min(need x floor area / 100, free roof), the need being the analysis's own,
    // whatever the open project's last result says.
    RealEngine real(1);
    const Project &p = *real.document.model;
    ASSERT_EQ(real.analysis.ÅtgärdAt(10).typ, 14);
    ASSERT_EQ(real.analysis.ÅtgärdAt(10).UnderTyp, 2);
    const DocumentCaseEngine engine(real.services());
    LastResult other;
    other.electricity = 90; // kWh/m²: not the need the analysis sizes on
    const MeasureTerms terms = measureTermsOf(AreasOf(p, other));
    const float need = 20; // kWh/m²
    const float needArea = need * p.Qe_Totalyta / 100;
    for (float roof : {999999.0f, needArea + 50, needArea / 2}) {
        SCOPED_TRACE(roof);
        TotalAnalysClass a(real.analysis);
        a.ElBehov = need;
        a.SolarArea = roof;
        const CaseOutcome o = engine.run({real.start, {10}, roof, need});
        ASSERT_TRUE(o.calculated) << o.error;
        const float area = std::min(needArea, roof);
        EXPECT_NEAR(o.solarAreaUsed, area, 1e-3f * area);
        EXPECT_NEAR(terms.investment(a, 10), 4500 * area, 1e-3f * 4500 * area);
    }
}

TEST(RealEngine, AnImageNamingNotesReadsBackAndRuns) {
    // Notes in a folder that is neither the project's nor the projects folder.
    const std::filesystem::path elsewhere = std::filesystem::temp_directory_path() / "rean_notes.txt";
    std::ofstream(elsewhere) << "anteckning";
    const struct {
        const char *what;
        std::string name;
    } cases[] = {
        {"notes beside the project", "hus.txt"},
        {"notes elsewhere", elsewhere.string()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RealEngine real(2);
        real.document.model->NotesFileKind = 1;
        real.document.model->NotesFileName = c.name;
        const WorkingCopy image = imageOf(real.document.parts());
        std::string error;
        const std::unique_ptr<ProjectDocument> back =
            documentOf(image, "TotalAnalys", error, &qel::hotWaterClimate(qel::hotWaterGlobals()));
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->model->NotesFileKind, 1);
        EXPECT_EQ(back->model->NotesFileName, c.name);
        DocumentCaseEngine engine(real.services());
        const CaseOutcome o = engine.run({image, {}});
        EXPECT_TRUE(o.calculated) << o.error;
    }
    std::filesystem::remove(elsewhere);
}

} // namespace

namespace {

TEST(RealEngine, BuildingStudyStepsAsAlone) {
    RealEngine real(0);
    const DocumentCaseEngine engine(real.services());
    const std::vector<float> values = studySteps(0.5f, 2.0f, 0.05f); // 31 steps
    ASSERT_EQ(values.size(), 31u);
    CancelToken cancel;
    const auto t0 = std::chrono::steady_clock::now();
    const std::vector<StudyRow> rows =
        runBuildingStudy(engine, real.start, StudyParameter::UValue, values, CaseRunner(engine, 0), cancel);
    std::cout << values.size() << " steps in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() << " s\n";
    for (std::size_t i : {std::size_t{0}, std::size_t{10}, std::size_t{30}}) {
        const std::vector<StudyRow> alone = runBuildingStudy(engine, real.start, StudyParameter::UValue,
                                                             {values[i]}, CaseRunner(engine, 1), cancel);
        ASSERT_TRUE(rows[i].calculated) << rows[i].error;
        EXPECT_EQ(rows[i].values, alone[0].values) << values[i];
    }
    // A larger UA factor loses more heat.
    EXPECT_LT(rows[0].values[2], rows[30].values[2]);
}

} // namespace

namespace {

TEST(RealEngine, HeatSupplyStudyStepsAsAloneAndTheProjectStays) {
    RealEngine real(0);
    const std::vector<std::uint8_t> before = *real.start;
    const DocumentCaseEngine engine(real.services());
    const heat::PrimärEnergiUnits *unit = real.document.HeatSupply->Unit(1);
    ASSERT_NE(unit, nullptr);
    const std::optional<float> kept = unit->ValueOf(1);
    const std::vector<float> values = studySteps(50, 100, 10); // 6 steps
    CancelToken cancel;
    int closing = 0;
    const std::vector<StudyRow> rows = runHeatSupplyStudy(
        engine, real.start, 1, 1, {0, 3}, values, CaseRunner(engine, 0), cancel, [&closing] { ++closing; });
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(closing, 1);
    for (const StudyRow &r : rows) {
        ASSERT_TRUE(r.calculated) << r.error;
        EXPECT_EQ(r.values.size(), 2u);
    }
    const std::vector<StudyRow> alone =
        runHeatSupplyStudy(engine, real.start, 1, 1, {0, 3}, {values[4]}, CaseRunner(engine, 1), cancel);
    EXPECT_EQ(alone[0].values, rows[4].values);
    // The study's values live only in its own documents.
    EXPECT_EQ(*real.start, before);
    EXPECT_EQ(real.document.HeatSupply->Unit(1)->ValueOf(1), kept);
}

TEST(RealEngine, AnImageLeavesTheProjectAsItWas) {
    RealEngine real(2);
    real.document.model->DataChanged = 1;
    real.document.model->Ps_AktuelProjectFile = "/home/user/hus.qel";
    const WorkingCopy image = imageOf(real.document.parts());
    EXPECT_EQ(real.document.model->DataChanged, 1);
    EXPECT_EQ(real.document.model->Ps_AktuelProjectFile, "/home/user/hus.qel");
    std::string error;
    const std::unique_ptr<ProjectDocument> back =
        documentOf(image, "hus", error, &qel::hotWaterClimate(qel::hotWaterGlobals()));
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->model->Qe_Totalyta, real.document.model->Qe_Totalyta);
    // A damaged image is refused with the working copy named.
    const auto cut = std::make_shared<const std::vector<std::uint8_t>>(image->begin(), image->begin() + 100);
    EXPECT_EQ(documentOf(cut, "hus", error, &qel::hotWaterClimate(qel::hotWaterGlobals())), nullptr);
    EXPECT_NE(error.find("hus"), std::string::npos);
}

} // namespace

namespace {

TEST(RealEngine, CompositeOfTwoEqualHalvesIsTheBuilding) {
    RealEngine real(1);
    const DocumentCaseEngine engine(real.services());
    BoundedArray<BatchFileEntry, 0, 7, 0, 10> files;
    const BatchLayout layout{1, 2, files};
    files(0, 0).TotArea = real.document.model->Qe_Totalyta;
    files(0, 1) = areaEntry(0, 50);
    files(0, 2) = areaEntry(0, 50);
    files(1, 1).Filname = "norra.qel";
    files(1, 2).Filname = "sodra.qel";
    WorkingCopy start;
    std::string error;
    ASSERT_TRUE(compositeStart(
        layout, [&](const std::string &) { return real.start; }, start, error))
        << error;
    const CompositeCaseEngine composite(engine, layout, {});
    const CaseOutcome whole = composite.run({start, {1}});
    const CaseOutcome single = engine.run({real.start, {1}});
    ASSERT_TRUE(whole.calculated) << whole.error;
    ASSERT_TRUE(single.calculated) << single.error;
    EXPECT_NEAR(whole.energy.lightAuxExtraFan, single.energy.lightAuxExtraFan,
                1e-3 * single.energy.lightAuxExtraFan);
    EXPECT_NEAR(whole.energy.unitsAllYear, single.energy.unitsAllYear, 1e-3 * single.energy.unitsAllYear);
    EXPECT_NEAR(whole.energy.heatPower, single.energy.heatPower, 1e-4);
    EXPECT_EQ(whole.energy.floorArea, real.document.model->Qe_Totalyta);
}

TEST(RealEngine, TwoZonesOfTheWholeFileAreTwiceTheFileInEveryKind) {
    // Each zone stands for its file's own floor area in a building of twice that area. The cells are
    // sized on the need the analysis gives and on each zone's share of the roof: the building's roof is
    // two of the file's, so with one file's roof free each zone takes half of its own, as the file alone
    // would on half its roof.
    RealEngine real(1);
    ASSERT_EQ(real.analysis.ÅtgärdAt(10).typ, 14);
    const DocumentCaseEngine engine(real.services());
    const Project &p = *real.document.model;
    BoundedArray<BatchFileEntry, 0, 7, 0, 10> files;
    const BatchLayout layout{1, 2, files};
    files(0, 0).TotArea = 2 * p.Qe_Totalyta;
    files(0, 1) = areaEntry(1, p.Qe_Totalyta);
    files(0, 2) = areaEntry(1, p.Qe_Totalyta);
    files(1, 1).Filname = "norra.qel";
    files(1, 2).Filname = "sodra.qel";
    WorkingCopy start;
    std::string error;
    ASSERT_TRUE(compositeStart(
        layout, [&](const std::string &) { return real.start; }, start, error))
        << error;
    const MeasureAreas areas = AreasOf(p, LastResult{});
    ASSERT_GT(areas.roof, 0);
    const CompositeCaseEngine composite(engine, layout, {areas, areas});
    const float need = 40; // kWh/m²: more cells than half the roof holds
    for (const std::vector<std::int16_t> &measures : {std::vector<std::int16_t>{}, {10}}) {
        SCOPED_TRACE(measures.size());
        const CaseOutcome whole = composite.run({start, measures, areas.roof, need});
        const CaseOutcome one = engine.run({real.start, measures, areas.roof / 2, need});
        ASSERT_TRUE(whole.calculated) << whole.error;
        ASSERT_TRUE(one.calculated) << one.error;
        const CaseEnergyParts &w = whole.energy, &e = one.energy;
        EXPECT_NEAR(w.lightAuxExtraFan, 2 * e.lightAuxExtraFan, 1e-3 * e.lightAuxExtraFan);
        EXPECT_NEAR(w.coolingMachines, 2 * e.coolingMachines, 1e-3 * e.coolingMachines + 0.01);
        EXPECT_NEAR(w.cooling, 2 * e.cooling, 1e-3 * e.cooling + 0.01);
        EXPECT_NEAR(w.unitsElectric, 2 * e.unitsElectric, 1e-3 * e.unitsElectric + 0.01);
        EXPECT_NEAR(w.unitsOther, 2 * e.unitsOther, 1e-3 * e.unitsOther);
        EXPECT_NEAR(w.unitsAllYear, 2 * e.unitsAllYear, 1e-3 * e.unitsAllYear);
        EXPECT_NEAR(w.solarCells, 2 * e.solarCells, 1e-3 * e.solarCells + 0.01);
        EXPECT_NEAR(whole.solarAreaUsed, 2 * one.solarAreaUsed, 1e-3);
        EXPECT_FLOAT_EQ(w.floorArea, 2 * p.Qe_Totalyta);
        if (!measures.empty()) {
            EXPECT_FLOAT_EQ(one.solarAreaUsed, areas.roof / 2);
            EXPECT_GT(e.solarCells, 0);
        }
    }
}

} // namespace

namespace {

TEST(RealEngine, StepwiseAnalysisTheSameOnOneAndEightThreads) {
    RealEngine real(1);
    real.analysis.AntalÅtgärder = 3;
    const DocumentCaseEngine engine(real.services());
    const CaseOutcome reference = engine.run({real.start, {}});
    ASSERT_TRUE(reference.calculated) << reference.error;
    std::vector<std::vector<CaseFigures>> cases;
    for (unsigned threads : {1u, 8u}) {
        TotalAnalysClass a(real.analysis);
        AnalysisSink sink;
        CancelToken cancel;
        const AnalysisOutcome o =
            StepwiseAnalys(a, {}, real.start, reference.energy, CaseRunner(engine, threads), cancel, sink);
        EXPECT_EQ(o.caseRuns, 6);
        EXPECT_EQ(o.driverRuns, 14);
        EXPECT_NE(*o.committed, *real.start); // two measures fixed
        cases.push_back(o.cases);
    }
    EXPECT_EQ(cases[0], cases[1]);
}

} // namespace

namespace {

TEST(RealEngine, TheAngleStudyTurnsTheBuildingOfEachStep) {
    RealEngine real(0);
    const std::vector<std::uint8_t> before = *real.start;
    const DocumentCaseEngine engine(real.services());
    CancelToken cancel;
    const std::vector<StudyRow> rows = runBuildingStudy(engine, real.start, StudyParameter::Angle,
                                                        {0, 90, 360}, CaseRunner(engine, 0), cancel);
    ASSERT_EQ(rows.size(), 3u);
    for (const StudyRow &r : rows)
        ASSERT_TRUE(r.calculated) << r.error;
    // A quarter turn faces the windows elsewhere; a whole turn is the building as it stands.
    EXPECT_NE(rows[0].values, rows[1].values);
    EXPECT_EQ(rows[0].values, rows[2].values);
    EXPECT_EQ(*real.start, before);
}

} // namespace

namespace {

// Each parameter's step reaches exactly its own input of the step's runs.
TEST(StudySteps, EachFactorReachesItsOwnRunInput) {
    struct Case {
        StudyParameter parameter;
        float ua, solar, internal, flow;
    };
    const Case cases[] = {{StudyParameter::UValue, 0.5f, 1, 1, 1},
                          {StudyParameter::SolarFactor, 1, 0.5f, 1, 1},
                          {StudyParameter::InternalHeat, 1, 1, 0.5f, 1},
                          {StudyParameter::Flow, 1, 1, 1, 0.5f}};
    qeltest::DefaultProjectRun fixture(0);
    for (const Case &c : cases) {
        RunInputs in = fixture.inputs();
        applyStudyFactors(in, studyFactors(c.parameter, 0.5f));
        const int k = static_cast<int>(c.parameter);
        EXPECT_EQ(in.study.ParamStudyActive, 1) << k;
        EXPECT_EQ(in.resultOptions.ParamStudyActive, 1) << k;
        EXPECT_EQ(in.study.ParamStudyUAFactor, c.ua) << k;
        EXPECT_EQ(in.ParamSolarFactor, c.solar) << k;
        EXPECT_EQ(in.resultOptions.InternalHeatCorrection, c.internal) << k;
        EXPECT_EQ(in.ParamStudyFlowFactor, c.flow) << k;
    }
    // Outside a study the gains are the building's own.
    EXPECT_EQ(fixture.inputs().resultOptions.ParamStudyActive, 0);
    EXPECT_EQ(fixture.inputs().resultOptions.InternalHeatCorrection, 1);
}

// A case whose building lets no heat through is refused with the activation's message, as the program
// refuses to calculate it, and gives no figures.
TEST(RealEngine, ACaseWithoutConductanceIsRefusedByName) {
    RealEngine real(0);
    Project &p = *real.document.model;
    for (int f = 0; f <= 3; ++f) {
        p.Qe_Wall(f, 2) = 0;
        p.Qe_Window(f, 2) = 0;
        p.Qe_PortFlag(f) = 0;
    }
    p.Qe_Roof(2) = 0;
    p.Qe_Roof(6) = 0;
    p.Qe_Base(2) = 0;
    const DocumentCaseEngine engine(real.services());
    const CaseOutcome o = engine.run({imageOf(real.document.parts()), {}});
    EXPECT_FALSE(o.calculated);
    const std::string refusal = real.fixture.texts.Strings(410);
    ASSERT_FALSE(refusal.empty());
    EXPECT_NE(o.error.find(refusal), std::string::npos) << o.error;
}

TEST(RealEngine, LessInternalHeatNeedsMoreHeating) {
    RealEngine real(0);
    const std::vector<std::uint8_t> before = *real.start;
    const DocumentCaseEngine engine(real.services());
    CancelToken cancel;
    const std::vector<StudyRow> rows = runBuildingStudy(engine, real.start, StudyParameter::InternalHeat,
                                                        {0.5f, 1, 1.5f}, CaseRunner(engine, 0), cancel);
    ASSERT_EQ(rows.size(), 3u);
    for (const StudyRow &r : rows)
        ASSERT_TRUE(r.calculated) << r.error;
    // Factor 1 is the building as it stands: the same as a step that changes nothing.
    const std::vector<StudyRow> plain =
        runBuildingStudy(engine, real.start, StudyParameter::UValue, {1}, CaseRunner(engine, 1), cancel);
    EXPECT_EQ(rows[1].values, plain[0].values);
    std::cout << "internal heat 0.5 / 1 / 1.5: heat " << rows[0].values[2] << " / " << rows[1].values[2]
              << " / " << rows[2].values[2] << " kWh\n";
    // Heat (index 2): half the gains needs more, half again as much needs less.
    EXPECT_GT(rows[0].values[2], rows[1].values[2]);
    EXPECT_LT(rows[2].values[2], rows[1].values[2]);
    EXPECT_EQ(*real.start, before);
}

} // namespace

namespace {

// The figures of a case as bits, so that two runs count as the same only when every value is.
std::vector<std::uint32_t> bitsOf(const CaseOutcome &o) {
    const CaseEnergyParts &e = o.energy;
    std::vector<std::uint32_t> bits;
    for (float v : {e.lightAuxExtraFan, e.coolingMachines, e.solarCells, e.unitsElectric, e.unitsOther,
                    e.unitsAllYear, e.cooling, e.floorArea, e.heatPower, o.solarAreaUsed})
        bits.push_back(std::bit_cast<std::uint32_t>(v));
    bits.push_back(e.coolingCounted ? 1 : 0);
    bits.push_back(o.calculated ? 1 : 0);
    return bits;
}

// A case on the states the cases before it left gives, to the bit, what it gives on states of its own: in
// any order, after a case of another building, after a case that failed, and right after the same case
// (whose inputs the states' last run was given).
TEST(RealEngine, ACaseOnStatesOfEarlierCasesGivesWhatItGivesOnNewStates) {
    RealEngine real(1);
    ASSERT_GE(real.analysis.AntalÅtgärder, 6);
    Project &p = *real.document.model;
    p.Qe_Window(0, 2) *= 2;
    const WorkingCopy otherBuilding = imageOf(real.document.parts());
    for (int f = 0; f <= 3; ++f) {
        p.Qe_Wall(f, 2) = 0;
        p.Qe_Window(f, 2) = 0;
        p.Qe_PortFlag(f) = 0;
    }
    p.Qe_Roof(2) = 0;
    p.Qe_Roof(6) = 0;
    p.Qe_Base(2) = 0;
    const WorkingCopy refused = imageOf(real.document.parts());

    struct Case {
        const char *what;
        CaseRequest request;
        float uFactor = 1;
    };
    const std::vector<Case> cases = {
        {"the building", {real.start, {}}},
        {"the building again", {real.start, {}}},
        {"with a measure", {real.start, {3}}},
        {"with two measures", {real.start, {6, 1}}},
        {"another building", {otherBuilding, {}}},
        {"a study step", {real.start, {}}, 0.5f},
        {"a building that is refused", {refused, {}}},
        {"the building after a refusal", {real.start, {}}},
        {"another study step", {real.start, {}}, 1.5f},
        {"with a measure again", {real.start, {3}}},
    };
    const auto runOn = [](const DocumentCaseEngine &engine, const Case &c) {
        const StudyFactors f = studyFactors(StudyParameter::UValue, c.uFactor);
        return c.uFactor == 1 ? engine.run(c.request)
                              : engine.run(c.request, [&f](RunInputs &in) { applyStudyFactors(in, f); });
    };
    const DocumentCaseEngine kept(real.services());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CaseOutcome after = runOn(kept, c);
        const DocumentCaseEngine fresh(real.services());
        const CaseOutcome alone = runOn(fresh, c);
        EXPECT_EQ(after.calculated, std::string(c.what).find("refused") == std::string::npos) << after.error;
        EXPECT_EQ(bitsOf(after), bitsOf(alone));
        EXPECT_EQ(after.error, alone.error);
        EXPECT_EQ(after.failedMeasures, alone.failedMeasures);
        ASSERT_EQ(after.building == nullptr, alone.building == nullptr);
        if (after.building) {
            EXPECT_EQ(*after.building, *alone.building);
        }
    }
}

} // namespace

namespace {

// A case as the reader gives it: its start read back into a document of its own, its measures applied,
// calculated twice in a run context of its own.
CaseOutcome readAndRun(RealEngine &real, const CaseRequest &request) {
    const DocumentCaseServices s = real.services();
    CaseOutcome o;
    std::unique_ptr<ProjectDocument> doc =
        documentOf(request.start, "TotalAnalys", o.error, s.hotWaterClimate);
    if (!doc)
        return o;
    float solarArea = request.solarArea;
    float elBehov = request.ElBehov;
    for (std::int16_t m : request.measures) {
        const MeasureApplyResult r = s.optionalApply(m, doc->parts(), solarArea, elBehov, request.zoneLast);
        if (r.ApplyOk == 0) {
            o.failedMeasures.push_back(m);
            return o;
        }
        if (r.solar) {
            o.solarAreaUsed += r.solarAreaUsed;
            solarArea = r.solarAreaLeft;
            elBehov = r.ElBehov;
        }
    }
    o.building = request.measures.empty() ? request.start : imageOf(doc->parts());
    const RunClimate climate = s.climateOf(*doc);
    UnattendedPrompt prompt;
    DocumentRunContext context(*doc, s.libraries, climate, s.show, s.texts, prompt);
    RunOptions options{s.clock};
    options.steps = &standardRunSteps();
    options.CalcStartedFrom = "Totalanalys 2";
    options.recomputeSolarGains = true;
    for (int run = 1; run <= 2; ++run)
        if (RunCalculation(context.inputs(), context.engine, options).status == RunStatus::Failed)
            return o;
    o.energy = energyPartsOf(*doc, context.results);
    o.calculated = true;
    return o;
}

// The cases of one start calculate copies of the document read from it once: each gives, to the bit, what
// reading the start for the case alone gives, in every default project and with the office package's
// measures, which change the envelope, the air side, the heat supply and the solar units.
TEST(RealEngine, ACaseGivesWhatItsStartReadForItAloneGives) {
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        RealEngine real(kind);
        std::vector<CaseRequest> requests{{real.start, {}}};
        if (kind == 1)
            for (std::int16_t m = 1; m <= real.analysis.AntalÅtgärder; ++m)
                requests.push_back({real.start, {m}});
        const DocumentCaseEngine engine(real.services());
        const std::vector<CaseOutcome> cases = CaseRunner(engine, 4).runAll(requests, CancelToken());
        for (std::size_t i = 0; i < requests.size(); ++i) {
            SCOPED_TRACE(i);
            const CaseOutcome alone = readAndRun(real, requests[i]);
            EXPECT_EQ(cases[i].calculated, alone.calculated) << cases[i].error;
            EXPECT_EQ(bitsOf(cases[i]), bitsOf(alone));
            EXPECT_EQ(cases[i].failedMeasures, alone.failedMeasures);
            ASSERT_TRUE(cases[i].building && alone.building);
            EXPECT_EQ(*cases[i].building, *alone.building);
        }
    }
}

} // namespace
