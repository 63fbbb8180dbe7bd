/*
 * Runs the climate code against a full program state whose settings point into a temporary data
 * root, with only the user and the message loop scripted. Each test writes the files it needs,
 * calls a climate routine through the program's host, and then checks the climate globals, the
 * settings' folder table and what the user was asked. When a file is missing, a scripted window
 * posts the user's answer to the loop, and that answer goes through the settings' answer fields
 * back to the waiting search. The prompt, the loop and the data root must be in place before a
 * climate routine runs, which the fixture sees to.
 */
#include "startup/program_climate_host.h"
#include "startup/program_state.h"

#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "climate/climate_test_support.h"
#include "platform/text_file.h"
#include "settings/missing_file.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_file_search.h"
#include "startup/main_module_globals.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace climtest;
namespace fs = std::filesystem;

// The missing-file window as a script: the user's answer happens at the next turn of the message loop.
class ScriptedFinder : public qel::MissingFileWindow {
public:
    explicit ScriptedFinder(qeltest::ScriptedMessageLoop &loop) : loop_(loop) {}
    // Must be set before a search that is expected to ask. Left empty, a shown window fails the
    // test.
    std::function<void()> userAnswer;
    std::vector<qel::MissingFileRequest> shown;

    // The request is recorded before the check, so an unexpected one is still counted. The answer
    // is posted rather than called, so show() returns before the user has answered. The assertion
    // leaves the method when there is no answer, so an empty function never reaches the loop.
    void show(const qel::MissingFileRequest &request) override {
        shown.push_back(request);
        ASSERT_TRUE(userAnswer) << "the missing-file window was not expected";
        loop_.post(userAnswer);
    }

private:
    qeltest::ScriptedMessageLoop &loop_;
};

// A program state whose settings point into a temporary data root.
class ProgramHost : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        // Boxes with only an OK button need no scripted answer, but they are still recorded: the
        // tests below read them from asked().
        prompt.okBoxesAnswerThemselves();
        qel::ProgramSettings &s = qel::popt();
        s.NewSets(root.path().string());
        s.Wsx = root.path().string();
        s.Language().DefinedLanguage = "English";
        // The folder test needs this one to exist, because it is where a vanished climate folder
        // is looked for.
        fs::create_directories(root.path() / "Climate");
    }

    // The fields are filled by position, and three of them are strings, so a changed order would
    // compile and put the answer in the wrong place. The tests call this inside the answer, when
    // the window is already waiting.
    qel::MissingFileAnswerFields answers() {
        qel::ProgramSettings &s = qel::popt();
        return {s.AnserString, s.AnserString2, s.AnserString3, s.AnserLogical, qel::IniDirChosen()};
    }
    void writeLines(const fs::path &file, const std::vector<std::string> &lines) {
        writeFile(file, plat::encodeTextLines(lines));
    }
    // A climate file of site 37416 with its hours at class 10 * level.
    static std::string clmFile() {
        // The header and the body are joined as raw bytes. The body's callback passes a fixed
        // level of 2, so the sun values do not depend on the level the file is built for.
        return clmHeader(U"37416", 59.35f, -18.07f, 6.6f, U"Stockholm").data +
               clmBody(defaultHours, [](int a, int dir, int c) { return sunValue(2, a, dir, c); }).data;
    }

    // Declared before the state, so it is destroyed after it: the folder the settings point to
    // lasts as long as they do.
    qeltest::TempDir root;
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
};

