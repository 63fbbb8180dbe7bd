#pragma once
// Helpers of the project tests.
#include "project/project_files.h"
#include "startup/program_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qeltest {

// Sets text n of the settings object's language table (creating the settings object when needed).
void setLanguageText(int n, const std::string &text);
// The program's temporary folder, with its trailing separator.
void setTempDir(const std::string &folder);
// The current day type.
void setDayType(std::int16_t d);
std::int16_t dayType();
// The machine's decimal sign of the settings object.
void setMachineDecimalSign(const std::string &sign);

// A program state of its own with the project files' host answering from a script: messages and
// warnings are recorded, Yes/No questions recorded and answered yes, the 1995 question as accept1995 says,
// beeps counted, the climate is "read" by recording the site, and the notes step replaced when notesStep is
// set.
class ProjectFileTest : public ::testing::Test {
protected:
    class Host : public qel::ProjectFileHost {
    public:
        explicit Host(ProjectFileTest &test) : t(test) {}
        void message(const std::string &text, const std::string &) override { t.messages.push_back(text); }
        bool askYesNo(const std::string &text, const std::string &title) override {
            t.questions.push_back({text, title});
            return true;
        }
        void showMessageUnlessQuiet(const std::string &text) override { t.messages.push_back(text); }
        void beep() override { ++t.beeps; }
        void warning(const std::string &text, const std::string &) override { t.warnings.push_back(text); }
        bool ask1995(const std::string &, const std::string &) override { return t.accept1995; }
        void readClimateFile(qel::ClimateGlobals &, qel::ClimateHost &, std::int32_t site) override;
        std::string notesStep(const qel::NotesStep &step) override {
            return t.notesStep ? t.notesStep(step.targetPath) : ProjectFileHost::notesStep(step);
        }

    protected:
        ProjectFileTest &t;
    };

    void SetUp() override;

    std::string path(const std::string &name) const { return (dir / name).string(); }
    // The bytes the open project would be saved as, for the target path.
    std::string bytesOfOpenProject(const std::string &target);

    // What the read left in other areas.
    std::int32_t chosenSite() const;
    std::int32_t projectClimateSite() const;
    std::string scheduleName(int day, int kind, int season, int room) const;

    qel::ScopedProgramState state;
    TempDir dir;
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    std::vector<std::pair<std::string, std::string>> questions; // text, title
    std::vector<std::int32_t> climatesRead;
    bool failClimate = false;
    bool accept1995 = false;
    int beeps = 0;
    std::function<std::string(const std::string &targetPath)> notesStep;
};

} // namespace qeltest
