#include "platform/folders.h"
#include "settings_fixture.h"
#include "startup/program_state.h"
#include "support/scoped_locale.h"

#include <cstdlib>
#include <functional>
#include <sys/stat.h>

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
    // The English texts and signs of an English machine, which this case is about.
    const qeltest::ScopedLocale english("C.UTF-8");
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
    // The settings are the user's: the program's folder is read, never written.
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
    EXPECT_EQ(qel::iniFileVersion(userFolder / "QEL.INI"), 20071);
    EXPECT_FALSE(fs::exists(program / "QEL.INI"));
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
    const std::string savedAfterFirst = readAll(userFolder / "QEL.INI");
    newRun();
    ScriptedStartupWindows second;
    ASSERT_EQ(start(second), StartOutcome::Run);
    EXPECT_TRUE(second.firstShown.empty());
    EXPECT_TRUE(second.selectorShown.empty());
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(qel::popt().Timbas, 8);
    EXPECT_EQ(qel::popt().FirstDate, "2012/01/02");
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
    EXPECT_EQ(readAll(userFolder / "QEL.INI"), savedAfterFirst); // read, not rewritten
    EXPECT_FALSE(fs::exists(program / "QEL.INI"));
    // The start log keeps the first start's line and gains one.
    const std::string log = readAll(root.path() / "tmp" / "Language_Error.Err");
    const std::string line = "No knowledge of you language:english\r\n";
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(log.find(line, first + line.size()), std::string::npos) << log;
}

TEST_F(Startup, LaterStartsReadTheFolderTheFirstStartChose) {
    const fs::path chosen = root.path() / "chosen";
    fs::create_directories(chosen / "Language");
    writeAll(chosen / "Language" / "English.cod", codFile("Year"));
    writeAll(chosen / "QEL_2012.EXE", "");
    newRun();
    ScriptedStartupWindows windows;
    // The ok button with the default-place box ticked makes the chosen folder the program folder.
    struct ChoosingWindows : ScriptedStartupWindows {
        fs::path folder;
        FirstWindowAnswer showFirstWindow(const std::string &rootDir, qel::ProgramSettings &,
                                          std::int16_t &) override {
            firstShown.push_back(rootDir);
            qel::popt().SROOTDIR = folder.string();
            qel::popt().SROOTDIRTOT = (folder / "QEL_2012.EXE").string();
            // As the window's OK does: the chosen folder is the program's from now on.
            qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_LOCAL_MACHINE,
                               "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel_2012.exe", "",
                               qel::popt().SROOTDIRTOT);
            return {"Selected", folder.string()};
        }
    } choosing;
    choosing.folder = chosen;
    ASSERT_EQ(start(choosing), StartOutcome::Run);
    EXPECT_EQ(qel::popt().LAdress.Program().Dir, chosen.string());
    EXPECT_FALSE(fs::exists(chosen / "QEL.INI")) << "the program's folder is not the user's";
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
    qel::popt().Timbas = 3;
    qel::popt().SaveIniFile();

    newRun();
    fs::current_path(root.path());
    ASSERT_EQ(start(windows), StartOutcome::Run);
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
    EXPECT_EQ(qel::popt().LAdress.Program().Dir, chosen.string());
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

// A second start of an English machine from its first one: the English language file and texts.
class EnglishSecondStart : public SecondStart {
protected:
    const qeltest::ScopedLocale english{"C.UTF-8"}; // before the first start in SetUp
};

TEST_F(SecondStart, TwoCurrentSettingsFilesLetTheUserChoose) {
    // The English texts and signs of an English machine, which this case is about.
    const qeltest::ScopedLocale english("C.UTF-8");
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
        {"0", 0, 5, userFolder, program.string()},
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
        EXPECT_EQ(t.Chois[0], "Use the standard Ini file stored in " + userFolder.string());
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
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
}

