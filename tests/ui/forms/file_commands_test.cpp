// The main window's project file commands, the backup restore, the recent-list editor and the project
// identity window, run against real project files in a temporary folder.
#include "ui/forms/file_commands.h"

#include "common/forms/file_dialog.h"
#include "platform/registry_store.h"
#include "startup/open_project_files.h"
#include "startup/program_settings_object.h"
#include "ui/forms/manual_save_store.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "engine/run_backups.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_project_file_host.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"
#include "support/decimal_sign.h"
#include "support/manual_clock.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_windows_state.h"
#include "ui/forms/project_identity.h"
#include "ui/forms/recent_list_editor.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qel::MsgResult;
using qel::project;
using qeltest::readAll;
using qeltest::writeAll;

// The climate area's view of the program, answering from nothing: no climate file is read.
class QuietClimateHost : public qel::ClimateHost {
public:
    void message(const std::string &, qel::ClimateIcon, const std::string &) override {}
    std::string folderDir(std::string_view) override { return {}; }
    std::string dataRoot() override { return {}; }
    std::optional<std::string> openLibraryFile(std::string_view, const std::string &) override {
        return std::nullopt;
    }
};

// The program's host with the climate, the activation and the results' refresh answered by the test; its
// questions go to the program's prompt and its dialogs to the test's queue.
class Host : public qel::ProgramProjectFileHost {
public:
    void readClimateFile(qel::ClimateGlobals &, qel::ClimateHost &, std::int32_t) override {}
    void activate(bool, bool) override {
        // Counted before the throw, so a failed activation is included in activations.
        ++activations;
        if (failActivation)
            throw std::runtime_error("no envelope");
    }
    void refreshResults() override { ++refreshes; }
    int activations = 0;
    int refreshes = 0;
    bool failActivation = false;
};

// The main window's menus as far as the backup submenu uses them.
class MenuRecorder : public qel::MainWindowControls {
public:
    void setResultsWindowEnabled(bool) override {}
    void runResultsView(qel::ResultsView) override {}
    void setMousePointer(int pointer) override { lastPointer = pointer; }
    void setMainWindowVisible(bool) override {}
    void setMenuEnabled(const std::string &, bool) override {}
    void setMenuVisible(const std::string &name, bool visible) override { visibleMenus[name] = visible; }
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
    std::map<std::string, bool> visibleMenus;
    // Starts at a value that differs from the normal pointer 0, so a test that reads 0 knows it
    // was set.
    int lastPointer = -1;
};

class FileCommands : public ::testing::Test {
public: // the cases of a table prepare through these
    void SetUp() override {
        state->prompt = &prompt;
        qel::createProgramSettings();
        qel::popt().SDECIMAL = ".";
        qel::TempDir() = dir.path().string() + "/";
        qel::climate().ProjectClimate = std::make_unique<qel::ClimateClass>(climateHost);
        host = std::make_shared<Host>();
        // Answers each file dialog from the front of dialogAnswers and records the request. An
        // empty queue and a queued nullopt both mean that the user cancelled, so a test that
        // expects no file need not queue anything.
        host->fileDialog = [this](const qel::SaveDialogRequest &r, bool) -> std::optional<std::string> {
            dialogs.push_back(r);
            if (dialogAnswers.empty())
                return std::nullopt;
            std::optional<std::string> a = dialogAnswers.front();
            dialogAnswers.pop_front();
            return a;
        };
        qel::projectFileGlobals().host = host;
        // The commands build their questions from these numbered texts, and the tests compare
        // against them word for word. 211 to 213 form the exit question, 221 is the question
        // before a template replaces the project, and 5259 becomes the title of a project made
        // from a named template.
        for (const auto &[n, text] :
             std::initializer_list<std::pair<int, const char *>>{{211, "Projektet är ändrat."},
                                                                 {212, "Vill du spara?"},
                                                                 {213, "Ja sparar."},
                                                                 {221, "Spara det gamla projektet?"},
                                                                 {222, "Nytt projekt"},
                                                                 {1742, "Spara ändringarna?"},
                                                                 {5259, "Nytt kontor"}})
            qel::popt().Language().setStrings(n, text);
        auto controls = std::make_shared<MenuRecorder>();
        menus = controls.get();
        qel::mainWindowState().controls = controls;
        qel::fileCommandHooks().optionalWriteSettingsAtExit = [this] { ++settingsWrites; };
        qel::fileCommandHooks().backupFolder = dir / "backup";
        qel::NewProject(0);
        project().ProjectTitle = "Nytt projekt";
    }

    std::string path(const std::string &name) const { return (dir / name).string(); }

    // A project file of the given floor area, written as the program writes it.
    void writeProject(const fs::path &file, float area) {
        // The file's bytes are taken from the open document, so the area is put into the open
        // project for the time of the write and the whole project is then put back. The open
        // project's file name and change stamps are therefore the same afterwards.
        const qel::Project kept = project();
        project().Qe_Totalyta = area;
        writeAll(file, qel::ProjectFileBytes(qel::openDocument().parts(), file.string()));
        project() = kept;
    }

