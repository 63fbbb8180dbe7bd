// The loss-distribution schematic: the balance of the shares, the rise per section and per fan, the motor
// losses, the fan placements, and the two default buttons.
#include "hvac/loss_distribution.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Each test gets its own program state and a locale with a decimal point. DrawLossDistribution
// reads the input texts from a LossPanel and writes its results back into the same panel, so the
// tests inspect that panel after the call.
class LossDistributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    // The example system: SFP 2.0, efficiencies 90, both fans after the exchanger, motors in the duct.
    static LossPanel example() {
        LossPanel p;
        // The six section shares add up to 70. The share of the surroundings, Lees[6], is left at
        // 0 here because drawing replaces it with the remaining 30.
        p.Lees = {"0", "5", "35", "25", "5", "0", "0", "0", "2.0"};
        p.fantal = "2.0";
        p.supplyTemp = "17";
        return p;
    }
    ScopedProgramState state_;
};

TEST_F(LossDistributionTest, RisesOfTheExampleSystem) {
    struct Case {
        const char *what;
        std::int16_t supplyMotor;
        std::string supplyMotorEff;
        std::array<std::string, 8> rises; // DiffTemp(0..7)
        std::string motorLabel;           // DiffTemp(8), "" when hidden
        bool reversedArrow;
    };
    // A section's rise is its share of 1.33 °C: 5 % gives 0.07 and 25 % gives 0.33. The exchanger
    // section has 0.47 from its 35 %, and the supply fan after it adds its own loss to reach 0.72.
    // With the motor in the heated space, part of that heat leaves the duct: 0.72 falls to 0.60,
    // and the supply fan's own rise from 0.16 to 0.08.
    const Case cases[] = {
        {"motors in the duct",
         0,
         "90",
         {"0.00°C", "0.07°C", "0.72°C", "0.33°C", "0.07°C", "0.00°C", "0.16°C", "0.16°C"},
         "",
         false},
        {"supply motor in heated space",
         1,
         "90",
         {"0.00°C", "0.07°C", "0.60°C", "0.33°C", "0.07°C", "0.00°C", "0.08°C", "0.16°C"},
         "0.10 kW/(m³/s)",
         false},
    };
    for (const Case &c : cases) {
        LossPanel p = example();
        p.InFan_EngHeat = c.supplyMotor;
        p.InFan_EngEff = c.supplyMotorEff;
        // The index tells which share was changed. With 0 the share of the surroundings is
        // recomputed from the others; 6 stands for the surroundings themselves.
        DrawLossDistribution(p, 0, programServices());
        EXPECT_EQ(p.Lees[6], "30.0") << c.what;
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(p.DiffTemp[i], c.rises[i]) << c.what << " DiffTemp(" << i << ")";
        // The motor label appears only when the supply motor's heat goes somewhere other than the
        // duct.
        EXPECT_EQ(p.visible[LossItem(LossGroup::DiffTemp, 8)], !c.motorLabel.empty()) << c.what;
        if (!c.motorLabel.empty()) {
            EXPECT_EQ(p.DiffTemp[8], c.motorLabel) << c.what;
            EXPECT_EQ(p.visible[LossItem(LossGroup::Fange, 0)], !c.reversedArrow);
            EXPECT_EQ(p.left[LossItem(LossGroup::Fange, 0)], 5160)
                << "the arrow sits at the fan after the exchanger";
        }
        EXPECT_FALSE(p.visible[LossItem(LossGroup::DiffTemp, 9)]) << c.what;
        EXPECT_EQ(p.DiffTemp[10], "17.00 °C") << c.what;
    }
}

TEST_F(LossDistributionTest, MotorEfficiencyAboveHundredShowsANegativeLossAndTheReversedArrow) {
    LossPanel p = example();
    p.InFan_EngHeat = 2;
    // Both labels fit a supply fan power of 1.0 kW/(m³/s): 1.0 · (1 - 0.9) = 0.10 in the table
    // above, and 1.0 · (1 - 1.2) = -0.20 here. The sign decides which of the two arrows is shown.
    p.InFan_EngEff = "120";
    DrawLossDistribution(p, 0, programServices());
    EXPECT_EQ(p.DiffTemp[8], "-0.20 kW/(m³/s)");
    EXPECT_TRUE(p.visible[LossItem(LossGroup::Fange, 2)]);
    EXPECT_FALSE(p.visible[LossItem(LossGroup::Fange, 0)]);
}

TEST_F(LossDistributionTest, TypingTheSurroundingsShareBalancesTheOthers) {
    LossPanel p = example();
    // The focused box marks the change as typed by the user. Without it, a call with index 6
    // returns before anything is balanced or computed.
    p.FocusedFlowBox = "Lees6";
    p.Lees[6] = "40";
    DrawLossDistribution(p, 6, programServices());
    // The others must now fill 60 instead of 70 and keep their proportions: 5 · 60 / 70 = 4.29 and
    // 35 · 60 / 70 = 30.
    EXPECT_EQ((std::array<std::string, 6>{p.Lees[0], p.Lees[1], p.Lees[2], p.Lees[3], p.Lees[4], p.Lees[5]}),
              (std::array<std::string, 6>{"0.00", "4.29", "30.00", "21.43", "4.29", "0.00"}));
    LossPanel zero = example();
    zero.Lees = {"0", "0", "0", "0", "0", "0", "40", "0", "2"};
    zero.FocusedFlowBox = "Lees6";
    DrawLossDistribution(zero, 6, programServices());
    // With shares of zero there is no proportion to keep, so the remaining 60 is split evenly over
    // the six sections.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(zero.Lees[i], "10.00") << i;
    // The program's own write into the share of the surroundings starts nothing.
    LossPanel untouched = example();
    untouched.Lees[6] = "40";
    DrawLossDistribution(untouched, 6, programServices());
    EXPECT_EQ(untouched.Lees[1], "5");
    EXPECT_TRUE(untouched.DiffTemp[0].empty());
}

