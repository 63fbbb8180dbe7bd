#include "hvac/air_handling.h"
#include "project/default_projects.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "startup/global_objects.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

struct FanCase {
    std::int16_t twoFlow, systemType, fanType;
};

class FanTypeOfTheBlock : public ::testing::TestWithParam<FanCase> {};

TEST_P(FanTypeOfTheBlock, FollowsTwoFlowAndSystemType) {
    const FanCase &c = GetParam();
    qel::QEL_2012_HVAC block;
    block.Flows.fill(3);
    block.DayNightDifference = 1;
    block.SetFromOld(1, c.twoFlow, c.systemType);
    EXPECT_EQ(block.FanType, c.fanType);
    EXPECT_EQ(block.Times[0], 480.0f);
    EXPECT_EQ(block.Times[1], 1080.0f);
    for (int i = 2; i < qel::QEL_2012_HVAC::kTimes; ++i)
        EXPECT_EQ(block.Times[i], 0.0f);
    for (float f : block.Flows)
        EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(block.DayNightDifference, 0);
    for (const auto &curve : block.ControlPoints) {
        EXPECT_EQ(curve[0], -20.0f);
        EXPECT_EQ(curve[1], 20.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(AirHandling, FanTypeOfTheBlock,
                         ::testing::Values(FanCase{1, 1, 1}, FanCase{-1, 1, 1}, FanCase{0, 1, 0},
                                           FanCase{2, 1, 0}, FanCase{0, 2, 2}, FanCase{1, 2, 2},
                                           FanCase{1, 3, 0}, FanCase{0, 0, 0}));

TEST(AirHandlingBlocks, ANewProjectStartsBothDayTypesAfresh) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    qel::NewProject(0);
    qel::GlobalObjects &g = qel::globalObjects();
    for (int d = 1; d <= 2; ++d) {
        ASSERT_TRUE(g.HvacDataSet1[d]) << d;
        EXPECT_EQ(g.HvacDataSet1[d]->Times[0], 480.0f);
        EXPECT_EQ(g.HvacDataSet1[d]->ControlPoints[1][0], -20.0f);
    }
    g.HvacDataSet1[1]->Flows[0] = 7;
    qel::NewProject(0);
    EXPECT_EQ(g.HvacDataSet1[1]->Flows[0], 0.0f) << "the previous project's flows do not carry over";
}

} // namespace
