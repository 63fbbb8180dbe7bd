/*
 * Runs RunStartSequence against scripted windows and steps that write to one shared log, then
 * compares the log, the messages and the resulting settings with what each way of starting should
 * give. A test changes the inputs, a step or the queued menu choice, calls start() and reads the
 * results. Where rounds get a program state of their own, the prompt, the windows and the log
 * outlive it, so such a test clears them or counts from where the round began. The version
 * captions, the command-line spelling, the template list and the information panel are tested by
 * calling their functions directly.
 */
#include "startup/startup_sequence.h"

#include "platform/text_file.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/program_project_file_host.h"
#include "startup/program_state.h"
#include "support/manual_clock.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using qel::StartEnd;

// The windows as a script: every call is logged, the start menu answers with the queued choice.
class ScriptedWindows : public qel::StartSequenceWindows {
public:
    // Holds the fixture's log by reference, so window calls and step calls stand in one list and
    // their order relative to each other can be checked.
    explicit ScriptedWindows(std::vector<std::string> &log) : log_(log) {}

    // Kept apart from the log: the expected logs need no entry for a redraw, and tests look at the
    // first or last view instead.
    void showStartWindow(const qel::StartWindowView &view) override { views.push_back(view); }
    ScreenTwips screenSizeTwips() override { return {19200, 10800}; }
    void shrinkOpeningPicture() override { log_.push_back("shrink"); }
    // Answers at once, without running the message loop. The copy in menuWait proves that the menu
    // was shown; it stays set until a test resets it.
    qel::StartChoice waitForStartChoice(const qel::StartMenuWait &wait) override {
        log_.push_back("menu");
        menuWait = wait;
        return choice;
    }
    void closeStartWindow() override { log_.push_back("close start window"); }
    void startGrunTimer() override { log_.push_back("grunTimer started"); }
    void reopenRecentProject(std::int16_t index) override {
        log_.push_back("reopen " + std::to_string(index));
    }
    void showMainWindow() override { log_.push_back("main window"); }
    void showProjectTitle(const std::string &title) override { log_.push_back("title " + title); }
    void showFileInformation(const std::string &text) override {
        log_.push_back("panel " + text);
        // Shows the panel as not yet released, so an "Ok" from an earlier panel cannot close this
        // one.
        Go = 0;
    }
    bool fileInformationReleased() override { return Go == 1; }
    void hideFileInformation() override { log_.push_back("panel hidden"); }

    // In order: the start type, the chosen item and the tick for "do not show this menu". Type 2
    // goes on with the item; type 0 shuts the program down at the menu.
    qel::StartChoice choice{2, 0, false};
    std::int16_t Go = 0; // the panel's "Ok" sets it
    std::optional<qel::StartMenuWait> menuWait;
    std::vector<qel::StartWindowView> views;

private:
    std::vector<std::string> &log_;
};