TEST_F(LossDistributionTest, ExhaustAirSystemHasOneFanAndOneShare) {
    LossPanel p = example();
    // System 4 has a single section, Lees[3]. It takes whatever the surroundings leave, so 30
    // typed there later gives it 70.
    p.option = 4;
    p.Lees = {"0", "0", "0", "100", "0", "0", "0", "0", "2.0"};
    DrawLossDistribution(p, 0, programServices());
    EXPECT_EQ(p.Lees[6], "0.0");
    EXPECT_EQ(p.DiffTemp[3], "1.33°C");
    EXPECT_EQ(p.DiffTemp[7], "0.06°C");
    EXPECT_EQ(p.DiffTemp[6], "0.00°C");
    EXPECT_EQ(p.left[LossItem(LossGroup::Fan, 1)], 4680);
    // Asks for the count, because reading left with [] would insert the missing entry.
    EXPECT_EQ(p.left.count(LossItem(LossGroup::Fan, 0)), 0u) << "the supply fan is not placed";
    p.FocusedFlowBox = "Lees6";
    p.Lees[6] = "30";
    DrawLossDistribution(p, 6, programServices());
    EXPECT_EQ(p.Lees[3], "70.00");
}

TEST_F(LossDistributionTest, FansBeforeTheExchangerMoveTheirSymbols) {
    LossPanel p = example();
    p.InFan_position = 0;
    p.ExhaustFan_position = 0;
    DrawLossDistribution(p, 0, programServices());
    EXPECT_EQ(p.left[LossItem(LossGroup::Fan, 0)], 2520);
    EXPECT_EQ(p.left[LossItem(LossGroup::Fan, 1)], 5160);
    EXPECT_FALSE(p.visible[LossItem(LossGroup::Oline, 5)]);
    EXPECT_EQ(p.x2[LossItem(LossGroup::Oline, 1)], 2280);
    EXPECT_EQ(p.x2[LossItem(LossGroup::Oline, 10)], 3360);
    EXPECT_EQ(p.DiffTemp[2], "0.47°C") << "without the supply fan's own loss";
}

TEST_F(LossDistributionTest, LosslessFansGiveNoFanRise) {
    LossPanel p = example();
    p.InFan_EngEff = p.InFan_FanEff = "100";
    DrawLossDistribution(p, 0, programServices());
    EXPECT_EQ(p.DiffTemp[6], "0.00°C");
    EXPECT_EQ(p.DiffTemp[7], "0.00°C");
}

TEST_F(LossDistributionTest, DefaultButtonsFillFromTheTable) {
    LossPanel zero = example();
    // Filling also runs the calculation: the surroundings' share and the rises are already there
    // without a separate draw. System 0 stands for no losses, with efficiencies of 100 and
    // everything given to the surroundings.
    FillLossPanelDefaults(zero, 0, "inbl.temp=", programServices());
    EXPECT_EQ(zero.LowLimit, "-99");
    EXPECT_EQ(zero.InFan_EngEff, "100");
    EXPECT_EQ(zero.ExhaustFan_FanEff, "100");
    EXPECT_EQ(zero.InFan_position, 1);
    EXPECT_EQ(zero.InFan_EngHeat, 0);
    EXPECT_EQ(zero.Lees[6], "100.0");
    for (std::size_t i = 0; i <= 7; ++i)
        EXPECT_EQ(zero.DiffTemp[i], "0.00°C") << i;
    EXPECT_EQ(zero.DiffTemp[11], "inbl.temp=17°C");

    LossPanel exhaust = example();
    exhaust.option = 4;
    FillLossPanelDefaults(exhaust, 4, "#5553", programServices());
    EXPECT_EQ(exhaust.Lees[3], "100");
    EXPECT_EQ(exhaust.Lees[0], "0");
    EXPECT_EQ(exhaust.InFan_EngEff, "90");
    EXPECT_EQ(exhaust.DiffTemp[3], "1.33°C");

    // The indices count from 1: the third component of system 2 is the 35 that the example panel
    // holds in Lees[2]. System 9 is still in the table, while 10 raises.
    EXPECT_EQ(SystemComponentDefault(2, 1, 3), 35);
    EXPECT_EQ(SystemComponentDefault(9, 2, 1), 25);
    EXPECT_EQ(SystemComponentDefault(1, 5, 1), 0);
    EXPECT_THROW(SystemComponentDefault(10, 1, 1), vb::SubscriptOutOfRange);
}

} // namespace
