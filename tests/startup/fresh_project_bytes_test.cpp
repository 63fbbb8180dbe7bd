// A new project and a project file read begin clean, proven on the bytes a save writes: a new project of
// each kind after a project with every stored value changed saves what that kind saves right after the
// start, and every seed file read after such a project saves what it saves when read right after the
// start. The program's start is the real one, on its own copy of the shipped data.
#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "compliance/compliance_rules.h"
#include "engine/run_driver.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/folders.h"
#include "platform/registry_store.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_rows.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "shading/solar_load_editor.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "support/stored_fields.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const char *const kSeeds[] = {"g1996.qel",          "g199801.qel",       "g200401.qel",
                              "g201009.qel",        "today-generic.qel", "today-office.qel",
                              "today-dwelling.qel", "today-school.qel",  "g201206-earlier-horizon-parts.qel"};

// The site a changed project moves to, and the seed whose site (-1) has no climate file.
constexpr std::int32_t kOtherSite = 37416;
const char *const kSeedWithoutItsClimate = "g201206-earlier-horizon-parts.qel";

const char *const kArchived = "Archived";

// Whether the schedule archive holds the schedule changeEverything put there, last.
bool archiveKeptItsSchedule() {
    ShemaGrupp &gs = *openDocument().GS;
    return gs.G_Antal > 0 && gs.GShema(gs.G_Antal)->Namn == kArchived;
}

std::string seed(const char *name) {
    return std::string(QEL_SOURCE_DIR) + "/fuzz/corpus/project_file/" + name;
}

// A program of its own, started as the program starts: the settings object on the data copy, the start's
// settings before the first project, then InitProgram, which builds the generic project.
class StartedProgram {
public:
    StartedProgram(const fs::path &data, const fs::path &home) {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        fs::create_directories(home / "tmp");
        ProgramSettings &s = createProgramSettings();
        s.NewSets(data.string());
        s.Wsx = data.string();
        s.GetAdress().Program().Dir = data.string();
        settingsGlobals().TempDir = (home / "tmp").string() + "/";
        settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(home / "registry.txt"));
        s.Language().DefinedLanguage = "English";
        std::string file = "English.cod";
        s.GetAdress().Language().Dir = (data / "Language").string();
        started = s.Language().SetLanguage(file) == 2;
        s.GetAdress().Language().Filename = file;
        USERDAY_I() = 1;
        compliance::setStartSettings(project());
        InitProgram();
        started = started && initProgram().completed;
    }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    bool started = false;
};

// The program settings a project file carries: the diagrams' help lines (Partdesk), the results window's
// column count (StaplesPropNrOfCol) and the current day type (USERDAY_I), besides the machine's decimal sign
// (SDECIMAL), which no project changes. They follow the program, not the project, so a new project and a
// read keep the program's; set to the start's before a save, to compare the rest.
struct ProgramSettingsInFile {
    std::array<std::int16_t, 6> Partdesk{};
    std::int16_t StaplesPropNrOfCol = 0;
    std::int16_t USERDAY_I = 1;

    static ProgramSettingsInFile now() {
        ProgramSettingsInFile s;
        s.Partdesk = openDocument().outside.Partdesk;
        s.StaplesPropNrOfCol = openDocument().outside.StaplesPropNrOfCol;
        s.USERDAY_I = qel::USERDAY_I();
        return s;
    }
    void put() const {
        openDocument().outside.Partdesk = Partdesk;
        openDocument().outside.StaplesPropNrOfCol = StaplesPropNrOfCol;
        qel::USERDAY_I() = USERDAY_I;
    }
};

// What a save of the open project writes, under one name whatever the project: its bytes, and the fields
// the save leaves in the document, by name, to tell where the bytes differ.
struct Saved {
    std::string bytes;
    qeltest::StoredFields fields;
};

Saved saved(const fs::path &home) {
    const std::string target = (home / "saved.qel").string();
    project().Ps_AktuelProjectFile = target;
    Saved s;
    s.bytes = ProjectFileBytes(openDocument().parts(), target, programServices());
    s.fields = qeltest::storedFields(openDocument());
    return s;
}