    // A project counts as unsaved when its two stamps differ; one step apart is enough.
    void markChanged() { project().Pv_ChangeTime = project().SavedChangeTime + 1; }
    bool unsaved() const { return project().Pv_ChangeTime != project().SavedChangeTime; }
    std::vector<std::string> askedTexts() const {
        std::vector<std::string> texts;
        for (const auto &q : prompt.asked())
            texts.push_back(q.text);
        return texts;
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    QuietClimateHost climateHost;
    std::shared_ptr<Host> host;
    // Not owned: the object lives as long as mainWindowState().controls holds it.
    MenuRecorder *menus = nullptr;
    std::vector<qel::SaveDialogRequest> dialogs;
    // Used from the front, one for each dialog; nullopt is a cancelled one.
    std::deque<std::optional<std::string>> dialogAnswers;
    int settingsWrites = 0;
};

// Texts 211, 212 and 213 as set in SetUp(), joined by blank lines.
const std::string kExitQuestion = "Projektet är ändrat.\n\nVill du spara?\n\nJa sparar.";

TEST_F(FileCommands, ExitSaveAndTemplateCommandsAsOneTable) {
    // One command with the user's answers and what must follow. The answers have to match exactly:
    // the loop checks the number of questions and also that no queued answer is left over.
    struct Case {
        const char *name;
        std::function<void(FileCommands &)> prepare;
        std::vector<MsgResult> answers;
        std::deque<std::optional<std::string>> dialogAnswers;
        std::function<bool()> command; // the command; its result where it has one
        bool result;
        int questions;
        int dialogs;
        const char *fileWritten; // nullptr: none
        bool unsavedAfter;
        int settingsWrites;
    };
    auto exit = [] { return qel::ExitCommand(); };
    auto save = [] {
        qel::SaveCommand();
        return true;
    };
    // Changed and without a file name, so that Yes to the save question has to go through the file
    // dialog.
    auto untitled = [](FileCommands &t) {
        t.markChanged();
        project().Ps_AktuelProjectFile.clear();
    };
    const Case cases[] = {
        {"Exit with equal stamps ends at once and writes nothing",
         [](FileCommands &) {},
         {},
         {},
         exit,
         true,
         0,
         0,
         nullptr,
         false,
         0},
        {"Exit, Cancel keeps the program running",
         untitled,
         {MsgResult::Cancel},
         {},
         exit,
         false,
         1,
         0,
         nullptr,
         true,
         0},
        {"Exit, No ends without saving but writes the settings",
         untitled,
         {MsgResult::No},
         {},
         exit,
         true,
         1,
         0,
         nullptr,
         true,
         1},
        {"Exit, Yes on an untitled project goes through Save As",
         untitled,
         {MsgResult::Yes},
         {"saved.qel"},
         exit,
         true,
         1,
         1,
         "saved.qel",
         false,
         1},
        {"Exit, Yes with the dialog cancelled asks again",
         untitled,
         {MsgResult::Yes, MsgResult::Cancel},
         {std::nullopt},
         exit,
         false,
         2,
         1,
         nullptr,
         true,
         0},
        {"Exit, Yes on a titled project saves to its file",
         [](FileCommands &t) {
             // The project has a file name, so Yes writes there directly: one question, no dialog,
             // and the stamps are equal afterwards.
             t.markChanged();
             project().Ps_AktuelProjectFile = t.path("own.qel");
         },
         {MsgResult::Yes},
         {},
         exit,
         true,
         1,
         0,
         "own.qel",
         false,
         1},
        {"Exit, Yes with a failed save asks again and keeps the changes",
         [](FileCommands &t) {
             // The folder "no" does not exist, so the write fails. The three questions are the
             // exit question (Yes), the message about the failed write (OK) and the exit question
             // again (Cancel), which keeps the program running.
             t.markChanged();
             project().Ps_AktuelProjectFile = t.path("no/folder.qel");
         },
         {MsgResult::Yes, MsgResult::OK, MsgResult::Cancel},
         {},
         exit,
         false,
         3,
         0,
         nullptr,
         true,
         0},
        {"A template, then Save asks for a file",
         [](FileCommands &t) {
             // The template has the area 271 and is put in slot 0, which the command addresses as
             // number 1. Its content is taken over but its path is not: the file name stays empty,
             // so the Save that follows opens a dialog and writes kontor.qel instead of
             // overwriting mall.qel.
             t.writeProject(t.dir / "mall.qel", 271);
             qel::fileCommandHooks().templateName[0] = "Kontor";
             qel::fileCommandHooks().templateFile[0] = t.path("mall.qel");
             qel::NewFromTemplateCommand(1);
             EXPECT_EQ(project().Ps_AktuelProjectFile, "");
             EXPECT_EQ(project().ProjectTitle, "Nytt kontor");
             EXPECT_EQ(project().Qe_Totalyta, 271);
             // The same stamp by which describeOpenProject() recognises a default project. It
             // differs from the saved stamp, so the new project counts as unsaved.
             EXPECT_EQ(project().Pv_ChangeTime, 999999999999.0);
             EXPECT_EQ(project().BuildingInfo[0], 1);
         },
         {},
         {"kontor.qel"},
         save,
         true,
         0,
         1,
         "kontor.qel",
         false,
         0},
        {"A failed save stays unsaved and keeps its file",
         [](FileCommands &t) {
             // Unlike the exit command, Save does not ask again after a failed write: the message
             // is the only box. SaveCommand() gives no result, so the expected true comes from the
             // wrapper.
             t.markChanged();
             project().Ps_AktuelProjectFile = t.path("no/folder.qel");
         },
         {MsgResult::OK},
         {},
         save,
         true,
         1,
         0,
         nullptr,
         true,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so whatever an earlier case left in the project, the
        // template names, the settings counter and the dialog record is reset before the next one.
        qel::NewProject(0);
        project().ProjectTitle = "Nytt projekt";
        project().Ps_AktuelProjectFile.clear();
        qel::fileCommandHooks().templateName = {};
        settingsWrites = 0;
        dialogs.clear();
        // asked() grows over all cases, so only the difference counts. It is read before prepare,
        // which means that a question raised while preparing would be counted as well.
        const size_t askedBefore = prompt.asked().size();
        c.prepare(*this);
        // Read after prepare, because some cases set the file name there, and it is that name
        // which has to survive a command that writes nothing.
        const std::string fileBefore = project().Ps_AktuelProjectFile;
        // Queued only after prepare has run, so the answers are left for the command under test.
        for (MsgResult a : c.answers)
            prompt.answer(a);
        dialogAnswers.clear();
        // A name becomes a full path in the temporary folder, while nullopt is passed on as a
        // cancelled dialog.
        for (const auto &a : c.dialogAnswers)
            dialogAnswers.push_back(a ? std::optional<std::string>(path(*a)) : std::nullopt);

        EXPECT_EQ(c.command(), c.result);
        EXPECT_EQ(prompt.asked().size() - askedBefore, static_cast<size_t>(c.questions));
        EXPECT_EQ(prompt.answersLeft(), 0u);
        EXPECT_EQ(dialogs.size(), static_cast<size_t>(c.dialogs));
        EXPECT_EQ(unsaved(), c.unsavedAfter);
        EXPECT_EQ(settingsWrites, c.settingsWrites);
        if (c.fileWritten) {
            EXPECT_TRUE(fs::exists(path(c.fileWritten)));
            EXPECT_EQ(project().Ps_AktuelProjectFile, path(c.fileWritten));
        } else {
            // Holds after a failed write too: the project keeps the name it had, even though
            // nothing could be written there.
            EXPECT_EQ(project().Ps_AktuelProjectFile, fileBefore);
        }
        // Where the first answer is OK, the first box is the message of a failed write and not the
        // exit question, so its text and buttons are not compared here.
        if (c.questions > 0 && c.answers.front() != MsgResult::OK) {
            const qeltest::AskedQuestion &q = prompt.asked()[askedBefore];
            EXPECT_EQ(q.text, kExitQuestion);
            EXPECT_EQ(q.buttons, qel::MsgButtons::YesNoCancel);
            EXPECT_EQ(q.defaultButton, 2);
        }
    }
}

TEST_F(FileCommands, ATemplateWithoutANameIsTheDefaultProjectOfItsKindWithTheSaveQuestion) {
    markChanged();
    prompt.answer(MsgResult::Cancel);
    // No template name is set, so the command makes the default project of kind 2. The open
    // project has changes, so it first asks text 221; on Cancel it returns before the new project
    // is activated, which is why activations stays 0.
    qel::NewFromTemplateCommand(2);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Spara det gamla projektet?");
    EXPECT_TRUE(unsaved()) << "Cancel leaves the project as it was";
    EXPECT_EQ(host->activations, 0);

    prompt.answer(MsgResult::No);
    // With No the changes are dropped: the default project replaces the old one, is activated once
    // and starts with equal stamps, unlike a project made from a named template.
    qel::NewFromTemplateCommand(2);
    EXPECT_EQ(project().ProjectTitle, "Nytt projekt");
    EXPECT_EQ(project().Ps_AktuelProjectFile, "");
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(host->activations, 1);
}

TEST_F(FileCommands, OpenReadsTheChosenFileAndAnActivationErrorKeepsThePreviousProject) {
    writeProject(dir / "a.qel", 120);
    writeProject(dir / "b.qel", 340);
    // The two files differ only in floor area, so the area tells which project is open: 120 for
    // a.qel and 340 for b.qel.
    dialogAnswers = {path("a.qel")};
    qel::OpenCommand();
    EXPECT_EQ(project().Qe_Totalyta, 120);
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("a.qel"));
    EXPECT_EQ(host->activations, 1);
    EXPECT_EQ(dialogs.at(0).defaultExt, "qel");

    // The activation comes after the file has been read, so this failure strikes when b.qel is
    // already loaded. The command has to bring back the area 120 as well as the name a.qel, and
    // show the exception's text.
    host->failActivation = true;
    prompt.okBoxesAnswerThemselves();
    dialogAnswers = {path("b.qel")};
    qel::OpenCommand();
    EXPECT_EQ(project().Qe_Totalyta, 120) << "the project open before stays open";
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("a.qel"));
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("no envelope"), std::string::npos);

    // A cancelled dialog changes nothing.
    host->failActivation = false;
    // The answer queue is empty by now, so the dialog is answered with nullopt.
    qel::OpenCommand();
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("a.qel"));
}

