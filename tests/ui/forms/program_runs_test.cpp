// Every run the program makes of a project books it as the program's own run does: a co-run, a report
// run, the co-run window's file, an analysis case (alone and as the zone of a composite building) and a
// study step give bit for bit the figures of the program's run of the same project.
#include "batch/analysis_composite.h"
#include "batch/analysis_figures.h"
#include "batch/composite_building.h"
#include "batch/document_case_engine.h"
#include "batch/forms/batch_window.h"
#include "batch/forms/study_window.h"
#include "batch/forms/total_analys.h"
#include "batch/study_steps.h"
#include "common/program_services.h"
#include "engine/document_run.h"
#include "engine/run_driver.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "reports/report_definition.h"
#include "results/multi_result.h"
#include "results/result_store.h"
#include "startup/calculation_run.h"
#include "startup/co_run.h"
#include "startup/co_run_program.h"
#include "startup/global_objects.h"
#include "startup/main_module_globals.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/report_runs.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_study.h"
#include "ui/forms/program_total_analys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qel::ComponentId;
using qel::UnitKey;

// Every quantity of a result set; without the parts, those a co-run combines (the envelope's, the
// ventilation's and the leakage's parts by surface and kind stay with each file's own run).
std::vector<UnitKey> quantities(bool withParts) {
    std::vector<UnitKey> keys;
    for (int i = 0; i <= static_cast<int>(ComponentId::HeatHX); ++i)
        keys.push_back({static_cast<ComponentId>(i), 0, 0});
    for (std::int16_t i = 0; i <= 5; ++i)
        for (std::int16_t k = 0; k <= 2; ++k)
            for (ComponentId id : {ComponentId::User, ComponentId::Exch})
                keys.push_back({id, i, k});
    for (ComponentId id : {ComponentId::HotWater, ComponentId::ExtraEl, ComponentId::ElTotal})
        keys.push_back({id, 0, 0});
    if (!withParts)
        return keys;
    for (std::int16_t k = 0; k <= 2; ++k)
        for (std::int16_t u = 0; u <= 24; ++u)
            keys.push_back({ComponentId::Transmission, k, u});
    for (std::int16_t v = 0; v <= 5; ++v)
        keys.push_back({ComponentId::Vent, v, 0});
    for (std::int16_t k = 0; k <= 2; ++k)
        keys.push_back({ComponentId::OfriVent, k, 0});
    return keys;
}

struct Figure {
    std::string name;
    float value;
    bool held; // the set has the quantity
};

// The energies and the peak powers of the day, the night and the whole day of every quantity.
std::vector<Figure> figuresOf(qel::ResultatClass &r, bool withParts = true) {
    std::vector<Figure> out;
    for (const UnitKey &key : quantities(withParts)) {
        const qel::FysikalClass *f = r.stored(key);
        const std::string name = std::string(qel::unitName(key.id)) + "(" + std::to_string(key.index1) + "," +
                                 std::to_string(key.index2) + ")";
        for (int part = 0; part <= 2; ++part) {
            out.push_back({name + " energy " + std::to_string(part), f ? f->Ene(part) : 0.0f, f != nullptr});
            out.push_back({name + " peak " + std::to_string(part), f ? f->Maxeff(part) : 0.0f, f != nullptr});
        }
    }
    return out;
}

// The figures that differ, named, bit for bit; a quantity the other set does not hold is left out.
std::vector<std::string> differences(const std::vector<Figure> &own, const std::vector<Figure> &other) {
    std::vector<std::string> d;
    std::size_t compared = 0;
    for (std::size_t i = 0; i < own.size() && i < other.size(); ++i) {
        if (!other[i].held)
            continue;
        ++compared;
        if (std::memcmp(&own[i].value, &other[i].value, sizeof(float)) != 0)
            d.push_back(own[i].name + ": " + std::to_string(own[i].value) + " <> " +
                        std::to_string(other[i].value));
    }
    if (compared < 100)
        d.push_back("only " + std::to_string(compared) + " figures held");
    if (own.size() != other.size())
        d.push_back("sizes differ");
    return d;
}

class ProgramRuns : public qeltest::CalculatedProgram {
protected:
    // The default project written to a file and opened from it, then calculated by the program as the
    // user's activation does (twice); the program's run is the one every other run is held against.
    void openAndRun(std::int16_t kind) {
        qel::NewProject(kind);
        path = (root.path() / ("default" + std::to_string(kind) + ".qel")).string();
        {
            std::unique_ptr<qel::ProjectDocument> copy = qel::CopyOfProject(qel::openDocument().parts());
            std::ofstream(path, std::ios::binary)
                << qel::ProjectFileBytes(copy->parts(), path, qel::programServices());
        }
        ASSERT_NE(qel::ReadProjectFile(path, 0), 0);
        for (int r = 0; r < 2; ++r)
            ASSERT_NE(qel::CalculateOpenProject({.startedFrom = "test"}).status, qel::RunStatus::Failed);
        own = figuresOf(qel::programResultStore()->Resultat());
        ownParts = qel::energyPartsOf(qel::openDocument(), *qel::programResultStore());
    }
    static qel::ResultatClass &ownResult() { return qel::programResultStore()->Resultat(); }
    std::string path;
    std::vector<Figure> own;
    qel::CaseEnergyParts ownParts;
};

std::vector<float> partsOf(const qel::CaseEnergyParts &e) {
    return {e.lightAuxExtraFan, e.coolingMachines, e.solarCells, e.unitsElectric, e.unitsOther,
            e.unitsAllYear,     e.cooling,         e.floorArea,  e.heatPower};
}

