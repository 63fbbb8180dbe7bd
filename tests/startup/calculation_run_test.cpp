// The program's run of the open project on the shipped data: what the user sees of its outcome, the
// results after a failure, the backup before a run, and the dialogs and commands that start one.
#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "construction/construction_globals.h"
#include "construction/transmission.h"
#include "engine/engine_state.h"
#include "engine/project_activation.h"
#include "engine/run_driver.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/hot_water_class.h"
#include "hotwater/hot_water_globals.h"
#include "loads/loads_globals.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/folders.h"
#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "settings/backup.h"
#include "settings/register.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/data_file_search.h"
#include "startup/data_root_fixture.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/init_program.h"
#include "startup/open_project_files.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

namespace fs = std::filesystem;

constexpr int kZeroFloorAreaText = 2716;
constexpr int kRunErrorText = 2715;
constexpr int kNoEnvelopeText = 408;
constexpr int kRunStepText = 8133;

// The steps the program's runs call here: they count the runs, report warnings and may fail half-way.
struct ScriptedSteps {
    int runs = 0;                      // runs that reached their results' start
    float halfWayValue = 0;            // written into the results before failing, when failHalfWay
    bool failHalfWay = false;          // an overflow in the first pass
    std::vector<std::string> warnings; // reported as warnings in every pass

    qel::RunSteps steps() {
        qel::RunSteps s;
        s.BeginRunResults = [this](qel::RunContext &) { ++runs; };
        s.BeginPass = [this](qel::RunContext &ctx) {
            for (const std::string &w : warnings)
                ctx.state.diagnostics.report(
                    qel::Diagnostic{qel::Severity::Warning, "BeginPass", {qel::MessagePiece{0, w}}});
            if (failHalfWay) {
                ctx.in.Resultat->BuildingHeat().setEne(0, halfWayValue);
                throw vb::Overflow();
            }
        };
        return s;
    }
};

std::string lastStatus() {
    const qel::RunOutcome *o = qel::calculationRun().lastOutcome();
    if (!o)
        return "none";
    switch (o->status) {
    case qel::RunStatus::Completed:
        return "completed";
    case qel::RunStatus::CompletedWithWarnings:
        return "completed with warnings";
    case qel::RunStatus::Failed:
        break;
    }
    return "failed";
}

class ProgramRun : public qeltest::DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        const fs::path shipped = plat::folders::dataFolder();
        fs::copy(shipped, root.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        qel::calculationRun().backups = false;
        state->clock = &clock;
        qel::InitProgram();
        ASSERT_TRUE(qel::initProgram().completed);
        ASSERT_GT(qel::project().Qe_Totalyta, 0.0f);
        for (int n : {kZeroFloorAreaText, kRunErrorText, kNoEnvelopeText, kRunStepText})
            qel::popt().Language().setStrings(n, "<" + std::to_string(n) + ">");
        steps = script.steps();
        qel::calculationRun().steps = &steps;
        store().ResultatByMonth(1, 3).BuildingHeat().setEne(0, 1234.5);
        store().Resultat().BuildingHeat().setEne(0, 1234.5);
    }

    static qel::ResultStore &store() { return *qel::programResultStore(); }
    static float marked() { return store().ResultatByMonth(1, 3).BuildingHeat().Ene(0); }
    static float current() { return store().Resultat().BuildingHeat().Ene(0); }

    // The project as a file would hold it.
    static std::string projectBytes() {
        const std::int16_t changed = qel::project().DataChanged;
        std::string bytes = qel::ProjectFileBytes(qel::openDocument().parts(), "project.qel");
        qel::project().DataChanged = changed;
        return bytes;
    }

    qeltest::ManualClock clock;
    ScriptedSteps script;
    qel::RunSteps steps;
};