TEST_F(FileCommands, ReopenReadsARecentEntryAndAMissingOneKeepsTheProjectAndItsFile) {
    prompt.okBoxesAnswerThemselves();
    writeProject(dir / "r.qel", 77);
    qel::ProgramSettings &s = qel::popt();
    // SetMemory() puts its entry at the top of the list. After both calls r.qel is number 1 and
    // gone.qel, for which no file was written, is number 2.
    s.SetMemory(path("gone.qel"), qel::markOpenProjectSaved);
    s.SetMemory(path("r.qel"), qel::markOpenProjectSaved);
    ASSERT_EQ(s.ProjectFileMemory(2), path("gone.qel"));

    qel::ReopenCommand(1);
    EXPECT_EQ(project().Qe_Totalyta, 77);
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("r.qel"));
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(host->activations, 1);

    const size_t asked = prompt.asked().size();
    // The missing file is told in one box and nothing is loaded: area 77, the name r.qel and the
    // one activation all stay. The recent list changes all the same, as gone.qel moves from number
    // 2 to number 1.
    qel::ReopenCommand(2);
    EXPECT_EQ(project().Qe_Totalyta, 77);
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("r.qel")) << "a later save must not go to another file";
    EXPECT_EQ(host->activations, 1);
    EXPECT_EQ(prompt.asked().size(), asked + 1) << "the missing file is told";
    EXPECT_EQ(s.ProjectFileMemory(1), path("gone.qel")) << "the entry moves to the top";
}

