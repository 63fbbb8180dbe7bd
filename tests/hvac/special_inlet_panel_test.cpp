// The shared panel of temperature-controlled flow and special inlet air: its fill, the winter order of
// the two temperatures and what typing stores in the editor's copy.
#include "hvac/special_inlet_panel.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qel;

// The panel functions work on a SpecialValues the test owns, so the tests can look at the stored
// rows and at the shown boxes separately.
class SpecialInletPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
    // Filled by position: system type 1, the exhaust-air flow "0.7", automatic flow off with an
    // empty caption, then the full flow and the low flow, each followed by its unit. The three
    // full-flow texts differ, so a test can tell which one the panel picked.
    SpecialPanelFlowTexts flows_{1, "0.7", false, "", "1.2", "l/s m²", "0.4", "l/s m²"};
};

// The winter mark is derived from the stored rows: it is set when row 4 is above row 5. Rows 20
// and 10 show "10" left and "20" right with the mark on; rows 10 and 20 show the same texts with
// it off. Equal rows count as not winter.
TEST_F(SpecialInletPanelTest, OutdoorFlowShowsTheLowerTemperatureLeft) {
    struct Case {
        float row4, row5;
        const char *left, *right;
        bool winter;
    };
    for (const Case &c :
         {Case{20, 10, "10", "20", true}, Case{10, 20, "10", "20", false}, Case{15, 15, "15", "15", false}}) {
        // The braces zero the rows the test does not set.
        SpecialValues values{};
        values(4) = c.row4;
        values(5) = c.row5;
        SpecialInletPanel panel;
        OpenOutdoorFlowPanel(panel, values, flows_, programServices());
        EXPECT_EQ(panel.value[0], c.left);
        EXPECT_EQ(panel.value[1], c.right);
        EXPECT_EQ(panel.moreFlowWinter, c.winter);
        EXPECT_EQ(panel.fallingCurve, c.winter);
        EXPECT_EQ(values(4), c.row4) << "opening stores nothing new";
        EXPECT_EQ(values(5), c.row5);
        EXPECT_EQ(panel.value[3], "1.2 l/s m²");
        EXPECT_EQ(panel.value[2], "0.4 l/s m²");
        // Boxes 2 and 3 quote flows from elsewhere in the editor, so they are locked here; the
        // inlet-air panel unlocks them for its own rows.
        EXPECT_FALSE(panel.enabled[2]);
        EXPECT_FALSE(panel.enabled[3]);
    }
}

TEST_F(SpecialInletPanelTest, WinterBoxAndTypingStoreTheRowsInItsOrder) {
    SpecialValues values{};
    values(4) = 10;
    values(5) = 20;
    SpecialInletPanel panel;
    OpenOutdoorFlowPanel(panel, values, flows_, programServices());
    // Turning the winter order on exchanges the stored rows, 10/20 to 20/10, so the lower
    // temperature now belongs to row 5.
    ClickMoreFlowWinter(panel, true, values, programServices());
    EXPECT_EQ(values(4), 20);
    EXPECT_EQ(values(5), 10);
    EXPECT_TRUE(panel.fallingCurve);

    // A text the panel writes stores nothing; typing does, into the row the winter order names.
    ChangeSpecialValue(panel, 0, "15", values, programServices());
    EXPECT_EQ(values(5), 10);
    // The focus flag is what separates typing from a text written by the panel. Without it,
    // filling the boxes would write back into the rows.
    panel.valueFocused = true;
    ChangeSpecialValue(panel, 0, "15", values, programServices());
    EXPECT_EQ(values(5), 15);
    EXPECT_EQ(values(4), 20);
    // In winter order the right box belongs to row 4. The comma is read as a decimal sign, giving
    // 25.5.
    ChangeSpecialValue(panel, 1, "25,5", values, programServices());
    EXPECT_EQ(values(4), 25.5f);
}

