// The co-run of several project files written as small fixture files: each file runs in a document and
// context of its own, the results are weighted by the zones' areas and times, the failures name the file,
// and the open project is left as it was.
#include "project_variations.h"

#include "engine/document_run.h"
#include "project/project_files.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/co_run.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using qel::ComponentId;

// The components the window's tables show.
std::vector<ComponentId> shownComponents() {
    // The order of the ids is the order of the table rows, because row i supplies entry i.
    std::vector<ComponentId> ids;
    for (int i = 0; i < qel::kCoRunRows; ++i)
        ids.push_back(qel::CoRunRowComponent(i));
    return ids;
}

// Energies and maximum powers of a result set by component and day part.
struct Figures {
    // Index 0 is the whole, indexes 1 and 2 the two day parts. For energies the whole is the sum
    // of the parts, for powers it is the peak of the two.
    std::map<ComponentId, std::array<float, 3>> energy, power;
};

// The figures are copied out by value, so they can still be compared after the result set and the
// run context that owned it are gone.
Figures figuresOf(qel::ResultatClass &r) {
    Figures f;
    for (ComponentId id : shownComponents()) {
        const qel::FysikalClass &q = r.component(id);
        for (int i = 0; i < 3; ++i) {
            f.energy[id][static_cast<std::size_t>(i)] = q.Ene(i);
            f.power[id][static_cast<std::size_t>(i)] = q.Maxeff(i);
        }
    }
    return f;
}

