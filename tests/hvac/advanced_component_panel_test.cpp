// The advanced component panel: what opening shows by system type and heat recovery, and what OK stores
// by system type.
#include "hvac/advanced_component_panel.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// The stored data are numbered by place, row 3 column 1 being 31, so a text in a box tells which
// element it came from. Rows 3 and 4 are the supply and exhaust fans, whose columns 3 and 4 hold
// codes for position and motor heat.
class AdvancedComponentPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        for (int j = 1; j <= 6; ++j)
            for (int m = 0; m <= 6; ++m)
                stored_(j)(m) = static_cast<float>(10 * j + m);
        stored_(3)(3) = 0; // supply fan before the exchanger
        stored_(3)(4) = 1; // its motor in heated space
        stored_(4)(3) = 1;
        stored_(4)(4) = 2;
    }
    ScopedProgramState state_;
    ComponentData stored_{};
};

TEST_F(AdvancedComponentPanelTest, OpeningFillsTheInputsAndFollowsHeatRecovery) {
    LossPanel p;
    // The argument "75" is the heat recovery in percent; it brings out the exchanger's items and
    // the caption #5555. The same data opened with "0" below hide them and use #5554.
    const AdvancedPanelOpening with =
        OpenAdvancedPanel(p, stored_, 5, 1, "1.8", "17", "75", programServices());
    EXPECT_EQ(p.InFan_EngEff, "31");
    EXPECT_EQ(p.ExhaustFan_FanEff, "42");
    EXPECT_EQ(p.InFan_position, 0);
    EXPECT_EQ(p.ExhaustFan_EngHeat, 2);
    EXPECT_EQ(p.Lees[0], "11");
    EXPECT_EQ(p.Lees[5], "23");
    EXPECT_EQ(p.Lees[7], "51");
    EXPECT_EQ(p.Lees[8], "1.8");
    EXPECT_EQ(p.LowLimit, "5");
    EXPECT_EQ(p.DiffTemp[11], "#555317°C");
    EXPECT_TRUE(with.visible.at(LossItem(LossGroup::VVX)));
    EXPECT_TRUE(with.visible.at(LossItem(LossGroup::InAirFanFrame, 0)));
    EXPECT_EQ(with.positionCaption, "#5555");
    EXPECT_EQ(with.top.at(LossItem(LossGroup::InAirFanFramel, 4)), 840);
    EXPECT_EQ(with.efficiencyLine, "#555475 %");
    // The map lists just the items the opening decides on. A missing entry means the control is
    // left as it is, which differs from an entry of false, as this same item has without heat
    // recovery.
    EXPECT_EQ(with.visible.count(LossItem(LossGroup::InFanPosition, 0)), 0u);
    EXPECT_FALSE(p.DiffTemp[0].empty()) << "the schematic is drawn";

    LossPanel q;
    const AdvancedPanelOpening without =
        OpenAdvancedPanel(q, stored_, 5, 1, "1.8", "17", "0", programServices());
    EXPECT_FALSE(without.visible.at(LossItem(LossGroup::VVX)));
    EXPECT_FALSE(without.visible.at(LossItem(LossGroup::Tv, 4)));
    EXPECT_FALSE(without.visible.at(LossItem(LossGroup::InFanPosition, 1)));
    EXPECT_EQ(without.positionCaption, "#5554");
    EXPECT_EQ(without.top.at(LossItem(LossGroup::InAirFanFramel, 10)), 1080);

    LossPanel e;
    const AdvancedPanelOpening exhaust =
        OpenAdvancedPanel(e, stored_, 5, 4, "1.8", "17", "75", programServices());
    EXPECT_EQ(exhaust.exhaustDuct, (std::array<int, 2>{4440, 3015}));
    // The stored exhaust fan position is 1, but system type 4 shows 0 regardless of it.
    EXPECT_EQ(e.ExhaustFan_position, 0);
    EXPECT_EQ(exhaust.visible.count(LossItem(LossGroup::Duct, 0)), 0u);
}

// On a machine with a decimal comma the boxes show a comma, as the editor's other boxes do, and an OK
// with nothing typed stores what was stored.
TEST_F(AdvancedComponentPanelTest, OpeningShowsTheMachinesDecimalSignAndOkKeepsTheValues) {
    // This replaces the decimal point chosen in SetUp, and must come before the opening, which
    // formats the boxes with the locale in force.
    helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{",", " "});
    stored_(1)(1) = 2.5f;
    stored_(2)(3) = 0.75f;
    stored_(3)(1) = 87.5f;
    stored_(4)(2) = 92.25f;
    stored_(5)(1) = 0.4f;
    LossPanel p;
    OpenAdvancedPanel(p, stored_, 4.5f, 1, "1,8", "17", "75", programServices());
    EXPECT_EQ(p.Lees[0], "2,5");
    EXPECT_EQ(p.Lees[5], "0,75");
    EXPECT_EQ(p.InFan_EngEff, "87,5");
    EXPECT_EQ(p.ExhaustFan_FanEff, "92,25");
    EXPECT_EQ(p.Lees[7], "0,4");
    EXPECT_EQ(p.LowLimit, "4,5");

    ComponentData kept = stored_;
    // Both start out different from the stored values, so the 4.5 and "1,8" found afterwards must
    // have come from the panel's texts.
    float low = 0;
    std::string fantal;
    StoreAdvancedPanel(p, kept, low, 1, fantal, programServices());
    EXPECT_EQ(low, 4.5f);
    for (int j = 1; j <= 6; ++j)
        for (int m = 0; m <= 6; ++m)
            EXPECT_EQ(kept(j)(m), stored_(j)(m)) << j << ", " << m;
    EXPECT_EQ(fantal, "1,8");
}

