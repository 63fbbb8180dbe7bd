/*
 * Checks the procedures that set the state of the main window: locking and enabling menus, opening
 * the results view, tracking changes to the project and ending the program. They act on shared
 * globals and reach the windows through MainWindowControls, which a recorder replaces here. The
 * fixture installs that recorder together with a scripted prompt and a clock set by hand, so each
 * test sets the globals, calls a procedure and reads the calls or the changed values.
 */
#include "startup/main_window_state.h"
#include "startup/program_state.h"

#include "common/helper_services.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "support/manual_clock.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Records what the procedures do to the windows, in order.
class RecordingControls : public qel::MainWindowControls {
public:
    // Keeps the order of the calls, while the maps below keep the last state set for each menu.
    // Visibility goes to its map alone, so it does not appear in this list.
    std::vector<std::string> calls;
    std::map<std::string, bool> enabled, visible;

    void setResultsWindowEnabled(bool on) override { calls.push_back(on ? "res on" : "res off"); }
    void runResultsView(qel::ResultsView view) override {
        calls.push_back("view " + std::to_string(static_cast<int>(view)));
    }
    void setMousePointer(int pointer) override { calls.push_back("pointer " + std::to_string(pointer)); }
    void setMainWindowVisible(bool on) override { calls.push_back(on ? "main shown" : "main hidden"); }
    void setMenuEnabled(const std::string &name, bool on) override {
        enabled[name] = on;
        calls.push_back(name + (on ? " on" : " off"));
    }
    void setMenuVisible(const std::string &name, bool on) override { visible[name] = on; }
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override { calls.push_back("unload Present"); }
};

class MainWindowState : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is given the addresses of these members, so an answer or a time set on them in
        // a test is what the procedures see.
        state->prompt = &prompt;
        state->clock = &clock;
        controls = std::make_shared<RecordingControls>();
        qel::mainWindowState().controls = controls;
    }
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ManualClock clock;
    std::shared_ptr<RecordingControls> controls;
};

TEST_F(MainWindowState, BusyLocksTheFiveMenusAndUnloadsTheStartWindow) {
    qel::SetMenusBusy();
    // The whole sequence is compared, so order counts: the results window is locked first and the
    // start window unloaded last.
    EXPECT_EQ(controls->calls,
              (std::vector<std::string>{"res off", "pointer 11", "MnuFile off", "MNUFile_id off",
                                        "MNULoc off", "MNUBuilding off", "MNUData off", "unload Present"}));
}

TEST_F(MainWindowState, TheShowEnergyMenuFollowsTheDiagramType) {
    // Type 0 enables the entry; 4 and -1 leave it disabled.
    for (const auto &[diagramType, expected] : {std::pair{0, true}, {4, false}, {-1, false}}) {
        qel::mainModule().DiagramType = static_cast<std::int16_t>(diagramType);
        qel::SetMenusEnabled();
        EXPECT_EQ(controls->enabled["MNUHelp_ShowEnergy"], expected) << diagramType;
        EXPECT_TRUE(controls->enabled["MNUData"]);
        // Cleared so that the check after SetMainMenuVisibility cannot pass on a value left by
        // SetMenusEnabled.
        controls->enabled.clear();
        qel::SetMainMenuVisibility();
        EXPECT_EQ(controls->enabled["MNUHelp_ShowEnergy"], expected) << diagramType;
    }
    // The map counts distinct names, so repeated calls for one menu in the loop do not raise the
    // number.
    EXPECT_EQ(controls->visible.size(), 14u);
    for (const auto &[name, on] : controls->visible)
        EXPECT_TRUE(on) << name;
    qel::SetMainMenuVisibility(false);
    EXPECT_FALSE(controls->visible["MNUFileExport"]);
}

