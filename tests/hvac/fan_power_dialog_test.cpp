// The fan-power dialog: its opening from the editor, the kind's effects on the other controls, the unit
// conversions of its flows and the three store modes.
#include "hvac/fan_power_dialog.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Builds a dialog from an editor side, a context and the program services, drives it as a user
// would and checks the public fields it shows. A test assigns a text or unit field first and then
// calls the matching change method, which works out the dependent texts. Results travel back when
// store writes into a separate copy of the editor side, so the fixture's own editor stays as the
// input. The shared starting point is a design flow of 1.0, a design SFP of 2 and a stored curve
// of kind 3 with limit 0.5 and break flow 0.2.
class FanPowerDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        editor_.MaxFlowExc = "1.0";
        editor_.fantal = "2";
        editor_.CavCoilDataEdit = {3, 0.5f, 0.2f};
    }
    // Constructed before SetUp runs, so the fake locale is installed while this scope is already
    // open; as the first member it is also destroyed after the editor and context.
    ScopedProgramState state_;
    FanPowerEditorSide editor_;
    FanPowerDialogContext context_{1000, 2500, 1};
};

TEST_F(FanPowerDialogTest, OpeningShowsTheEditorsDesignAndTheStoredCurve) {
    FanPowerDialog d(editor_, context_, programServices());
    EXPECT_EQ(d.kind, 3);
    // Numbers the dialog formats itself carry a leading space, while the design flow further down
    // is the editor's own text without one.
    EXPECT_EQ(d.BreakSFP_, " 0.5");
    EXPECT_EQ(d.BreakFlow_, " 0.2");
    EXPECT_EQ(d.DimFlow_, "1.0");
    EXPECT_TRUE(d.limitVisible);
    EXPECT_TRUE(d.breakFlowVisible);
    EXPECT_EQ(d.Flowinfo[0], "0.20 l/s m²");
    EXPECT_TRUE(d.curve.visible);
    // Kind 3 rises in a straight line from the limit at the break flow to the design SFP at the
    // design flow: 0.5 + (2 - 0.5) × (0.6 - 0.2) / (1.0 - 0.2) = 1.25.
    d.TestFlow = "0.6";
    d.changeTest();
    EXPECT_EQ(d.TestResultat, "SFP vid detta flöde blir 1.25 [kW/(m³/s)]");
}

TEST_F(FanPowerDialogTest, StoreModes) {
    struct Case {
        FanPowerStoreMode mode;
        const char *testFlow;
        std::int16_t testUnit;
        std::string flowText;
        std::int16_t flowUnit;
        std::string fantal;
        std::optional<float> setSfp;
    };
    // The last row types 500 l/s, which over 1000 m² is 0.5 l/s m², so the SFP is 0.5 + 1.5 × 0.3
    // / 0.8 = 1.0625. That mode hands back the flow as typed together with its unit, not the
    // converted value.
    const Case cases[] = {
        {FanPowerStoreMode::Ok, "0.6", 0, "1.0", 0, " 2", std::nullopt},
        {FanPowerStoreMode::TestSfp, "0.6", 0, "1.0", 0, "old", 1.25f},
        {FanPowerStoreMode::TestFlowAndSfp, "500", 3, "500", 3, "old", 1.0625f},
    };
    for (const Case &c : cases) {
        FanPowerDialog d(editor_, context_, programServices());
        d.TestFlow = c.testFlow;
        d.TestFlowSort = c.testUnit;
        d.changeTest();
        FanPowerEditorSide out = editor_;
        // A marker that shows whether store wrote the design SFP text: Ok replaces it with " 2",
        // and the two test modes leave it and fill SetSFP instead.
        out.fantal = "old";
        d.store(c.mode, out);
        EXPECT_EQ(out.CavCoilDataEdit, (std::array<float, 3>{3, 0.5f, 0.2f})) << static_cast<int>(c.mode);
        EXPECT_EQ(out.MaxFlowExc, c.flowText) << static_cast<int>(c.mode);
        EXPECT_EQ(out.SelSortMaxFlow, c.flowUnit) << static_cast<int>(c.mode);
        EXPECT_EQ(out.fantal, c.fantal) << static_cast<int>(c.mode);
        // Must stop the test on a mismatch, because the value is dereferenced just below.
        ASSERT_EQ(out.SetSFP.has_value(), c.setSfp.has_value()) << static_cast<int>(c.mode);
        if (c.setSfp) {
            EXPECT_NEAR(*out.SetSFP, *c.setSfp, 1e-5) << static_cast<int>(c.mode);
        }
    }
}