// Sets up a start in which the settings, the runs and the project files are replaced by logging
// steps, so a test sees the order of the work without doing the work itself.
class StartSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        state->clock = &clock;
        // Plain messages must not wait for a scripted answer; questions with a choice still get
        // theirs from prompt.answer().
        prompt.okBoxesAnswerThemselves();
        fs::create_directories(dataRoot / "Language");
        in.backupFolder = root / "backup";
        in.workFolder = root / "work";
        in.localeLanguage = "English";
        in.steps = recordingSteps();
    }

    // Steps that only say what they were asked to do.
    qel::StartSteps recordingSteps() {
        qel::StartSteps s;
        // The one step that does more than log: the start reads the data root, the stored start
        // type and the language from these settings afterwards, so they have to be filled in.
        s.createSettings = [this](const std::string &startString) {
            log.push_back("settings " + startString);
            qel::ProgramSettings &p = qel::popt();
            p.NewSets(dataRoot.string());
            p.Wsx = dataRoot.string();
            // Carries the test's stored start type into the settings; 0 lets the menu appear, 2
            // skips it.
            p.WorkingMode = storedWorkingMode;
            // A language file that lacks the start's texts, so their built-in defaults show.
            qeltest::writeAll(dataRoot / "Language" / "English.cod",
                              "QEL language file\r\n222\tNew project\r\n");
            p.GetAdress().Language().Dir = (dataRoot / "Language").string();
            std::string file = "English.cod";
            p.Language().SetLanguage(file);
            return qel::StartOutcome::Run;
        };
        s.initProgram = [this] { log.push_back("init"); };
        s.readTemplate = [this](const std::string &path) {
            log.push_back("read " + fs::path(path).filename().string());
            // Gives the template a recognisable change time, which must turn up later as
            // StartProjectStamp.
            qel::project().Pv_ChangeTime = 120304050607.0;
        };
        s.buildTemplate = [this](int k) { log.push_back("build " + std::to_string(k)); };
        // Gives no file name unless the test has set chosenFile.
        s.chooseProjectFile = [this]() -> std::optional<std::string> {
            log.push_back("open dialog");
            return chosenFile;
        };
        s.openChosenProject = [this](const std::string &path) { log.push_back("open " + path); };
        s.calculate = [this](const std::string &from) {
            log.push_back("calc " + from);
            // The flag is read at the moment of the run because the start changes it between its
            // runs; its value after the start says nothing about a single run.
            backedUp.push_back(qel::calculationRun().backups);
        };
        s.applyPresentationMode = [this] { log.push_back("presentation"); };
        s.openCommandLineProject = [this]() -> std::int16_t {
            // The step is given no path, so the name in the log shows that the start stored it in
            // the project before calling the step.
            log.push_back("open " + qel::project().Ps_AktuelProjectFile);
            return 1;
        };
        s.newProject = [this] { log.push_back("new project"); };
        s.activateFromStart = [this](bool progress) {
            log.push_back(std::string("activate") + (progress ? " with progress" : ""));
        };
        return s;
    }

    // Uses in and windows as they stand at the call, so changes to them must come first.
    qel::StartResult start() { return qel::RunStartSequence(windows, in); }

    size_t count(const std::string &entry) const { return std::count(log.begin(), log.end(), entry); }
    bool logged(const std::string &entry) const { return count(entry) > 0; }
    // The texts of the whole test, not of the last start; a test with several rounds has to skip
    // those from earlier rounds.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const qeltest::AskedQuestion &q : prompt.asked())
            texts.push_back(q.text);
        return texts;
    }

    // The order of these members matters: dataRoot is built from root, and windows is given log,
    // so root and log must be declared before them.
    qeltest::TempDir root;
    fs::path dataRoot = root / "data";
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    qeltest::ManualClock clock;
    std::vector<std::string> log;
    // Per run: whether it was to back the project up.
    std::vector<bool> backedUp;
    ScriptedWindows windows{log};
    qel::StartSequenceInputs in;
    std::int16_t storedWorkingMode = 0;
    std::optional<std::string> chosenFile;
};

// What one full set of start runs leaves in the log; a project from the command line adds a second
// set, logged as "calc Start 2".
const std::vector<std::string> kFourStartRuns(4, "calc Start");

// Picks out the runs in their order. The prefix "calc" matches both "calc Start" and "calc Start
// 2".
std::vector<std::string> runsIn(const std::vector<std::string> &log) {
    std::vector<std::string> runs;
    std::copy_if(log.begin(), log.end(), std::back_inserter(runs),
                 [](const std::string &e) { return e.starts_with("calc"); });
    return runs;
}

// The program first comes up on template one, and its main window is shown before the named file
// is opened. The file then gets four runs of its own.
TEST_F(StartSequenceTest, ACommandLineProjectIsOpenedAfterTheFirstRunsAndCalculatedAgainWithoutAMenu) {
    const fs::path project = root / "my project.qel";
    qeltest::writeAll(project, "project");
    // The same file, named plainly and as a quoted path that the shell split at its blank.
    const std::vector<std::vector<std::string>> commandLines = {
        {project.string()},
        {"\"" + (root / "my").string(), "project.qel\""},
    };
    for (const std::vector<std::string> &arguments : commandLines) {
        // Without a new state, the second round could pass on the recent list and the project
        // texts left by the first. The fixture's SetUp filled in its own state, so the helpers
        // have to be attached again here.
        qel::ScopedProgramState fresh;
        fresh->prompt = &prompt;
        fresh->messageLoop = &loop;
        fresh->clock = &clock;
        log.clear();
        // In the second form the arguments are "…/my and project.qel" with one quote mark each.
        // Joined with a blank and freed of the quotes, they must give the same path as the first
        // form.
        in.arguments = arguments;

        const qel::StartResult r = start();
        EXPECT_EQ(r.end, StartEnd::MainWindowShown);
        // 1000 is the step reported by a start that ran to its end; a failed start reports the
        // step it stopped at.
        EXPECT_EQ(r.step, 1000);
        EXPECT_FALSE(windows.menuWait) << "no start menu with a file on the command line";
        const std::vector<std::string> expected = {
            "settings " + project.string(),
            "init",
            "shrink",
            "build 1",
            "calc Start",
            "calc Start",
            "calc Start",
            "calc Start",
            "presentation",
            "main window",
            "open " + project.string(),
            "calc Start 2",
            "calc Start 2",
            "calc Start 2",
            "calc Start 2",
            "activate",
            "grunTimer started",
        };
        EXPECT_EQ(log, expected);
        EXPECT_EQ(qel::popt().ProjectFileMemory(1), project.string());
        // The project text is the file name without its folder, while the recent list holds the
        // full path.
        EXPECT_EQ(qel::project().NewProjectText, "my project.qel");
        EXPECT_EQ(qel::popt().Precentation_Mode_G, 1);
        EXPECT_EQ(qel::mainModule().WelcomeState, 1001);
        EXPECT_TRUE(prompt.asked().empty());
    }
}