// Every value the open project would save changed: the catalogued fields, the day shares of the solar load,
// the chosen sites, the climate zone, the solar-load switch, a schedule in every room type's weekday slots,
// the climate loaded (unless otherClimate is false), and the program settings the file carries (which then
// stay the program's).
void changeEverything(bool otherClimate = true) {
    ProjectDocument &doc = openDocument();
    qeltest::changeEveryStoredField(doc);
    ProjectOutside &x = doc.outside;
    for (int kind = 1; kind <= 2; ++kind)
        for (int direction = 0; direction <= 5; ++direction)
            for (int season = 1; season <= 2; ++season)
                for (int storage = 0; storage <= 3; ++storage)
                    for (int column = 0; column <= 9; ++column) {
                        std::int16_t &share = x.SolLastDayShare.at(kind, direction, season, storage, column);
                        share = static_cast<std::int16_t>((share + 7) % 101);
                    }
    ClimateGlobals &c = climate();
    c.ChosenSiteNr = kOtherSite;
    if (otherClimate)
        projectFileHost().readClimateFile(c, climateHost(), kOtherSite);
    c.SvebySiteNr = 3;
    c.SvebySiteName += "Ä";
    c.BbrVersion = 2;
    c.SolarLoadOn = c.SolarLoadOn == 0 ? vb::vbTrue : std::int16_t{0};
    x.FileVersion = 200401;
    Shema changed;
    changed.Namn = "Changed";
    changed.Ntal = 2;
    changed.Mat(1, 0) = 420;
    changed.Mat(1, 1) = 0.5f;
    changed.Mat(2, 0) = 1020;
    changed.Mat(2, 1) = 1;
    ShemaGrupp &gs = *doc.GS;
    for (int room = 1; room <= static_cast<int>(doc.model->Ll_Max_rumstyper); ++room)
        for (int kind = ShemaGrupp::kFirstKind; kind <= ShemaGrupp::kLastKind; ++kind)
            for (int season = 1; season <= 2; ++season)
                gs.Tilldela_PShema(1, kind, season, room, changed);
    // The schedule editor's archive of global schedules is the session's: it gains one, which stays.
    changed.Namn = kArchived;
    gs.G_Antal = static_cast<std::int16_t>(gs.G_Antal + 1);
    gs.setGShema(gs.G_Antal, changed.Tilldela_shema());
    for (std::int16_t &v : x.Partdesk)
        v = v == 0 ? vb::vbTrue : std::int16_t{0};
    x.StaplesPropNrOfCol = static_cast<std::int16_t>(x.StaplesPropNrOfCol == 5 ? 7 : 5);
    qel::USERDAY_I() = 2;
}

// Where two files first differ, how many bytes differ, and the named fields that differ.
std::string firstDifference(const Saved &first, const Saved &second) {
    const std::string &a = first.bytes, &b = second.bytes;
    if (a == b)
        return "";
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        differing += a[i] != b[i] ? 1 : 0;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at " + std::to_string(at) + ", " + std::to_string(differing) +
           " bytes differ" + qeltest::storedFieldDifferences(first.fields, second.fields).substr(0, 2000);
}

class FreshProjectBytes : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(plat::folders::dataFolder(), data, fs::copy_options::recursive); }
    fs::path home(const std::string &name) const { return root.path() / name; }

    qeltest::TempDir root;
    fs::path data = root.path() / "data";
};

const char *const kKindNames[] = {"generic", "office", "dwelling", "school"};

TEST_F(FreshProjectBytes, ANewProjectAfterAChangedOneSavesWhatItSavesAfterTheStart) {
    Saved afterStart[4];
    for (int kind = 1; kind <= 3; ++kind) {
        const StartedProgram fresh(data, home(std::string("fresh") + kKindNames[kind]));
        ASSERT_TRUE(fresh.started);
        NewProject(static_cast<std::int16_t>(kind));
        afterStart[kind] = saved(root.path());
    }
    const StartedProgram program(data, home("program"));
    ASSERT_TRUE(program.started);
    const ProgramSettingsInFile ofTheStart = ProgramSettingsInFile::now();
    for (int before = 1; before <= 3; ++before)
        for (int kind = 1; kind <= 3; ++kind) {
            SCOPED_TRACE(std::string(kKindNames[kind]) + " after a changed " + kKindNames[before]);
            NewProject(static_cast<std::int16_t>(before));
            changeEverything();
            const ProgramSettingsInFile changed = ProgramSettingsInFile::now();
            NewProject(static_cast<std::int16_t>(kind));
            // The program settings stay the program's (the template turns on the help lines it shows);
            // the user starts on the weekday.
            const ProgramSettingsInFile kept = ProgramSettingsInFile::now();
            EXPECT_EQ(kept.StaplesPropNrOfCol, changed.StaplesPropNrOfCol);
            EXPECT_EQ(kept.Partdesk[1], changed.Partdesk[1]);
            EXPECT_EQ(kept.USERDAY_I, 1);
            EXPECT_TRUE(archiveKeptItsSchedule());
            ofTheStart.put();
            EXPECT_EQ(firstDifference(afterStart[kind], saved(root.path())), "");
        }
}

