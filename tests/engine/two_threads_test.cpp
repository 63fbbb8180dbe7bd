// Projects calculated at the same time in several threads give exactly what each gives alone: projects
// built in memory, and project files read into documents of their own beside the open project.
#include "project_variations.h"

#include "engine/document_run.h"
#include "project/project_files.h"
#include "results/resultat_traversal.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every number a run leaves that a later step or the user reads, as bit patterns (so a NaN compares
// equal to itself and -0 differs from 0): the result set, the UA values, the climate's class hours, the
// loss factors and the room temperatures, the status and the messages.
struct Footprint {
    std::vector<std::uint32_t> bits;
    qel::RunStatus status = qel::RunStatus::Completed;
    std::vector<qel::Diagnostic> messages;
    bool operator==(const Footprint &) const = default;
};

template <typename Range> void add(std::vector<std::uint32_t> &bits, const Range &values) {
    for (const auto &v : values) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
            bits.push_back(std::bit_cast<std::uint32_t>(v));
        else if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
            bits.push_back(static_cast<std::uint32_t>(v));
        else
            add(bits, v);
    }
}

Footprint footprintOf(qel::ResultatClass &resultat, const qel::EngineState &s, const qel::RunOutcome &out) {
    Footprint f;
    f.status = out.status;
    f.messages = out.messages;
    qel::forEachCoveredKey([&](const qel::UnitKey &key) {
        if (const qel::FysikalClass *q = resultat.stored(key)) {
            add(f.bits, q->EneValues());
            add(f.bits, q->EffValues());
        }
    });
    add(f.bits, s.envelope.UAByDirection);
    add(f.bits, s.climate.MonthClassHours);
    add(f.bits, s.lossFactor.LossFactorByClass);
    add(f.bits, s.roomTemps.ReturnTemp_Room);
    add(f.bits, s.roomTemps.Lv_BalansTemp);
    add(f.bits, s.runArrays.Lv_InDoorTemp_Min);
    return f;
}

Footprint footprintOf(qeltest::ProjectRun &run, const qel::RunOutcome &out) {
    return footprintOf(run.resultat(), *run.state, out);
}

Footprint runAlone(const qeltest::VariedProject &p) {
    qeltest::ProjectRun run(p);
    const qel::RunOutcome out = run.run();
    return footprintOf(run, out);
}

TEST(TwoThreads, TwoProjectsAtOnceGiveWhatEachGivesAlone) {
    // Two built-in projects of different kinds, and two varied projects with other air systems.
    struct Case {
        qeltest::VariedProject a;
        qeltest::VariedProject b;
    };
    const auto builtIn = [](qel::DefaultProjectKind kind) {
        return qeltest::VariedProject{kind,
                                      std::make_unique<qel::Project>(qeltest::cachedDefaultProject(kind)), 0,
                                      qeltest::kindName(kind)};
    };
    const Case cases[] = {
        {builtIn(qel::DefaultProjectKind::Office), builtIn(qel::DefaultProjectKind::Dwelling)},
        {qeltest::variedProject(11), qeltest::variedProject(12)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a.drawn + " and " + c.b.drawn);
        const Footprint aloneA = runAlone(c.a);
        const Footprint aloneB = runAlone(c.b);
        ASSERT_FALSE(aloneA == aloneB); // else the comparison below proves nothing

        // Both states are built before either thread starts; each thread only runs.
        qeltest::ProjectRun runA(c.a);
        qeltest::ProjectRun runB(c.b);
        qel::RunOutcome outA, outB;
        std::latch start(2);
        std::thread ta([&] {
            start.arrive_and_wait();
            outA = runA.run();
        });
        std::thread tb([&] {
            start.arrive_and_wait();
            outB = runB.run();
        });
        ta.join();
        tb.join();
        EXPECT_TRUE(footprintOf(runA, outA) == aloneA);
        EXPECT_TRUE(footprintOf(runB, outB) == aloneB);
    }
}

TEST(TwoThreads, VariedProjectsOnOneReusedStatePerThreadGiveWhatEachGivesAlone) {
    // Each thread calculates its share of the variants one after another on one engine state, as a batch
    // or a parametric study does; the run before leaves its tables there, and the clock never moves, so
    // any run that took the previous run's tables for its own would show here.
    constexpr std::uint32_t kVariants = 1000;
    constexpr std::uint32_t kThreads = 4;
    std::vector<std::string> differing(kThreads);
    std::vector<int> counts(kThreads, 0);
    std::vector<std::thread> threads;
    for (std::uint32_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::unique_ptr<qel::EngineState> reused = std::make_unique<qel::EngineState>();
            for (std::uint32_t seed = 1 + t; seed <= kVariants; seed += kThreads) {
                const qeltest::VariedProject v = qeltest::variedProject(seed);
                const Footprint alone = runAlone(v);
                qeltest::ProjectRun run(v);
                std::swap(run.state, reused);
                const qel::RunOutcome out = run.run();
                const bool same = footprintOf(run, out) == alone;
                std::swap(run.state, reused);
                if (!same) {
                    ++counts[t];
                    if (differing[t].size() < 2000)
                        differing[t] += v.drawn + "\n";
                }
            }
        });
    for (std::thread &t : threads)
        t.join();
    int total = 0;
    std::string all;
    for (std::uint32_t t = 0; t < kThreads; ++t) {
        total += counts[t];
        all += differing[t];
    }
    EXPECT_EQ(total, 0) << all;
}

