#include "hvac/air_handling.h"
#include "hvac/hvac_2012_block.h"
#include "project/default_projects.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "startup/global_objects.h"
#include "startup/open_project_files.h"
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
    vb::OffsetArray<std::int16_t, 1, 2> systemType{}, twoFlow{};
    systemType(1) = c.systemType;
    twoFlow(1) = c.twoFlow;
    qel::QEL_2012_HVAC block;
    block.MaxFlow1 = block.MinFlow2 = 3;
    block.DiffDayAndNight = 1;
    block.SetFromOld(1, systemType, twoFlow);
    EXPECT_EQ(block.Fantype, c.fanType);
    EXPECT_EQ(block.StartTimeHour1, 8);
    EXPECT_EQ(block.StartTimeHour2, 18);
    EXPECT_EQ(block.MaxFlow1, 0.0f);
    EXPECT_EQ(block.MinFlow2, 0.0f);
    EXPECT_EQ(block.DiffDayAndNight, 0);
    for (float point : {block.ControlPoints1_1, block.ControlPoints2_1})
        EXPECT_EQ(point, -20.0f);
    for (float point : {block.ControlPoints1_2, block.ControlPoints2_2})
        EXPECT_EQ(point, 20.0f);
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
        EXPECT_EQ(g.HvacDataSet1[d]->StartTimeHour1, 8);
        EXPECT_EQ(g.HvacDataSet1[d]->ControlPoints2_1, -20.0f);
    }
    g.HvacDataSet1[1]->MaxFlow1 = 7;
    qel::NewProject(0);
    EXPECT_EQ(g.HvacDataSet1[1]->MaxFlow1, 0.0f) << "the previous project's flows do not carry over";
}

} // namespace
