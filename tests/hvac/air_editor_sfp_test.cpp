// The editor's fan and SFP settings without widgets: the three SFP boxes mirror each other, the exponent
// choice fills its box, "Detaljerat" shows "Spec.", the panel takes the flows when it opens and draws the
// part-load law, its values reach the working set only through the editor's OK and the SFP dialogs write
// the editor; the leakage rates with their flows per floor area and the detailed air changes; and the fan
// schedule panel, which systems without supply fans do not show.
#include "hvac/air_editor.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "startup/program_state.h"

#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using A = qel::AirControl;
using qeltest::ScriptedPrompt;

// The editor works on the fixture's `ws` and `memory`, so a test prepares `ws`, calls open() and
// reads `ws` again after ok_Click(). Tests that loop over cases call SetUp() themselves for a
// fresh working set. The draw counters and the prompt are not reset by that, which is why tests
// compare a counter with its value just before the step.
class AirEditorSfpTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        ws = SystemFileCopies{};
        memory = AirEditorMemory{};
        // Day types count from 1 and both get the same values, so element 0 stays at its default.
        for (int d = 1; d <= 2; ++d) {
            ws.SystemValOption[d] = 1;
            ws.SupplyAirTempLowForm[d] = 16;
            ws.SupplyAirTempHighForm[d] = 18;
            ws.UteTempMinInblåsForm[d] = -5;
            ws.UteTempMaxInblåsForm[d] = 15;
            ws.ReturnAirByDayType[d] = 60;
            // Matches the 1.2 that open()'s air-flow callback returns and the text in
            // `FlowExcText[d][1]`, so the program's flow and the stored flow agree at opening.
            ws.SupplyAirFlowMaxForm[d] = 1.2f;
            ws.AutoFlow[d] = 1;
            ws.BrytPunktForm[d] = 1;
            ws.FantalCav[d] = 2;
            ws.SfpZeroFlowForm[d] = 0.2f;
            ws.SfpExponentTypeForm[d] = 1;
            ws.SfpExponentForm[d] = 2;
            // -999 marks an SFP that follows from the part-load equation instead of a number of
            // its own.
            ws.SfpHygDayForm[d] = -999;
            ws.SfpHygNightForm[d] = -999;
            ws.KylfaktorCav[d] = 3;
            ws.ACForm[d] = 1;
            ws.MaxTillatenTempForm[d][1] = 24;
            ws.MaxTillatenTempForm[d][2] = 26;
            // The night hygiene flow is held twice, as a number here and as text in
            // `FlowExcText[d][4]`. Change both together.
            ws.InvalueHyg[d][2] = 0.3f;
            ws.FlowExcText[d][1] = "1.2";
            ws.FlowExcText[d][4] = "0.3";
            for (int k : {0, 2, 3, 5, 6})
                ws.FlowExcText[d][k] = "0";
        }
        ws.CavLeaking = 0.1f;
        ws.CavLeakfakt = 0.3f;
    }

    // Builds a new editor over the current `ws` and destroys the one before it, so a reference
    // from an earlier call must not be used afterwards. Whatever a test wants shown at opening has
    // to be in `ws` before this call.
    AirEditor &open(bool debug = false, float floorArea = 1000, float volume = 2500) {
        AirEditorContext c{.airFlow = [](float) { return 1.2f; }};
        c.dayType = 1;
        c.indoorLowestDay = "20";
        c.floorArea = floorArea;
        c.volume = volume;
        c.debug = debug;
        editor = std::make_unique<AirEditor>(ws, memory, c, programServices(prompt),
                                             std::make_shared<ShemaGrupp>());
        // The callbacks are attached before opening, so the drawing that opening itself causes is
        // counted too. They only count; a test that needs a diagram asks the editor for it.
        editor->drawFanPower = [this] { ++fanPowerDrawn; };
        editor->drawLeakage = [this] { ++leakageDrawn; };
        editor->open();
        return *editor;
    }

    // Declared first, so it is constructed before the editor and the other members and destroyed
    // after them.
    ScopedProgramState state_;
    ScriptedPrompt prompt;
    SystemFileCopies ws;
    AirEditorMemory memory;
    std::unique_ptr<AirEditor> editor;
    int fanPowerDrawn = 0, leakageDrawn = 0;
};