TEST_F(FileCommands, TheProjectFileDialogsAskThroughTheWindowsDialog) {
    std::vector<qel::FileDialogRequest> asked;
    std::string chosen;
    // Records the request and then returns chosen, thanks to the comma operator. While chosen is
    // empty, the dialog counts as cancelled.
    qel::fileDialogHook() = [&](const qel::FileDialogRequest &r) { return asked.push_back(r), chosen; };
    QMdiArea clientArea;
    // From here the commands ask through fileDialogHook(), so the fixture's dialogAnswers queue
    // plays no part in this test.
    qel::installFileCommandDialogs(nullptr, clientArea);
    qel::popt().GetAdress().Project().Dir = dir.path().string();

    qel::SaveAsCommand(); // cancelled
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].folder, dir.path().string()) << "a pattern starts in the project folder";
    EXPECT_EQ(asked[0].defaultExtension, "qel");
    EXPECT_EQ(project().Ps_AktuelProjectFile, "");

    writeProject(dir / "o.qel", 42);
    chosen = path("o.qel");
    qel::OpenCommand();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[1].save);
    EXPECT_EQ(project().Qe_Totalyta, 42);

    // A proposed name is the file the dialog starts on.
    markChanged();
    project().Ps_AktuelProjectFile.clear();
    // For an untitled project this text is the proposed name. The request's folder is then the
    // full path of hus.qel in the project folder, whereas the Save As above passed the folder
    // alone.
    project().NewProjectText = "hus.qel";
    chosen = path("hus.qel");
    qel::SaveCommand();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].folder, path("hus.qel"));
    EXPECT_TRUE(fs::exists(path("hus.qel")));
    EXPECT_FALSE(unsaved());
    // The hook is global and its lambda refers to asked and chosen, so it is removed before these
    // locals go out of scope.
    qel::fileDialogHook() = {};
}

// ---- Backups