TEST_F(MainWindowState, PresentationModeOpensTheLastChosenView) {
    // Modes 1, 2, 3 and 6 open views 0 to 3. Modes 4 and 5 have no view, and the null pointer
    // stands for an empty list of calls.
    const std::pair<int, const char *> cases[] = {{1, "view 0"}, {2, "view 1"}, {3, "view 2"},
                                                  {6, "view 3"}, {4, nullptr},  {5, nullptr}};
    for (const auto &[mode, view] : cases) {
        controls->calls.clear();
        qel::popt().Precentation_Mode_G = mode;
        qel::ApplyPresentationMode();
        EXPECT_EQ(controls->calls, view ? std::vector<std::string>{view} : std::vector<std::string>{})
            << mode;
    }
}

TEST_F(MainWindowState, AssignIfChangedRecordsOnlyARealChange) {
    qel::Project &g = qel::project();
    float area = 600.0f;
    // The float is compared with a double of equal value, which must not count as a change. 600 is
    // exact in both types.
    qel::AssignIfChanged(area, 600.0);
    EXPECT_EQ(g.DataChanged, 0);
    qel::AssignIfChanged(area, 601);
    EXPECT_EQ(area, 601.0f);
    EXPECT_EQ(g.DataChanged, -1);

    std::string name = "Office";
    qel::AssignIfChanged(name, std::string("Office"));
    EXPECT_EQ(g.DataChanged, -1) << "an equal value leaves a set flag set";
    // Reset so that the next check shows this assignment setting the flag. A difference in letter
    // case is a real change.
    g.DataChanged = 0;
    qel::AssignIfChanged(name, std::string("office"));
    EXPECT_EQ(name, "office");
    EXPECT_EQ(g.DataChanged, -1);
}

TEST_F(MainWindowState, TheChangeStampReadsYearMonthDayHourMinuteSecond) {
    struct Case {
        qel::LocalTime at;
        double stamp;
    };
    // The stamp is the year after 2000 followed by two digits for each other part: 2012-03-15
    // 14:30:05 gives 120315143005. A year below 10 loses its leading zero, so 2005 starts with 5.
    // Twelve digits fit a double exactly, which allows the exact comparison.
    const Case cases[] = {{{2012, 3, 15, 14, 30, 5}, 120315143005.0},
                          {{2012, 12, 31, 23, 59, 59}, 121231235959.0},
                          {{2005, 1, 2, 3, 4, 5}, 50102030405.0}};
    for (const Case &c : cases) {
        // Set before each round so that the 0 expected below shows that stamping clears the flag.
        qel::project().DataChanged = -1;
        clock.setLocal(c.at);
        qel::StampDateTime();
        EXPECT_EQ(qel::project().Pv_ChangeTime, c.stamp);
        EXPECT_EQ(qel::project().DataChanged, 0);
    }
    clock.setLocal({2013, 1, 1, 0, 0, 0});
    qel::StampDateTime();
    EXPECT_GT(qel::project().Pv_ChangeTime, 121231235959.0) << "a later year gives a larger stamp";
}

TEST_F(MainWindowState, EndProgramActsOnlyWhileTheProgramStarts) {
    // State 1 is tried first because the second call leaves the end request set. State 0 is the
    // one in which the call takes effect.
    qel::projectGlobals().StartState = 1;
    qel::EndProgram();
    EXPECT_FALSE(qel::programEndRequested());
    qel::projectGlobals().StartState = 0;
    qel::EndProgram();
    EXPECT_TRUE(qel::programEndRequested());
}

TEST_F(MainWindowState, ReportErrorAndEndShowsTheErrorThenEnds) {
    qel::Language &language = qel::popt().Language();
    language.setStrings(1335, "The program cannot go on: ");
    language.setStrings(1336, "Error");
    prompt.answer(qel::MsgResult::OK);
    qel::ReportErrorAndEnd("Subscript out of range");
    ASSERT_EQ(prompt.asked().size(), 1u);
    // The message is text 1335, the error and a line break, with text 1336 as its title.
    EXPECT_EQ(prompt.asked()[0].text, "The program cannot go on: Subscript out of range\n");
    EXPECT_EQ(prompt.asked()[0].title, "Error");
    EXPECT_EQ(prompt.asked()[0].icon, qel::MsgIcon::Information);
    EXPECT_TRUE(qel::programEndRequested());
}

} // namespace