TEST_F(StartSequenceTest, OnlyTheStartsFirstRunBacksTheProjectUp) {
    const fs::path project = root / "project.qel";
    qeltest::writeAll(project, "project");
    in.arguments = {project.string()};
    ASSERT_EQ(start().end, StartEnd::MainWindowShown);
    // Four runs on the template and four on the file from the command line.
    ASSERT_EQ(runsIn(log).size(), 8u);
    std::vector<bool> expected(8, false);
    // Of the eight runs just the first, on the template, may back up; the runs on the opened file
    // must not.
    expected[0] = true;
    EXPECT_EQ(backedUp, expected);
    EXPECT_TRUE(qel::calculationRun().backups) << "the runs after the start back up again";
}

TEST_F(StartSequenceTest, AMissingCommandLineFileGivesBothMessagesAndStartsWithTemplateOne) {
    const std::string missing = (root / "gone.qel").string();
    in.arguments = {missing};
    const qel::StartResult r = start();

    EXPECT_EQ(r.end, StartEnd::MainWindowShown);
    EXPECT_FALSE(windows.menuWait);
    ASSERT_EQ(prompt.asked().size(), 2u);
    // The first message spells the path out with the code of each character, so that odd or
    // invisible characters in a name can be told apart.
    EXPECT_EQ(prompt.asked()[0].text, "Cant find the file\r" + qel::spelledOut(missing));
    // Checks the spelling against fixed text, since the line above takes its expected value from
    // spelledOut itself. For example "g" becomes "g(103)" and the dot becomes ".(46)".
    EXPECT_NE(prompt.asked()[0].text.find("g(103)o(111)n(110)e(101).(46)q(113)e(101)l(108)"),
              std::string::npos);
    // The second message shows the path as it was given, in brackets, so blanks at its ends would
    // be visible.
    EXPECT_EQ(prompt.asked()[1].text, qel::popt().Language().Strings(3600) + "[" + missing + "]");
    EXPECT_EQ(prompt.asked()[1].title, qel::popt().Language().Strings(3601));
    EXPECT_TRUE(logged("build 1"));
    // A built-in template k gives kind 2k, so template one gives 2.
    EXPECT_EQ(qel::startSequence().StartProjectKind, 2);
    EXPECT_EQ(runsIn(log), kFourStartRuns) << "nothing more is calculated";
    // No project was opened from the command line, so there is nothing to activate.
    EXPECT_FALSE(logged("activate"));
}