TEST_F(FileCommands, TheBackupSubmenuFollowsTheCopiesPresent) {
    struct Case {
        std::vector<int> present;
        bool submenu, b1, b2, b3;
    };
    // With copies 2 and 3 present, the submenu shows and its first entry stays hidden: each entry
    // follows its own copy, not the number of copies.
    const Case cases[] = {
        {{}, false, false, false, false},
        {{1}, true, true, false, false},
        {{2, 3}, true, false, true, true},
        {{1, 2, 3}, true, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.present.size());
        fs::remove_all(dir / "backup");
        fs::create_directories(dir / "backup");
        // Any content will do, because the menu depends only on whether the file exists.
        for (int n : c.present)
            writeAll(qel::backupCopyPath(n), "x");
        // Cleared so that no answer is left from the case before. A name that was never set then
        // reads as false, which the comparisons below take as hidden.
        menus->visibleMenus.clear();
        qel::ShowRestorePos(*menus);
        EXPECT_EQ(menus->visibleMenus["MnuBacup"], c.submenu);
        // When the submenu is hidden, nothing is required of its entries.
        if (c.submenu) {
            EXPECT_EQ(menus->visibleMenus["MnuBackUp_1"], c.b1);
            EXPECT_EQ(menus->visibleMenus["MnuBackUp_2"], c.b2);
            // The names are compared as plain map keys, so upper and lower case count: this entry
            // is spelled MNU where the two before it have Mnu.
            EXPECT_EQ(menus->visibleMenus["MNUBackUp_3"], c.b3);
        }
    }
    // A deleted folder is made again, empty.
    fs::remove_all(dir / "backup");
    qel::ShowRestorePos(*menus);
    EXPECT_TRUE(fs::is_directory(dir / "backup"));
    EXPECT_FALSE(menus->visibleMenus["MnuBacup"]);
}

TEST_F(FileCommands, RestoringABackupCalculatesTwiceWithoutRotatingTheCopies) {
    fs::create_directories(dir / "backup");
    writeProject(qel::backupCopyPath(1), 110);
    writeProject(qel::backupCopyPath(2), 220);
    writeProject(qel::backupCopyPath(3), 330);
    // The contents before any restore, kept to show later that no copy was moved or overwritten.
    const std::string copies[] = {readAll(qel::backupCopyPath(1)), readAll(qel::backupCopyPath(2)),
                                  readAll(qel::backupCopyPath(3))};
    // Each run rotates the copies as the program's run does, unless a project is being loaded.
    qeltest::ManualClock clock;
    std::vector<bool> busyDuringRuns;
    qel::mainWindowState().calculation.recalculate = [&] {
        // Read at the moment of each run, because the flag has to be set while the run is going on
        // and is cleared again by the time RestoreBackUp() returns.
        const bool busy = qel::mainWindowState().calculation.BusyLoading;
        busyDuringRuns.push_back(busy);
        qel::RunBackupInputs in;
        in.folder = dir / "backup";
        in.BusyLoading = busy;
        // If a rotation did take place, this text would end up in a copy, and the comparison with
        // the kept contents would fail.
        in.writeProject = [](const fs::path &target, std::string &) {
            writeAll(target, "rotated");
            return true;
        };
        qel::RotateRunBackups(in, clock);
    };

    // Copy 2 holds the area 220. The restore calculates twice, and both runs must find BusyLoading
    // set: a single run without it would rotate the copies and could push out the one the user
    // wants next.
    qel::RestoreBackUp(2);
    EXPECT_EQ(project().Qe_Totalyta, 220);
    EXPECT_EQ(busyDuringRuns, (std::vector<bool>{true, true}));
    EXPECT_FALSE(qel::mainWindowState().calculation.BusyLoading);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(readAll(qel::backupCopyPath(n)), copies[n - 1]) << "backup " << n;

    // Backup 1 can still be restored afterwards.
    qel::RestoreBackUp(1);
    EXPECT_EQ(project().Qe_Totalyta, 110);
}

TEST_F(FileCommands, AMissingBackupIsToldAndTheOpenProjectIsCalculated) {
    prompt.okBoxesAnswerThemselves();
    project().Qe_Totalyta = 5;
    int runs = 0;
    qel::mainWindowState().calculation.recalculate = [&] { ++runs; };
    // No backup was written, so copy 3 is missing. The user gets one message, the open project
    // keeps its area 5, and the two runs are made just as after a successful restore.
    qel::RestoreBackUp(3);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Hittar ej filen " + qel::backupCopyPath(3).string());
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(project().Qe_Totalyta, 5);
    EXPECT_EQ(menus->lastPointer, 0) << "the pointer is normal again";
}

// ---- Recent-project list editor

