/*
 * Checks the welcome panel from its layout to the choice it stores. LoadWelcomePanel fills the
 * panel from the settings and moves the welcome state on; ChooseWelcomeInputMode only notes its
 * choice in the panel, and ChooseWelcomePresentation then writes everything to the settings. A
 * later load reads those settings back, either to mark the choice or to apply it without showing
 * the panel.
 */
#include "startup/welcome_choice.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_menu_table.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

// The room beside the picture starts at 11760 across and 5775 down, and the spare space is halved
// on each axis. For the 30000 x 12000 panel that gives 11760 + (30000 - 19760) / 2 = 16880 and
// 5775 + (12000 - 9275) / 2 = 7137.5. With less room the frame goes to the far edge, 9000 - 8000 =
// 1000, and never below 0.
TEST(WelcomePanel, TheFrameSitsRightOfAndBelowThePictureWhenThereIsRoom) {
    struct Case {
        double panelW, panelH, left, top;
    };
    // A frame of 8000 x 3500 twips.
    const Case cases[] = {{9000, 4000, 1000, 500},       // against the right and bottom edges
                          {30000, 12000, 16880, 7137.5}, // centred in the room beside the picture
                          {7000, 3000, 0, 0},            // a panel smaller than the frame
                          {19760, 9275, 11760, 5775}};   // exactly enough room
    for (const Case &c : cases) {
        const qel::WelcomeLayout l = qel::LayOutWelcome(c.panelW, c.panelH, 8000, 3500);
        EXPECT_DOUBLE_EQ(l.frameLeft, c.left) << c.panelW;
        EXPECT_DOUBLE_EQ(l.frameTop, c.top) << c.panelH;
        EXPECT_DOUBLE_EQ(l.pictureWidth, c.panelW);
        EXPECT_DOUBLE_EQ(l.pictureHeight, c.panelW / 3);
    }
}

TEST(WelcomePanel, EachHelpButtonRunsAToolOfTheMainMenu) {
    for (int index = 0; index < 5; ++index) {
        const std::string_view name = qel::WelcomeHelpCommand(index);
        const int entry = qel::findMainMenuEntry(name);
        // The check is fatal because a negative entry would become a huge index in the cast below.
        ASSERT_GE(entry, 0) << name;
        EXPECT_NE(qel::mainMenuTable()[static_cast<std::size_t>(entry)].command, qel::MenuCommand::Submenu)
            << name;
    }
    EXPECT_TRUE(qel::WelcomeHelpCommand(5).empty());
}

// Members are built in the order they are declared, so the scoped state exists before s is bound
// to the settings.
class WelcomeChoice : public ::testing::Test {
protected:
    qel::ScopedProgramState state;
    qel::ProgramSettings &s = qel::popt();
    qel::WelcomePanelState panel;
    std::int32_t WelcomeState = qel::kWelcomeStarting;
};

TEST_F(WelcomeChoice, AtStartThePanelWaitsWithTheStoredChoiceMarked) {
    // The marked presentation is found from the pair of view modes: 1 and 1 together mark number
    // 3.
    s.Precentation_Mode_G = 1; // bar charts with the figures
    s.Precentation_Mode_D = 1;
    s.Indata_Mode = 1;
    const qel::WelcomeLoad load = qel::LoadWelcomePanel(panel, s, WelcomeState);
    EXPECT_TRUE(load.panelStays);
    EXPECT_EQ(WelcomeState, qel::kWelcomeWaiting);
    EXPECT_EQ(panel.GoOn, 0);
    EXPECT_EQ(panel.selectedPresentation, 3);
    EXPECT_EQ(panel.selectedInput, 1);
    EXPECT_FALSE(panel.useAtNextStart);
}

// Only a panel that is starting goes over to waiting; one opened from the menu keeps its state
// through the load.
TEST_F(WelcomeChoice, FromTheMenuTheStateStays) {
    WelcomeState = qel::kWelcomeFromMenu;
    qel::LoadWelcomePanel(panel, s, WelcomeState);
    EXPECT_EQ(WelcomeState, qel::kWelcomeFromMenu);
}

TEST_F(WelcomeChoice, AChoiceStoresTheViewPairTheFlagAndTheInputMode) {
    qel::LoadWelcomePanel(panel, s, WelcomeState);
    qel::ChooseWelcomeInputMode(panel, 1);
    EXPECT_EQ(s.Indata_Mode, 0) << "the input mode waits for the presentation choice";
    panel.useAtNextStart = true;
    const std::optional<qel::WelcomeView> view = qel::ChooseWelcomePresentation(panel, 1, s, WelcomeState);
    ASSERT_TRUE(view);
    EXPECT_EQ(*view, *qel::WelcomePresentation(1));
    EXPECT_EQ(s.Precentation_Mode_G, view->Precentation_Mode_G);
    EXPECT_EQ(s.Precentation_Mode_D, view->Precentation_Mode_D);
    EXPECT_EQ(s.Precentation_Mode_Select, 1);
    EXPECT_EQ(s.Indata_Mode, 1);
    EXPECT_EQ(panel.GoOn, 1);
    EXPECT_EQ(WelcomeState, qel::kWelcomeChosen);

    // At the next start the stored choice applies without the panel.
    qel::WelcomePanelState next;
    // The panel and the state are new, so the settings alone carry the choice over to this load.
    std::int32_t nextState = qel::kWelcomeStarting;
    const qel::WelcomeLoad load = qel::LoadWelcomePanel(next, s, nextState);
    EXPECT_FALSE(load.panelStays);
    ASSERT_TRUE(load.chosen);
    EXPECT_EQ(*load.chosen, *view);
    EXPECT_EQ(nextState, qel::kWelcomeStoredApplied);
    EXPECT_EQ(next.GoOn, 1);
    EXPECT_EQ(s.Indata_Mode, 1);
}

// The mark is looked up from the stored pair, so two presentations with the same pair could not
// both come back correctly.
TEST_F(WelcomeChoice, EveryChoiceComesBackMarkedWhenThePanelOpensAgain) {
    for (int index = 0; index < qel::kWelcomePresentations; ++index) {
        qel::ChooseWelcomePresentation(panel, index, s, WelcomeState);
        qel::WelcomePanelState again;
        std::int32_t fromMenu = qel::kWelcomeFromMenu;
        qel::LoadWelcomePanel(again, s, fromMenu);
        EXPECT_EQ(again.selectedPresentation, index);
    }
    const std::int32_t before = s.Precentation_Mode_G;
    // An index past the last presentation gives no view and leaves the stored modes alone.
    EXPECT_FALSE(qel::ChooseWelcomePresentation(panel, 4, s, WelcomeState));
    EXPECT_EQ(s.Precentation_Mode_G, before);
}

} // namespace