TEST_F(AirEditorSfpTest, TheThreeSfpBoxesShowOneText) {
    AirEditor &e = open();
    // Reads the boxes anew at each call, so the same lambda serves before and after an edit.
    const auto shown = [&] {
        return std::vector<std::string>{e.c(A::fantal).text, e.c(A::Fantal2).text,
                                        e.c(A::SFP_FlowData_M, 0).text};
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"2", "2", "2"})) << "the stored SFP reaches the mirrors";
    struct Case {
        A box;
        int index;
        const char *text;
    };
    // Each of the three boxes is the source once. "1,8" must come back with its comma, which shows
    // that the mirrors copy the text and do not reformat the number.
    for (const Case &k :
         {Case{A::Fantal2, -1, "1,8"}, Case{A::SFP_FlowData_M, 0, "2.1"}, Case{A::fantal, -1, "1.6"}}) {
        SCOPED_TRACE(static_cast<int>(k.box));
        const int drawn = fanPowerDrawn;
        e.typeText(k.box, k.index, k.text);
        EXPECT_EQ(shown(), (std::vector<std::string>(3, k.text)));
        EXPECT_GT(fanPowerDrawn, drawn) << "the panel's box changed, so its diagram follows";
    }
    // Here a number comes in instead of a typed text, and all three boxes must show it formatted
    // as 1.75.
    e.SetSFP(1.75f);
    EXPECT_EQ(shown(), (std::vector<std::string>(3, "1.75"))) << "the SFP dialog's result reaches the panel";
}