// The run reads the program's own objects: what is set there arrives in the run's inputs.
TEST_F(ProgramRun, TheRunReadsWhatTheProgramHolds) {
    qel::ClimateGlobals &c = qel::climate();
    c.ProjectClimate->Latitude = 57.5f;
    c.ProjectClimate->Fuktkompensering = 0.25f;
    c.SvebySiteNr = 0;
    qel::ProjectObjects &objects = qel::projectObjects();
    objects.ControlledAreas.Area[6] = 10;
    objects.ControlledAreas.Uval[6] = 0.5f;
    objects.ShadingWindow.EditData = 1;
    objects.ShadingWindow.ShadingFactors(2, 3, 1) = 0.4f;
    objects.ShadingCollector.EditData = 1;
    qel::solLastData().SolLastDayShare.at(1, 2, 1, 3, 5) = 77;
    qel::heat::Primärenergi &supply = qel::heat::HeatSupply();
    supply.NrOfUnits = 1;
    supply.Unit(1, std::make_unique<qel::heat::PrimärEnergiUnits>());
    supply.Unit(1)->Heater_Nr = 14; // solar cells
    supply.Unit(1)->UseHorisont = 2;

    bool read = false;
    qel::withOpenProjectInputs([&](const qel::RunInputs &in) {
        read = true;
        EXPECT_EQ(&in.project, &qel::project());
        EXPECT_EQ(in.Latitude, 57.5f);
        EXPECT_EQ(in.Fuktkompensering, 0.25f);
        EXPECT_EQ(in.RadCorrectionDirect, 1.0f);
        EXPECT_EQ(in.RadCorrectionDiffuse, 1.0f);
        EXPECT_EQ(in.ControlledAreaUA, 5.0f);
        EXPECT_EQ(in.horizon.EditData, 1);
        EXPECT_EQ(in.horizon.ShadingFactors(2, 3, 1), 0.4f);
        EXPECT_EQ(in.collectorHorizonEditData, 1);
        EXPECT_EQ(in.SolarDayShareTable(1, 2, 1, 3, 5), 77);
        EXPECT_EQ(in.unitHorizonUse, std::vector<std::int16_t>{2});
        EXPECT_TRUE(in.hasSolarCellUnit);
        EXPECT_EQ(in.HeatSupply, &supply);
        EXPECT_EQ(in.HotWaterData, &qel::HotWaterData());
        EXPECT_EQ(in.Results, &store());
        EXPECT_EQ(in.Resultat, &store().Resultat());
        EXPECT_EQ(in.Schedules, &qel::popt().GS());
    });
    EXPECT_TRUE(read);
}

// Start-up's runs leave their per-class tables for the transmission view; a failed run leaves them alone.
TEST_F(ProgramRun, ACompletedRunLeavesItsClassTablesForTheTransmissionView) {
    const qel::LastRunClassTables t = qel::constructionGlobals().host->lastRunTables();
    ASSERT_TRUE(t.fromRun);
    const qel::EngineState &e = qel::calculationRun().engine();
    struct Column {
        int column, dayType, dayPart;
    };
    for (const Column k : {Column{6, 1, 1}, Column{7, 2, 1}, Column{8, 1, 2}, Column{9, 2, 2}})
        for (int c : {-100, -20, 0, 31, 100})
            EXPECT_EQ(t.IndoorTempTable[k.column][c], e.roomTemps.ReturnTemp_Room[k.dayType][k.dayPart][c])
                << k.column << " " << c;
    for (int dp = 1; dp <= 2; ++dp)
        for (int c : {-100, -20, 0, 31, 100}) {
            EXPECT_EQ(t.IndoorTempByClass[dp][c], e.baseTemps.IndoorTempByClass[dp][c]);
            EXPECT_EQ(t.TempOfClass[dp][c], e.climate.TempOfClass[dp][c]);
            EXPECT_EQ(t.MonthClassHours[dp][c], e.climate.MonthClassHours[dp][c]);
        }
    float hours = 0;
    for (int c = -100; c <= 100; ++c)
        hours += t.MonthClassHours[1][c] + t.MonthClassHours[2][c];
    EXPECT_NEAR(hours, 8760.0f, 1.0f);
    EXPECT_GT(t.IndoorTempTable[6][0], 15.0f) << "a heated building's day temperature at 0 °C outside";

    qel::constructionGlobals().runClassTables->IndoorTempTable[6][0] = -55;
    qel::project().Qe_Totalyta = 0;
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});
    EXPECT_EQ(qel::constructionGlobals().runClassTables->IndoorTempTable[6][0], -55.0f);
}