// Goes through the menu items except 5, which ends the program and has its own test. What the
// choice does must come after the menu and before the four runs.
TEST_F(StartSequenceTest, EveryStartChoice) {
    // Templates 1 and 3 are named but missing; template 2 is there.
    qeltest::writeAll(dataRoot / "QELstart.ini",
                      "\"Kontor, stort\",office.qel\r\nBostad,dwelling.qel\r\nSkola,school.qel\r\n");
    qeltest::writeAll(dataRoot / "dwelling.qel", "project");
    const std::string office = (dataRoot / "office.qel").string();
    const std::string school = (dataRoot / "school.qel").string();
    struct Case {
        std::int16_t SetMode;
        std::vector<std::string> steps; // what the choice does, in order
        std::vector<std::string> messages;
        std::int16_t kind;
    };
    // The shared end of the message about a missing template. It is cut off below, so the table
    // needs to name just the part that differs, the path.
    const std::string missingTail = " kan ej hittas! Som startvärden används inbyggd kontortyp.";
    // Templates 1 and 3 lack their files, so they are built in and give the kinds 2 and 6.
    // Template 2 is read from its file and gives 3. The choices that open a project leave the kind
    // at 0.
    const Case cases[] = {
        {0, {"build 1"}, {"Filen" + office}, 2},
        {1, {"read dwelling.qel"}, {}, 3},
        {2, {"build 3"}, {"Filen" + school}, 6},
        {3, {"reopen 1"}, {}, 0},
        {4, {"open dialog", "presentation", "open /p/chosen.qel"}, {}, 0},
        {6, {"reopen 1"}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.SetMode);
        qel::ScopedProgramState fresh;
        fresh->prompt = &prompt;
        fresh->messageLoop = &loop;
        fresh->clock = &clock;
        // The prompt is shared by all rounds, so the messages of this round start at this count.
        const size_t askedBefore = prompt.asked().size();
        log.clear();
        windows.choice = {2, c.SetMode, false};
        chosenFile = "/p/chosen.qel";

        const qel::StartResult r = start();
        EXPECT_EQ(r.end, StartEnd::MainWindowShown);
        std::vector<std::string> expected = {"settings ", "init", "shrink", "menu"};
        expected.insert(expected.end(), c.steps.begin(), c.steps.end());
        // The runs and the closing entries are the same for each choice. Item 4 therefore logs
        // "presentation" twice: once with the opening of the file and once here.
        expected.insert(expected.end(), kFourStartRuns.begin(), kFourStartRuns.end());
        expected.insert(expected.end(), {"presentation", "main window", "grunTimer started"});
        EXPECT_EQ(log, expected);
        const std::vector<std::string> all = messages();
        std::vector<std::string> shown(all.begin() + static_cast<long>(askedBefore), all.end());
        // A message with another ending is left whole and then fails the comparison, so cutting
        // the ending does not hide a wrong text.
        for (std::string &m : shown)
            if (m.ends_with(missingTail))
                m.resize(m.size() - missingTail.size());
        EXPECT_EQ(shown, c.messages);
        const qel::StartSequenceGlobals &g = qel::startSequence();
        EXPECT_EQ(g.StartProjectKind, c.kind);
        EXPECT_EQ(qel::mainModule().WelcomeState, 1001);
        // The comma inside the quotes belongs to the name, and the quotes themselves are gone.
        EXPECT_EQ(g.FileN[0], "Kontor, stort");
        EXPECT_EQ(qel::popt().Precentation_Mode_G, 1);
        // This is the row whose template is read from a file, so here the name from QELstart.ini
        // and the stamp set by the readTemplate step can be followed into the start's globals.
        if (c.SetMode == 1) {
            EXPECT_EQ(g.StartProjectName, "Bostad");
            EXPECT_EQ(g.StartProjectStamp, 120304050607.0);
            EXPECT_EQ(qel::project().BbrTable(0), 1);
            EXPECT_EQ(qel::project().BuildingInfo(0), 2);
            EXPECT_EQ(qel::project().BuildingInfo(1), 1);
        }
        // Items 3 and 6 both log "reopen 1". They differ in what place 1 of the recent list holds:
        // item 6 must have put the backup project there first.
        if (c.SetMode == 6) {
            EXPECT_EQ(qel::popt().ProjectFileMemory(1), (in.backupFolder / "QEL_BackUp.qel").string());
        }
    }
}

TEST_F(StartSequenceTest, TheResetChoiceRemovesOnlyTheProgramsOwnSettingsAndEnds) {
    const fs::path settingsFolder = root / "settings";
    fs::create_directories(settingsFolder);
    qeltest::writeAll(settingsFolder / "QEL.INI", "ini");
    qeltest::writeAll(settingsFolder / "other.ini", "not ours");
    // Tells the reset where the settings file lies. The folder is neither the data root nor the
    // work folder, so QEL.INI can be found there just through this value.
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, qel::kProgramKey,
                       "Ini_Dir", settingsFolder.string());
    // The same value name under a neighbouring key; a reset that removed more than the program's
    // own key would take it along.
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                       "Software\\Kelvaro\\QEL_2010", "Ini_Dir", "kept");
    windows.choice = {2, 5, false};

    const qel::StartResult r = start();
    EXPECT_EQ(r.end, StartEnd::ProgramEnded);
    // Unlike the word on the command line, which asks for a confirmation first.
    EXPECT_TRUE(prompt.asked().empty()) << "the choice asks nothing";
    EXPECT_FALSE(fs::exists(settingsFolder / "QEL.INI"));
    EXPECT_TRUE(fs::exists(settingsFolder / "other.ini"));
    EXPECT_FALSE(qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                                   qel::kProgramKey, "Ini_Dir"));
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                                "Software\\Kelvaro\\QEL_2010", "Ini_Dir"),
              "kept");
    // The reset ends the start before any calculation and before the main window.
    EXPECT_TRUE(runsIn(log).empty());
    EXPECT_FALSE(logged("main window"));
}