// The row needs both system type 5 and the stored support ventilation; either one alone leaves it
// hidden. The SFP box itself is filled in all three cases.
TEST_F(AirEditorSfpTest, TheSupportVentilationsSfpRowShowsWithItsFlows) {
    struct Case {
        int type;
        std::int16_t support;
        bool shown;
    };
    for (const Case &k : {Case{5, 1, true}, Case{5, 0, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << k.type << " " << k.support);
        // Replaces `ws`, so it has to come before the case's own values are written and before
        // open() reads them.
        SetUp();
        ws.SystemValOption[1] = static_cast<std::int16_t>(k.type);
        ws.HygienExist[1] = k.support;
        AirEditor &e = open();
        EXPECT_EQ(e.c(A::Explain, 16).visible, k.shown);
        EXPECT_EQ(e.c(A::Fantal2).text, "2");
    }
}

TEST_F(AirEditorSfpTest, TheExponentChoiceFillsAndLocksItsBox) {
    AirEditor &e = open();
    EXPECT_FALSE(e.c(A::SFP_Exponent_M).enabled) << "opened with the choice (2)";
    // Puts a value in the box that none of the fixed choices uses, so the 2.5 expected next can
    // come only from the click.
    e.typeText(A::SFP_Exponent_M, -1, "1.7");
    struct Case {
        int option;
        const char *text;
        bool enabled;
    };
    // The order matters. Choice 0 is the free one and leaves the text alone, so it shows the 2.5
    // that choice 2 filled in just before; it also unlocks the box. Choices 3 and 1 then overwrite
    // the text and lock the box again.
    const Case cases[] = {{2, "2.5", false}, {0, "2.5", true}, {3, "3", false}, {1, "2", false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.option);
        const int drawn = fanPowerDrawn;
        e.click(A::SFP_ExponentType_M, k.option, 1);
        EXPECT_EQ(e.c(A::SFP_Exponent_M).text, k.text);
        EXPECT_EQ(e.c(A::SFP_Exponent_M).enabled, k.enabled);
        EXPECT_GT(fanPowerDrawn, drawn);
    }
}

// The button shows when either the debug setting or the stored detail switch is on. The panel
// behind it stays closed until the button is clicked.
TEST_F(AirEditorSfpTest, DetailedShowsTheSpecButton) {
    struct Case {
        bool debug;
        float stored; // element 0 of the detail pair
        bool specShown;
    };
    for (const Case &k : {Case{false, 0, false}, Case{true, 0, true}, Case{false, 1, true}}) {
        SCOPED_TRACE(::testing::Message() << k.debug << " " << k.stored);
        // No SetUp() runs between these cases and `ws` carries over, so every case writes its own
        // stored value.
        ws.AirSysPair1Form[1][0] = k.stored;
        AirEditor &e = open(k.debug);
        EXPECT_EQ(e.c(A::SFPAdvancedCom).visible, k.specShown);
        EXPECT_FALSE(e.c(A::SFPSpec).visible);
    }
    AirEditor &e = open();
    e.click(A::SFPAdvanced, -1, 1);
    EXPECT_TRUE(e.c(A::SFPAdvancedCom).visible);
    EXPECT_FLOAT_EQ(e.SfpDetailCopy[0], 1.0f);
    // The panel has to be open before the switch is cleared, or the last expectation could not
    // tell hiding the button from closing the panel.
    e.SFPAdvancedCom_Click();
    e.click(A::SFPAdvanced, -1, 0);
    EXPECT_FALSE(e.c(A::SFPAdvancedCom).visible);
    EXPECT_FLOAT_EQ(e.SfpDetailCopy[0], 0.0f);
    EXPECT_TRUE(e.c(A::SFPSpec).visible) << "unticking hides the button, not the open panel";
}

TEST_F(AirEditorSfpTest, SpecTakesTheFlowsWhenItOpensAndDrawsTheLaw) {
    // Both lines belong together: the text is read in the unit beside it, so 500 l/s becomes 0.5
    // m³/s on the panel.
    ws.FlowExcText[1][3] = "500";
    ws.FlowExcSwitch[1][3] = 3; // l/s
    AirEditor &e = open();
    const int drawn = fanPowerDrawn;
    e.SFPAdvancedCom_Click();
    EXPECT_TRUE(e.c(A::SFPSpec).visible);
    EXPECT_GT(fanPowerDrawn, drawn);
    // The largest flow is stored per floor area: 1.2 l/s m² over 1000 m² is 1200 l/s, or 1.2 m³/s.
    // The night flow of 0.3 gives 0.3 m³/s in the same way.
    EXPECT_FLOAT_EQ(e.SfpPanelFlows[0], 1.2f);
    EXPECT_FLOAT_EQ(e.SfpPanelFlows[1], 0.5f);
    EXPECT_FLOAT_EQ(e.SfpPanelFlows[2], 0.3f);
    EXPECT_EQ(e.c(A::SFPSpecLabel, 1).text, "#5577 (1.2 m3/s)");
    EXPECT_EQ(e.c(A::SFPSpecLabel, 2).text, "#5578 (0.5 m3/s)");
    EXPECT_EQ(e.c(A::SFPSpecLabel, 3).text, "#5579 (0.3 m3/s)");

    // SFP 2, lowest share 0.2, exponent 2: 2 (0.2 + 0.8 x²) at 50, 25 and 10 % and at no flow.
    const FanPowerDiagram d = e.fanPowerDiagram();
    EXPECT_TRUE(d.plot.drawn);
    // Worked out: 2 × (0.2 + 0.8 × 0.25) = 0.8, 2 × (0.2 + 0.05) = 0.5 and 2 × (0.2 + 0.008) =
    // 0.416, shown as 0.4. No flow gives exactly 0.4, so the last two boxes read alike.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(e.c(A::SFPSpechelp_M, i).text,
                  (std::array<const char *, 4>{"0.8", "0.5", "0.4", "0.4"})[i]);

    // The flows stay as taken while the panel is open.
    e.typeText(A::HygDayExc, 0, "800");
    // The typed 800 is in l/s, the unit stored before opening. The panel still holds 0.5 because
    // it took its flows at the click that opened it.
    EXPECT_FLOAT_EQ(e.SfpPanelFlows[1], 0.5f);
    e.SpecFan_Click();
    EXPECT_FALSE(e.c(A::SFPSpec).visible);
    e.SFPAdvancedCom_Click();
    EXPECT_FLOAT_EQ(e.SfpPanelFlows[1], 0.8f) << "opened again, the panel takes the flow anew";
}