TEST_F(ProgramHost, FoldersTextsAndRootComeFromTheSettings) {
    qel::ProgramSettings &s = qel::popt();
    qel::ClimateHost &host = qel::climateHost();
    // The accessor hands out the state's own host, not a separate object, so what is set through
    // it lands in this test's settings.
    EXPECT_EQ(&host, &qel::state().project.climateHost);

    EXPECT_EQ(host.folderDir("Climate"), (root.path() / "Climate").string());
    EXPECT_EQ(host.folderDir("Program"), root.path().string());
    host.setFolderDir("Climate", "/elsewhere/Climate");
    // The setter stores the path as given, without asking whether the folder exists. The fallback
    // below belongs to reading.
    EXPECT_EQ(s.GetAdress().Climate().Dir, "/elsewhere/Climate");
    // A folder that no longer exists is looked for under the data root, as the folder table does.
    EXPECT_EQ(host.folderDir("Climate"), (root.path() / "Climate").string());

    // The names the host knows, each with the settings entry it must reach. Every file name is
    // made from its own key, such as "ClimateKLM.x", so a key leading to another entry shows as a
    // wrong name.
    const std::pair<const char *, qel::AdressSpec *> entries[] = {
        {"Climate", &s.GetAdress().Climate()},
        {"ClimateKLM", &s.GetAdress().ClimateKLM()},
        {"Energy", &s.GetAdress().Energy()},
        {"Ashrae", &s.GetAdress().Ashrae()},
        {"AverageYear", &s.GetAdress().AverageYear()}};
    for (auto [name, spec] : entries) {
        host.setFolderFileName(name, std::string(name) + ".x");
        EXPECT_EQ(spec->Filename, std::string(name) + ".x") << name;
        EXPECT_EQ(host.folderFileName(name), std::string(name) + ".x") << name;
    }
    // The info file has a name of its own: it is unchanged although the loop has just set the
    // entry's file name to "Climate.x".
    EXPECT_EQ(host.folderInfoFileName("Climate"), "ClimateFiles.qei");
    // A name the climate code does not use reaches nothing.
    host.setFolderDir("Language", "/nowhere");
    // An unknown name is ignored without an error. Writing leaves the settings alone, and reading
    // gives an empty string.
    EXPECT_NE(s.GetAdress().Language().Dir, "/nowhere");
    EXPECT_EQ(host.folderDir("Language"), "");

    EXPECT_EQ(host.dataRoot(), root.path().string());
    EXPECT_EQ(host.climatInfo(), s.ClimatInfo());
    // Set after the host was fetched: the host reads the settings at the call and keeps no copy.
    s.GetBBRZone = 1;
    EXPECT_EQ(host.GetBBRZone(), 1);

    s.Language().setStrings(3109, "Level ");
    EXPECT_EQ(host.Strings(3109), "Level ");
    s.Language().SetInitLanguage("English");
    EXPECT_EQ(host.LStrings(23), "Climate files");
}

TEST_F(ProgramHost, StartUpMakesTheProjectClimateAndReadsTheThreeLibraries) {
    const fs::path info = root.path() / "Climate" / "InfoFiles";
    writeLines(info / "Ashrae_SW.QEI", {"1\tSweden", "2\tKIRUNA\t2,5\t20.3\t67.8\t459"});
    // The line that starts with an apostrophe is not counted, so these three lines give an
    // EnergyNr of 2.
    writeLines(info / "Energy_SW.QEI", {"S\t1", "T\t2", "' end"});
    writeLines(info / "AverageYear_SW.QEI", {"A\tsyn\t0\t60\t15\t10\t2,5\t-99"});
    qel::popt().Language().setStrings(1438, "Reading the reference climates");
    struct StartWindow : qel::StartWindows {
        std::vector<std::string> progress;
        void showProgress(const std::string &text) override { progress.push_back(text); }
    };
    // The window is shared with the program. This pointer keeps it alive to the end of the test,
    // so the reference to its progress list below stays valid. It has to be installed before
    // InitClimateData, which reports to it.
    auto window = std::make_shared<StartWindow>();
    qel::initProgram().windows = window;
    const std::vector<std::string> &progress = window->progress;

    qel::InitClimateData();

    ASSERT_TRUE(qel::climate().ProjectClimate);
    const qel::ClimateLibClass &lib = *qel::popt().Climate();
    EXPECT_EQ(lib.AshraeNr, 2);
    EXPECT_EQ(lib.EnergyNr, 2);
    EXPECT_EQ(lib.AverageYearNr, 1);
    // The same text three times, once for each library.
    EXPECT_EQ(progress, std::vector<std::string>(3, "Reading the reference climates"));
    // A lower bound, since other steps of the start may yield as well.
    EXPECT_GE(loop.yields(), 3) << "the start window repaints after each library";
    // The 2016 set has no hourly files here: that is told once, and start-up goes on.
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("These sites cannot be chosen."), std::string::npos);
}

TEST_F(ProgramHost, AMissingLibraryThatNobodyCanLookForStaysEmpty) {
    // With no file name stored and no finder window installed, the search can only fall back to
    // the default name and give up. None of the three files exists, so all three end among the
    // unresolved ones.
    qel::popt().GetAdress().Energy().Filename = "";
    qel::InitClimateData();
    const qel::ClimateLibClass &lib = *qel::popt().Climate();
    EXPECT_EQ(lib.AshraeNr, 0);
    EXPECT_EQ(lib.EnergyNr, 0);
    EXPECT_EQ(qel::popt().GetAdress().Energy().Filename, "Energy_SW.QEI") << "the default name is set";
    EXPECT_EQ(qel::dataFileSearch().unresolvedFiles.size(), 3u);
}

