// The main window's horizon commands on the program's open project.
#include "project/project_files.h"
#include "project/project_model.h"
#include "shading/forms/horizontal_shading.h"
#include "shading/forms/horizontal_shading_w1.h"
#include "startup/horizon_program.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "ui/forms/program_window_contexts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>

namespace {

// Stands in for the main window's controls: it remembers the last visibility set for each menu
// name and ignores the other calls.
class MenuVisibility : public qel::MainWindowControls {
public:
    std::map<std::string, bool> visible;
    void setResultsWindowEnabled(bool) override {}
    void runResultsView(qel::ResultsView) override {}
    void setMousePointer(int) override {}
    void setMainWindowVisible(bool) override {}
    void setMenuEnabled(const std::string &, bool) override {}
    void setMenuVisible(const std::string &name, bool on) override { visible[name] = on; }
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
};

class HorizonCommands : public ::testing::Test {
protected:
    HorizonCommands() {
        state->prompt = &prompt;
        // Counts the requests for a recalculation without running one.
        qel::mainWindowState().calculation.recalculate = [this] { ++runs; };
        qel::mainWindowState().controls = menus;
        // A reference into the open project, so the part added below belongs to the horizon that
        // the commands work on.
        qel::ShadingFactor &h = qel::projectObjects().ShadingWindow;
        h.Reset();
        h.WorkingMode = 5;
        h.EditData = 1;
        qel::ShadingFactorData wall;
        wall.AngleLow = -20;
        wall.AngleHigh = 20;
        wall.TopAngleLow = wall.TopAngleHigh = 30;
        h.AddPart(wall);
        // A known old stamp; the tests see a new one by its no longer being 1.
        qel::project().Pv_ChangeTime = 1;
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    int runs = 0;
    std::shared_ptr<MenuVisibility> menus = std::make_shared<MenuVisibility>();
};

TEST_F(HorizonCommands, RemovingTheDetailedHorizonAsksResetsStampsAndRecalculates) {
    // The answer is queued before the command, which asks while it runs. After No, the part, the
    // run count and the stamp are as before.
    prompt.answer(qel::MsgResult::No);
    qel::removeDetailedHorizon(qel::projectObjects().ShadingWindow, qel::openProjectHorizonProgram());
    EXPECT_EQ(qel::projectObjects().ShadingWindow.NrOfPart(), 1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(qel::project().Pv_ChangeTime, 1);

    prompt.answer(qel::MsgResult::Yes);
    qel::removeDetailedHorizon(qel::projectObjects().ShadingWindow, qel::openProjectHorizonProgram());
    const qel::ShadingFactor &h = qel::projectObjects().ShadingWindow;
    EXPECT_EQ(h.NrOfPart(), 0);
    // The emptied horizon also leaves mode 5, set by the fixture, for mode 1.
    EXPECT_EQ(h.WorkingMode, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(qel::project().Pv_ChangeTime, 1);
    EXPECT_EQ(menus->visible["MNUEdit_sunDelete"], false);
}

TEST_F(HorizonCommands, AnAcceptedEditedHorizonStampsTheProjectAndOffersItsRemoval) {
    QWidget main;
    qel::showProgramHorizonEditor(&main); // the detailed editor: the horizon is detailed
    auto *editor = main.findChild<qel::HorizontalShading *>();
    ASSERT_NE(editor, nullptr);
    // Marks the horizon as calculated, so that Ok accepts it without first asking about a
    // calculation.
    editor->working().Actual = 1;
    // Cleared so that the 1 expected below can only come from the accepted edit.
    qel::projectGlobals().ResultsRefresh = 0;
    editor->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(qel::project().Pv_ChangeTime, 1);
    EXPECT_EQ(qel::projectGlobals().ResultsRefresh, 1);
    EXPECT_EQ(menus->visible["MNUEdit_sunDelete"], true);
    // Lets Qt handle pending events while main, the parent of the editor, still exists.
    QApplication::processEvents();
}

} // namespace