TEST_F(AirEditorSfpTest, ThePanelsValuesReachTheWorkingSetOnlyThroughOk) {
    // Shared by both halves of the test, so the one difference between them is whether ok_Click()
    // follows.
    const auto typeIn = [](AirEditor &e) {
        e.SFPAdvancedCom_Click();
        e.typeText(A::SFP_ZeroFlow_M, -1, "0.3");
        // Choice 0 unlocks the exponent box and comes before the typing, since another choice made
        // afterwards would replace the 1.5.
        e.click(A::SFP_ExponentType_M, 0, 1);
        e.typeText(A::SFP_Exponent_M, -1, "1.5");
        // Takes the day flow off the equation before its own SFP is typed. The night flow keeps
        // its tick and is therefore stored as -999 below.
        e.click(A::SFP_FlowData_MCH, 1, 0);
        e.typeText(A::SFP_FlowData_M, 1, "1.1");
        e.typeText(A::SFP_FlowData_M, 0, "1.9");
        e.SpecFan_Click();
    };
    typeIn(open());
    EXPECT_FLOAT_EQ(ws.SfpZeroFlowForm[1], 0.2f) << "closing the panel stores nothing";
    EXPECT_FLOAT_EQ(ws.FantalCav[1], 2.0f);

    // A new editor starts from `ws` again, so nothing typed in the first one is left in its boxes.
    AirEditor &e = open();
    typeIn(e);
    ASSERT_TRUE(e.ok_Click());
    EXPECT_FLOAT_EQ(ws.SfpZeroFlowForm[1], 0.3f);
    EXPECT_FLOAT_EQ(ws.SfpExponentTypeForm[1], 0.0f);
    EXPECT_FLOAT_EQ(ws.SfpExponentForm[1], 1.5f);
    EXPECT_FLOAT_EQ(ws.SfpHygDayForm[1], 1.1f);
    EXPECT_FLOAT_EQ(ws.SfpHygNightForm[1], -999.0f);
    EXPECT_FLOAT_EQ(ws.FantalCav[1], 1.9f) << "the panel's SFP is the editor's SFP";
}

TEST_F(AirEditorSfpTest, LeakageRatesShowTheirFlowPerFloorAreaAndRedraw) {
    AirEditor &e = open();
    // 0.1 and 0.3 air changes of 2500 m³ over 1000 m².
    EXPECT_EQ(e.c(A::leakingexpl).text, "(= 0.07 l/s,m²)");
    EXPECT_EQ(e.c(A::leakfaktexpl).text, "(= 0.21 l/s,m²)");
    EXPECT_GT(leakageDrawn, 0) << "filling the boxes at opening draws the diagram";
    const int drawn = leakageDrawn;
    // 0.72 × 2500 = 1800 m³/h = 500 l/s, so exactly 0.50 per m².
    e.typeText(A::leakfakt, -1, "0.72");
    EXPECT_EQ(e.c(A::leakfaktexpl).text, "(= 0.50 l/s,m²)");
    EXPECT_GT(leakageDrawn, drawn);
    EXPECT_TRUE(e.leakageDiagram().drawn);
    EXPECT_EQ(e.c(A::leakfakt).backColour, 0u);
    // A rate that is no number reads 0 and turns its box red until a number stands there again.
    e.typeText(A::leakfakt, -1, "");
    e.leakageDiagram();
    EXPECT_NE(e.c(A::leakfakt).backColour, 0u);
    e.typeText(A::leakfakt, -1, "0.3");
    e.leakageDiagram();
    EXPECT_EQ(e.c(A::leakfakt).backColour, 0u);
}