TEST_F(StartSequenceTest, ResetOnTheCommandLineAsksFirst) {
    struct Case {
        std::vector<std::string> arguments;
        std::string locale;
        std::optional<qel::MsgResult> answer; // nothing: no question
        StartEnd end;
        // The word is recognised in any mix of capitals, and the locale decides the language of
        // the question. "reset now" is joined into one name and looked up as a file, so its first
        // message is about a missing file.
        const char *questionStart;
    } cases[] = {
        {{"ReSeT"}, "English", qel::MsgResult::Yes, StartEnd::ProgramEnded, "Do you want to delete"},
        {{"reset"}, "Svenska", qel::MsgResult::No, StartEnd::MainWindowShown, "Vill du ta bort"},
        // Anything after the word makes it a file name.
        {{"reset", "now"}, "English", std::nullopt, StartEnd::MainWindowShown, "Cant find the file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qel::commandLineOf(c.arguments));
        qel::ScopedProgramState fresh;
        fresh->prompt = &prompt;
        fresh->messageLoop = &loop;
        fresh->clock = &clock;
        // Written again in each round, so that the removal in the first round cannot be mistaken
        // for a removal in a later one.
        qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                           qel::kProgramKey, "FirstDate", "2012/01/01");
        const size_t askedBefore = prompt.asked().size();
        log.clear();
        // Left over from an earlier round, it would make the check for a shown menu pass without a
        // menu.
        windows.menuWait.reset();
        in.arguments = c.arguments;
        in.localeLanguage = c.locale;
        // An answer is queued only where a question is expected; an unused one would stay for the
        // next round.
        if (c.answer)
            prompt.answer(*c.answer);

        EXPECT_EQ(start().end, c.end);
        ASSERT_GT(prompt.asked().size(), askedBefore);
        const qeltest::AskedQuestion &q = prompt.asked()[askedBefore];
        EXPECT_TRUE(q.text.starts_with(c.questionStart)) << q.text;
        const bool removed =
            !qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                               qel::kProgramKey, "FirstDate");
        // A row without an answer compares as not equal to Yes, so the value must survive there
        // too.
        EXPECT_EQ(removed, c.answer == qel::MsgResult::Yes);
        if (c.answer == qel::MsgResult::Yes) {
            EXPECT_EQ(q.title, "ERROR");
            // The question comes before the settings are even created, so a confirmed reset leaves
            // no entry at all.
            EXPECT_TRUE(log.empty()) << "nothing starts after a reset";
        }
        if (c.answer == qel::MsgResult::No) {
            EXPECT_TRUE(windows.menuWait) << "a refused reset starts without a file";
            // The start string is empty: the refused word is not passed on as a file name.
            EXPECT_EQ(log.front(), "settings ");
        }
    }
}

TEST_F(StartSequenceTest, TheMenuWaitsForTheOneSecondTimerAndTheChoiceSetsTheView) {
    // No step in this test moves the manual clock, so the time noted here is the time at which the
    // timer must be said to have started.
    const auto started = clock.now();
    // The third value is the tick for "do not show this menu".
    windows.choice = {2, 0, true};
    start();
    ASSERT_TRUE(windows.menuWait);
    EXPECT_EQ(windows.menuWait->timerStarted, started);
    EXPECT_EQ(windows.menuWait->timerText, "Steg i sekvens II:2745");
    EXPECT_EQ(windows.menuWait->menuText, "Steg i sekvens II:4341");
    EXPECT_EQ(windows.menuWait->choiceText, "Steg i sekvens III:6339");
    // Ticking "do not show this menu" keeps the start type for the next start.
    EXPECT_EQ(qel::popt().WorkingMode, 2);
    // The views are collected in order, so the last one is the state of the window at the end of
    // the start.
    const qel::StartWindowView &last = windows.views.back();
    EXPECT_TRUE(last.visible);
    EXPECT_TRUE(last.progressMarked);
    EXPECT_FALSE(last.infoPanelVisible);
    EXPECT_FALSE(last.stepLabelVisible);
    // No QELstart.ini is written here, so the three names are the built-in ones.
    EXPECT_EQ(last.templateNames, (std::array<std::string, 3>{"typkontor", "typbostad", "typskola"}));
}

