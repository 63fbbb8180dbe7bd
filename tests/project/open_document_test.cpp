// The open project is one document: what the program shows and calculates is what its document holds, so
// a file written from the document's parts alone, read back into a fresh document, calculates exactly as
// the open project does.
#include "project_test_support.h"

#include "engine/document_run.h"
#include "engine/project_variations.h"
#include "project/default_projects.h"
#include "results/resultat_traversal.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

namespace {

using qel::ComponentId;

// One run of a project's parts in a context of its own.
struct PartsRun {
    PartsRun(qel::ProjectParts parts, const qel::RunLibraries &libraries, const qel::RunClimate &climate)
        : parts(parts), libraries(libraries), climate(climate), results(texts, prompt),
          sun(engine, parts, climate, libraries.SolLastArray) {
        prompt.okBoxesAnswerThemselves();
    }

    qel::RunOutcome run() {
        qel::RunOptions options{clock};
        options.steps = qeltest::wiredSteps();
        const qel::RunTargets targets{
            dayShares, &results, heat, &sun, {.ViewStoredHeat = 1, .ResDecimals = 1}};
        return qel::RunCalculation(qel::runInputsOf(parts, libraries, climate, targets), engine, options);
    }

    // Every stored energy and power, as bit patterns.
    std::vector<std::uint32_t> bits() {
        std::vector<std::uint32_t> b;
        qel::forEachCoveredKey([&](const qel::UnitKey &key) {
            if (const qel::FysikalClass *q = results.Resultat().stored(key)) {
                for (float v : q->EneValues())
                    b.push_back(std::bit_cast<std::uint32_t>(v));
                for (float v : q->EffValues())
                    b.push_back(std::bit_cast<std::uint32_t>(v));
            }
        });
        return b;
    }
    float totalHeat() { return results.Resultat().component(ComponentId::TotalHeat).Ene(0); }

    qel::ProjectParts parts;
    const qel::RunLibraries &libraries;
    const qel::RunClimate climate;
    qeltest::NumberedTexts texts;
    qeltest::ScriptedPrompt prompt;
    qeltest::FixedClock clock;
    qel::EngineState engine;
    qel::ResultStore results;
    qel::heat::HeatRun heat;
    qel::SolarDayShareTableArray dayShares{};
    qel::RunSunData sun;
};

class OpenDocumentTest : public qeltest::ProjectFileTest {
protected:
    // Each site its own climate file, so a site that does not travel with the file shows in the results.
    qel::ClimateCache climates{[this](std::int32_t site) {
        sitesRead.push_back(site);
        qeltest::LoadedClimate loaded =
            qeltest::loadClimate(site == 37416 ? "37416 Stockholm.clm" : "37405 Synthetic default.clm");
        qel::ClimateCache::Site s;
        s.tables = std::move(loaded.tables);
        s.Latitude = loaded.latitude;
        return s;
    }};
    std::vector<std::int32_t> sitesRead;
};

// The open project as the program has it: the accessors' values, gathered as the program's run gathers them.
qel::ProjectOutside shownOutside() {
    const qel::ClimateGlobals &c = qel::climate();
    qel::ProjectOutside shown;
    shown.ChosenSiteNr = c.ChosenSiteNr;
    shown.SvebySiteNr = c.SvebySiteNr;
    shown.SolarLoadOn = c.SolarLoadOn;
    shown.SolLastDayShare = qel::solLastData().SolLastDayShare;
    return shown;
}

TEST_F(OpenDocumentTest, AFileWrittenFromTheDocumentCalculatesAsTheOpenProject) {
    const qeltest::FixedClock clock;
    state->clock = &clock;
    qel::SolLastStorageTable storage{};
    qel::SolLastDayShareTable defaultShares;
    qel::FillSolLastTable(defaultShares, storage);
    const qel::RunLibraries libraries{qel::heat::PrimEnergy(), storage};
    struct Case {
        const char *name;
        std::int32_t site;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the new office as made", 37405, [] {}},
        // The user picks another site (the climate read takes its number and name), switches the solar
        // loads on with their day shares, and the loads window puts a new schedule group in place.
        {"after a change of site, solar loads and schedule group", 37416,
         [&] {
             qel::ClimateGlobals &c = qel::climate();
             c.ChosenSiteNr = 37416;
             c.ProjectClimate->SiteNr = 37416;
             c.ProjectClimate->Name = "Stockholm";
             c.SolarLoadOn = vb::vbTrue;
             qel::solLastData().SolLastDayShare = defaultShares;
             qel::popt().setGS(qel::popt().GS().tilldela_NyShemagrupp());
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        sitesRead.clear();
        qel::NewProject(static_cast<std::int16_t>(qel::DefaultProjectKind::Office));
        qel::ClimateGlobals &c = qel::climate();
        ASSERT_EQ(c.ChosenSiteNr, 37405);
        c.ProjectClimate->SiteNr = 37405; // as the climate read leaves it
        k.change();

        qel::ProjectOutside shown = shownOutside();
        PartsRun open(
            {qel::project(), qel::projectObjects(), qel::popt().GS(), qel::heat::HeatSupply(), shown},
            libraries, climates.climateOf(c.ChosenSiteNr));
        ASSERT_NE(open.run().status, qel::RunStatus::Failed);

        // Written from the document alone and read back into a fresh one.
        const std::string file = path("saved.qel");
        std::ofstream(file, std::ios::binary) << qel::ProjectFileBytes(qel::openDocument().parts(), file);
        qel::ProjectDocument start;
        start.HeatSupply = std::make_unique<qel::heat::Primärenergi>(&qel::heat::PrimEnergy().StdUnit());
        qel::ReadContext ctx{.host = qel::projectFileHost()};
        ctx.ProjectsFolder = qel::popt().GetAdress().Project().Dir;
        ctx.ProjectPath = file;
        std::unique_ptr<qel::ProjectDocument> read = qel::ReadProjectDocument(file, start.parts(), ctx);
        EXPECT_EQ(read->outside.ChosenSiteNr, k.site);
        EXPECT_EQ(read->outside.SolarLoadOn, c.SolarLoadOn);
        PartsRun again(read->parts(), libraries, climates.climateOf(read->outside.ChosenSiteNr));
        ASSERT_NE(again.run().status, qel::RunStatus::Failed);

        EXPECT_EQ(again.totalHeat(), open.totalHeat());
        EXPECT_TRUE(again.bits() == open.bits());
        EXPECT_EQ(sitesRead, (std::vector<std::int32_t>{k.site}));
    }
}

} // namespace