TEST_F(ProgramRuns, TheOfficePersonPartCountsTheStoredHeatAsTheResultsWindowShowsIt) {
    ASSERT_EQ(qel::mainModule().ViewStoredHeat, 1) << "the settings' default";
    openAndRun(1);
    ASSERT_FALSE(HasFatalFailure());
    const float person = qel::programResultStore()->Resultat().PersonPart().Ene(0);
    EXPECT_NEAR(person, 12200.2f, 0.05f);
}

// A project split into weekdays and holidays takes the week's figures into its run result at every run;
// the week's names gain a "*", the run result keeps the names a new result set is given.
TEST_F(ProgramRuns, ARunSplitIntoWeekdaysAndHolidaysKeepsTheResultsOwnNames) {
    qel::NewProject(0);
    qel::project().UserWeekdayHolidaySplit = 1;
    qel::ResultatClass named(qel::globalObjects().resultTexts);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_NE(qel::CalculateOpenProject({.startedFrom = "test"}).status, qel::RunStatus::Failed);
        qel::ResultStore &store = *qel::programResultStore();
        qel::ResultatClass &week = store.WeekResult().res();
        ASSERT_EQ(week.HeatRad().Namn(), named.HeatRad().Namn() + "*") << "the run combined the day types";
        EXPECT_FLOAT_EQ(ownResult().HeatRad().Ene(1), week.HeatRad().Ene(1));
        int compared = 0;
        for (const UnitKey &key : quantities(false)) {
            const qel::FysikalClass *own = ownResult().stored(key);
            const qel::FysikalClass *fresh = named.stored(key);
            if (!own || !fresh)
                continue;
            ++compared;
            EXPECT_EQ(own->Namn(), fresh->Namn()) << qel::unitName(key.id) << key.index1 << key.index2;
            EXPECT_EQ(own->sNamn(), fresh->sNamn()) << qel::unitName(key.id) << key.index1 << key.index2;
        }
        EXPECT_GT(compared, 40);
    }
}

TEST_F(ProgramRuns, EveryRunOfADocumentGivesTheFiguresOfTheProgramsOwnRun) {
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE("default project " + std::to_string(kind));
        openAndRun(kind);
        ASSERT_FALSE(HasFatalFailure());

        { // a co-run of the one file
            qel::CoRunBatch batch;
            batch.files(1, 1).Filname = path;
            const qel::CoRunOutcome out = qel::RunProgramCoRun(batch, [] {});
            ASSERT_TRUE(out.result) << (out.failure ? out.failure->reason : "");
            EXPECT_EQ(differences(figuresOf(ownResult(), false), figuresOf(*out.result->combined, false)),
                      std::vector<std::string>{})
                << "co-run";
        }
        { // the file as a report's compare file
            qel::reports::ReportDefinition definition;
            std::string error;
            std::unique_ptr<qel::reports::ReportRun> run =
                qel::programReportRunner(qel::programReportSettings(definition))->run(path, error);
            ASSERT_TRUE(run) << error;
            EXPECT_EQ(differences(own, figuresOf(run->sources().result())), std::vector<std::string>{})
                << "report run";
        }
        { // the co-run window's file
            const qel::BatchCellRun cell = qel::programBatchContext().runFile(path);
            ASSERT_TRUE(cell.ok) << cell.error;
            EXPECT_EQ(differences(figuresOf(ownResult(), false), figuresOf(*cell.result, false)),
                      std::vector<std::string>{})
                << "co-run window";
        }
        const qel::WorkingCopy start = qel::imageOf(qel::openDocument().parts());
        { // an analysis case without measures, alone and as the one zone of a composite building
            qel::TotalAnalysContext c = qel::programTotalAnalysContext(1);
            auto analysis =
                std::make_shared<const qel::TotalAnalysClass>(qel::projectObjects().CurrentTotalAnalys);
            std::unique_ptr<qel::CaseEngine> engine = c.makeEngine(analysis);
            const qel::CaseOutcome alone = engine->run({start, {}});
            ASSERT_TRUE(alone.calculated) << alone.error;
            EXPECT_EQ(partsOf(alone.energy), partsOf(ownParts)) << "analysis case";
            auto layout = std::make_shared<qel::CompositeLayout>();
            layout->Qe_BatchFiler(1, 1).Filname = path;
            const qel::OwningCompositeEngine composite(c.makeEngine(analysis), layout, {});
            const qel::CaseOutcome zoned = composite.run({qel::compositeImage({start}), {}});
            ASSERT_TRUE(zoned.calculated) << zoned.error;
            // The zone's energies are weighted per m² and back, so the composite is held against the
            // program's run weighted the same way.
            EXPECT_EQ(partsOf(zoned.energy), partsOf(qel::combineZones(layout->layout(), {ownParts})))
                << "composite case";
        }
        { // a study step that changes nothing: the U-values times 1
            qel::StudyWindowContext c = qel::programStudyContext(qel::StudyWindow::Kind::Building);
            qel::StudyRequest request;
            request.parameter = static_cast<int>(qel::StudyParameter::UValue);
            request.values = {1.0f};
            const qel::StudyJob job = c.prepare(request);
            const qel::CancelToken never;
            const std::vector<qel::StudyRow> rows = job(never, [] {});
            ASSERT_EQ(rows.size(), 1u);
            ASSERT_TRUE(rows[0].calculated) << rows[0].error;
            const std::array<float, 5> e = qel::caseEnergies(ownParts, false);
            EXPECT_EQ(rows[0].values, (std::vector<float>{e[0], e[1], e[2], e[3]})) << "study step";
        }
    }
}

} // namespace
