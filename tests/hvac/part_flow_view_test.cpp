// The part-flow calculator: its table for the Part's example, how a flow above the maximum replaces it,
// its lower limits and inputs that leave the power undefined.
#include "hvac/part_flow_view.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

class PartFlowViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
};

TEST_F(PartFlowViewTest, DefaultsShowNoRise) {
    PartFlowView v;
    // The maximum flow is 2; entry 1 holds half of it and entry 4 a tenth. The rises stay zero
    // until part is given.
    OpenPartFlowView(v, "2", "0.7", "0.35", "2", programServices());
    EXPECT_TRUE(v.visible);
    for (const std::string &r : v.riseText)
        EXPECT_EQ(r, "0.000");
    EXPECT_EQ(v.flow[1], "1.00");
    EXPECT_EQ(v.flow[4], "0.20");
}

TEST_F(PartFlowViewTest, TableOfTheExample) {
    PartFlowView v;
    OpenPartFlowView(v, "2", "0.7", "0.35", "2", programServices());
    v.part = "100";
    RecomputePartFlowView(v, programServices());
    // The rise goes with SFP times flow. 2 · 2 gives 3.291, so about 1.066 · 1 gives 3.291 · 1.066
    // / 4 = 0.877.
    EXPECT_EQ(v.riseText[0], "3.291");
    EXPECT_EQ(v.sfpText[1], "1.07");
    EXPECT_EQ(v.riseText[1], "0.877");
    EXPECT_EQ(v.sfpText[4], "0.93");
    EXPECT_EQ(v.riseText[4], "0.154");
}

TEST_F(PartFlowViewTest, AFlowAboveTheMaximumReplacesIt) {
    PartFlowView v;
    OpenPartFlowView(v, "2.00", "0.7", "0.35", "2", programServices());
    // A typed 3 exceeds the maximum of 2 and becomes the new maximum, from which the half and the
    // tenth are formed again. Entry 2 keeps its text as typed, but entry 1 is itself the half, so
    // a 5 typed there ends as 2.50.
    SetPartFlow(v, 2, "3", programServices());
    EXPECT_EQ(v.flow[0], "3.00");
    EXPECT_EQ(v.flow[1], "1.50");
    EXPECT_EQ(v.flow[4], "0.30");
    EXPECT_EQ(v.flow[2], "3");
    SetPartFlow(v, 1, "5", programServices());
    EXPECT_EQ(v.flow[0], "5.00");
    EXPECT_EQ(v.flow[1], "2.50") << "the typed value does not stay";
}

TEST_F(PartFlowViewTest, SmallFlowsAreHeldAtTheirLimits) {
    PartFlowView v;
    OpenPartFlowView(v, "0.02", "0", "0", "2", programServices());
    // Half of 0.02 would be 0.01 and a tenth 0.002; they are held at 0.05 and 0.01, even though
    // the first then exceeds the maximum.
    EXPECT_EQ(v.flow[1], "0.05");
    EXPECT_EQ(v.flow[4], "0.01");
}

TEST_F(PartFlowViewTest, UndefinedPowerShowsADash) {
    PartFlowView v;
    OpenPartFlowView(v, "2", "0.7", "0.35", "2", programServices());
    v.minEff = "150";
    v.exponent = "2.5"; // a root of a negative number
    RecomputePartFlowView(v, programServices());
    EXPECT_EQ(v.sfpText[1], "-");
    EXPECT_EQ(v.riseText[1], "-");
    // The dash is not permanent: the next computation with usable inputs replaces it.
    v.minEff = "0";
    v.exponent = "0";
    v.flow[0] = "2";
    RecomputePartFlowView(v, programServices());
    EXPECT_NE(v.sfpText[1], "-");
}

TEST_F(PartFlowViewTest, TheOtherFormulaUsesFlowsToTheExponentInHundredths) {
    PartFlowView v;
    v.alternativeFormula = true;
    OpenPartFlowView(v, "2", "0.7", "0.35", "2", programServices());
    v.part = "100";
    v.exponent = "300";
    RecomputePartFlowView(v, programServices());
    // S ((1 - m) Q^3 + m) / ((1 - m) Q0^3 + m) at Q = 1, Q0 = 2, m = 0.3.
    EXPECT_EQ(v.sfpText[1], "0.34");
}

} // namespace