TEST_F(SpecialInletPanelTest, ExhaustAirAndAutomaticFlowQuoteTheirOwnFullFlow) {
    SpecialValues values{};
    SpecialInletPanel panel;
    SpecialPanelFlowTexts exhaust = flows_;
    // System type 4 makes box 3 quote the exhaust-air flow as it stands, with no unit added.
    exhaust.systemType = 4;
    OpenOutdoorFlowPanel(panel, values, exhaust, programServices());
    EXPECT_EQ(panel.value[3], "0.7");
    SpecialPanelFlowTexts automatic = flows_;
    // Automatic flow replaces the full flow with its ready caption, which already carries its
    // unit.
    automatic.autoFlow = true;
    automatic.autoFlowCaption = "3.4 m³/h m²";
    OpenOutdoorFlowPanel(panel, values, automatic, programServices());
    EXPECT_EQ(panel.value[3], "3.4 m³/h m²");
    // The indoor panel has no exhaust-air case.
    OpenIndoorFlowPanel(panel, values, exhaust, programServices());
    EXPECT_EQ(panel.value[3], "1.2 l/s m²");
}

TEST_F(SpecialInletPanelTest, InletAirEditsAllFourRowsAndKeepsOtherCaptions) {
    SpecialValues values{};
    // Gives -10, -7.5, -5 and -2.5, which a float holds exactly, so the texts can be compared as
    // they are.
    for (int i = 0; i < 4; ++i)
        values(i) = static_cast<float>(i) * 2.5f - 10;
    SpecialInletPanel panel;
    OpenInletAirPanel(panel, values, programServices());
    EXPECT_EQ(panel.value, (std::array<std::string, 4>{"-10", "-7.5", "-5", "-2.5"}));
    EXPECT_TRUE(panel.enabled[2] && panel.enabled[3]);
    panel.valueFocused = true;
    // Here box and row numbers agree: box 3 stores into row 3 with no winter order in between.
    ChangeSpecialValue(panel, 3, "12", values, programServices());
    EXPECT_EQ(values(3), 12);
    // The indoor panel sets no title: the inlet-air title stays.
    OpenIndoorFlowPanel(panel, values, flows_, programServices());
    EXPECT_EQ(panel.infoText, "Inkommande temperatur");
    EXPECT_EQ(panel.row, 8);
}

TEST_F(SpecialInletPanelTest, OptionClicksSwitchTheConflictingBoxes) {
    const SpecialOptionEffects cooling = ClickSpecialOption(SpecialOption::OutdoorFlow, true, 3);
    EXPECT_TRUE(cooling.setButtonVisible);
    EXPECT_EQ(cooling.lowFlowCaption, "High level flow");
    // For system type 3 the outdoor option leaves FFnatt alone, whereas the indoor option below
    // unchecks it.
    EXPECT_EQ(std::count(cooling.uncheckAndDisable.begin(), cooling.uncheckAndDisable.end(),
                         EditorElement<AirControl>{AirControl::FFnatt}),
              0);
    // The group members are optional. An empty one equals neither true nor false, so these two
    // lines also require that the click decides both groups.
    EXPECT_EQ(cooling.lowFlowGroup, true);
    EXPECT_EQ(cooling.breakPointGroup, false);

    const SpecialOptionEffects indoor = ClickSpecialOption(SpecialOption::IndoorFlow, true, 3);
    // A count of 1 also rules out the same box being listed twice.
    EXPECT_EQ(std::count(indoor.uncheckAndDisable.begin(), indoor.uncheckAndDisable.end(),
                         EditorElement<AirControl>{AirControl::FFnatt}),
              1);
    EXPECT_EQ(std::count(indoor.uncheckAndDisable.begin(), indoor.uncheckAndDisable.end(),
                         EditorElement<AirControl>{AirControl::outdtcaf}),
              1);

    const SpecialOptionEffects exhaustOff = ClickSpecialOption(SpecialOption::OutdoorFlow, false, 4);
    // Stops here if no captions came back, since the next line dereferences them.
    ASSERT_TRUE(exhaustOff.hygieneCaptions);
    EXPECT_EQ((*exhaustOff.hygieneCaptions)[0], "Luftflöde dagtid");
    EXPECT_TRUE(exhaustOff.uncheckAndDisable.empty());
    EXPECT_EQ(exhaustOff.enable.size(), 5u);
    // Unchecking the indoor option leaves the break-point group as it is.
    EXPECT_FALSE(ClickSpecialOption(SpecialOption::IndoorFlow, false, 1).breakPointGroup.has_value());
}

} // namespace