// Three project files read into three documents, each run in its own context in its own thread, give
// bit for bit what each gives run alone, and leave the open project as it was.
TEST(TwoThreads, ThreeProjectFilesReadBesideTheOpenProjectRunAtOnceAsEachRunsAlone) {
    qel::ScopedProgramState program;
    const qeltest::FixedClock clock; // the file's save stamp, the same for every write
    program->clock = &clock;
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "three_documents";
    std::filesystem::create_directories(folder);
    // The open project as a file holds it; the first write marks the project as written, so the second
    // is the one to compare with.
    const auto openBytes = [] { return qel::ProjectFileBytes(qel::openDocument().parts(), "open.qel"); };
    openBytes();
    const std::string openBefore = openBytes();

    // The libraries and the climate every run only reads.
    const auto heatLibrary = std::make_unique<qel::heat::PrimEnergyData>();
    qel::SolLastDayShareTable defaultShares;
    qel::SolLastStorageTable storage{};
    qel::FillSolLastTable(defaultShares, storage);
    const qel::RunLibraries libraries{*heatLibrary, storage};
    int climateReads = 0;
    qel::ClimateCache climates([&](std::int32_t) {
        ++climateReads;
        qeltest::LoadedClimate loaded = qeltest::loadClimate();
        qel::ClimateCache::Site site;
        site.tables = std::move(loaded.tables);
        site.Latitude = loaded.latitude;
        return site;
    });

    // Three projects of different kinds and air systems, written as project files.
    std::vector<std::string> files;
    for (const std::uint32_t seed : {21u, 22u, 23u}) {
        const qeltest::VariedProject v = qeltest::variedProject(seed);
        qel::ProjectDocument written;
        *written.model = *v.project;
        *written.GS = *qeltest::cachedDefault(v.kind).schedules;
        written.objects->HotWaterData = *qeltest::cachedDefault(v.kind).hotWater;
        written.HeatSupply = std::make_unique<qel::heat::Primärenergi>(&heatLibrary->StdUnit());
        written.HeatSupply->Clear(*heatLibrary);
        written.outside.SolLastDayShare = defaultShares;
        written.outside.SolarLoadOn = vb::vbTrue;
        const std::string path = (folder / ("project" + std::to_string(seed) + ".qel")).string();
        std::ofstream(path, std::ios::binary) << qel::ProjectFileBytes(written.parts(), path);
        files.push_back(path);
    }

    struct Run {
        std::unique_ptr<qel::ProjectDocument> document;
        qeltest::NumberedTexts texts;
        qeltest::ScriptedPrompt prompt;
        std::unique_ptr<qel::DocumentRunContext> context;
        qeltest::FixedClock clock;
        qel::RunOutcome outcome;
        Footprint run() {
            qel::RunOptions options{clock};
            options.steps = qeltest::wiredSteps();
            outcome = qel::RunCalculation(context->inputs(), context->engine, options);
            return footprint();
        }
        Footprint footprint() { return footprintOf(context->results.Resultat(), context->engine, outcome); }
    };
    auto read = [&](const std::string &path) {
        auto r = std::make_unique<Run>();
        qel::ProjectDocument start;
        start.HeatSupply = std::make_unique<qel::heat::Primärenergi>(&heatLibrary->StdUnit());
        qel::ReadContext ctx{.host = qel::projectFileHost()};
        ctx.ProjectsFolder = qel::popt().GetAdress().Project().Dir;
        ctx.ProjectPath = path;
        r->document = qel::ReadProjectDocument(path, start.parts(), ctx);
        EXPECT_TRUE(ctx.rejected.empty()) << path;
        r->prompt.okBoxesAnswerThemselves();
        r->context = std::make_unique<qel::DocumentRunContext>(
            *r->document, libraries, climates.climateOf(r->document->outside.ChosenSiteNr),
            qel::RunShowOptions{.ViewStoredHeat = 1, .ResDecimals = 1}, r->texts, r->prompt);
        return r;
    };

    std::vector<Footprint> alone;
    for (const std::string &path : files)
        alone.push_back(read(path)->run());
    ASSERT_FALSE(alone[0] == alone[1] || alone[1] == alone[2] || alone[0] == alone[2]);
    for (const Footprint &f : alone)
        ASSERT_NE(f.status, qel::RunStatus::Failed);

    std::vector<std::unique_ptr<Run>> together;
    for (const std::string &path : files)
        together.push_back(read(path));
    std::latch start(3);
    std::vector<std::thread> threads;
    for (auto &r : together)
        threads.emplace_back([&start, &r] {
            start.arrive_and_wait();
            r->run();
        });
    for (std::thread &t : threads)
        t.join();
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_TRUE(together[i]->footprint() == alone[i]) << files[i];

    EXPECT_EQ(climateReads, 1); // one site: read once, shared by all six runs
    EXPECT_TRUE(openBytes() == openBefore);
    EXPECT_EQ(program->calculation.lastOutcome(), nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
