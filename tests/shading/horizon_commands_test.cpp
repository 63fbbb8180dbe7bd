/*
 * Checks that removing a detailed horizon hangs on the answer to one scripted question: No leaves
 * the horizon equal to its copy, while Yes empties it and puts it back in working mode 1.
 */
#include "shading/horizon_commands.h"

#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(RemoveDetailedHorizon, OnlyYesResetsTheHorizonToASimpleOne) {
    ShadingFactor detailed;
    detailed.Reset();
    detailed.WorkingMode = 5;
    detailed.EditData = 1;
    ShadingFactorData wall;
    wall.AngleLow = -20;
    wall.AngleHigh = 20;
    wall.TopAngleLow = wall.TopAngleHigh = 30;
    detailed.AddPart(wall);

    ShadingFactor kept = detailed;
    qeltest::ScriptedPrompt no;
    no.answer(MsgResult::No);
    EXPECT_FALSE(RemoveDetailedHorizon(kept, no));
    EXPECT_TRUE(kept == detailed);
    ASSERT_EQ(no.asked().size(), 1u);

    qeltest::ScriptedPrompt yes;
    yes.answer(MsgResult::Yes);
    ShadingFactor removed = detailed;
    EXPECT_TRUE(RemoveDetailedHorizon(removed, yes));
    EXPECT_EQ(removed.WorkingMode, 1);
    EXPECT_EQ(removed.NrOfPart(), 0);
    EXPECT_EQ(removed.EditData, 0);
    // Part[0] still exists when NrOfPart is 0, because added parts are counted from index 1.
    EXPECT_EQ(removed.Part[0].TopAngleHigh, 0);
}

} // namespace
} // namespace qel
