// The climate correction of a run follows its own switch, not the supply-air switch it used to share.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace {

void runAt(qeltest::DefaultProjectRun &f) {
    f.state = std::make_unique<qel::EngineState>();
    ASSERT_NE(f.run().status, qel::RunStatus::Failed);
}

TEST(SpecialClimate, FollowsTheCorrectionSwitchAlone) {
    qeltest::DefaultProjectRun f(0);
    f.project->SpecialValue(1, 12) = 3;
    f.project->SpecialValue(2, 12) = 3;
    runAt(f);
    const auto plain = f.state->climate.MonthClassHours[1];
    // The temperature-controlled supply air ticked for both day types moves no climate class.
    f.project->SpecialFlag(1, 4) = f.project->SpecialFlag(2, 4) = 1;
    runAt(f);
    EXPECT_EQ(f.state->climate.MonthClassHours[1], plain);
    f.project->SpecialFlag(1, 4) = f.project->SpecialFlag(2, 4) = 0;
    f.project->SpecialClimateFlag(1) = f.project->SpecialClimateFlag(2) = 1;
    runAt(f);
    const auto &shifted = f.state->climate.MonthClassHours[1];
    EXPECT_NE(shifted, plain);
    for (int c = -90; c <= 90; ++c)
        ASSERT_FLOAT_EQ(shifted[c], plain[c - 6]) << "3 degrees warmer is 6 classes up, at " << c;
}

} // namespace
