// The acceptance dialog's choices: computed or revised per field, kept as ticks in the revised sums.
#include "drawing/acceptance_values.h"

#include "platform/vb.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;

// Numbers are shown in the machine's format, which the program state answers.
class AcceptanceValues : public ::testing::Test {
protected:
    ScopedProgramState state_;
};

TEST_F(AcceptanceValues, FieldIndexesReachTheRightMembers) {
    GraphResultClass g;
    struct Case {
        int index;
        float *member;
    };
    const std::vector<Case> cases{
        {0, &g.Fasade[1].WallArea},
        {3, &g.Fasade[4].WallArea},
        {9, &g.Fasade[2].WallUval},
        {35, &g.Fasade[4].WindowUval},
        {26, &g.Fasade[3].WindowIndCur},
        {36, &g.RoofArea},
        {44, &g.RoofWindowUval},
        {45, &g.FloorArea},
        {47, &g.Volume},
        {48, &g.IndoorHeavy},
        {51, &g.NrFloor},
        {53, &g.BaseTemp},
        {100, &g.WindowOutshadeP[0][0]},
        {111, &g.WindowOutshadeP[1][4]},
        {120, &g.WindowOutshadeP[0][2]},
        {129, &g.WindowOutshadeP[4][3]},
    };
    for (const Case &c : cases) {
        SetAcceptanceFieldValue(g, c.index, static_cast<float>(c.index) + 0.5f);
        EXPECT_FLOAT_EQ(*c.member, static_cast<float>(c.index) + 0.5f) << c.index;
        EXPECT_FLOAT_EQ(AcceptanceFieldValue(g, c.index), *c.member);
    }
    EXPECT_EQ(AcceptanceFields().size(), 84u);
    EXPECT_EQ(AcceptanceWriteOrder().size(), 84u);
    EXPECT_THROW(SetAcceptanceFieldValue(g, 54, 1), vb::SubscriptOutOfRange);
    EXPECT_EQ(ShadingKindOfRow(2), 4);
    EXPECT_EQ(ShadingKindOfRow(4), 2);
}

TEST_F(AcceptanceValues, TicksChooseBetweenComputedAndTyped) {
    GraphResultClass calc, rev;
    calc.Volume = 1000;
    calc.RoofArea = 100;
    rev.Volume = 1200;
    rev.RoofArea = 90;
    rev.RevideratData[47] = 1; // the volume was revised at the last OK, the roof was not
    AcceptanceChoices c{programServices()};
    c.Restore(calc, rev);
    EXPECT_EQ(c.field(47).revised, "1200");
    EXPECT_TRUE(c.field(47).ticked);
    EXPECT_EQ(c.field(36).revised, "100"); // shows the computed value although 90 is stored
    EXPECT_FALSE(c.field(36).ticked);

    c.Edit(36, "100"); // typing the computed text back changes nothing
    EXPECT_FALSE(c.field(36).ticked);
    c.Edit(36, "95,5"); // either decimal sign
    EXPECT_TRUE(c.field(36).ticked);
    c.SetTick(47, false);
    EXPECT_EQ(c.field(47).revised, "1000");

    c.Accept(rev);
    EXPECT_FLOAT_EQ(rev.RoofArea, 95.5f);
    EXPECT_FLOAT_EQ(rev.Volume, 1000);
    EXPECT_EQ(rev.RevideratData[36], 1);
    EXPECT_EQ(rev.RevideratData[47], 0);
    // Every unticked field takes the computed value as displayed.
    EXPECT_FLOAT_EQ(rev.Fasade[1].WallHeavy, calc.Fasade[1].WallHeavy);
    EXPECT_FLOAT_EQ(rev.WindowOutshadeP[2][4], calc.WindowOutshadeP[2][4]);

    // Restore after edits brings back the stored texts and ticks.
    c.Edit(45, "7");
    c.Restore(calc, rev);
    EXPECT_FALSE(c.field(45).ticked);
    EXPECT_EQ(c.field(36).revised, "95.5");
}

TEST_F(AcceptanceValues, ATypedValueBeyondTheSingleRangeStoresNothing) {
    GraphResultClass calc, rev;
    rev.Volume = 5;
    AcceptanceChoices c{programServices()};
    c.Restore(calc, rev);
    c.Edit(45, "1e39");
    c.Edit(47, "7");
    EXPECT_THROW(c.Accept(rev), vb::Overflow);
    EXPECT_FLOAT_EQ(rev.Volume, 5);
    EXPECT_EQ(rev.RevideratData[47], 0);
}

} // namespace