TEST_F(AdvancedComponentPanelTest, StoreBySystemType) {
    LossPanel p;
    // The first three boxes go to row 1, the next three to row 2 and the eighth to row 5. The
    // ninth is handed back as text in fantal, without being turned into a number.
    p.Lees = {"1", "2", "3", "4", "5", "6", "7", "8", "2.5"};
    p.InFan_EngEff = "80";
    p.InFan_FanEff = "81";
    p.ExhaustFan_EngEff = "70";
    p.ExhaustFan_FanEff = "71";
    p.InFan_position = 1;
    p.InFan_EngHeat = 2;
    p.ExhaustFan_position = 0;
    p.ExhaustFan_EngHeat = 1;
    p.LowLimit = "3";

    ComponentData cav = stored_;
    float low = 0;
    std::string fantal = "1";
    StoreAdvancedPanel(p, cav, low, 2, fantal, programServices());
    EXPECT_EQ(fantal, "2.5");
    EXPECT_EQ(low, 3);
    EXPECT_EQ(cav(1)(2), 2);
    EXPECT_EQ(cav(2)(3), 6);
    EXPECT_EQ(cav(3)(1), 80);
    EXPECT_EQ(cav(4)(2), 71);
    EXPECT_EQ(cav(3)(3), 1);
    EXPECT_EQ(cav(3)(4), 2);
    EXPECT_EQ(cav(4)(3), 0);
    EXPECT_EQ(cav(4)(4), 1);
    EXPECT_EQ(cav(5)(1), 8);
    EXPECT_EQ(cav(6)(0), stored_(6)(0)) << "what the panel does not show stays";

    ComponentData exhaust = stored_;
    // With exhaust air only, the supply shares become 0 and the low limit -99, while the exhaust
    // duct keeps its 4. The supply fan's row takes over the exhaust fan's 70, 71 and motor code 1
    // in place of its own 80, 81 and 2.
    StoreAdvancedPanel(p, exhaust, low, 4, fantal, programServices());
    EXPECT_EQ(low, -99);
    EXPECT_EQ(exhaust(1)(1), 0);
    EXPECT_EQ(exhaust(1)(3), 0);
    EXPECT_EQ(exhaust(2)(1), 4);
    EXPECT_EQ(exhaust(2)(2), 0);
    EXPECT_EQ(exhaust(3)(1), 70);
    EXPECT_EQ(exhaust(3)(2), 71);
    EXPECT_EQ(exhaust(4)(3), 0);
    EXPECT_EQ(exhaust(3)(3), 1);
    EXPECT_EQ(exhaust(4)(4), 1);
    EXPECT_EQ(exhaust(3)(4), 1);
    EXPECT_EQ(exhaust(5)(1), 0);

    // For these types the fans get fixed values, 90 % efficiency, position 1 and motor code 0,
    // whatever the boxes say. The limit is set to 12 in each round so that the -99 is seen to be
    // written anew.
    for (std::int16_t none : {0, 5}) {
        ComponentData d = stored_;
        low = 12;
        StoreAdvancedPanel(p, d, low, none, fantal, programServices());
        EXPECT_EQ(low, -99);
        EXPECT_EQ(d(2)(1), 4) << "the exhaust duct share is still taken";
        EXPECT_EQ(d(3)(1), 90);
        EXPECT_EQ(d(4)(2), 90);
        EXPECT_EQ(d(4)(3), 1);
        EXPECT_EQ(d(4)(4), 0);
        EXPECT_EQ(d(3)(4), 0);
    }
}

TEST_F(AdvancedComponentPanelTest, AnUnknownCodeKeepsTheStoredOne) {
    LossPanel p;
    // Neither -1 nor 3 is a valid choice, so the codes 0 and 2 set up in the fixture must survive
    // the OK.
    p.InFan_position = -1;
    p.ExhaustFan_EngHeat = 3;
    ComponentData d = stored_;
    float low = 0;
    std::string fantal;
    StoreAdvancedPanel(p, d, low, 1, fantal, programServices());
    EXPECT_EQ(d(3)(3), 0);
    EXPECT_EQ(d(4)(4), 2);
}

} // namespace