TEST_F(SecondStart, MissingStandardFolderFallsBackToTheProgramFolder) {
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, qel::kProgramKey,
                       "Ini_Dir", "/no/such/folder");
    newRun();
    ScriptedStartupWindows windows;
    ASSERT_EQ(start(windows), StartOutcome::Run);
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
}

TEST_F(EnglishSecondStart, LanguageFileIsLookedForInTheDataRootAndEndsTheProgramWhenMissing) {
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

TEST_F(EnglishSecondStart, UnsafeLanguageNameFallsBack) {
    std::string text = readAll(userFolder / "QEL.INI");
    const std::string from = "DefinedLanguage:\tEnglish";
    text.replace(text.find(from), from.size(), "DefinedLanguage:\t../../etc/passwd");
    writeAll(userFolder / "QEL.INI", text);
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
    // The English texts and signs of an English machine, which this case is about.
    const qeltest::ScopedLocale english("C.UTF-8");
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
    const qeltest::ScopedLocale swedish("sv_SE.UTF-8");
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

// An installed program in a fresh home: the program's folder cannot be written. The first start keeps the
// user's choices in the user's own settings folder without a word; the second start reads them from there,
// asks nothing and writes nothing over them, and neither start nor the exit touches the program's folder.
TEST_F(Startup, TwoStartsOfAReadOnlyInstallKeepTheUsersSettings) {
    const auto programBytes = [this] {
        std::string all;
        for (const auto &e : fs::recursive_directory_iterator(program))
            all += e.path().string() + (e.is_regular_file() ? readAll(e.path()) : std::string()) + "\n";
        return all;
    };
    const std::string before = programBytes();
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(program / "Language", fs::perms::owner_read | fs::perms::owner_exec);

    struct Swedish : ScriptedStartupWindows {
        FirstWindowAnswer showFirstWindow(const std::string &rootDir, qel::ProgramSettings &s,
                                          std::int16_t &) override {
            firstShown.push_back(rootDir);
            s.Language().DefinedLanguage = "Svenska"; // the user's choice of language
            return {"Start", rootDir};
        }
    } first;
    newRun();
    ASSERT_EQ(start(first), StartOutcome::Run);
    ASSERT_EQ(first.firstShown.size(), 1u);
    EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text;
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
    EXPECT_EQ(qel::popt().Language().Strings(735), "År");
    // The main window's exit writes the settings: into the user's folder too.
    qel::popt().Timbas = 7;
    ASSERT_TRUE(qel::popt().SaveIniFile(qel::popt().GetAdress().Program().Dir, 20121));
    EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text;
    const std::string saved = readAll(userFolder / "QEL.INI");
    ASSERT_FALSE(saved.empty());

    newRun();
    ScriptedStartupWindows second;
    ASSERT_EQ(start(second), StartOutcome::Run);
    EXPECT_TRUE(second.firstShown.empty());
    EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text;
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
    EXPECT_EQ(qel::popt().Language().DefinedLanguage, "Svenska");
    EXPECT_EQ(qel::popt().Language().Strings(735), "År");
    EXPECT_EQ(qel::popt().Timbas, 7);
    EXPECT_EQ(readAll(userFolder / "QEL.INI"), saved) << "read, not written over";

    fs::permissions(program, fs::perms::owner_all);
    fs::permissions(program / "Language", fs::perms::owner_all);
    EXPECT_EQ(programBytes(), before);
}

// A settings file shipped beside the program is the default a user without settings starts from; the user's
// changes go to the user's own folder and the shipped file stays as it was.
TEST_F(Startup, TheShippedSettingsFileIsTheDefaultOfAUserWithoutSettings) {
    newRun();
    ScriptedStartupWindows windows;
    windows.firstAnswers.push_back({"Start", program.string()});
    ASSERT_EQ(start(windows), StartOutcome::Run);
    qel::popt().Timbas = 9;
    ASSERT_TRUE(qel::popt().SaveIniFile(userFolder.string()));
    fs::rename(userFolder / "QEL.INI", program / "QEL.INI"); // as the installer ships it
    const std::string shipped = readAll(program / "QEL.INI");

    newRun();
    ScriptedStartupWindows later;
    ASSERT_EQ(start(later), StartOutcome::Run);
    EXPECT_EQ(qel::popt().Timbas, 9);
    EXPECT_EQ(qel::IniFolder(), userFolder.string());
    EXPECT_TRUE(fs::exists(userFolder / "QEL.INI"));
    qel::popt().Timbas = 2;
    ASSERT_TRUE(qel::popt().SaveIniFile(program.string()));
    EXPECT_EQ(readAll(program / "QEL.INI"), shipped);

    newRun();
    ScriptedStartupWindows third;
    ASSERT_EQ(start(third), StartOutcome::Run);
    EXPECT_EQ(qel::popt().Timbas, 2) << "the user's own settings come before the shipped ones";
}

// A settings file cut off in the middle of its record, recreated at the user's word: the start goes on with
// the program's own folders (the language file is found), and the next start is no first start.
TEST_F(SecondStart, ACutSettingsFileRecreatedKeepsTheFoldersAndTheFirstStart) {
    const fs::path file = userFolder / "QEL.INI";
    const std::string bytes = readAll(file);
    writeAll(file, bytes.substr(0, bytes.size() / 3));
    newRun();
    ScriptedStartupWindows windows;
    prompt.answer(qel::MsgResult::Yes);
    const size_t asked = prompt.asked().size();
    ASSERT_EQ(start(windows), StartOutcome::Run);
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    EXPECT_EQ(prompt.asked().back().buttons, qel::MsgButtons::YesNo);
    EXPECT_EQ(qel::popt().LAdress.Language().Dir, (program / "Language").string());
    EXPECT_EQ(qel::popt().FirstDate, "2012/01/02");
    EXPECT_EQ(readRegString("FirstDate"), "2012/01/02");

    newRun();
    ScriptedStartupWindows next;
    ASSERT_EQ(start(next), StartOutcome::Run);
    EXPECT_TRUE(next.firstShown.empty());
    EXPECT_EQ(prompt.asked().size(), asked + 1);
}

// A second start with the shipped language files, whose texts the messages about damaged files are made of.
class SecondStartWithShippedTexts : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        for (const char *name : {"English.cod", "Svenska.cod"})
            fs::copy_file(plat::folders::dataFolder() / "Language" / name, program / "Language" / name,
                          fs::copy_options::overwrite_existing);
        newRun();
        ScriptedStartupWindows windows;
        windows.firstAnswers.push_back({"Start", program.string()});
        ASSERT_EQ(start(windows), StartOutcome::Run);
    }
    // The text of the language the start loaded.
    std::string text(int n) { return qel::popt().Language().Strings(n); }
};

