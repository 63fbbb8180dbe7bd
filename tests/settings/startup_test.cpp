#include "platform/folders.h"
#include "settings_fixture.h"
#include "startup/program_state.h"

#include <cstdlib>

namespace {

using namespace qeltest;
using qel::ProgramSettings;
using qel::StartOutcome;

class Startup : public SettingsTest {
protected:
    // A new run: a fresh program state with the same registry store, folders and prompt.
    void newRun() {
        run_.reset();
        run_ = std::make_unique<qel::ScopedProgramState>();
        (*run_)->prompt = &prompt;
        (*run_)->clock = &clock;
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        qel::settingsGlobals().TempDir = (root.path() / "tmp").string() + "/";
        fs::current_path(work);
    }
    StartOutcome start(ScriptedStartupWindows &windows, const std::string &inString = {}) {
        return qel::createProgramSettings().Initialize(
            inString, windows, {qel::settingsGlobals(), qel::currentPrompt(), qel::currentClock()});
    }
    void TearDown() override {
        run_.reset();
        SettingsTest::TearDown();
    }

    std::unique_ptr<qel::ScopedProgramState> run_;
};

TEST_F(Startup, FirstStartShowsTheWindowStoresTheValuesAndWritesTheSettingsFile) {
    newRun();
    ScriptedStartupWindows windows;
    windows.firstAnswers.push_back({"Start", program.string()});
    ASSERT_EQ(start(windows, "/p/hus.qel"), StartOutcome::Run);
    ASSERT_EQ(windows.firstShown.size(), 1u);
    EXPECT_EQ(windows.firstShown[0], program.string());
    EXPECT_TRUE(windows.selectorShown.empty());

    ProgramSettings &s = qel::popt();
    EXPECT_EQ(s.StartString, "/p/hus.qel");
    EXPECT_EQ(readRegString("FirstDate"), "2012/01/02");
    EXPECT_EQ(readRegString("LatestDate"), "2012/01/02");
    EXPECT_EQ(readRegString("Ini_Dir2007"), program.string());
    EXPECT_EQ(readRegString("Ini_Dir"), program.string());
    auto regLong = [](const char *name) {
        return qel::settingsGlobals().registry().value(
            std::string("HKEY_CURRENT_USER\\") + std::string(qel::kProgramKey), name);
    };
    ASSERT_TRUE(regLong("Ini_Dir_Force2007"));
    EXPECT_EQ(*regLong("Ini_Dir_Force2007"), plat::RegValue::fromNumber(0));
    EXPECT_EQ(readRegString("Language_Dir"), (program / "Language").string());
    EXPECT_EQ(qel::IniFolder(), program.string());
    EXPECT_EQ(qel::iniFileVersion(program / "QEL.INI"), 20071);
    EXPECT_EQ(fs::current_path(), program);
    EXPECT_EQ(s.Wsx, program.string());
    EXPECT_EQ(s.LAdress.Language().Filename, "English.cod");
    EXPECT_EQ(s.Language().Strings(735), "Year");
    EXPECT_EQ(s.BlanketHeaderVisible(0), 1); // the default page header
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_NE(
        readAll(root.path() / "tmp" / "Language_Error.Err").find("No knowledge of you language:english"),
        std::string::npos);

    // The second start asks nothing and reads back what the first start left.
    s.Timbas = 8;
    ASSERT_TRUE(s.SaveIniFile());
    const std::string savedAfterFirst = readAll(program / "QEL.INI");
    newRun();
    ScriptedStartupWindows second;
    ASSERT_EQ(start(second), StartOutcome::Run);
    EXPECT_TRUE(second.firstShown.empty());
    EXPECT_TRUE(second.selectorShown.empty());
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(qel::popt().Timbas, 8);
    EXPECT_EQ(qel::popt().FirstDate, "2012/01/02");
    EXPECT_EQ(qel::IniFolder(), program.string());
    EXPECT_EQ(readAll(program / "QEL.INI"), savedAfterFirst); // read, not rewritten
}

TEST_F(Startup, LaterStartsReadTheFolderTheFirstStartChose) {
    const fs::path chosen = root.path() / "chosen";
    fs::create_directories(chosen / "Language");
    writeAll(chosen / "Language" / "English.cod", codFile("Year"));
    newRun();
    ScriptedStartupWindows windows;
    // The ok button with the default-place box ticked makes the chosen folder the program folder.
    struct ChoosingWindows : ScriptedStartupWindows {
        fs::path folder;
        FirstWindowAnswer showFirstWindow(const std::string &rootDir, qel::ProgramSettings &,
                                          std::int16_t &) override {
            firstShown.push_back(rootDir);
            qel::popt().SROOTDIR = folder.string();
            qel::popt().SROOTDIRTOT = folder.string() + "/QEL.EXE";
            return {"Selected", folder.string()};
        }
    } choosing;
    choosing.folder = chosen;
    ASSERT_EQ(start(choosing), StartOutcome::Run);
    EXPECT_TRUE(fs::exists(chosen / "QEL.INI"));
    EXPECT_EQ(qel::IniFolder(), chosen.string());
    qel::popt().Timbas = 3;
    qel::popt().SaveIniFile();

    newRun();
    fs::current_path(root.path());
    ASSERT_EQ(start(windows), StartOutcome::Run);
    EXPECT_EQ(qel::IniFolder(), chosen.string());
    EXPECT_EQ(qel::popt().Timbas, 3);
}

TEST_F(Startup, FirstDateDashIsAFirstStartAndEndEndsTheProgram) {
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, qel::kProgramKey,
                       "FirstDate", "-");
    newRun();
    ScriptedStartupWindows windows;
    windows.firstAnswers.push_back({"End", program.string()});
    EXPECT_EQ(start(windows), StartOutcome::EndProgram);
    EXPECT_EQ(windows.firstShown.size(), 1u);
    EXPECT_EQ(readRegString("FirstDate"), "-"); // nothing stored
    EXPECT_FALSE(fs::exists(program / "QEL.INI"));
}