TEST(RecentListEditor, LongCheckReadsWholeNumbersWithinTheirRange) {
    qel::ScopedProgramState state;
    // Has to come before the conversions, as inMachineSign() and LONGCHECK() depend on the number
    // format it sets up.
    qel::popt(); // the machine's number format comes from the settings, as at the program's start
    struct Case {
        const char *text;
        int expected;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range 1 to 14
    // includes both ends; 15, 0, -3 and text that is no number all give 0, the result for unusable
    // input when no other is passed.
    const Case cases[] = {{"5", 5}, {"2.5", 2}, {"3.5", 4}, {"14", 14}, {"15", 0},
                          {"0", 0}, {"abc", 0}, {"", 0},    {"-3", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(qel::LONGCHECK(qeltest::inMachineSign(c.text), 1, 14), c.expected)
            << c.text; // as typed on this machine
    // The fourth argument replaces 0 as the result for unusable text.
    EXPECT_EQ(qel::LONGCHECK("x", 1, 14, 7), 7);
}

TEST(RecentListEditor, OkStoresTheEntriesAndTheCountNeverExceedsTheMaximum) {
    // The settings before, the window's fields at OK, and what must be stored. The maximum and the
    // count are texts because they come straight from the edit boxes and may not fit the entries.
    struct Case {
        const char *name;
        int maximumBefore, entriesBefore;
        std::vector<std::string> entries;
        const char *maximumText, *countText;
        int maximumAfter;
        std::vector<std::string> storedAfter;
    };
    const std::vector<std::string> eight = {"a", "b", "c", "d", "e", "f", "g", "h"};
    // The count text does not decide alone. In the second case it says 5, but two entries are
    // empty and only a, b and c are stored. In the third it says 8, but the new maximum 5 cuts the
    // list to a to e. A maximum of 0 is outside the range, so the stored 10 stays.
    const Case cases[] = {
        {"emptied list", 5, 3, {}, "5", "0", 5, {}},
        {"empty entries close up", 5, 0, {"a", "", "b", "", "c"}, "5", "5", 5, {"a", "b", "c"}},
        {"new maximum 5 with 8 entries", 10, 8, eight, "5", "8", 5, {"a", "b", "c", "d", "e"}},
        {"maximum 0 keeps the stored one", 10, 2, {"a", "b"}, "0", "2", 10, {"a", "b"}},
        {"a count above the maximum when the list shrinks", 10, 8, eight, "3", "8", 3, {"a", "b", "c"}},
        {"a placeholder is stored like any text", 5, 1, {"a", "++++++"}, "5", "2", 5, {"a", "++++++"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qel::ScopedProgramState state;
        qel::ProgramSettings &s = qel::createProgramSettings();
        s.setProjectFileMemoryNrMax(c.maximumBefore);
        // The old entries have names of their own, so one that survived the store would show up in
        // the comparison.
        for (int i = 1; i <= c.entriesBefore; ++i)
            s.setProjectFileMemory(i, "old" + std::to_string(i));
        qel::RecentListCopy copy{c.entries, c.maximumText, c.countText};
        copy.storeTo(s);
        EXPECT_EQ(s.ProjectFileMemoryNrMax(), c.maximumAfter);
        EXPECT_LE(s.ProjectFileMemoryNrAct, s.ProjectFileMemoryNrMax());
        std::vector<std::string> stored;
        // Reads only as far as the stored count, so the comparison checks the count together with
        // the entries.
        for (int i = 1; i <= s.ProjectFileMemoryNrAct; ++i)
            stored.push_back(s.ProjectFileMemory(i));
        EXPECT_EQ(stored, c.storedAfter);
    }
}

TEST(RecentListEditor, TheWindowEditsACopyAndOnlyOkStoresIt) {
    qel::ScopedProgramState state;
    qel::ProgramSettings &s = qel::createProgramSettings();
    // Each call puts its file at the top, so adding d, c, b, a gives the list a, b, c, d.
    for (const char *f : {"d", "c", "b", "a"})
        s.SetMemory(f, qel::markOpenProjectSaved);
    {
        qel::LastFileEdit w(s);
        EXPECT_EQ(w.list()->count(), 4);
        EXPECT_EQ(w.countBox()->text(), "4");
        EXPECT_TRUE(w.editFrame()->isHidden());
        // Rows count from 0 while the settings count from 1: row 1 is "b", which is entry 2 in the
        // settings. Once it is removed, "c" moves up into row 1.
        w.list()->setCurrentRow(1);
        w.removeSelected();
        EXPECT_EQ(w.countBox()->text(), "3");
        EXPECT_EQ(w.list()->item(1)->text(), "c");
        w.maximumBox()->setText("20");
        // setText() does not emit editingFinished, so the test emits it to run the range check.
        // That check brings 20 down to the upper limit 14.
        emit w.maximumBox()->editingFinished();
        EXPECT_EQ(w.maximumBox()->text(), "14");
        w.reject(); // cancel
    }
    // The removal and the new maximum touched only the window's copy, so after the cancel all four
    // entries are still there, with "b" second.
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 4);
    EXPECT_EQ(s.ProjectFileMemory(2), "b");
    {
        // A second window reads the settings again and so starts from all four entries.
        qel::LastFileEdit w(s);
        w.list()->setCurrentRow(1);
        w.removeSelected();
        w.addEntry();
        EXPECT_FALSE(w.editFrame()->isHidden());
        // After the removal a, c and d fill rows 0 to 2, and addEntry() has appended row 3.
        // Selecting that row makes changeSelected() write "e" into the new entry.
        w.list()->setCurrentRow(3);
        w.selectedText()->setText("e");
        w.changeSelected();
        w.ok();
    }
    std::vector<std::string> stored;
    for (int i = 1; i <= s.ProjectFileMemoryNrAct; ++i)
        stored.push_back(s.ProjectFileMemory(i));
    EXPECT_EQ(stored, (std::vector<std::string>{"a", "c", "d", "e"}));
}

// The opener edits the settings it is given; OK stores the list there and then runs afterOk.
TEST(RecentListEditor, TheOpenerEditsTheGivenSettings) {
    qel::ScopedProgramState state;
    qel::ProgramSettings &program = qel::createProgramSettings();
    program.SetMemory("program", qel::markOpenProjectSaved);
    // A second settings object beside the program's own, with its own recent list. The two lists
    // differ so that a store into the wrong one would be noticed.
    qel::ProgramSettings given(qel::settingsContextOf(qel::state()));
    for (const char *f : {"y", "x"})
        given.SetMemory(f, [] {});
    int stored = 0;
    qel::showLastFileEdit(given, nullptr, [&] { ++stored; });
    // The window may be destroyed once it is closed; a QPointer turns null then.
    QPointer<qel::LastFileEdit> w = qel::programWindows().lastFileEdit();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->count(), 2);
    EXPECT_EQ(w->list()->item(0)->text(), "x");
    w->list()->setCurrentRow(0);
    w->removeSelected();
    // Stores into given, where only "y" is left, and calls the callback once. The program's own
    // list must still hold its single entry.
    w->ok();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(given.ProjectFileMemoryNrAct, 1);
    EXPECT_EQ(given.ProjectFileMemory(1), "y");
    EXPECT_EQ(program.ProjectFileMemoryNrAct, 1);
    EXPECT_EQ(program.ProjectFileMemory(1), "program");
    // Sends any pending deletion while given still exists, since the window was opened to edit it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Project identity

TEST_F(FileCommands, IdentityOfADefaultProjectAndOfOneTakenOver) {
    qel::popt().Language().setStrings(3602, "Standardbyggnad");
    qel::popt().Language().setStrings(3593, "inte sparad!");
    // With this stamp the project is shown as a default building: text 3602 takes the place of the
    // identity number, text 3593 that of the file name, and there is no date.
    project().Pv_ChangeTime = 999999999999.0;
    qel::ProjectIdentity id = qel::describeOpenProject();
    EXPECT_EQ(id.simulationId, "Standardbyggnad");
    EXPECT_EQ(id.fileName, "inte sparad!");
    EXPECT_FALSE(id.dateShown);

    // The file has to exist on disk, because the date shown is the file's own. With an ordinary
    // stamp, the identity is simply the stamp's digits.
    writeProject(dir / "p.qel", 10);
    project().Ps_AktuelProjectFile = path("p.qel");
    project().Pv_ChangeTime = 240101120000.0;
    project().SavedChangeTime = 240101120000.0;
    id = qel::describeOpenProject();
    EXPECT_EQ(id.simulationId, "240101120000");
    EXPECT_EQ(id.fileName, path("p.qel"));
    EXPECT_TRUE(id.dateShown);
    // The date is that of a file written just now, so only its length can be compared.
    EXPECT_EQ(id.fileDate.size(), 19u);

    // On No the takeover returns false and the project keeps its file name.
    prompt.answer(MsgResult::No);
    EXPECT_FALSE(qel::TakeProjectOver());
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("p.qel"));

    // Set to a different version first, so that 201206 below can only come from the takeover.
    // Taking over also drops the file name and gives the project a new stamp, which is why it then
    // counts as unsaved.
    qel::projectGlobals().ProjectFileVersion = 199806;
    prompt.answer(MsgResult::Yes);
    EXPECT_TRUE(qel::TakeProjectOver());
    id = qel::describeOpenProject();
    EXPECT_EQ(id.programVersion, "201206");
    EXPECT_EQ(id.fileName, "inte sparad!");
    EXPECT_NE(id.simulationId, "240101120000");
    EXPECT_TRUE(unsaved()) << "a project taken over counts as changed";

    // The deleted file of a project shows as not saved.
    project().Ps_AktuelProjectFile = path("p.qel");
    // The project still names p.qel, but the date is looked up on disk, so it is no longer shown.
    fs::remove(path("p.qel"));
    EXPECT_FALSE(qel::describeOpenProject().dateShown);
}

// ---- Manual load and save

// The open project and the program's reading and writing, as the main window's entry gives them.
qel::ManualFileTarget programTarget() {
    // The fields are filled by position: the open project and settings first, then the function
    // that loads a path, then the one that saves. The last two are the program's own routines, so
    // the tests below really read and write files.
    return {project(),
            qel::projectGlobals().SaveMode,
            qel::popt(),
            qel::settingsGlobals().registry(),
            qel::programWindows().rememberedPlace(),
            [](const std::string &path) { qel::OpenProjectByPath(path, true, 1); },
            [] { return qel::SaveProjectFile(); }};
}

TEST(ManualSaveStore, AFileInAFolderHasOneSeparator) {
    // The root folder already ends in the separator, so none is added; otherwise the result would
    // be "//p.qel".
    EXPECT_EQ(qel::FileInFolder("/", "p.qel"), "/p.qel");
    EXPECT_EQ(qel::FileInFolder("/home/a", "p.qel"), "/home/a/p.qel");
    EXPECT_EQ(qel::FileInFolder("/home/a/", "p.qel"), "/home/a/p.qel");
}

TEST(ManualSaveStore, ClearingTheHistoryRemovesOnlyThisProgramsEntries) {
    qeltest::TempDir dir;
    plat::RegistryStore store(dir / "registry.txt");
    const std::string root =
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\";
    EXPECT_EQ(qel::ClearFileDialogHistory(store), 0) << "nothing recorded";

    const std::string visited = root + "LastVisitedPidlMRU";
    // A value is recognised by "qel" in the part before the first ".", whatever its case and
    // position. That covers "qel.exe", "Qel.exe" and "myQELtool", but not "notepad.exe".
    ASSERT_TRUE(store.writeString(visited, "0", "qel.exe\x01folder"));
    ASSERT_TRUE(store.writeString(visited, "1", "notepad.exe"));
    ASSERT_TRUE(store.writeString(visited, "2", "myQELtool")); // no ".": the whole text is the name
    ASSERT_TRUE(store.writeString(root + "FirstFolder", "0", "Qel.exe"));
    ASSERT_TRUE(store.writeString(root + "OpenSavePidlMRU\\qel", "0", "x"));
    ASSERT_TRUE(store.writeString(root + "OpenSavePidlMRU\\txt", "0", "x"));
    // The four are values 0 and 2 of the visited list, the FirstFolder value and the entry under
    // the qel extension. For the extension the whole key goes, while its neighbour txt stays.
    EXPECT_EQ(qel::ClearFileDialogHistory(store), 4);
    EXPECT_EQ(store.valueNames(visited), std::vector<std::string>{"1"});
    EXPECT_FALSE(store.keyExists(root + "OpenSavePidlMRU\\qel"));
    EXPECT_TRUE(store.keyExists(root + "OpenSavePidlMRU\\txt"));
}

TEST_F(FileCommands, ManualSaveAsksByTheFilesPresenceAndAFailedWriteKeepsTheProject) {
    project().Ps_AktuelProjectFile = path("own.qel");
    markChanged();
    // The file does not exist yet, so the plain question is asked. No ends the save before
    // anything is written.
    prompt.answer(MsgResult::No);
    EXPECT_FALSE(qel::ManualSave(programTarget(), path("m.qel")));
    EXPECT_EQ(prompt.asked().back().text, "Vill du spara till fil vid namn:" + path("m.qel"));
    EXPECT_FALSE(fs::exists(path("m.qel")));

    prompt.answer(MsgResult::Yes);
    // The project moves from own.qel to m.qel and its stamps become equal, as after Save As.
    EXPECT_TRUE(qel::ManualSave(programTarget(), path("m.qel")));
    EXPECT_TRUE(fs::exists(path("m.qel")));
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("m.qel"));
    EXPECT_FALSE(unsaved());

    // m.qel exists now, so the same call asks the overwrite question instead.
    prompt.answer(MsgResult::No);
    qel::ManualSave(programTarget(), path("m.qel"));
    EXPECT_EQ(prompt.asked().back().text,
              "FILEN EXISTERAR! Vill du skriva över fil vid namn:" + path("m.qel"));

    markChanged();
    prompt.answer(MsgResult::Yes).answer(MsgResult::OK); // the question, then the writer's message
    // The folder "no" is missing, so the write fails after the user has agreed. The project must
    // not keep the new name: it stays with m.qel and remains unsaved, so a later save still goes
    // to a file that exists.
    EXPECT_FALSE(qel::ManualSave(programTarget(), path("no/m.qel")));
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("m.qel"));
    EXPECT_TRUE(unsaved());
}

TEST_F(FileCommands, ManualLoadNeedsAnExistingFileAndAsksNothingAboutUnsavedChanges) {
    prompt.okBoxesAnswerThemselves();
    markChanged();
    EXPECT_FALSE(qel::ManualLoad(programTarget(), path("none.qel")));
    // rfind() with position 0 matches only at the start, so this tests how the message begins and
    // leaves the rest of its text open.
    EXPECT_EQ(prompt.asked().back().text.rfind("Kan inte hitta filen!", 0), 0u);

    writeProject(dir / "l.qel", 64);
    prompt.answer(MsgResult::Yes);
    // The project still has unsaved changes, yet the one queued Yes goes to the load question: no
    // save question comes first, and the changes are replaced by the file's area 64.
    EXPECT_TRUE(qel::ManualLoad(programTarget(), path("l.qel")));
    EXPECT_EQ(prompt.asked().back().text, "Vill du hämta fil vid namn:" + path("l.qel"));
    EXPECT_EQ(project().Qe_Totalyta, 64);
    EXPECT_EQ(host->activations, 1);
}

} // namespace
