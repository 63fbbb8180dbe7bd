// The slab-on-ground U-value: both formulas, both input modes, and inputs that give no value.
#include "construction/slab_on_ground.h"

#include "settings/uval_base_type.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qel::SlabInputs;

const qel::NumberFormat dot{".", ","};
const qel::NumberFormat comma{",", " "};

TEST(SlabOnGround, InitialSetInResistanceModeUsesTheLogarithmFormula) {
    // The defaults give S = 1 + 0.13 = 1.13, hence u = 1 / 1.13 = 0.88 and d = 2.3 * 1.13 = 2.60.
    const qel::UvalBaseType set;
    const auto r = qel::CalcSlabUValue(qel::slabInputsOf(set));
    ASSERT_TRUE(r.hasResult());
    // d below B is what selects the logarithm formula.
    EXPECT_LT(r.d, r.B);
    const auto t = qel::slabTexts(r, dot);
    EXPECT_EQ(t.B, "4.68");
    EXPECT_EQ(t.u, "0.88");
    EXPECT_EQ(t.d, "2.60");
    EXPECT_EQ(t.U, "0.50400");
    EXPECT_EQ(qel::slabTexts(r, comma).U, "0,50400");
}

TEST(SlabOnGround, UValueModeWithAThickSlabUsesTheSecondFormula) {
    SlabInputs in = qel::slabInputsOf(qel::UvalBaseType{});
    // In this mode u is typed and the resistance follows from it: d = 2.3 / 0.3 = 7.67, which is
    // above B = 4.68.
    in.Rfinval = 1;
    in.u = 0.3f;
    in.lamda = 1; // 2.3
    const auto r = qel::CalcSlabUValue(in);
    ASSERT_TRUE(r.hasResult());
    EXPECT_NEAR(r.d, 7.67, 0.005);
    EXPECT_GE(r.d, r.B);
    EXPECT_EQ(qel::slabTexts(r, dot).U, "0.23456");
    EXPECT_FALSE(r.uOfS) << "the u box is an input in this mode";
}

TEST(SlabOnGround, OwnValuesAndChoices) {
    SlabInputs in = qel::slabInputsOf(qel::UvalBaseType{});
    // Choice 3 takes the typed value in both lists: lamdaval for the conductivity and rf for the
    // resistance.
    in.lamda = 3;
    in.lamdaval = 2.3f;
    in.Rfval = 3;
    in.rf = 1.0f;
    EXPECT_EQ(qel::slabTexts(qel::CalcSlabUValue(in), dot).U, "0.50400") << "own values equal to choice 1";
    // Conductivity choice 0 is 1.4 and resistance choice 2 is 3.9, so d = 1.4 * 4.03 = 5.642.
    in.lamda = 0;
    in.Rfval = 2;
    const auto r = qel::CalcSlabUValue(in);
    EXPECT_NEAR(r.d, 1.4 * (3.9 + 0.13), 1e-5);
}

TEST(SlabOnGround, ZeroPerimeterGivesLambdaOverD) {
    SlabInputs in = qel::slabInputsOf(qel::UvalBaseType{});
    // With no perimeter B is set to 0 instead of being divided out, and U is then simply lambda
    // over d.
    in.golvomkrets = 0;
    const auto r = qel::CalcSlabUValue(in);
    EXPECT_EQ(r.B, 0);
    EXPECT_NEAR(r.U, double{2.3f} / r.d, 1e-12);
}

TEST(SlabOnGround, NoResistanceAtAllGivesZero) {
    SlabInputs in = qel::slabInputsOf(qel::UvalBaseType{});
    // All parts of the resistance are 0, so u = 1 / S has no value and shows a dash, while d and U
    // are plain zeros.
    in.ri = 0;
    in.ry = 0;
    in.Rfval = 3;
    in.rf = 0;
    const auto r = qel::CalcSlabUValue(in);
    ASSERT_TRUE(r.hasResult());
    const auto t = qel::slabTexts(r, dot);
    EXPECT_EQ(t.u, "-");
    EXPECT_EQ(t.d, "0.00");
    EXPECT_EQ(t.U, "0.00000");
}

TEST(SlabOnGround, NegativeInputsThatWouldTakeTheLogOfANegativeNumberGiveNoValue) {
    SlabInputs in = qel::slabInputsOf(qel::UvalBaseType{});
    in.ri = -3; // S = 1 - 3 + 0 = -2, d = -4.6 < B, π B / d + 1 < 0
    const auto r = qel::CalcSlabUValue(in);
    EXPECT_FALSE(r.hasResult());
    EXPECT_NE(r.problem.find("logarithm"), std::string::npos);
    EXPECT_EQ(qel::slabTexts(r, dot).U, "-");
    // U stays an ordinary number even without a result, so callers have to ask hasResult() and not
    // test for NaN.
    EXPECT_FALSE(std::isnan(r.U));
}

TEST(SlabOnGround, NoChoiceSelectedCountsAsZero) {
    SlabInputs in = qel::slabInputsOf(qel::UvalBaseType{});
    // -1 means that nothing is chosen in the list. The conductivity then counts as 0, which makes
    // both d and U 0.
    in.lamda = -1;
    in.Rfinval = -1;
    const auto r = qel::CalcSlabUValue(in);
    EXPECT_EQ(r.d, 0);
    EXPECT_EQ(r.U, 0);
}

} // namespace