TEST_F(StartSequenceTest, AStoredStartTypeSkipsTheMenuAndStartsWithTemplateOne) {
    storedWorkingMode = 2;
    // Set to something other than the expected 1, so the check below shows that the start itself
    // sets the mode.
    qel::popt().Precentation_Mode_G = 6;
    EXPECT_EQ(start().end, StartEnd::MainWindowShown);
    EXPECT_FALSE(windows.menuWait);
    EXPECT_TRUE(logged("build 1"));
    // The mode comes out as 1 although no menu choice was made.
    EXPECT_EQ(qel::popt().Precentation_Mode_G, 1);
    EXPECT_EQ(qel::popt().WorkingMode, 2);
}

TEST_F(StartSequenceTest, ShuttingDownAtTheMenuEndsWithoutCalculating) {
    // Item 0 would start template one; start type 0 has to win over it.
    windows.choice = {0, 0, false};
    EXPECT_EQ(start().end, StartEnd::ProgramEnded);
    EXPECT_TRUE(runsIn(log).empty());
    EXPECT_FALSE(logged("main window"));
}

// Only the exact name QEL_BackUp.qel counts. A longer ending, another project file or a .qeb file
// in the folder must not bring the choice up.
TEST_F(StartSequenceTest, TheRestoreChoiceShowsOnlyWithABackupProject) {
    struct Case {
        std::vector<std::string> files;
        bool shown;
    } cases[] = {
        {{}, false},
        {{"QEL_BackUp.qel_old", "x.QEL", "QEL_20120101-000000.qeb"}, false},
        {{"QEL_BackUp.qel"}, true},
    };
    for (const Case &c : cases) {
        // Emptied for each row, so files of an earlier row cannot decide this one. The first row
        // thus tests an existing but empty folder.
        fs::remove_all(in.backupFolder);
        fs::create_directories(in.backupFolder);
        for (const std::string &f : c.files)
            qeltest::writeAll(in.backupFolder / f, "x");
        windows.views.clear();
        start();
        ASSERT_FALSE(windows.views.empty());
        // The first view is the one to check: the choice has to be there, or missing, from the
        // moment the window appears.
        EXPECT_EQ(windows.views.front().restoreLatestVisible, c.shown);
    }
}