// Every seed file read after a changed project of each kind saves what it saves when read right after the
// start: what an older file does not hold is the start's, never the project's before.
TEST_F(FreshProjectBytes, AFileReadAfterAChangedProjectSavesWhatItSavesReadAfterTheStart) {
    std::vector<Saved> afterStart;
    for (const char *name : kSeeds) {
        const StartedProgram fresh(data, home(std::string("fresh-") + name));
        ASSERT_TRUE(fresh.started);
        ASSERT_EQ(ReadProjectFile(seed(name), 0), 1) << name;
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << name;
        afterStart.push_back(saved(root.path()));
    }
    const StartedProgram program(data, home("program"));
    ASSERT_TRUE(program.started);
    const ProgramSettingsInFile ofTheStart = ProgramSettingsInFile::now();
    for (int before = 1; before <= 3; ++before)
        for (std::size_t i = 0; i < std::size(kSeeds); ++i) {
            SCOPED_TRACE(std::string(kSeeds[i]) + " after a changed " + kKindNames[before]);
            NewProject(static_cast<std::int16_t>(before));
            // A file naming a site without a climate file keeps the climate the program holds, as the user
            // is told: before it the program holds the start's.
            changeEverything(std::string(kSeeds[i]) != kSeedWithoutItsClimate);
            ofTheStart.put(); // the program's settings as the read after the start found them
            ASSERT_EQ(ReadProjectFile(seed(kSeeds[i]), 0), 1);
            ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
            EXPECT_TRUE(archiveKeptItsSchedule());
            EXPECT_EQ(firstDifference(afterStart[i], saved(root.path())), "");
        }
}

// The yearly energy of each row of the energy table after a run of the open project, Wh per m² of floor.
std::map<std::int16_t, double> runEnergies() {
    EXPECT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    std::map<std::int16_t, double> out;
    ResultatClass &r = programResultStore()->Resultat();
    for (const std::int16_t i : kEnergyTableOrder) {
        std::int16_t group = 0;
        if (FysikalClass *c = GetObject(r, i, group))
            out[i] = c->Ene(0);
    }
    return out;
}

// The rows where two runs differ by more than a millionth, a line each.
std::string energyDifferences(const std::map<std::int16_t, double> &a,
                              const std::map<std::int16_t, double> &b) {
    std::string out;
    for (const auto &[row, value] : a) {
        const double other = b.count(row) ? b.at(row) : NAN;
        if (!(std::abs(value - other) <= 1e-6 * std::abs(value) + 1e-9))
            out +=
                "\nrow " + std::to_string(row) + ": " + std::to_string(value) + " / " + std::to_string(other);
    }
    return out;
}

// The solar-load dialog's older-algorithm shares (55 to 83 %) accepted for an office, then File > New of an
// office: the new office runs to the figures of the office right after the start, which those shares move.
TEST_F(FreshProjectBytes, ANewOfficeAfterTheOlderAlgorithmsSharesRunsAsAFreshOne) {
    std::map<std::int16_t, double> fresh;
    {
        const StartedProgram program(data, home("fresh"));
        ASSERT_TRUE(program.started);
        NewProject(1);
        fresh = runEnergies();
    }
    const StartedProgram program(data, home("program"));
    ASSERT_TRUE(program.started);
    NewProject(1);
    SolarLoadEditor editor(solLastData());
    editor.LoadOld();
    editor.Accept(solLastData());
    EXPECT_NE(energyDifferences(fresh, runEnergies()), "") << "the older shares move no figure";
    NewProject(1);
    EXPECT_EQ(energyDifferences(fresh, runEnergies()), "");
}

} // namespace
