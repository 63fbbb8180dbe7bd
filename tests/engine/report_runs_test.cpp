// Compare files of a report run each in a document and context of their own: their values are those of the
// file's own run, a file that cannot be read marks its column, and the open project is left as it was.
#include "project_variations.h"

#include "common/number_input.h"
#include "engine/document_run.h"
#include "project/project_files.h"
#include "reports/report_values.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/global_objects.h"
#include "startup/program_state.h"
#include "startup/report_runs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace qel::reports;

// Serves the report runner from the disk: each read builds a document of its own, and its climate
// comes from the shared cache. It keeps only references, so the cache and the heat library must
// outlive it.
class Files final : public qel::CoRunFiles {
public:
    Files(qel::ClimateCache &climates, const qel::heat::PrimEnergyData &library)
        : climates_(climates), library_(library) {}
    bool exists(const std::string &path) const override { return fs::exists(path); }
    std::unique_ptr<qel::ProjectDocument> read(const std::string &path) override {
        // The reader starts from an empty document whose heat supply already holds the library's
        // standard unit; parts() is taken only after that unit is in place.
        qel::ProjectDocument start;
        start.HeatSupply = std::make_unique<qel::heat::Primärenergi>(&library_.StdUnit());
        qel::ReadContext ctx{.host = qel::projectFileHost()};
        // The projects folder comes from the program's options, while the project path is that of
        // the file being read, not that of the open project.
        ctx.ProjectsFolder = qel::popt().GetAdress().Project().Dir;
        ctx.ProjectPath = path;
        return qel::ReadProjectDocument(path, start.parts(), ctx);
    }
    qel::RunClimate climateOf(const qel::ProjectDocument &d) override {
        return climates_.climateOf(d.outside.ChosenSiteNr);
    }

private:
    qel::ClimateCache &climates_;
    const qel::heat::PrimEnergyData &library_;
};