class SecondStart : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        newRun();
        ScriptedStartupWindows windows;
        windows.firstAnswers.push_back({"Start", program.string()});
        ASSERT_EQ(start(windows), StartOutcome::Run);
    }
};

TEST_F(SecondStart, TwoCurrentSettingsFilesLetTheUserChoose) {
    qel::popt().Timbas = 11;
    qel::popt().SaveIniFile(work.string());

    struct Case {
        std::string choice;
        std::int16_t force;
        std::int16_t timbas;
        fs::path folder;
        std::string iniDir;
    };
    const Case cases[] = {
        {"0", 0, 5, program, program.string()},
        {"1", 0, 11, work, program.string()},
        {"2", 1, 11, work, work.string()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice);
        newRun();
        ScriptedStartupWindows windows;
        windows.selectorAnswers.push_back({c.choice, c.force});
        ASSERT_EQ(start(windows), StartOutcome::Run);
        ASSERT_EQ(windows.selectorShown.size(), 1u);
        const auto &t = windows.selectorShown[0];
        EXPECT_EQ(t.Info[0], "There is some uncertainty about where the right program info is stored");
        EXPECT_EQ(t.Chois[0], "Use the standard Ini file stored in " + program.string());
        EXPECT_EQ(t.Chois[2], "Use Ini file stored in " + work.string() + " And set this as standard");
        EXPECT_NE(t.Info[3].find(work.string() + "/QEL.INI of date 2"), std::string::npos) << t.Info[3];
        EXPECT_NE(t.Info[3].find("Programversion = 20071"), std::string::npos) << t.Info[3];
        EXPECT_EQ(t.Force, "Dont Ask this anymore");
        EXPECT_EQ(qel::IniFolder(), c.folder.string());
        EXPECT_EQ(qel::popt().Timbas, c.timbas);
        EXPECT_EQ(readRegString("Ini_Dir"), c.iniDir);
    }
    // The force flag stops the question.
    newRun();
    ScriptedStartupWindows windows;
    ASSERT_EQ(start(windows), StartOutcome::Run);
    EXPECT_TRUE(windows.selectorShown.empty());
}

TEST_F(SecondStart, OlderSettingsFileInTheCurrentFolderIsNotAskedAbout) {
    writeAll(work / "QEL.INI", std::string("\x10\x27", 2) + "   Version of program:10000\r\n");
    newRun();
    ScriptedStartupWindows windows;
    ASSERT_EQ(start(windows), StartOutcome::Run);
    EXPECT_TRUE(windows.selectorShown.empty());
    EXPECT_EQ(qel::IniFolder(), program.string());
}

TEST_F(SecondStart, MissingStandardFolderFallsBackToTheProgramFolder) {
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, qel::kProgramKey,
                       "Ini_Dir", "/no/such/folder");
    newRun();
    ScriptedStartupWindows windows;
    ASSERT_EQ(start(windows), StartOutcome::Run);
    EXPECT_EQ(qel::IniFolder(), program.string());
}

TEST_F(SecondStart, LanguageFileIsLookedForInTheDataRootAndEndsTheProgramWhenMissing) {
    // The stored language folder has gone; the file is found in the data root.
    qel::popt().LAdress.Language().Dir = (root.path() / "gone").string();
    qel::popt().Wsx = (root.path() / "data").string();
    qel::popt().SaveIniFile();
    fs::create_directories(root.path() / "data");
    writeAll(root.path() / "data" / "English.cod", codFile("Year"));
    newRun();
    fs::current_path(root.path() / "data");
    ScriptedStartupWindows windows;
    ASSERT_EQ(start(windows), StartOutcome::Run);
    EXPECT_EQ(qel::popt().LAdress.Language().Dir, (root.path() / "data").string());

    // No language file anywhere: the message, and the program ends.
    qel::popt().LAdress.Language().Dir = (root.path() / "gone").string();
    qel::popt().SaveIniFile();
    fs::remove_all(program / "Language");
    fs::remove(root.path() / "data" / "English.cod");
    newRun();
    fs::current_path(root.path() / "data");
    ScriptedStartupWindows again;
    EXPECT_EQ(start(again), StartOutcome::EndProgram);
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().text, "Can't find the file " + (root.path() / "gone").string() +
                                              "/Svenska.cod that's include the textstrings for QEL");
}