// A settings file damaged in one line, or that cannot be read at all, never keeps the program from starting:
// the start reads every value that fits (the folders above all), tells the user once what did not fit and
// where the damaged file is kept, and the next start is as any other.
TEST_F(SecondStartWithShippedTexts, ABadSettingsFileIsToldOnceAndTheNextStartIsNormal) {
    const fs::path file = userFolder / "QEL.INI";
    const fs::path aside = userFolder / "QEL.INI.damaged";
    const fs::path climate = root.path() / "klimat";
    ProgramSettings &s = qel::popt();
    s.Name = "Kontoret";
    s.Timbas = 8;
    s.Tidskonstant = 300;
    s.LAdress.Climate().Dir = climate.string();
    ASSERT_TRUE(s.SaveIniFile());
    const std::string good = readAll(file);
    const std::string language = s.Language().DefinedLanguage;
    auto replaced = [&good](const std::string &from, const std::string &to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char *name;
        std::function<void()> make;
        std::string told; // what the message names besides the file
        bool valuesRead;  // the good values are kept: only the bad one takes its default
    };
    const Case cases[] = {
        {"a number out of range",
         [&] { writeAll(file, replaced("\r\nTimbas\t8\r\n", "\r\nTimbas\t99999\r\n")); }, "Timbas \"99999\"",
         true},
        {"a letter",
         [&] { writeAll(file, replaced("\r\nTimbas\t8\r\n", plat::utf8ToCp1252("\r\nTimbas\tåtta\r\n"))); },
         "Timbas \"åtta\"", true},
        {"a cut line", [&] { writeAll(file, replaced("\r\nTimbas\t8\r\n", "\r\nTimb\r\n")); }, "\"Timb\"",
         true},
        {"one byte past 16 MB",
         [&] {
             writeAll(file, good);
             fs::resize_file(file, (16u << 20) + 1);
         },
         "", false},
        {"a pipe",
         [&] {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         },
         "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        newRun();
        ScriptedStartupWindows windows;
        const size_t asked = prompt.asked().size();
        ASSERT_EQ(start(windows), StartOutcome::Run);
        EXPECT_TRUE(windows.firstShown.empty());
        ProgramSettings &started = qel::popt();
        EXPECT_EQ(started.Language().DefinedLanguage, language);
        EXPECT_EQ(started.LAdress.Language().Dir, (program / "Language").string());
        EXPECT_EQ(started.Language().Strings(735), language == "Svenska" ? "År" : "Year");
        EXPECT_EQ(started.FirstDate, "2012/01/02");
        EXPECT_EQ(started.Timbas, 5); // the default, where the bad value stood
        if (c.valuesRead) {
            EXPECT_EQ(started.Name, "Kontoret");
            EXPECT_EQ(started.Tidskonstant, 300);
            EXPECT_EQ(started.LAdress.Climate().Dir, climate.string());
        } else {
            EXPECT_EQ(started.Name, "");
        }
        ASSERT_EQ(prompt.asked().size(), asked + 1);
        const std::string &told = prompt.asked().back().text;
        EXPECT_EQ(told.rfind(text(9480) + file.string(), 0), 0u) << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_NE(told.find(text(9490) + aside.string() + "."), std::string::npos) << told;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        const std::string climateStarted = started.LAdress.Climate().Dir;

        newRun();
        ScriptedStartupWindows next;
        ASSERT_EQ(start(next), StartOutcome::Run);
        EXPECT_EQ(prompt.asked().size(), asked + 1) << prompt.asked().back().text;
        EXPECT_EQ(qel::popt().Name, c.valuesRead ? "Kontoret" : "");
        EXPECT_EQ(qel::popt().LAdress.Climate().Dir, c.valuesRead ? climate.string() : climateStarted);
        EXPECT_EQ(qel::popt().Language().Strings(735), language == "Svenska" ? "År" : "Year");
        fs::remove(aside);
        writeAll(file, good);
    }
}

// The settings store refused unread (a pipe in its place) starts empty, so the first-start window comes back;
// after it the user is told once where the old store went, and the next start is as any other.
TEST_F(SecondStartWithShippedTexts, ARefusedSettingsStoreIsToldOnce) {
    const fs::path store = root.path() / "registry.txt";
    fs::remove(store);
    ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
    newRun();
    ScriptedStartupWindows windows;
    windows.firstAnswers.push_back({"Start", program.string()});
    const size_t asked = prompt.asked().size();
    ASSERT_EQ(start(windows), StartOutcome::Run);
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    const std::string &told = prompt.asked().back().text;
    EXPECT_EQ(told.rfind(text(9493) + store.string() + text(9496) + text(9486) + text(9494), 0), 0u) << told;
    EXPECT_NE(told.find(text(9490) + store.string() + ".damaged."), std::string::npos) << told;
    EXPECT_EQ(fs::symlink_status(store.string() + ".damaged").type(), fs::file_type::fifo);

    newRun();
    ScriptedStartupWindows next;
    ASSERT_EQ(start(next), StartOutcome::Run);
    EXPECT_TRUE(next.firstShown.empty());
    EXPECT_EQ(prompt.asked().size(), asked + 1);
}

} // namespace