// Writes two small projects to a temporary folder before each test and gives both ways of running
// them, ownHeat and the report runner, the same libraries, climate, texts and prompt, so their
// values can be compared as text.
class ReportRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        program->clock = &clock;
        folder = fs::path(::testing::TempDir()) / "report_runs";
        fs::create_directories(folder);
        // The shares must be filled before the first write, which copies them into each document
        // it saves.
        qel::FillSolLastTable(defaultShares, storage);
        office = write("office.qel", qel::DefaultProjectKind::Office, "Office");
        dwelling = write("dwelling.qel", qel::DefaultProjectKind::Dwelling, "Dwelling");
        // A path that belongs to neither written file, so a run that put its own path into the
        // open project would show.
        qel::project().Ps_AktuelProjectFile = "/home/user/own.qel";
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string write(const std::string &name, qel::DefaultProjectKind kind, const std::string &title) {
        // Copies the cached defaults by value into a new document, so setting the title and solar
        // shares here leaves the cache as it was for later tests.
        qel::ProjectDocument written;
        *written.model = qeltest::cachedDefaultProject(kind);
        written.model->Bs_beskriv(1) = title;
        *written.GS = *qeltest::cachedDefault(kind).schedules;
        written.objects->HotWaterData = *qeltest::cachedDefault(kind).hotWater;
        written.HeatSupply = std::make_unique<qel::heat::Primärenergi>(&heatLibrary->StdUnit());
        written.HeatSupply->Clear(*heatLibrary);
        written.outside.SolLastDayShare = defaultShares;
        written.outside.SolarLoadOn = vb::vbTrue;
        const std::string path = (folder / name).string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before its path is handed out.
        std::ofstream(path, std::ios::binary) << qel::ProjectFileBytes(written.parts(), path);
        return path;
    }
    // The file's yearly total heat of a run on its own, in kWh for the building, written with one decimal.
    std::string ownHeat(const std::string &path) {
        std::unique_ptr<qel::ProjectDocument> d = files.read(path);
        qel::DocumentRunContext context(*d, libraries, files.climateOf(*d), show, texts, prompt);
        qel::RunOptions options{clock};
        options.steps = qeltest::wiredSteps();
        // Both runs use the same context, so the figures read below are those standing after the
        // second one.
        for (int r = 0; r < 2; ++r)
            qel::RunCalculation(context.inputs(), context.engine, options);
        const qel::FysikalClass &h = context.results.Resultat().TotalHeat();
        // Adds the two parts of the yearly energy, scales by the floor area and divides by 1000: a
        // sum of 120000 on 100 m² gives 12000 kWh. The check that follows keeps two empty results
        // from passing as equal.
        const float total = (h.Ene(1) + h.Ene(2)) * d->model->Qe_Totalyta / 1000.0f;
        EXPECT_GT(total, 1.0f);
        return cutDecimals(total, 1, {}) + " kWh/year";
    }
    // The file name is the same on each call, so it cannot itself make two snapshots differ.
    std::string openBytes() { return qel::ProjectFileBytes(qel::openDocument().parts(), "open.qel"); }

    qel::ScopedProgramState program;
    qeltest::FixedClock clock;
    fs::path folder;
    std::unique_ptr<qel::heat::PrimEnergyData> heatLibrary = std::make_unique<qel::heat::PrimEnergyData>();
    qel::SolLastDayShareTable defaultShares;
    qel::SolLastStorageTable storage{};
    // Dereferences heatLibrary while the fixture is being built, so heatLibrary has to stay
    // declared above this member, as it does for files below.
    qel::RunLibraries libraries{*heatLibrary, storage};
    const qel::RunShowOptions show{.ViewStoredHeat = 1, .ResDecimals = 1};
    // The loader ignores the site number: whatever site a project names, it is calculated with the
    // same test climate.
    qel::ClimateCache climates{[](std::int32_t) {
        qeltest::LoadedClimate loaded = qeltest::loadClimate();
        qel::ClimateCache::Site site;
        site.tables = std::move(loaded.tables);
        site.Latitude = loaded.latitude;
        return site;
    }};
    Files files{climates, *heatLibrary};
    qeltest::NumberedTexts texts;
    qeltest::ScriptedPrompt prompt;
    std::string office, dwelling;
};