TEST_F(ProgramHost, AMissingLibraryIsAskedForWithItsDescription) {
    auto finder = std::make_shared<ScriptedFinder>(loop);
    qel::dataFileSearch().window = finder;
    const fs::path elsewhere = root.path() / "mine";
    writeLines(elsewhere / "Energy_SW.QEI", {"S\t1", "' end"});
    // Runs while the load below is still waiting, so the locals it refers to are alive.
    finder->userAnswer = [&] { qel::answerAccepted(answers(), elsewhere.string(), 1); };
    qel::popt().Language().setStrings(1429, "Library file with reference data");

    // An object of the test's own, so its count comes from this load and not from the program's
    // libraries.
    qel::ClimateLibClass lib;
    EXPECT_EQ(lib.LoadEnergyFromFile(qel::climateHost()), 1);
    EXPECT_EQ(lib.EnergyNr, 1);
    ASSERT_EQ(finder->shown.size(), 1u);
    EXPECT_EQ(finder->shown[0].Description, "Library file with reference data");
    // The folder the user pointed out replaces the one in the settings' folder table.
    EXPECT_EQ(qel::popt().GetAdress().Energy().Dir, elsewhere.string());
}

TEST_F(ProgramHost, AClimateFileChosenInTheFinderIsRead) {
    auto finder = std::make_shared<ScriptedFinder>(loop);
    qel::dataFileSearch().window = finder;
    const fs::path elsewhere = root.path() / "moved";
    // The file is searched for as 37416*.CLM, so this name also shows that the case of the
    // extension does not matter.
    writeFile(elsewhere / "37416 Stockholm.clm", clmFile());
    finder->userAnswer = [&] { qel::answerAccepted(answers(), elsewhere.string(), 1); };
    qel::ClimateGlobals &g = qel::climate();
    // The read fills the project climate, so one has to be made first.
    qel::NewProjectClimate(g, qel::climateHost());
    g.ChosenSiteNr = 37416;

    ASSERT_TRUE(qel::ReadClimateFile(g, qel::climateHost(), 37416));

    ASSERT_EQ(finder->shown.size(), 1u);
    EXPECT_NE(finder->shown[0].Description.find("idnr=37416"), std::string::npos);
    EXPECT_EQ(g.ChosenClimateFile, "37416 Stockholm.clm");
    EXPECT_EQ(g.ChosenSiteName, "Stockholm");
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
    // The file has its hours at class 10 * level, so level 2 is found at class 20. A level or
    // class shifted by one would read another cell.
    EXPECT_EQ(g.TempLevelHours[1][2][20], 3650);
    // Both the folder and the found name go into the settings, although the search started from a
    // pattern and not from a full name.
    EXPECT_EQ(qel::popt().GetAdress().Climate().Dir, elsewhere.string());
    EXPECT_EQ(qel::popt().GetAdress().Climate().Filename, "37416 Stockholm.clm");
}

TEST_F(ProgramHost, NoClimateFileFromTheFinderKeepsTheClimateAndNamesWhatWasLookedFor) {
    const fs::path empty = root.path() / "empty";
    fs::create_directories(empty);
    // Two ways to end without a file. Accepting a folder that lacks it must end just like
    // skipping: no second question and no half-read climate.
    const std::pair<const char *, std::function<void()>> answersOfTheUser[] = {
        {"skipped", [&] { qel::answerSkipped(answers()); }},
        {"a folder without the file", [&] { qel::answerAccepted(answers(), empty.string(), 1); }},
    };
    qel::popt().Language().setStrings(1233, "Climate file missing: ");
    for (const auto &[what, answer] : answersOfTheUser) {
        // A new finder and a new project climate for each round, so the request count starts at
        // zero and the site number cannot come from the round before.
        auto finder = std::make_shared<ScriptedFinder>(loop);
        qel::dataFileSearch().window = finder;
        finder->userAnswer = answer;
        qel::ClimateGlobals &g = qel::climate();
        qel::NewProjectClimate(g, qel::climateHost());
        // Taken before the read, because an accepted answer may change the folder, and the message
        // must name the place that was looked in first.
        const std::string pattern = qel::popt().GetAdress().DirName("Climate") + "/37416*.CLM";

        EXPECT_FALSE(qel::ReadClimateFile(g, qel::climateHost(), 37416)) << what;

        EXPECT_EQ(finder->shown.size(), 1u) << what;
        EXPECT_EQ(g.ProjectClimate->SiteNr, -1) << what;
        // After a failed read this field holds the pattern that was looked for, not the name of a
        // site.
        EXPECT_EQ(g.ChosenSiteName, pattern) << what;
        // The prompt keeps its messages over both rounds, so the last one is this round's. The
        // check guards back() on an empty list.
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_EQ(prompt.asked().back().text, "Climate file missing: " + pattern) << what;
    }
}

} // namespace