// The climate's season limits of the shading devices reach the project, where the device dialog reads
// them: a project that has had none (-999) gets those of the run, for every day part; a failed run leaves
// them as they were.
TEST_F(ProgramRun, TheRunsSeasonLimitsOfTheShadingDevicesReachTheProject) {
    qel::Project &p = qel::project();
    for (int j = 0; j <= 2; ++j)
        p.SolSkParA(j) = p.SolSkParB(j) = -999;
    qel::CalculateOpenProject({.startedFrom = "test"});
    ASSERT_EQ(lastStatus(), "completed");
    const qel::ClimateStepState &c = qel::calculationRun().engine().climate;
    for (int j = 0; j <= 2; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NE(c.SolSkParA[j], -999.0f);
        EXPECT_LT(c.SolSkParA[j], c.SolSkParB[j]) << "a fifth of the hours lie below, four fifths above";
        EXPECT_EQ(p.SolSkParA(j), c.SolSkParA[j]);
        EXPECT_EQ(p.SolSkParB(j), c.SolSkParB[j]);
    }

    const float low = p.SolSkParA(1);
    p.SolSkParA(1) = 3;
    p.Qe_Totalyta = 0;
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});
    ASSERT_EQ(lastStatus(), "failed");
    EXPECT_EQ(p.SolSkParA(1), 3.0f);
    EXPECT_NE(low, 3.0f);
}

TEST_F(ProgramRun, AZeroFloorAreaFailsWithItsReasonAndTheResultsStay) {
    qel::project().Qe_Totalyta = 0;
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});

    EXPECT_EQ(lastStatus(), "failed");
    EXPECT_EQ(script.runs, 0);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "<2716>");
    EXPECT_EQ(prompt.asked()[0].icon, qel::MsgIcon::Critical);
    EXPECT_EQ(marked(), 1234.5f);
    EXPECT_EQ(current(), 1234.5f);
    EXPECT_EQ(qel::project().Qe_Totalyta, 0.0f);
}

// The start runs the driver several times on the same input: the same refusal is told the first time only;
// once started, each command that runs is told.
TEST_F(ProgramRun, WhileTheProgramStartsTheSameRefusalIsToldOnce) {
    qel::project().Qe_Totalyta = 0;
    qel::projectGlobals().StartState = 0;
    prompt.answer(qel::MsgResult::OK);
    for (int run = 0; run < 4; ++run)
        qel::CalculateOpenProject({.startedFrom = "test"});
    EXPECT_EQ(prompt.asked().size(), 1u);

    qel::projectGlobals().StartState = 1;
    prompt.answer(qel::MsgResult::OK).answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});
    qel::CalculateOpenProject({.startedFrom = "test"});
    EXPECT_EQ(prompt.asked().size(), 3u);
}

TEST_F(ProgramRun, AFailureHalfWayShowsTheStepAndPutsTheResultsBack) {
    script.failHalfWay = true;
    script.halfWayValue = 99;
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});

    EXPECT_EQ(lastStatus(), "failed");
    EXPECT_EQ(qel::calculationRun().lastOutcome()->failedStep, "BeginPass");
    ASSERT_EQ(prompt.asked().size(), 1u);
    const std::string &text = prompt.asked()[0].text;
    EXPECT_EQ(text.rfind("<2715> : ", 0), 0u) << text;
    EXPECT_NE(text.find("<8133>BeginPass"), std::string::npos) << text;
    EXPECT_EQ(current(), 1234.5f);
    EXPECT_EQ(marked(), 1234.5f);

    // The next run that completes keeps what it calculated.
    script.failHalfWay = false;
    qel::CalculateOpenProject({.startedFrom = "test"});
    EXPECT_EQ(lastStatus(), "completed");
}

TEST_F(ProgramRun, WindowsThatFollowTheRunsHearOfEveryCompletedRunOnly) {
    std::vector<std::string> heard;
    qel::calculationRun().runCompleted[&heard] = [&](const qel::RunOutcome &) {
        heard.push_back(lastStatus());
    };
    qel::CalculateOpenProject({.startedFrom = "test"});
    script.warnings = {"a warning"};
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});
    script.warnings.clear();
    script.failHalfWay = true;
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});
    EXPECT_EQ(lastStatus(), "failed");
    const std::vector<std::string> expected{"completed", "completed with warnings"};
    EXPECT_EQ(heard, expected);
    qel::calculationRun().runCompleted.erase(&heard);
}