TEST_F(ReportRunsTest, TwoFilesAndOneMissingBesideTheOpenProject) {
    prompt.okBoxesAnswerThemselves();
    // The result is dropped on purpose: should writing settle anything in the open document, that
    // has happened before the snapshot to compare with is taken.
    openBytes();
    const std::string before = openBytes();
    const std::string officeHeat = ownHeat(office), dwellingHeat = ownHeat(dwelling);

    ReportDefinition d;
    // The order gives the rows checked below: row 1 is the heat, row 2 the project name, and row 0
    // holds the column headings.
    d.variables = {{"Heat", 1004, "Total Heat", "311111", ""}, {"Name", 2, "Project", "000000", ""}};
    // The formula refers to the variable by its name. The check below reads both cells back as
    // numbers, so a heat shown as 1.3 must give 2.6, even if the unrounded value was 1.26.
    d.equations = {{"Twice", "Heat*2", {}}};
    // The position in this list is the column number: office 1, dwelling 2 and the missing file 3.
    d.refFiles = {office, dwelling, (folder / "missing.qel").string()};
    qel::ReportRunSettings settings{.language = [](int) { return std::string{}; }};
    qel::ProjectReportRunner runner(files, libraries, show, texts, prompt, clock, qeltest::wiredSteps(),
                                    settings);

    // The open project gets a fresh result set that no run has filled, so only the headings of its
    // columns are checked.
    qel::ResultatRef openResult = qel::ResultatClass::create(texts);
    qel::StoredResultColumns openColumns;
    SourceSet current{qel::project(), *openResult, openColumns, [](int) { return std::string{}; }};
    DataContainer dc;
    ReportDiagnostics diag;
    StoredValues stored;
    const ReceiveResult r = receiveRuns(d, dc, current, runner, diag, stored);

    // The missing file still counts as a compare file and keeps its column; it is only listed as
    // failed as well.
    EXPECT_EQ(r.compareFileCount, 3);
    EXPECT_EQ(r.failedColumns, (std::vector<int>{3}));
    EXPECT_EQ(stored.variables.text(0, 0), "Present");
    EXPECT_EQ(stored.variables.text(0, -1), "Present eko");
    EXPECT_EQ(stored.variables.text(0, 1), office);
    EXPECT_EQ(stored.variables.text(0, 2), dwelling);
    EXPECT_EQ(stored.variables.text(1, 1), officeHeat);
    EXPECT_EQ(stored.variables.text(1, 2), dwellingHeat);
    EXPECT_EQ(stored.variables.text(2, 1), "Office");
    EXPECT_EQ(stored.variables.text(2, 2), "Dwelling");
    EXPECT_EQ(stored.variables.text(1, 3), "-");
    EXPECT_EQ(stored.equations.text(1, 3), "-");
    // The equation of each column doubles that column's number.
    for (int j : {1, 2})
        EXPECT_DOUBLE_EQ(qel::NumValue(stored.equations.text(1, j)),
                         2 * qel::NumValue(stored.variables.text(1, j)))
            << j;
    EXPECT_EQ(r.lines.back(), "Simulation : 3 " + (folder / "missing.qel").string() +
                                  " could not be run: the file cannot be found");

    // The open project, its path and its results are as before; nothing was asked.
    EXPECT_EQ(openBytes(), before);
    EXPECT_EQ(qel::project().Ps_AktuelProjectFile, "/home/user/own.qel");
    // Neither the runs of ownHeat nor those of the report may be recorded as the program's own
    // calculation.
    EXPECT_EQ(program->calculation.lastOutcome(), nullptr);
}

// The same check is applied to the open project's sources and to those of a compare file, so a
// setting passed on to only one of them fails the test.
TEST_F(ReportRunsTest, EverySourceSetCarriesTheReportsSettings) {
    // Echoes the number asked for, so text 370 must come back as "L370".
    qel::ReportRunSettings settings{.language = [](int n) { return "L" + std::to_string(n); }};
    settings.dayType = 2;
    settings.yearText = "år";
    settings.currency = "€";
    settings.format = {",", "."};
    // Free texts are numbered from 1; asking for the third of these two gives an empty text.
    settings.freeTexts = {"first", "second"};
    const auto check = [](const ReportSources &s) {
        EXPECT_EQ(s.dayType(), 2);
        EXPECT_EQ(s.freeText(1), "first");
        EXPECT_EQ(s.freeText(2), "second");
        EXPECT_EQ(s.freeText(3), "");
        EXPECT_EQ(s.yearText(), "år");
        EXPECT_EQ(s.currency(), "€");
        EXPECT_EQ(s.numberFormat().decimalSign, ",");
        EXPECT_EQ(s.languageText(370), "L370");
        EXPECT_TRUE(s.services().has_value());
    };
    {
        SCOPED_TRACE("the open project");
        // No run has been made in this test, so the result sets are created before the open
        // project's sources are built.
        qel::CreateResultSets();
        check(qel::openProjectSources(settings, nullptr));
    }
    SCOPED_TRACE("a compare file");
    std::string error;
    // Declared outside the block so that it outlives the runner, which is destroyed at the closing
    // brace.
    std::unique_ptr<ReportRun> run;
    {
        qel::ProjectReportRunner runner(files, libraries, show, texts, prompt, clock, qeltest::wiredSteps(),
                                        settings);
        run = runner.run(office, error);
    }
    ASSERT_TRUE(run) << error;
    check(run->sources()); // its free texts are its own: the runner has gone
}

} // namespace