TEST_F(AirEditorSfpTest, TheSfpDialogsStoreIntoTheEditorNotTheWorkingSet) {
    ws.CavCoilDataForm = {4, 25, 0};
    // `fantal` and `maxFlow` are the texts expected in the editor after the dialog has stored,
    // `unit` is the unit choice beside the flow, and `baseFlow` is the same flow in l/s m². Thus
    // 900 with unit 3 over 1000 m² goes with a base flow of 0.9.
    struct Case {
        const char *what;
        bool earlier;
        FanPowerStoreMode mode;
        const char *fantal, *maxFlow;
        std::int16_t unit;
        const char *baseFlow;
        std::int16_t autoFlow;
    };
    // Kind 1 from 1.0 at 0.5 l/s m² to the design SFP 2 at 1.2 l/s m²; a test flow of 900 l/s over
    // 1000 m² is 0.9 l/s m², where the law gives 1 + (0.4 / 0.7) = 1.57.
    const Case cases[] = {
        {"OK: the design values", false, FanPowerStoreMode::Ok, " 2", "1.2", 0, "1.2", 0},
        {"the test's SFP", false, FanPowerStoreMode::TestSfp, "1.57", "1.2", 0, "1.2", 0},
        {"the test's flow and SFP", false, FanPowerStoreMode::TestFlowAndSfp, "1.57", "900", 3, "0.9", 0},
        {"earlier dialog, OK: the curve only", true, FanPowerStoreMode::Ok, "2", "1.2", 0, "1.2", 0},
        {"earlier dialog, the test's flow and SFP", true, FanPowerStoreMode::TestFlowAndSfp, "1.57", "900", 3,
         "0.9", 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        // SetUp() has just replaced `ws`, so the curve must be stored again before open() copies
        // it.
        ws.CavCoilDataForm = {4, 25, 0};
        AirEditor &e = open();
        // Starts with the program choosing the flow, so that a dialog which clears this tick can
        // be noticed.
        e.click(A::Auto_flow, -1, 1);
        // The same floor area, volume and day type that open() gives the editor. With another area
        // the test flow per m² would no longer be 0.9.
        FanPowerDialogContext context{1000, 2500, 1};
        FanPowerEditorSide side = e.fanPowerSide();
        EXPECT_FLOAT_EQ(side.CavCoilDataEdit[0], 4.0f) << "the dialog reads the editor's copy";
        if (k.earlier) {
            // Both dialogs go through the same steps: choose the kind, enter the break point, then
            // the test flow. The test result lies on the curve through the break point, so the
            // break point has to be in place first.
            EarlierFanPowerDialog d(side, context, programServices());
            d.selectKind(1);
            d.SFPV0 = "1";
            d.changeLimit();
            d.SFPV1 = "0.5";
            d.changeBreak();
            d.TestFlow = "900";
            d.TestSort = 3;
            d.changeTest();
            // Writes into `side`, a separate object; the editor sees nothing of it until
            // storeFanPower() is called.
            d.store(k.mode, side);
        } else {
            FanPowerDialog d(side, context, programServices());
            d.selectKind(1);
            d.BreakSFP_ = "1";
            d.BreakFlow_ = "0.5";
            d.changeBreak();
            d.TestFlow = "900";
            d.TestFlowSort = 3;
            d.changeTest();
            d.store(k.mode, side);
        }
        e.storeFanPower(side);
        // The last element is the break flow of 0.5 l/s m². The first two are both 1, from kind 1
        // and the break SFP of 1.
        EXPECT_EQ(e.copies().CavCoilDataEdit, (std::array<float, 3>{1, 1, 0.5f}));
        EXPECT_EQ(ws.CavCoilDataForm, (std::array<float, 3>{4, 25, 0})) << "the working set waits for OK";
        EXPECT_EQ(e.c(A::fantal).text, k.fantal);
        EXPECT_EQ(e.c(A::Fantal2).text, k.fantal) << "through the SFP box's mirrors";
        EXPECT_EQ(e.c(A::MaxFlowExc).text, k.maxFlow);
        EXPECT_EQ(e.c(A::SelSortMaxFlow).value, k.unit);
        EXPECT_EQ(e.c(A::invalueMaxFlow).text, k.baseFlow);
        if (k.earlier && k.mode == FanPowerStoreMode::TestFlowAndSfp) {
            EXPECT_EQ(e.c(A::Auto_flow).value, 0) << "a flow set by the earlier dialog is the user's";
        }
        ASSERT_TRUE(e.ok_Click());
        EXPECT_EQ(ws.CavCoilDataForm, (std::array<float, 3>{1, 1, 0.5f}))
            << "the editor's OK carries the curve";
        // The expected text may begin with a space, as " 2" does, so it is compared as a number.
        EXPECT_FLOAT_EQ(ws.FantalCav[1], static_cast<float>(NumValue(k.fantal)));
    }
}

// With 250 m³ and 100 m², 0.5 air changes are 125 m³/h or 34.7 l/s, shown as 0.35 per m². A floor
// area of 0 gives a dash instead of a division, and an empty rate counts as 0.
TEST_F(AirEditorSfpTest, ARatesFlowPerFloorAreaNeedsAFloorArea) {
    struct Case {
        float volume, area;
        const char *rate, *shown;
    };
    for (const Case &k : {Case{250, 100, "0.5", "(= 0.35 l/s,m²)"}, Case{250, 0, "0.5", "(= - l/s,m²)"},
                          Case{250, 100, "", "(= 0.00 l/s,m²)"}}) {
        SCOPED_TRACE(k.area);
        AirEditor &e = open(false, k.area, k.volume);
        e.typeText(A::leakfakt, -1, k.rate);
        EXPECT_EQ(e.c(A::leakfaktexpl).text, k.shown);
    }
}

TEST_F(AirEditorSfpTest, SpecialShowsTheDetailedAirChangesOfTheEditorsCopyAndTaBortHidesThem) {
    AirEditor &e = open();
    const std::array<float, 6> details{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1.5f};
    // The copy counts the six details from 1 and the boxes count from 0, so detail 6 with its 1.5
    // belongs in box 5. The values go in before the click, which fills the boxes.
    for (int k = 1; k <= 6; ++k)
        e.copies().ComponentEnergyCav[1][6][k] = details[static_cast<std::size_t>(k - 1)];
    EXPECT_FALSE(e.c(A::Details6).visible);
    e.Details6Set_Click();
    EXPECT_TRUE(e.c(A::Details6).visible);
    EXPECT_EQ(e.c(A::Bvt_DetailsT, 0).text, "0.1");
    EXPECT_EQ(e.c(A::Bvt_DetailsT, 5).text, "1.5");
    e.Details6Noset_Click();
    EXPECT_FALSE(e.c(A::Details6).visible);
}

// Types 1 to 3 show the panel; types 4 and 5 hide it.
TEST_F(AirEditorSfpTest, TheFanSchedulePanelIsHiddenForExhaustAirAndNaturalDraught) {
    for (const int type : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(type);
        SetUp();
        ws.SystemValOption[1] = static_cast<std::int16_t>(type);
        EXPECT_EQ(open().c(A::Detalx).visible, type <= 3);
    }
}

TEST_F(AirEditorSfpTest, NaturalDraughtStoresTheDetailedAirChangesOnlyWhileTheyAreShown) {
    struct Case {
        bool removed;
        float switchStored, detailStored, leakingStored;
    };
    // Kept details store the switch as 1 and the typed 0.7, and `CavLeaking` stays at the
    // fixture's 0.1 although 0.4 was typed. Removed details store 0 in both places, and then the
    // typed 0.4 counts.
    for (const Case &k : {Case{false, 1, 0.7f, 0.1f}, Case{true, 0, 0, 0.4f}}) {
        SCOPED_TRACE(k.removed);
        SetUp();
        ws.SystemValOption[1] = 5;
        AirEditor &e = open();
        // The details are shown first and the rates typed as well, so both sets of input are
        // present when OK has to choose between them.
        e.Details6Set_Click();
        e.typeText(A::Bvt_DetailsT, 0, "0.7");
        e.typeText(A::leaking, -1, "0.4");
        e.typeText(A::leakfakt, -1, "0.6");
        if (k.removed)
            e.Details6Noset_Click();
        ASSERT_TRUE(e.ok_Click());
        EXPECT_FLOAT_EQ(ws.ComponentEnergyByDayTypeForm[1][5][6], k.switchStored);
        EXPECT_FLOAT_EQ(ws.ComponentEnergyByDayTypeForm[1][6][1], k.detailStored);
        EXPECT_FLOAT_EQ(ws.CavLeaking, k.leakingStored) << "the rates count only without the details";
    }
}

} // namespace
