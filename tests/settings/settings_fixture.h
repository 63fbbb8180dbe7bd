#pragma once
// A program folder of its own for each test: a temporary data root holding language files, the program
// file that the registry's App Paths entry points at, a registry store, a work folder as the current
// folder, a scripted prompt and a clock.
#include "platform/cp1252.h"
#include "platform/registry_store.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "settings/startup_windows.h"
#include "startup/program_state.h"
#include "support/manual_clock.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace qeltest {

namespace fs = std::filesystem;

// A language file in Windows-1252: "number<TAB>text" lines.
inline std::string codFile(const std::string &yearWord) {
    return plat::utf8ToCp1252("735\t" + yearWord +
                              "\r\n2953\tNo free schedule\r\n2954\tCannot remove schedule\r\n");
}

// Answers the two start-up windows from a script and records what they were shown.
class ScriptedStartupWindows : public qel::StartupWindows {
public:
    std::deque<FirstWindowAnswer> firstAnswers;
    std::deque<IniFileSelectorAnswer> selectorAnswers;
    std::vector<std::string> firstShown;
    std::vector<IniFileSelectorTexts> selectorShown;

    FirstWindowAnswer showFirstWindow(const std::string &rootDir, qel::ProgramSettings &,
                                      std::int16_t &) override {
        firstShown.push_back(rootDir);
        EXPECT_FALSE(firstAnswers.empty()) << "the first-start window was not expected";
        if (firstAnswers.empty())
            return {"End", rootDir};
        FirstWindowAnswer a = firstAnswers.front();
        firstAnswers.pop_front();
        return a;
    }
    IniFileSelectorAnswer showIniFileSelector(const IniFileSelectorTexts &texts, std::int16_t &) override {
        selectorShown.push_back(texts);
        EXPECT_FALSE(selectorAnswers.empty()) << "the settings-file choice window was not expected";
        if (selectorAnswers.empty())
            return {"0", 0};
        IniFileSelectorAnswer a = selectorAnswers.front();
        selectorAnswers.pop_front();
        return a;
    }
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->clock = &clock;
        prompt.okBoxesAnswerThemselves();
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        program = root.path() / "program";
        work = root.path() / "work";
        fs::create_directories(program / "Language");
        fs::create_directories(work);
        fs::create_directories(root.path() / "tmp");
        writeAll(program / "QEL_2012.EXE", "");
        writeAll(program / "Language" / "English.cod", codFile("Year"));
        writeAll(program / "Language" / "Svenska.cod", codFile("År"));
        qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_LOCAL_MACHINE,
                           "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel_2012.exe", "",
                           (program / "QEL_2012.EXE").string());
        qel::settingsGlobals().TempDir = (root.path() / "tmp").string() + "/";
        previousFolder = fs::current_path();
        fs::current_path(work);
        // The user's own settings folder, fresh for each test.
        if (const char *data = std::getenv("XDG_DATA_HOME"))
            previousDataHome = data;
        ::setenv("XDG_DATA_HOME", (root.path() / "home-data").c_str(), 1);
        userFolder = qel::ProgramSettings::userSettingsFolder();
    }
    void TearDown() override {
        fs::current_path(previousFolder);
        ::setenv("XDG_DATA_HOME", previousDataHome.c_str(), 1);
    }

    qel::ProgramSettings &settings() { return qel::popt(); }
    std::string readRegString(const std::string &name) {
        return qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                                 qel::kProgramKey, name)
            .value_or("<missing>");
    }

    TempDir root;
    qel::ScopedProgramState state;
    ScriptedPrompt prompt;
    ManualClock clock;
    fs::path program;
    fs::path work;
    fs::path previousFolder;
    std::string previousDataHome;
    fs::path userFolder; // where the user's settings live
};

} // namespace qeltest