// The larger in magnitude, as the combination of time zones keeps a peak (cooling peaks are negative).
float peakOf(float a, float b) {
    // On equal magnitudes the first argument wins. The sign survives: peakOf(-40, 30) gives -40,
    // where a plain maximum would give 30.
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

// Serves the co-run from real files on disk and counts the reads, so a test can tell a refusal
// made before reading from one made after it. The climate cache and the heat library are held by
// reference and must outlive the object.
class Files final : public qel::CoRunFiles {
public:
    explicit Files(qel::ClimateCache &climates, const qel::heat::PrimEnergyData &library)
        : climates_(climates), library_(library) {}
    bool exists(const std::string &path) const override { return fs::exists(path); }
    std::unique_ptr<qel::ProjectDocument> read(const std::string &path) override {
        // Counted before the reading starts, so a file that turns out to be unreadable counts as
        // well.
        ++reads;
        qel::ProjectDocument start;
        // The heat supply is set up on the library's standard unit before the document's parts go
        // to the reader, which fills this start document rather than making one itself.
        start.HeatSupply = std::make_unique<qel::heat::Primärenergi>(&library_.StdUnit());
        qel::ReadContext ctx{.host = qel::projectFileHost()};
        ctx.ProjectsFolder = qel::popt().GetAdress().Project().Dir;
        ctx.ProjectPath = path;
        return qel::ReadProjectDocument(path, start.parts(), ctx);
    }
    // The climate is looked up by the site number stored in the document just read, so each file
    // could run in a climate of its own.
    qel::RunClimate climateOf(const qel::ProjectDocument &d) override {
        return climates_.climateOf(d.outside.ChosenSiteNr);
    }
    int reads = 0;

private:
    qel::ClimateCache &climates_;
    const qel::heat::PrimEnergyData &library_;
};

// Each test gets freshly written office and dwelling files in a temporary folder, which is removed
// afterwards. The member order matters: the libraries are built from the heat library and the
// storage table, and the file access from the climate cache and the heat library, so those have to
// be declared first.
class CoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        program->clock = &clock;
        folder = fs::path(::testing::TempDir()) / "co_run";
        fs::create_directories(folder);
        // Has to come before the two writes below, since each written document takes over the
        // default solar shares filled here.
        qel::FillSolLastTable(defaultShares, storage);
        office = write("office.qel", qel::DefaultProjectKind::Office);
        dwelling = write("dwelling.qel", qel::DefaultProjectKind::Dwelling);
        // A path none of the runs uses. A co-run that put one of its own files in the place of the
        // open project would show up as a change of this value.
        qel::project().Ps_AktuelProjectFile = "/home/user/own.qel";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Builds a complete document from the cached default of the given kind, lets the caller alter
    // its model, and saves it under the given name in the test folder. Returns the full path,
    // which is what a batch takes as its file name.
    std::string write(const std::string &name, qel::DefaultProjectKind kind,
                      const std::function<void(qel::Project &)> &change = {}) {
        qel::ProjectDocument written;
        *written.model = qeltest::cachedDefaultProject(kind);
        // An empty std::function would throw when called, so the default argument has to be tested
        // for. The change works on this document's own model and is made before the bytes are
        // formed.
        if (change)
            change(*written.model);
        *written.GS = *qeltest::cachedDefault(kind).schedules;
        written.objects->HotWaterData = *qeltest::cachedDefault(kind).hotWater;
        written.HeatSupply = std::make_unique<qel::heat::Primärenergi>(&heatLibrary->StdUnit());
        written.HeatSupply->Clear(*heatLibrary);
        written.outside.SolLastDayShare = defaultShares;
        written.outside.SolarLoadOn = vb::vbTrue;
        const std::string path = (folder / name).string();
        // Binary mode keeps the project's bytes as they were formed. The temporary stream is
        // closed at the end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << qel::ProjectFileBytes(written.parts(), path);
        return path;
    }

    // The file calculated once on its own, in a fresh context: its own result and floor area.
    struct Own {
        // What one file yields by itself. The tests form their expected co-run values from these,
        // never from constants, so they hold for whatever figures the default projects give.
        Figures figures;
        float floorArea = 0;
        std::array<float, 4> bbr{};
        float producedHeat = 0;   // kWh a year, the first unit's, all uses
        std::int16_t covered = 0; // the heat supply's OkCalc after the run
    };
    // Takes the same libraries, display options, texts, prompt and calculation steps as run()
    // below. Without that the co-run's figures could not be expected to equal these, in the
    // one-file test even exactly.
    Own ownRun(const std::string &path) {
        std::unique_ptr<qel::ProjectDocument> d = files.read(path);
        // The context works on the document read above. Being declared after it, the context is
        // destroyed first and never outlives what it refers to.
        qel::DocumentRunContext context(*d, libraries, files.climateOf(*d), show, texts, prompt);
        qel::RunOptions options{clock};
        options.steps = qeltest::wiredSteps();
        const qel::RunOutcome out = qel::RunCalculation(context.inputs(), context.engine, options);
        // A non-fatal check, because gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
        Own own{figuresOf(context.results.Resultat()), d->model->Qe_Totalyta};
        for (int k = 0; k < 4; ++k)
            own.bbr[static_cast<std::size_t>(k)] = context.engine.flow.frame.BbrResult[k];
        // The arguments must stay the same as those the zone test uses on the co-run's heat
        // supply, or the two sums would compare different energies.
        own.producedHeat = d->HeatSupply->Energy(0, 0, 2, 1);
        own.covered = d->HeatSupply->OkCalc;
        return own;
    }

    // The clock is a parameter apart from the fixture's own, so that a test can repeat one batch
    // at two different times.
    qel::CoRunOutcome run(const qel::CoRunBatch &batch, const qel::Clock &at) {
        qel::CoRunServices services{files, libraries, texts, prompt, at, show, qeltest::wiredSteps(), [] {}};
        // Sends the co-run's log into the test folder, where a test can look at it and where it is
        // removed with the fixture files.
        services.logFolder = folder.string();
        return qel::RunCoRun(batch, services);
    }

    // The open project as a file holds it; the first write marks the project as written, so the second is
    // the one to compare with.
    std::string openBytes() { return qel::ProjectFileBytes(qel::openDocument().parts(), "open.qel"); }

    // The state the open project lives in. The tests ask it for the last calculation outcome,
    // which has to stay empty, since a co-run is no calculation of the open project.
    qel::ScopedProgramState program;
    qeltest::FixedClock clock;
    fs::path folder;
    std::unique_ptr<qel::heat::PrimEnergyData> heatLibrary = std::make_unique<qel::heat::PrimEnergyData>();
    qel::SolLastDayShareTable defaultShares;
    qel::SolLastStorageTable storage{};
    qel::RunLibraries libraries{*heatLibrary, storage};
    const qel::RunShowOptions show{.ViewStoredHeat = 1, .ResDecimals = 1};
    // The loader ignores the site number and gives each site the same climate, so differences
    // between two files' results come from the projects alone.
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

// In a batch, files(t, a) is the file for time zone t and area zone a, both counted from 1. Index
// 0 holds the zones' own entries: files(t, 0) the time of a time zone, files(0, a) the area of an
// area zone, and files(0, 0) the total area. Here the zone counts keep their defaults, so the
// single pair (1, 1) is the whole batch.
qel::CoRunBatch oneFile(const std::string &path) {
    qel::CoRunBatch b;
    b.files(1, 1).Filname = path;
    return b;
}

TEST_F(CoRunTest, OneFileInOneZoneGivesTheFilesOwnRunAndLeavesTheOpenProjectAsItWas) {
    prompt.okBoxesAnswerThemselves();
    openBytes();
    const std::string before = openBytes();
    const Own own = ownRun(office);

    const qel::CoRunOutcome out = run(oneFile(office), clock);
    // The message may dereference the failure because gtest evaluates the streamed operands only
    // when the assertion fails, that is when there is no result.
    ASSERT_TRUE(out.result) << out.failure->step << ": " << out.failure->reason;
    const Figures co = figuresOf(*out.result->combined);
    for (ComponentId id : shownComponents())
        for (std::size_t i = 0; i < 3; ++i) {
            // Compared exactly rather than within a tolerance: with a single file the weight is 1,
            // and combining must not alter even the last bit.
            EXPECT_EQ(co.energy.at(id)[i], own.figures.energy.at(id)[i]) << static_cast<int>(id) << " " << i;
            EXPECT_EQ(co.power.at(id)[i], own.figures.power.at(id)[i]) << static_cast<int>(id) << " " << i;
        }
    // Something to compare: the office is heated.
    EXPECT_GT(own.figures.energy.at(ComponentId::TotalHeat)[0], 1000.0f);
    // One area zone: the file's own floor area, as the zone's area and as the area total.
    EXPECT_EQ(out.result->areaTotal, own.floorArea);
    EXPECT_EQ(out.result->areaOfZone[1], own.floorArea);
    EXPECT_EQ(out.result->floorArea, own.floorArea);
    EXPECT_EQ(out.result->lastFile, office);
    EXPECT_FALSE(out.result->files(1, 1).FileId.empty());
    EXPECT_TRUE(fs::exists(folder / "QEL_Multi.log"));
    // The log is created even for a run with nothing to report, and then stays empty.
    EXPECT_EQ(fs::file_size(folder / "QEL_Multi.log"), 0u);

    // The open project, its path and its results are as before.
    EXPECT_EQ(openBytes(), before);
    EXPECT_EQ(qel::project().Ps_AktuelProjectFile, "/home/user/own.qel");
    // The separate runs must not be recorded as a calculation of the open project.
    EXPECT_EQ(program->calculation.lastOutcome(), nullptr);
}

// The heat-production window of the co-run warns of a deficit only where a file's own run had one.
TEST_F(CoRunTest, TheHeatSupplyIsSufficientWhereEveryFilesRunWas) {
    prompt.okBoxesAnswerThemselves();
    const Own own = ownRun(office);
    // The precondition of the test: if the office already had a deficit by itself, the co-run's
    // flag below would say nothing.
    ASSERT_EQ(own.covered, vb::vbTrue) << "the office's own heater covers its need";
    const qel::CoRunOutcome out = run(oneFile(office), clock);
    ASSERT_TRUE(out.result) << out.failure->step << ": " << out.failure->reason;
    ASSERT_NE(out.result->heatSupply, nullptr);
    EXPECT_EQ(out.result->heatSupply->OkCalc, vb::vbTrue);
}

TEST_F(CoRunTest, ZonesWeighTheFilesByTheirTimesAndAreas) {
    prompt.okBoxesAnswerThemselves();
    const Own a = ownRun(office);
    const Own b = ownRun(dwelling);
    // If both files gave the same figures, wrong weights would pass unnoticed.
    ASSERT_NE(a.figures.energy.at(ComponentId::TotalHeat)[0], b.figures.energy.at(ComponentId::TotalHeat)[0]);
    ASSERT_GT(a.producedHeat, 0.0f); // else the heat supply's sums prove nothing
    ASSERT_NE(a.bbr, b.bbr);

    enum class Combine { Time, Area };
    struct Case {
        const char *what;
        Combine combine;
        std::function<void(qel::CoRunBatch &)> zones;
        double wa, wb;                 // the weights of the office and the dwelling
        float floorArea;               // of the whole-building values; 0: the dwelling's own
        std::vector<float> areaOfZone; // 0: the file's own floor area
    };
    // Each case gives two files weights that add up to 1, once for each way of entering a share:
    // days a week, per cent of the time, square metres and per cent of the area.
    const Case cases[] = {
        {"5 and 2 days a week",
         Combine::Time,
         [](qel::CoRunBatch &c) {
             // With TimeSort 0 the time is in days of a seven-day week, so 5 days weigh 5/7.
             c.files(1, 0).TimeSort = 0, c.files(1, 0).Time = 5;
             c.files(2, 0).TimeSort = 0, c.files(2, 0).Time = 2;
         },
         5.0 / 7.0,
         2.0 / 7.0,
         0,
         {0}},
        {"60 and 40 per cent of the time",
         Combine::Time,
         [](qel::CoRunBatch &c) {
             // With TimeSort 1 the time is in per cent, so 60 weighs 0.6.
             c.files(1, 0).TimeSort = 1, c.files(1, 0).Time = 60;
             c.files(2, 0).TimeSort = 1, c.files(2, 0).Time = 40;
         },
         0.6,
         0.4,
         0,
         {0}},
        {"300 and 700 m² of 1000",
         Combine::Area,
         [](qel::CoRunBatch &c) {
             // With AreaSort 1 the zone's area is in m² and is divided by the total: 300 / 1000 =
             // 0.3.
             c.files(0, 0).TotArea = 1000;
             c.files(0, 1).AreaSort = 1, c.files(0, 1).Area = 300;
             c.files(0, 2).AreaSort = 1, c.files(0, 2).Area = 700;
         },
         0.3,
         0.7,
         1000,
         {1000, 300, 700}},
        {"25 and 75 % of 2000 m²",
         Combine::Area,
         [](qel::CoRunBatch &c) {
             // With AreaSort 0 and no total entered for the zone, its area is a percentage of the
             // batch's total: 25 % of 2000 m² makes a zone of 500 m².
             c.files(0, 0).TotArea = 2000;
             c.files(0, 1).AreaSort = 0, c.files(0, 1).Area = 25;
             c.files(0, 2).AreaSort = 0, c.files(0, 2).Area = 75;
         },
         0.25,
         0.75,
         2000,
         {2000, 500, 1500}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qel::CoRunBatch batch;
        // Time zones vary the first index and area zones the second. The other zone count stays at
        // its default, so each batch holds exactly these two files.
        if (c.combine == Combine::Time) {
            batch.timeZones = 2;
            batch.files(1, 1).Filname = office;
            batch.files(2, 1).Filname = dwelling;
        } else {
            batch.areaZones = 2;
            batch.files(1, 1).Filname = office;
            batch.files(1, 2).Filname = dwelling;
        }
        c.zones(batch);
        const qel::CoRunOutcome out = run(batch, clock);
        ASSERT_TRUE(out.result) << out.failure->step << ": " << out.failure->reason;
        const Figures co = figuresOf(*out.result->combined);
        for (ComponentId id : shownComponents())
            for (std::size_t i = 0; i < 3; ++i) {
                const double ea = a.figures.energy.at(id)[i], eb = b.figures.energy.at(id)[i];
                const double energy = c.wa * ea + c.wb * eb;
                // The tolerance follows the size of both contributions, not of their sum, so
                // values of opposite sign that nearly cancel do not make it too narrow. For 1000
                // and 3000 it is about 0.04. The fixed 1e-6 covers components where both are zero.
                EXPECT_NEAR(co.energy.at(id)[i], energy, 1e-5 * (std::fabs(ea) + std::fabs(eb)) + 1e-6)
                    << static_cast<int>(id) << " " << i;
                const float pa = a.figures.power.at(id)[i], pb = b.figures.power.at(id)[i];
                if (c.combine == Combine::Time) {
                    // Time zones follow one another, so the larger peak stands unweighted and can
                    // be compared exactly. Area zones are in use together, so their peaks are
                    // weighted and added like the energies.
                    EXPECT_EQ(co.power.at(id)[i], peakOf(pa, pb)) << static_cast<int>(id) << " " << i;
                } else {
                    const double power = c.wa * pa + c.wb * pb;
                    EXPECT_NEAR(co.power.at(id)[i], power, 1e-5 * (std::fabs(pa) + std::fabs(pb)) + 1e-6)
                        << static_cast<int>(id) << " " << i;
                }
            }
        // Time zones describe the same building, so there is no sum of areas: the floor area is
        // that of the file run last, here the dwelling.
        EXPECT_FLOAT_EQ(out.result->floorArea, c.floorArea > 0 ? c.floorArea : b.floorArea);
        // The compliance values weigh as the energies do; the heat supply's energies are the files' own,
        // whole-building ones: summed over the area zones, weighted by the time zones' times.
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(out.result->bbr[k], c.wa * a.bbr[k] + c.wb * b.bbr[k],
                        1e-5 * (std::fabs(a.bbr[k]) + std::fabs(b.bbr[k])) + 1e-6)
                << k;
        const double heat = c.combine == Combine::Time ? c.wa * a.producedHeat + c.wb * b.producedHeat
                                                       : a.producedHeat + b.producedHeat;
        EXPECT_NEAR(out.result->heatSupply->Energy(0, 0, 2, 1), heat,
                    1e-5 * (a.producedHeat + b.producedHeat));
        // Entry 0 is the total and the zones follow from 1. The time cases' lists are not
        // compared.
        if (c.combine == Combine::Area) {
            ASSERT_EQ(out.result->areaOfZone.size(), c.areaOfZone.size());
            for (std::size_t k = 0; k < c.areaOfZone.size(); ++k)
                EXPECT_FLOAT_EQ(out.result->areaOfZone[k], c.areaOfZone[k]) << k;
        }
    }
}

TEST_F(CoRunTest, WholeFilesInAreaZonesCountTheirOwnFloorAreas) {
    prompt.okBoxesAnswerThemselves();
    const Own a = ownRun(office);
    const Own b = ownRun(dwelling);
    qel::CoRunBatch batch;
    batch.areaZones = 2;
    batch.files(1, 1).Filname = office;
    batch.files(1, 2).Filname = dwelling;
    batch.files(0, 0).TotArea = 1000;
    // A zone with 100 per cent and a total of its own stands for its whole file. The weight is
    // then the file's actual floor area over the batch's total, not 400 / 1000, so the two weights
    // need not add up to 1.
    batch.files(0, 1).Area = 100, batch.files(0, 1).TotArea = 400;
    batch.files(0, 2).Area = 100, batch.files(0, 2).TotArea = 600;
    const qel::CoRunOutcome out = run(batch, clock);
    ASSERT_TRUE(out.result) << out.failure->reason;
    // Each file weighs its own floor area against the total; the total counts the zones' entered areas.
    const double wa = a.floorArea / 1000.0, wb = b.floorArea / 1000.0;
    const float ea = a.figures.energy.at(ComponentId::TotalHeat)[0];
    const float eb = b.figures.energy.at(ComponentId::TotalHeat)[0];
    EXPECT_NEAR(out.result->combined->TotalHeat().Ene(0), wa * ea + wb * eb, 1e-5 * (ea + eb));
    // Here the entered areas count: 400 + 600, whatever the files' own floor areas are.
    EXPECT_FLOAT_EQ(out.result->areaTotal, 1000.0f);
    EXPECT_FLOAT_EQ(out.result->floorArea, 1000.0f);
    EXPECT_FLOAT_EQ(out.result->areaOfZone[1], a.floorArea);
    EXPECT_FLOAT_EQ(out.result->areaOfZone[2], b.floorArea);
}

TEST_F(CoRunTest, TheResultDoesNotDependOnTheClock) {
    prompt.okBoxesAnswerThemselves();
    qel::CoRunBatch batch;
    batch.timeZones = 2;
    // The same file in both zones is enough, as only the two runs of the batch are compared with
    // each other.
    batch.files(1, 1).Filname = office;
    batch.files(2, 1).Filname = office;
    batch.files(1, 0).Time = 5;
    batch.files(2, 0).Time = 2;
    qeltest::FixedClock early, late;
    // Both local times: between them a zone may move its clocks to summer time.
    early.t = qel::fromLocalTime({2026, 3, 1, 8, 5, 9});
    late.t = qel::fromLocalTime({2026, 4, 10, 8, 5, 10});
    const qel::CoRunOutcome a = run(batch, early);
    const qel::CoRunOutcome b = run(batch, late);
    ASSERT_TRUE(a.result && b.result);
    const Figures fa = figuresOf(*a.result->combined), fb = figuresOf(*b.result->combined);
    // Exact equality, since the clock may reach the case text and nothing that is calculated.
    EXPECT_TRUE(fa.energy == fb.energy);
    EXPECT_TRUE(fa.power == fb.power);
    EXPECT_EQ(a.result->bbr, b.result->bbr);
    // The number in angle brackets stands for the program text of that number. The stamp after it
    // is the given local time, so 1 March 2026 at 08:05:09 becomes 20260301-080509.
    EXPECT_EQ(a.result->caseText, "<3236>:20260301-080509");
    EXPECT_EQ(b.result->caseText, "<3236>:20260410-080510");
}

TEST_F(CoRunTest, AFaultyBatchStopsNamingTheFileAndStep) {
    prompt.okBoxesAnswerThemselves();
    openBytes();
    const std::string before = openBytes();
    const std::string missing = (folder / "gone.qel").string();
    const std::string garbage = (folder / "garbage.qel").string();
    std::ofstream(garbage, std::ios::binary) << "not a project file";
    // A project without floor area: every per-m² value would divide by it, so its run is refused.
    const std::string noArea =
        write("no_area.qel", qel::DefaultProjectKind::Office, [](qel::Project &p) { p.Qe_Totalyta = 0; });
    struct Case {
        const char *what;
        std::function<void(qel::CoRunBatch &)> change;
        // The reason only has to contain the given part, and an empty part is found in any text,
        // so those cases check just the file and the step. In "<308> 1 <309> 2 <310>" the plain
        // numbers name time zone 1 and area zone 2, the pair left without a file.
        std::string file, step, reasonHas;
    };
    const Case cases[] = {
        {"a missing file", [&](qel::CoRunBatch &b) { b.files(1, 2).Filname = missing; }, missing, "check",
         missing},
        {"a pair without a file", [](qel::CoRunBatch &b) { b.files(1, 2).Filname.clear(); }, "", "check",
         "<308> 1 <309> 2 <310>"},
        {"no total area for area zones", [](qel::CoRunBatch &b) { b.files(0, 0).TotArea = 0; }, "", "check",
         "TotArea"},
        {"a time kind other than days or per cent",
         [&](qel::CoRunBatch &b) {
             // A second time zone needs a file for each of the two area zones. Both are filled in,
             // so the unknown time kind is the only thing left to refuse.
             b.timeZones = 2;
             b.files(2, 1).Filname = office;
             b.files(2, 2).Filname = office;
             b.files(2, 0).TimeSort = 2;
         },
         "", "check", ".TimeSort 2: <308> 2"},
        {"a file that is no project", [&](qel::CoRunBatch &b) { b.files(1, 2).Filname = garbage; }, garbage,
         "read", ""},
        {"a file its run refuses", [&](qel::CoRunBatch &b) { b.files(1, 2).Filname = noArea; }, noArea,
         "run 1 (D____M_A_I_N)", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qel::CoRunBatch batch;
        // A valid batch of 500 + 500 of 1000 m². The case then spoils one thing in it, which makes
        // the reported failure attributable to that change.
        batch.areaZones = 2;
        batch.files(1, 1).Filname = office;
        batch.files(1, 2).Filname = dwelling;
        batch.files(0, 0).TotArea = 1000;
        batch.files(0, 1).AreaSort = 1, batch.files(0, 1).Area = 500;
        batch.files(0, 2).AreaSort = 1, batch.files(0, 2).Area = 500;
        c.change(batch);
        // Reset for each case, as the counter runs on through the whole test.
        files.reads = 0;
        const qel::CoRunOutcome out = run(batch, clock);
        EXPECT_EQ(out.result, nullptr);
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->file, c.file);
        EXPECT_EQ(out.failure->step, c.step);
        EXPECT_NE(out.failure->reason.find(c.reasonHas), std::string::npos) << out.failure->reason;
        if (c.step == "check") {
            // The whole batch is checked before the first read, so a mistake in the second file
            // does not cost a run of the first.
            EXPECT_EQ(files.reads, 0); // refused before any file was read
        }
    }
    // Compared once after all cases: neither a refused batch nor one that stopped in the middle of
    // a run may touch the open project.
    EXPECT_EQ(openBytes(), before);
    EXPECT_EQ(qel::project().Ps_AktuelProjectFile, "/home/user/own.qel");
    EXPECT_EQ(program->calculation.lastOutcome(), nullptr);
}

TEST(CoRunWeights, AreaAndTimeFactorsFollowTheKindOfEachZone) {
    qel::CoRunBatch b;
    b.areaZones = 3;
    b.files(0, 0).TotArea = 800;
    // 200 of 800 m² gives the factor 0.25. AreaSort 2 is read as square metres, as AreaSort 1 is.
    b.files(0, 1).AreaSort = 2, b.files(0, 1).Area = 200;                              // m²
    // The file's own 240 m² give the factor 240 / 800 = 0.3 and the zone's area, while the entered
    // 300 is what goes into the total.
    b.files(0, 2).AreaSort = 0, b.files(0, 2).Area = 100, b.files(0, 2).TotArea = 300; // the whole file
    // 40 % of 800 m² is 320 m², which is the zone's area, the floor area and the part added to the
    // total.
    b.files(0, 3).AreaSort = 0, b.files(0, 3).Area = 40;                               // per cent
    struct Case {
        int a;
        float fileArea;
        double factor;
        float zoneArea, floorArea, added;
    };
    // The file area 123 differs from each value expected for zones 1 and 3, which shows that only
    // the zone standing for a whole file uses it.
    for (const Case &c : {Case{1, 123, 0.25, 200, 800, 200}, Case{2, 240, 0.3, 240, 240, 300},
                          Case{3, 123, 0.4, 320, 320, 320}}) {
        const qel::CoRunAreaWeight w = qel::CoRunAreaWeightOf(b, c.a, c.fileArea);
        EXPECT_DOUBLE_EQ(w.factor, c.factor) << c.a;
        EXPECT_FLOAT_EQ(w.zoneArea, c.zoneArea) << c.a;
        EXPECT_FLOAT_EQ(w.floorArea, c.floorArea) << c.a;
        EXPECT_FLOAT_EQ(w.addedToTotal, c.added) << c.a;
    }
    // Zone 1 still holds its 200 m² entry, but with a single area zone the entries are passed
    // over: the factor is 1 and the file's 123 m² count.
    b.areaZones = 1;
    EXPECT_EQ(qel::CoRunAreaWeightOf(b, 1, 123).factor, 1.0);
    EXPECT_EQ(qel::CoRunAreaWeightOf(b, 1, 123).floorArea, 123.0f);
    // The one zone stands for the whole file.
    EXPECT_EQ(qel::CoRunAreaWeightOf(b, 1, 123).zoneArea, 123.0f);
    EXPECT_EQ(qel::CoRunAreaWeightOf(b, 1, 123).addedToTotal, 123.0f);

    // The two zones deliberately use different kinds. Each factor follows from its own entry alone
    // and is not scaled to make the sum 1: 5/7 and 30/100.
    b.timeZones = 2;
    b.files(1, 0).TimeSort = 0, b.files(1, 0).Time = 5;
    b.files(2, 0).TimeSort = 1, b.files(2, 0).Time = 30;
    EXPECT_DOUBLE_EQ(qel::CoRunTimeFactorOf(b, 1), 5.0 / 7.0);
    EXPECT_DOUBLE_EQ(qel::CoRunTimeFactorOf(b, 2), 0.3);
    // As with the areas, a single time zone takes the whole time although 5 days are still entered
    // for it.
    b.timeZones = 1;
    EXPECT_DOUBLE_EQ(qel::CoRunTimeFactorOf(b, 1), 1.0);
}

// A result set made by hand: the radiator heat and the heat recovery of cooling hold figures, every
// component is named after itself.
struct HandResult {
    qeltest::NumberedTexts texts;
    // Created with the texts declared above it, so the two members must keep this order.
    qel::ResultatRef r = qel::ResultatClass::create(texts);
    HandResult() {
        // Listed in the order of the table rows, so the names show at once whether a row holds the
        // right component.
        const std::pair<ComponentId, const char *> names[] = {
            {ComponentId::HeatRad, "HeatRad"},
            {ComponentId::HeatBatt, "HeatBatt"},
            {ComponentId::HotWater, "HotWater"},
            {ComponentId::TotalHeat, "TotalHeat"},
            {ComponentId::HeatHX, "HeatHX"},
            {ComponentId::CoolMachWaterEl, "CoolMachWaterEl"},
            {ComponentId::CoolMachEl, "CoolMachEl"},
            {ComponentId::LightPart, "LightPart"},
            {ComponentId::AuxPart, "AuxPart"},
            {ComponentId::FanPart, "FanPart"},
            {ComponentId::ExtraEl, "ExtraEl"},
            {ComponentId::ElTotal, "ElTotal"},
            {ComponentId::CoolMachWater, "CoolMachWater"},
            {ComponentId::CoolBatt, "CoolBatt"},
            {ComponentId::CoolTotal, "CoolTotal"},
            {ComponentId::CoolHX, "CoolHX"}};
        for (const auto &[id, name] : names)
            r->component(id).setsNamn(name);
        qel::FysikalClass &rad = r->HeatRad();
        // The whole is set by hand because nothing is calculated here: 12345 + 5000 = 17345 for
        // the energy, and for the power the larger part, 30.5.
        rad.setEne(1, 12345.0), rad.setEne(2, 5000.0), rad.setEne(0, 17345.0);  // Wh/m²
        rad.setMaxeff(1, 25.5), rad.setMaxeff(2, 30.5), rad.setMaxeff(0, 30.5); // W/m²
        // 250 Wh/m² is 0.25 kWh/m², exactly halfway at one decimal. The tables show 0.3, so halves
        // are rounded up in size. Only the whole is set, which leaves both day parts at zero.
        r->CoolHX().setEne(0, 250.0);
    }
};

TEST(CoRunTables, CellsFollowTheUnitModeAndNumberFormat) {
    HandResult h;
    struct Case {
        bool wholeBuilding;
        // A negative number asks for significant digits instead of decimals: -3 shows 12.345 as
        // 12.3 and 5 as 5.00.
        std::int16_t decimals;
        std::array<std::string, 3> radEnergy, radPower;
        std::string zero;
    };
    const Case cases[] = {
        // kWh/m² and W/m²: 12345 Wh/m² is 12.345 kWh/m².
        {false, 1, {"12.3", "5.0", "17.3"}, {"25.5", "30.5", "30.5"}, "0.0"},
        // Whole numbers: the mantissa is held as a Single, so 25.5 (2.55 held as 2.5499999) shows 25.
        {false, 0, {"12", "5", "17"}, {"25", "30", "30"}, "0"},
        {false, -3, {"12.3", "5.00", "17.3"}, {"25.5", "30.5", "30.5"}, "0.00"},
        // 200 m²: 12345 · 200 Wh = 2.469 MWh, 25.5 · 200 W = 5.1 kW.
        {true, 2, {"2.47", "1.00", "3.47"}, {"5.10", "6.10", "6.10"}, "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.wholeBuilding) + " " + std::to_string(c.decimals));
        qel::CoRunTableOptions o;
        o.wholeBuilding = c.wholeBuilding;
        o.decimals = c.decimals;
        // Set in each case but used only for the whole building. The rows per square metre show
        // the same figures as without it.
        o.floorArea = 200;
        const qel::CoRunTables t = qel::FillCoRunTables(*h.r, o);
        ASSERT_EQ(t.energy.size(), 16u);
        // The energy and the power row of one component have different indexes, 11 and 12 for the
        // radiator heat, so an index tells both the component and the table.
        EXPECT_EQ(t.energy[0].index, 11);
        EXPECT_EQ(t.energy[0].name, "HeatRad");
        EXPECT_EQ(t.energy[0].cells, c.radEnergy);
        EXPECT_EQ(t.power[0].index, 12);
        EXPECT_EQ(t.power[0].cells, c.radPower);
        // The second row, HeatBatt, has no figures and shows how a plain zero is written in each
        // format.
        EXPECT_EQ(t.power[1].cells[0], c.zero);
    }
    EXPECT_EQ(qel::CoRunPowerUnit(false), "[W/m²]");
    // The units switch together with the cells: per square metre in W and kWh, for the whole
    // building in kW and MWh. The word for year is passed in by the caller.
    EXPECT_EQ(qel::CoRunPowerUnit(true), "[kW]");
    EXPECT_EQ(qel::CoRunEnergyUnit(false, "år"), "[kWh/m²,år]");
    EXPECT_EQ(qel::CoRunEnergyUnit(true, "år"), "[MWh/år]");
}

TEST(CoRunTables, TheCopyTextListsBothTablesInTheirOrder) {
    HandResult h;
    qel::CoRunTableOptions o;
    o.decimals = 1;
    const qel::CoRunTables t = qel::FillCoRunTables(*h.r, o);
    // Columns are separated by tabs and each line, the last one included, ends with a carriage
    // return and line feed.
    const std::string zeros = "\t0.0\t0.0\t0.0\r\n";
    const std::string expected =
        "Samkörning av filer  \t<2914>240115103000\r\n"
        "Energier\r\n"
        "Typ\t<481>\t<480>\tTotalt\r\n"
        "HeatRad\t12.3\t5.0\t17.3\r\n"
        "HeatBatt" +
        zeros + "HotWater" + zeros + "TotalHeat" + zeros + "HeatHX" + zeros + "CoolMachWaterEl" + zeros +
        "CoolMachEl" + zeros + "LightPart" + zeros + "AuxPart" + zeros + "FanPart" + zeros + "ExtraEl" +
        zeros + "ElTotal" + zeros + "CoolMachWater" + zeros + "CoolBatt" + zeros + "CoolTotal" + zeros +
        "CoolHX\t0.0\t0.0\t0.3\r\n"
        "<2875>\r\n"
        "Typ\t<481>\t<480>\t<2876>\r\n"
        "HeatRad\t25.5\t30.5\t30.5\r\n"
        "HeatBatt" +
        zeros + "HotWater" + zeros + "TotalHeat" + zeros + "HeatHX" + zeros + "CoolMachWaterEl" + zeros +
        "CoolMachEl" + zeros + "LightPart" + zeros + "AuxPart" + zeros + "FanPart" + zeros + "ExtraEl" +
        zeros + "ElTotal" + zeros + "CoolMachWater" + zeros + "CoolBatt" + zeros + "CoolTotal" + zeros +
        "CoolHX" + zeros;
    // The stamp is passed as a Double and has to come out as plain digits, without decimals or an
    // exponent.
    EXPECT_EQ(qel::CoRunCopyText(t, 240115103000.0, h.texts), expected);
}

TEST(CoRunTables, TheSheetHoldsBothTablesWithBoldFigures) {
    HandResult h;
    qel::CoRunTableOptions o;
    o.decimals = 1;
    const qel::SheetCells s = qel::CoRunSheet(qel::FillCoRunTables(*h.r, o), 240115103000.0, h.texts);
    // A missing cell or one that does not hold text throws here, so reading a figure such as 12.3
    // this way also proves that it is stored as formatted text.
    const auto text = [&](int row, int col) { return std::get<std::string>(s.cells.at({row, col}).value); };
    const auto bold = [&](int row, int col) { return s.cells.at({row, col}).bold; };
    EXPECT_EQ(text(1, 1), "<2456>");
    EXPECT_EQ(text(1, 2), "<2914>240115103000");
    EXPECT_EQ(text(2, 1), "<2871>");
    EXPECT_EQ(text(3, 1), "<684>");
    EXPECT_EQ(text(3, 4), "<2872>");
    EXPECT_EQ(text(23, 4), "<2876>");
    EXPECT_TRUE(bold(3, 2));
    EXPECT_FALSE(bold(3, 1));
    EXPECT_EQ(text(4, 1), "HeatRad");
    EXPECT_FALSE(bold(4, 1));
    EXPECT_EQ(text(4, 2), "12.3");
    EXPECT_TRUE(bold(4, 2));
    EXPECT_EQ(text(19, 1), "CoolHX");
    EXPECT_EQ(text(19, 4), "0.3");
    // Sixteen energy rows fill rows 4 to 19, then two rows stay empty. The power table repeats the
    // layout from row 22, with its figures in rows 24 to 39. Absence is tested with count, as the
    // helper above would throw.
    for (int row : {20, 21})
        for (int col = 1; col <= 4; ++col)
            EXPECT_FALSE(s.cells.count({row, col})) << row << " " << col;
    EXPECT_EQ(text(22, 1), "<2875>");
    EXPECT_EQ(text(23, 1), "<684>");
    EXPECT_EQ(text(24, 1), "HeatRad");
    EXPECT_EQ(text(24, 3), "30.5");
    EXPECT_EQ(text(39, 1), "CoolHX");
    EXPECT_FALSE(s.cells.count({40, 1}));
    EXPECT_EQ(s.columnWidths.at(1), 15.0);
}

TEST(CoRunTables, SystemTypesShowAndHideTheAirAndWaterCoolingRows) {
    struct Case {
        std::int16_t type;
        // Empty for a type the function does not know, which is different from a known type that
        // hides both groups, such as 0.
        std::optional<std::pair<bool, bool>> shown; // air rows, water-cooling rows
    };
    for (const Case &c :
         {Case{0, {{false, false}}}, Case{1, {{true, true}}}, Case{2, {{true, false}}},
          Case{3, {{true, true}}}, Case{5, {{true, true}}}, Case{6, std::nullopt}, Case{-1, std::nullopt}}) {
        const std::optional<qel::CoRunRowVisibility> v = qel::CoRunRowsShown(c.type);
        // Must be fatal: further down the expected pair is read whenever the function gives a
        // value.
        ASSERT_EQ(v.has_value(), c.shown.has_value()) << c.type;
        if (v) {
            EXPECT_EQ(v->airRows, c.shown->first) << c.type;
            EXPECT_EQ(v->waterCoolingRows, c.shown->second) << c.type;
        }
    }
    // The cooling machines' electricity on water and the water circuit, in both tables.
    for (std::int16_t row : {15, 16, 17, 18})
        EXPECT_TRUE(qel::IsCoRunWaterCoolingRow(row)) << row;
    for (std::int16_t row : {23, 25, 26, 27, 28, 30, 3, 5, 6, 7, 8, 10})
        EXPECT_TRUE(qel::IsCoRunAirRow(row)) << row;
    // Index 11 is the radiator heat's energy row, which belongs to neither the air nor the
    // water-cooling group.
    EXPECT_FALSE(qel::IsCoRunAirRow(11));
    // Energy rows 15 and 18 tell text 302, their power rows their own texts.
    EXPECT_EQ(qel::CoRunHelpTexts(15), std::vector<std::int16_t>{302});
    EXPECT_EQ(qel::CoRunHelpTexts(18), std::vector<std::int16_t>{302});
    EXPECT_EQ(qel::CoRunHelpTexts(16), std::vector<std::int16_t>{2908});
    EXPECT_EQ(qel::CoRunHelpTexts(17), std::vector<std::int16_t>{2909});
    // The parentheses are needed because the comma inside the braces would otherwise split the
    // macro's argument in two.
    EXPECT_EQ(qel::CoRunHelpTexts(11), (std::vector<std::int16_t>{2907, 3230}));
}

} // namespace
