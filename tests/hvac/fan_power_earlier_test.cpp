// The earlier fan-power dialog: the design values it reads from the editor, its curve in percent by the
// one SFP law, its kind list and what each button hands back to the editor.
#include "hvac/fan_power_dialog.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace qel;

class EarlierFanPowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        editor_.MaxFlowExc = "1.5";
        editor_.fantal = "2";
        editor_.CavCoilDataEdit = {1, 1.0f, 0.5f};
    }
    // The curve's height (% of the design SFP) at each whole percent of the design flow it reaches.
    static std::map<int, double> curve(const EarlierFanPowerDialog &d) {
        std::map<int, double> y;
        for (const PlotItem &l : d.plot.lines())
            if (l.colour == kBlack && l.x2 == l.x1 + 1)
                y[static_cast<int>(l.x2)] = l.y2;
        return y;
    }
    ScopedProgramState state_;
    FanPowerEditorSide editor_;
    FanPowerDialogContext context_{1000, 2500, 1};
};

TEST_F(EarlierFanPowerTest, LinearLawInPercentAndItsTestValue) {
    EarlierFanPowerDialog d(editor_, context_, programServices());
    ASSERT_EQ(d.kind, 1);
    EXPECT_TRUE(d.curveVisible);
    EXPECT_TRUE(d.breakFlowVisible);
    EXPECT_EQ(d.Flowinfo[0], "0.50 l/s m²");
    const auto y = curve(d);
    ASSERT_EQ(y.size(), 100u);
    EXPECT_NEAR(y.at(20), 50, 1e-3); // flat at the lowest SFP below the break flow (33.3 %)
    EXPECT_NEAR(y.at(33), 50, 1e-3);
    EXPECT_NEAR(y.at(67), 75.25, 0.1);
    EXPECT_NEAR(y.at(100), 100, 1e-3);
    d.TestFlow = "0.2";
    d.changeTest();
    // The one law holds the lowest SFP below the break flow.
    EXPECT_NEAR(d.testSfp, 1.0, 1e-6);
    EXPECT_EQ(d.TestResultat, "SFP vid detta flöde blir 1.00 [kW/(m³/s)]");
    // The test lines in red at 13.3 % of the flow and 50 % of the SFP.
    int red = 0;
    for (const PlotItem &l : d.plot.lines())
        if (l.colour == rgbColor(255, 0, 0)) {
            ++red;
            EXPECT_TRUE(std::abs(l.x1 - 13.333) < 0.01 || std::abs(l.y1 - 50) < 0.01);
        }
    EXPECT_EQ(red, 2);
}

TEST_F(EarlierFanPowerTest, DesignFlowIsReadInTheEditorsUnitAndTheBreakFlowStoredInTheBaseUnit) {
    editor_.MaxFlowExc = "7200";
    editor_.SelSortMaxFlow = 7; // m³/h
    EarlierFanPowerDialog d(editor_, context_, programServices());
    EXPECT_NEAR(d.flowDesign, 2.0, 1e-5);
    d.SFPV1 = "3600";
    d.LowFlowSort = 7;
    d.changeBreak();
    EXPECT_EQ(d.Flowinfo[0], "1.00 l/s m²");
    FanPowerEditorSide out = editor_;
    d.store(FanPowerStoreMode::Ok, out);
    EXPECT_FLOAT_EQ(out.CavCoilDataEdit[2], 1.0f);
    EXPECT_EQ(out.MaxFlowExc, "7200"); // the design values are not this dialog's
    EXPECT_EQ(out.fantal, "2");
    EXPECT_FALSE(out.SetSFP);
    EXPECT_FALSE(out.SetFlowData);
}

TEST_F(EarlierFanPowerTest, ButtonsHandBackTheirValues) {
    struct Case {
        FanPowerStoreMode mode;
        bool sfp, flow;
    };
    for (const Case &c :
         {Case{FanPowerStoreMode::Ok, false, false}, Case{FanPowerStoreMode::TestSfp, true, false},
          Case{FanPowerStoreMode::TestFlowAndSfp, true, true}}) {
        EarlierFanPowerDialog d(editor_, context_, programServices());
        d.TestFlow = "500";
        d.TestSort = 3; // l/s: 0.5 l/s m² at 1000 m²
        d.changeTest();
        FanPowerEditorSide out = editor_;
        d.store(c.mode, out);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(out.CavCoilDataEdit[0], 1.0f);
        EXPECT_EQ(out.SetSFP.has_value(), c.sfp);
        if (c.sfp) {
            EXPECT_NEAR(*out.SetSFP, 1.0f, 1e-6);
        }
        EXPECT_EQ(out.SetFlowData.has_value(), c.flow);
        if (c.flow) {
            EXPECT_EQ(*out.SetFlowData, std::make_pair(std::string("500"), std::int16_t{3}));
        }
    }
}

TEST_F(EarlierFanPowerTest, KindListAndProposals) {
    // Kind 4 after a stored kind 1 proposes ten times the design SFP; after a stored 5 it keeps the limit.
    EarlierFanPowerDialog a(editor_, context_, programServices());
    a.selectKind(4);
    EXPECT_EQ(a.SFPV0, " 20");
    EXPECT_EQ(a.limitCaption, "Högsta SFP");
    editor_.CavCoilDataEdit = {5, 3.0f, 0};
    EarlierFanPowerDialog b(editor_, context_, programServices());
    b.selectKind(4);
    EXPECT_EQ(b.SFPV0, " 3");
    // Kind 0 offers speed control whatever the system type; another kind clears it.
    editor_.FreqContr = 1;
    editor_.CavCoilDataEdit = {0, 0, 0};
    EarlierFanPowerDialog c(editor_, context_, programServices());
    EXPECT_TRUE(c.FreqContrVisible); // the system type is CAV
    c.selectKind(0);
    EXPECT_TRUE(c.FreqContrVisible);
    EXPECT_EQ(c.FreqContr, 1);
    c.selectKind(2);
    EXPECT_FALSE(c.FreqContrVisible);
    EXPECT_EQ(c.FreqContr, 0);
    // A stored "Konstant" has no entry here: nothing is selected, and OK keeps it.
    editor_.CavCoilDataEdit = {6, 0, 0};
    EarlierFanPowerDialog k(editor_, context_, programServices());
    EXPECT_EQ(k.kind, -1);
    EXPECT_FALSE(k.curveVisible);
    FanPowerEditorSide out = editor_;
    k.store(FanPowerStoreMode::Ok, out);
    EXPECT_EQ(out.CavCoilDataEdit[0], 6.0f);
}

} // namespace