TEST_F(ProgramRun, WarningsShowOnceEachInOneBox) {
    script.warnings = {"first warning", "second warning"};
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});

    EXPECT_EQ(lastStatus(), "completed with warnings");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "first warning\nsecond warning");
    EXPECT_EQ(prompt.asked()[0].icon, qel::MsgIcon::Exclamation);
}

TEST_F(ProgramRun, ACompletedRunShowsNothingBacksTheProjectUpAndLeavesItAsTyped) {
    qel::calculationRun().backups = true;
    qel::Project &p = qel::project();
    p.DataChanged = -1;
    const double stamp = p.Pv_ChangeTime;
    const std::string before = projectBytes();
    // The project changed since start-up's runs: this one starts afresh and backs up.
    clock.advance(std::chrono::seconds(3));
    qel::CalculateOpenProject({.startedFrom = "test"});

    EXPECT_EQ(lastStatus(), "completed");
    EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text;
    EXPECT_EQ(script.runs, 1);
    EXPECT_TRUE(fs::is_regular_file(qel::backupProjectPath())) << qel::backupProjectPath();
    EXPECT_EQ(p.DataChanged, -1);
    EXPECT_EQ(p.Pv_ChangeTime, stamp);
    EXPECT_EQ(projectBytes(), before);
}

// A window that puts its working copy in the project's place for a run asks for no backup: the backup would
// otherwise hold edits the user may still cancel.
TEST_F(ProgramRun, ARunOnAWorkingCopyWritesNoBackup) {
    qel::calculationRun().backups = true;
    fs::remove(qel::backupProjectPath());
    clock.advance(std::chrono::seconds(3));
    qel::CalculateOpenProject({.startedFrom = "System", .backup = false});
    EXPECT_EQ(lastStatus(), "completed");
    EXPECT_FALSE(fs::exists(qel::backupProjectPath()));

    clock.advance(std::chrono::seconds(3));
    qel::CalculateOpenProject({.startedFrom = "System"});
    EXPECT_TRUE(fs::is_regular_file(qel::backupProjectPath()));
}

// Each dialog or command that changes what the run reads starts the program's run.
TEST_F(ProgramRun, TheDialogsAndCommandsStartTheRun) {
    struct Case {
        const char *what;
        std::function<void()> start;
        int runs;
    };
    const std::vector<Case> cases{
        {"schedule dialogs", [] { qel::loadsHost().runCalculation("KlomatTemp"); }, 1},
        {"hot-water dialogs", [] { qel::RunHotWaterCalculation("Varmvatten"); }, 1},
        {"U-value calculator",
         [] { qel::constructionGlobals().host->recalculateProject("Uvärdes beräkning"); }, 1},
        {"project opened", [] { qel::projectFileHost().activate(true, true); }, 2},
        {"project saved", [] { qel::projectFileHost().activate(true, false); }, 1},
    };
    for (const Case &c : cases) {
        script.runs = 0;
        c.start();
        EXPECT_EQ(script.runs, c.runs) << c.what;
        EXPECT_EQ(lastStatus(), "completed") << c.what;
    }
    EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text;
}

TEST_F(ProgramRun, AnActivationWithoutEnvelopeShowsWhyAndDoesNotRun) {
    qel::Project &p = qel::project();
    for (int d = 0; d <= 3; ++d)
        p.Qe_Wall(d, 0) = 0;
    p.Qe_Roof(0) = 0;
    const std::string title = p.ProjectTitle;
    prompt.answer(qel::MsgResult::OK);
    qel::ActivateOpenProject(qel::ActivationFrom::MainWindow, -1, true);

    EXPECT_EQ(script.runs, 0);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text.rfind("<408>0m\u00B2\n", 0), 0u) << prompt.asked()[0].text;
    EXPECT_EQ(prompt.asked()[0].icon, qel::MsgIcon::Information);
    EXPECT_EQ(p.ProjectTitle, title);
}

} // namespace