// Makes one part of the start throw per round. The start must stop there, return the number of the
// step reached and show a single message with it.
TEST_F(StartSequenceTest, AStartErrorNamesItsStep) {
    qeltest::writeAll(root / "p.qel", "project");
    struct Case {
        const char *where;
        std::int16_t step;
        // Whether the main window was already up. It is for the command line alone, because that
        // file is opened after the window is shown.
        bool mainWindow;
    } cases[] = {
        {"settings", 4, false}, {"start file", 21, false},   {"init", 40, false},
        {"runs", 80, false},    {"command line", 104, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        qel::ScopedProgramState fresh;
        fresh->prompt = &prompt;
        fresh->messageLoop = &loop;
        fresh->clock = &clock;
        log.clear();
        // The broken file of the "start file" round would otherwise stop the later rounds at step
        // 21.
        fs::remove(dataRoot / "QELstart.ini");
        // Puts back the step that the round before replaced, so just one part fails at a time.
        in.steps = recordingSteps();
        // All rounds name a file, since the last one can fail only if there is a project to open
        // from the command line.
        in.arguments = {(root / "p.qel").string()};
        const std::string where = c.where;
        auto boom = [] { throw std::runtime_error("boom"); };
        if (where == "settings")
            in.steps.createSettings = [boom](const std::string &) -> qel::StartOutcome {
                boom();
                return qel::StartOutcome::Run;
            };
        // Five fields cannot make three pairs of name and file, which take six, so reading the
        // file fails.
        if (where == "start file")
            qeltest::writeAll(dataRoot / "QELstart.ini", "a,b,c,d,e\r\n");
        if (where == "init")
            in.steps.initProgram = boom;
        if (where == "runs")
            in.steps.calculate = [boom](const std::string &) { boom(); };
        if (where == "command line")
            in.steps.openCommandLineProject = [boom]() -> std::int16_t {
                boom();
                return 0;
            };
        const size_t askedBefore = prompt.asked().size();

        const qel::StartResult r = start();
        EXPECT_EQ(r.end, StartEnd::Failed);
        EXPECT_EQ(r.step, c.step);
        ASSERT_EQ(prompt.asked().size(), askedBefore + 1);
        EXPECT_TRUE(prompt.asked().back().text.starts_with("Error in starting the program :"));
        // Here the error text comes from the reader of the file and not from "boom", so the test
        // checks only the fixed beginning.
        if (where != "start file") {
            // The step follows the error text, with a blank after it: "boom 40 " for a failure in
            // the init step.
            EXPECT_EQ(prompt.asked().back().text,
                      "Error in starting the program :boom " + std::to_string(c.step) + " ");
        }
        EXPECT_EQ(logged("main window"), c.mainWindow);
        EXPECT_FALSE(logged("close start window")) << "the start window stays after an error";
        EXPECT_FALSE(logged("grunTimer started"));
    }
}

// The minor version picks the caption: 0 is a Beta, 999 an Alfa, and another number, such as 14,
// is shown as part of the version. Only that last form moves the release text to the right, by
// 3480 twips, which is 232 pixels at 15 twips each.
TEST(StartVersionCaption, ByMinorVersion) {
    struct Case {
        qel::ProgramVersion v;
        const char *version;
        const char *released;
        int left;
    } cases[] = {
        {{2012, 0, 7, "1 mars"}, "Version 2012Beta:7", "Testutgåva, skapad 1 mars", 0},
        {{2012, 999, 3, "1 mars"}, "Version 2012Alfa:3", "Intern förversion, skapad 1 mars", 0},
        {{2012, 14, 3, "1 mars"}, "Version 2012:14:3", "Skapad 1 mars", 3480},
    };
    for (const Case &c : cases) {
        const qel::StartVersionCaption caption = qel::startVersionCaption(c.v);
        EXPECT_EQ(caption.version, c.version);
        EXPECT_EQ(caption.released, c.released);
        EXPECT_EQ(caption.releasedLeftTwips, c.left);
    }
}

// The same rule as in the start caption but with a blank before the word: "2012 Beta:7" here,
// "2012Beta:7" there. The comment is passed through unchanged as the second line.
TEST(AboutVersionLines, ByMinorVersion) {
    struct Case {
        qel::ProgramVersion v;
        const char *numbers;
    } cases[] = {
        {{2012, 14, 3, "with a comment"}, "2012:14:3"},
        {{2012, 0, 7, "with a comment"}, "2012 Beta:7"},
        {{2012, 999, 12, "with a comment"}, "2012 Alfa:12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qel::aboutVersionLines(c.v), (std::array<std::string, 2>{c.numbers, "with a comment"}));
}

// A blank is spelled out like any other character, so "a b" gives "a(97)", " (32)" and "b(98)" in
// a row. In UTF-8 "å" is two bytes, 195 and 165, yet it must come out as one character with the
// code 229.
TEST(StartCommandLine, SpellingOutShowsEveryCharactersCode) {
    EXPECT_EQ(qel::spelledOut("a b"), "a(97) (32)b(98)");
    EXPECT_EQ(qel::spelledOut("å"), "å(229)");
    EXPECT_EQ(qel::spelledOut(""), "");
}

TEST(StartTemplates, TheDataRootWinsAndPathsAreRelativeToTheFileFound) {
    qeltest::TempDir root;
    const fs::path data = root / "data", program = root / "program";
    fs::create_directories(data);
    fs::create_directories(program);
    // All six fields on one line, while the next file puts each pair on its own line; both layouts
    // must read the same.
    qeltest::writeAll(program / "QELstart.ini", "P1,p1.qel,P2,p2.qel,P3,p3.qel\r\n");
    const std::array<std::string, 3> builtIn = {"b1", "b2", "b3"};

    // The data root has no file yet, so the program folder's is used and its paths are built on
    // that folder.
    qel::StartTemplates t = qel::readStartTemplates(data.string(), program.string(), builtIn);
    EXPECT_EQ(t.folder, program.string());
    EXPECT_EQ(t.files[2], (program / "p3.qel").string());

    // Now both folders have a file and the data root must win, though the name is written in other
    // capitals. The text also has blanks around a quoted name with a comma, a backslash in a path
    // and a seventh field, which is dropped.
    qeltest::writeAll(data / "qelstart.INI",
                      "  \"D, 1\" , d1.qel\r\nD2,sub\\d2.qel\r\nD3,d3.qel,ignored\r\n");
    t = qel::readStartTemplates(data.string(), program.string(), builtIn);
    EXPECT_EQ(t.folder, data.string());
    EXPECT_EQ(t.names, (std::array<std::string, 3>{"D, 1", "D2", "D3"}));
    EXPECT_EQ(t.files[1], (data / "sub" / "d2.qel").string());

    fs::remove(data / "qelstart.INI");
    fs::remove(program / "QELstart.ini");
    // With neither file there, the built-in names come back with empty paths and an empty folder.
    t = qel::readStartTemplates(data.string(), program.string(), builtIn);
    EXPECT_EQ(t.names, builtIn);
    EXPECT_EQ(t.files, (std::array<std::string, 3>{}));
    EXPECT_TRUE(t.folder.empty());
}

} // namespace

namespace {

using namespace std::chrono_literals;

} // namespace

// The panel closes at its "Ok" or once 20 seconds have passed. 19 s and 999 ms make 19,999 ms, so
// the second row still needs the "Ok"; 19 s and 1 s reach the limit exactly; 5, 5, 5 and 6 s pass
// it at 21 s.
TEST_F(StartSequenceTest, TheFileInformationPanelWaitsForItsOkOrTwentySeconds) {
    struct Case {
        const char *what;
        std::vector<std::chrono::milliseconds> waits; // the clock moves this much, one event each
        bool okAfterLast;                             // then the user presses "Ok"
    };
    const Case cases[] = {
        {"Ok at once", {}, true},
        {"Ok just before the timer", {19s, 999ms}, true},
        {"the timer", {19s, 1s}, false},
        {"the timer, late", {5s, 5s, 5s, 6s}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is not set back between the rows, so the 20 seconds must count from the
        // showing of the panel.
        log.clear();
        bool hiddenEarly = false;
        for (auto step : c.waits)
            loop.post([&, step] {
                // Looks before it moves the clock, so it sees whether the waits so far have
                // already closed the panel. In the third row the second event finds it open after
                // 19 s and then adds the last second.
                hiddenEarly = hiddenEarly || logged("panel hidden");
                clock.advance(step);
            });
        if (c.okAfterLast)
            loop.post([&] { windows.Go = 1; });
        // Returns only when the panel is released; the events posted above are handled while it
        // waits.
        qel::ShowStartFileInformation(windows, "Version 200101");
        EXPECT_EQ(log, (std::vector<std::string>{"panel Version 200101", "panel hidden"}));
        EXPECT_FALSE(hiddenEarly) << "the panel stays until its Ok or its timer";
        // An event left over would mean that the panel stopped waiting before the last wait or the
        // "Ok".
        EXPECT_EQ(loop.pending(), 0u);
    }
}

TEST_F(StartSequenceTest, TheProjectReaderBorrowsThePanelOnlyWhileTheStartRuns) {
    qel::ProgramProjectFileHost host;
    std::vector<std::pair<std::string, bool>> mainWindowNotices;
    // Records the other way a notice can take, the one through the main window, to show which of
    // the two was used.
    host.notice = [&](const std::string &text, bool wait) { mainWindowNotices.emplace_back(text, wait); };
    in.steps.buildTemplate = [&](int) {
        // Posted before the notice, because the notice waits for the "Ok" and no event here moves
        // the clock to its limit.
        loop.post([&] { windows.Go = 1; });
        host.startWindowNotice("old file");
    };
    EXPECT_EQ(start().end, StartEnd::MainWindowShown);
    EXPECT_TRUE(logged("panel old file"));
    EXPECT_TRUE(logged("panel hidden"));
    EXPECT_TRUE(mainWindowNotices.empty());

    // The start has taken its panel back by the time it returns, so a later notice must not reach
    // for a start window that is closed.
    EXPECT_FALSE(qel::startSequence().fileInformation);
    host.startWindowNotice("after the start");
    // The true asks the main window's notice to wait, as the panel would have done.
    EXPECT_EQ(mainWindowNotices, (std::vector<std::pair<std::string, bool>>{{"after the start", true}}))
        << "without a start window the main window's notice waits instead";
}