TEST_F(FanPowerDialogTest, KindChangesTheOtherControls) {
    editor_.CavCoilDataEdit = {1, 0.5f, 0.2f};
    FanPowerDialog d(editor_, context_, programServices());
    d.selectKind(4);
    EXPECT_EQ(d.limitCaption, "Högsta SFP");
    EXPECT_EQ(d.BreakSFP_, " 20") << "ten times the design SFP when the stored kind is not 4 or 5";
    EXPECT_FALSE(d.breakFlowVisible);

    // Moving between kinds 5 and 4 keeps the stored limit, so 0.5 survives instead of becoming 10
    // × 2 = 20.
    editor_.CavCoilDataEdit = {5, 0.5f, 0.2f};
    FanPowerDialog keep(editor_, context_, programServices());
    keep.selectKind(4);
    EXPECT_EQ(keep.BreakSFP_, " 0.5");

    editor_.FreqContr = 1;
    editor_.CavCoilDataEdit = {0, 0, 0};
    FanPowerDialog standard(editor_, context_, programServices());
    standard.selectKind(0);
    EXPECT_FALSE(standard.FreqContrVisible);
    EXPECT_EQ(standard.FreqContr, 1) << "hidden for a CAV system, but kept";
    // Unlike kind 0, which only hides the setting here, kind 2 resets it to 0.
    standard.selectKind(2);
    EXPECT_EQ(standard.FreqContr, 0);
    FanPowerDialogContext vav = context_;
    vav.systemType = 2;
    FanPowerDialog variable(editor_, vav, programServices());
    variable.selectKind(0);
    EXPECT_TRUE(variable.FreqContrVisible);
}

TEST_F(FanPowerDialogTest, BreakFlowInAnotherUnitIsStoredInTheBaseUnit) {
    FanPowerDialog d(editor_, context_, programServices());
    // 3600 m³/h is 1000 l/s, and over the 1000 m² floor that gives 1.00 l/s m².
    d.BreakFlow_ = "3600";
    d.BreakFlowSort = 7;
    d.changeBreak();
    EXPECT_EQ(d.Flowinfo[0], "1.00 l/s m²");
    FanPowerEditorSide out = editor_;
    d.store(FanPowerStoreMode::Ok, out);
    EXPECT_FLOAT_EQ(out.CavCoilDataEdit[2], 1.0f);
}

TEST_F(FanPowerDialogTest, NoDesignFlowHidesTheCurveAndKeepsTheLastResult) {
    editor_.MaxFlowExc = "";
    FanPowerDialog d(editor_, context_, programServices());
    EXPECT_FALSE(d.curve.visible);
    // Computed while opening, before the design flow read 0: the design SFP of an empty test flow.
    EXPECT_EQ(d.TestResultat, "SFP vid detta flöde blir 2.00 [kW/(m³/s)]");
    d.TestFlow = "0.5";
    d.changeTest();
    EXPECT_EQ(d.TestResultat, "SFP vid detta flöde blir 2.00 [kW/(m³/s)]") << "not recomputed while hidden";
    // The typed flow is still converted and shown while the curve is hidden; only the SFP line
    // stands still.
    EXPECT_EQ(d.Flowinfo[1], "0.50 l/s m²");
}

TEST_F(FanPowerDialogTest, NoKindSelectedStoresMinusOne) {
    FanPowerDialog d(editor_, context_, programServices());
    d.selectKind(-1);
    EXPECT_FALSE(d.curve.visible);
    FanPowerEditorSide out = editor_;
    d.store(FanPowerStoreMode::Ok, out);
    EXPECT_EQ(out.CavCoilDataEdit[0], -1);
}

} // namespace