namespace {

// A new site's latitude: the detailed building horizon, and the collector horizon a production unit uses,
// are calculated for it before the run; a horizon not in use, or already at the latitude, is left alone.
TEST_F(ProgramRun, AChangedLatitudeRecalculatesTheHorizonsInUse) {
    struct Case {
        const char *name;
        std::int16_t windowEditData;
        std::int16_t unitUse; // 0 none, 1 the building's horizon, 2 the collectors'
        bool window, collector;
    };
    const Case cases[] = {
        {"detailed building horizon", 1, 0, true, false},
        {"simple building horizon", 0, 0, false, false},
        {"collectors' horizon in use", 0, 2, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qel::ProjectObjects &objects = qel::projectObjects();
        qel::climate().ProjectClimate->Latitude = 61.0f;
        objects.ShadingWindow.EditData = c.windowEditData;
        objects.ShadingWindow.LattitudeDeg = 55.0f;
        objects.ShadingWindow.Actual = 0;
        objects.ShadingCollector.EditData = 0;
        objects.ShadingCollector.LattitudeDeg = 55.0f;
        objects.ShadingCollector.Actual = 0;
        qel::heat::Primärenergi &supply = qel::heat::HeatSupply();
        supply.NrOfUnits = c.unitUse > 0 ? 1 : 0;
        if (c.unitUse > 0) {
            supply.Unit(1, std::make_unique<qel::heat::PrimärEnergiUnits>());
            supply.Unit(1)->UseHorisont = c.unitUse;
            supply.Unit(1)->Efficiency = 1; // a heater that may serve: the run takes it
        }
        clock.advance(std::chrono::seconds(10));
        qel::CalculateOpenProject({"test"});
        EXPECT_EQ(objects.ShadingWindow.LattitudeDeg, c.window ? 61.0f : 55.0f);
        EXPECT_EQ(objects.ShadingWindow.Actual, c.window ? 1 : 0);
        EXPECT_EQ(objects.ShadingCollector.LattitudeDeg, c.collector ? 61.0f : 55.0f);
        EXPECT_EQ(objects.ShadingCollector.Actual, c.collector ? 1 : 0);
    }
}

} // namespace

namespace {

// A lighting schedule of one level all day, for every room type of the open project.
void lightingAtOneLevel(float level) {
    qel::Shema s;
    s.Ntal = 0;
    s.Mat(0, 0) = 0;
    s.Mat(0, 1) = level;
    s.Mat(1, 0) = 1440;
    s.Mat(1, 1) = level;
    const qel::Project &p = qel::project();
    for (int r = 1; r <= static_cast<int>(p.Ll_Max_rumstyper); ++r)
        qel::popt().GS().Tilldela_PShema(1, 1, 1, r, s);
}

} // namespace

// The first run of a project takes its lighting schedule's averages as the later runs do, and stores them
// into the project's loads; a changed schedule shows in the very next run.
TEST_F(ProgramRun, TheFirstRunTakesTheScheduleAveragesAndStoresThemInTheProject) {
    qel::calculationRun().steps = nullptr;
    qel::Project &p = qel::project();
    const int rooms = static_cast<int>(p.Ll_Max_rumstyper);
    ASSERT_GE(rooms, 1);
    for (int r = 1; r <= rooms; ++r)
        for (int dp = 1; dp <= 2; ++dp)
            for (int s = 1; s <= 2; ++s) {
                p.Lv_Load(1, 1, dp, s, r) = 10; // typed; the schedule replaces it
                p.LI_Different_in_Year(1, 1, r) = 0;
            }
    lightingAtOneLevel(2);
    auto lighting = [] { return store().Resultat().LightPart().Ene(0); };
    auto heating = [] { return store().Resultat().BuildingHeat().Ene(0); };

    clock.advance(std::chrono::seconds(30));
    qel::CalculateOpenProject({.startedFrom = "test"});
    ASSERT_NE(lastStatus(), "failed");
    const float firstLighting = lighting();
    const float firstHeating = heating();
    for (int r = 1; r <= rooms; ++r)
        for (int dp = 1; dp <= 2; ++dp)
            for (int s = 1; s <= 2; ++s) {
                EXPECT_EQ(p.Lv_Load(1, 1, dp, s, r), 2) << "room " << r;
                EXPECT_EQ(p.Lv_SamEff(1, 1, dp, s, r), 1.0f);
            }

    clock.advance(std::chrono::seconds(30));
    qel::CalculateOpenProject({.startedFrom = "test"});
    EXPECT_FLOAT_EQ(lighting(), firstLighting);
    EXPECT_FLOAT_EQ(heating(), firstHeating);
    // One level all day and year: the level over the floor at the energy simultaneity, for 8760 hours.
    double share = 0;
    for (int r = 1; r <= rooms; ++r)
        share += static_cast<double>(p.Lv_diff_area(r)) * p.Lv_SamEne(1, 1, 1, 1, r) / 100;
    EXPECT_NEAR(firstLighting, 2 * share * 8760, 1e-3 * firstLighting);

    // Twice the level: the lighting energy doubles in the run right after the change.
    lightingAtOneLevel(4);
    clock.advance(std::chrono::seconds(30));
    qel::CalculateOpenProject({.startedFrom = "test"});
    EXPECT_FLOAT_EQ(lighting(), 2 * firstLighting);
    EXPECT_EQ(p.Lv_Load(1, 1, 1, 1, 1), 4);
}

// A storage value below 100000 under a mass model below 3 runs as 100000, and the project keeps the raised
// value; a heavier value or a mass model of 3 stays as typed, and a failed run changes nothing.
TEST_F(ProgramRun, AStorageValueTheRunRaisesStaysRaisedInTheProject) {
    qel::calculationRun().steps = nullptr;
    struct Case {
        std::int16_t massModel;
        float storage, kept;
    };
    qel::Project &p = qel::project();
    for (const Case c :
         {Case{0, 50000, 100000}, Case{2, 99999, 100000}, Case{0, 250000, 250000}, Case{3, 50000, 50000}}) {
        SCOPED_TRACE(testing::Message() << "mass model " << c.massModel << ", storage " << c.storage);
        p.MassModel = c.massModel;
        p.Lv_MaxStoreEffekt = c.storage;
        clock.advance(std::chrono::seconds(30));
        qel::CalculateOpenProject({.startedFrom = "test"});
        ASSERT_NE(lastStatus(), "failed");
        EXPECT_EQ(qel::calculationRun().lastOutcome()->raisedStoreValue, c.kept == c.storage ? 0.0f : c.kept);
        EXPECT_EQ(p.Lv_MaxStoreEffekt, c.kept);
    }

    p.MassModel = 0;
    p.Lv_MaxStoreEffekt = 50000;
    p.Qe_Totalyta = 0;
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});
    ASSERT_EQ(lastStatus(), "failed");
    EXPECT_EQ(p.Lv_MaxStoreEffekt, 50000.0f);
}