TEST_F(SecondStart, UnsafeLanguageNameFallsBack) {
    std::string text = readAll(program / "QEL.INI");
    const std::string from = "DefinedLanguage:\tEnglish";
    text.replace(text.find(from), from.size(), "DefinedLanguage:\t../../etc/passwd");
    writeAll(program / "QEL.INI", text);
    newRun();
    ScriptedStartupWindows windows;
    EXPECT_EQ(start(windows), StartOutcome::Run);
    EXPECT_EQ(qel::popt().LAdress.Language().Filename.find(".."), std::string::npos);
}

TEST_F(SecondStart, WsxDropsTheLanguageFolderExactly) {
    EXPECT_EQ(qel::popt().Wsx, program.string());
    fs::create_directories(root.path() / "Data" / "language");
    writeAll(root.path() / "Data" / "language" / "English.cod", codFile("Year"));
    qel::popt().LAdress.Language().Dir = (root.path() / "Data" / "language").string();
    qel::popt().SaveIniFile();
    newRun();
    ScriptedStartupWindows windows;
    ASSERT_EQ(start(windows), StartOutcome::Run);
    EXPECT_EQ(qel::popt().Wsx, (root.path() / "Data" / "language").string());
}

TEST_F(Startup, SameDecimalAndThousandsSignIsExplainedAndTheSystemLeftAlone) {
    const std::string key = "Control Panel\\International";
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, key, "sDecimal",
                       ",");
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, key, "sThousand",
                       ",");
    newRun();
    ScriptedStartupWindows windows;
    windows.firstAnswers.push_back({"Start", program.string()});
    ASSERT_EQ(start(windows), StartOutcome::Run);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].buttons, qel::MsgButtons::OK);
    EXPECT_EQ(prompt.asked()[0].title, "Sign settings");
    EXPECT_NE(prompt.asked()[0].text.find("does not change the system's regional settings"),
              std::string::npos);
    EXPECT_EQ(qel::popt().SDECIMAL, ".");
    EXPECT_EQ(qel::popt().SDECIMALINV, ",");
    EXPECT_EQ(qel::popt().STHOUSAND, ",");
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, key,
                                "sDecimal"),
              ",");
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, key,
                                "sThousand"),
              ",");
}

TEST_F(Startup, StepErrorAsksInTheUsersLanguage) {
    // The first-start window hands back a folder that does not exist: step 4 fails.
    struct SwedishUser {
        SwedishUser() { setenv("LANG", "sv_SE.UTF-8", 1); }
        ~SwedishUser() { unsetenv("LANG"); }
    } swedish;
    newRun();
    ScriptedStartupWindows windows;
    windows.firstAnswers.push_back({"Selected", (root.path() / "missing").string()});
    prompt.answer(qel::MsgResult::No);
    EXPECT_EQ(start(windows), StartOutcome::EndProgram);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].title, "ERROR");
    EXPECT_EQ(prompt.asked()[0].text.rfind("Fel vid start av program steg 4 (", 0), 0u)
        << prompt.asked()[0].text;
    EXPECT_NE(prompt.asked()[0].text.find(") . Vill du fortsätta?"), std::string::npos);
}

TEST_F(Startup, UnwritableProgramFolderKeepsTheSettingsInTheUsersFolder) {
    // The program folder cannot take a file: a file stands where the settings file's folder should be.
    const fs::path installed = root.path() / "installed";
    fs::create_directories(installed / "Language");
    writeAll(installed / "Language" / "English.cod", codFile("Year"));
    writeAll(installed / "QEL_2012.EXE", "");
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_LOCAL_MACHINE,
                       "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel_2012.exe", "",
                       (installed / "QEL_2012.EXE").string());
    fs::create_directories(installed / "QEL.INI" / "blocked"); // a folder in the file's place
    newRun();
    ScriptedStartupWindows windows;
    windows.firstAnswers.push_back({"Start", installed.string()});
    ASSERT_EQ(start(windows), StartOutcome::Run);
    const fs::path fallback = plat::folders::appDataFolder();
    EXPECT_EQ(qel::iniFileVersion(fallback / "QEL.INI"), 20071);
    EXPECT_EQ(readRegString("Ini_Dir"), fallback.string());
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find(fallback.string()), std::string::npos);

    // A later start reads the settings from there and says nothing.
    qel::popt().Timbas = 4;
    qel::popt().SaveIniFile();
    newRun();
    ScriptedStartupWindows later;
    ASSERT_EQ(start(later), StartOutcome::Run);
    EXPECT_EQ(qel::popt().Timbas, 4);
    EXPECT_EQ(prompt.asked().size(), 1u);
    fs::remove_all(fallback);
}

} // namespace