// A file whose hot-water limit is not a number ended the program while it was read, once the climate's
// classes were in place: it opens, the limit is not given and the message names it.
TEST_F(ProgramRun, AHotWaterLimitThatIsNoNumberOpensWithTheClimateInPlace) {
    ASSERT_TRUE(qel::hotWaterClimate(qel::hotWaterGlobals()).yearClassesKnown());
    qel::popt().Language().setStrings(2741, "NOT A NUMBER:");
    qel::HotWaterData().SommerTemp = std::numeric_limits<float>::quiet_NaN();
    const std::string file = (root.path() / "limit.qel").string();
    qel::project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(qel::SaveProjectFile());
    prompt.okBoxesAnswerThemselves();
    const size_t asked = prompt.asked().size();
    ASSERT_EQ(qel::ReadProjectFile(file, 0), 1);
    EXPECT_EQ(qel::projectGlobals().ProjectReadFailed, 0);
    // A fresh record's value: not given.
    EXPECT_EQ(qel::HotWaterData().SommerTemp, qel::HotWater_Class().SommerTemp);
    bool named = false;
    for (size_t k = asked; k < prompt.asked().size(); ++k)
        named = named || prompt.asked()[k].text.find("NOT A NUMBER:\nSommerTemp = NaN") != std::string::npos;
    EXPECT_TRUE(named);
}
