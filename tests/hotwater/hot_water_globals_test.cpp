// What the hot-water dialogs reach outside the model: the weekday-to-holiday copy they ask for when the
// split comes on.
#include "hotwater/hot_water_globals.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(HotWaterGlobals, SplitCopiesTheOpenProjectsAirHandlingToTheHoliday) {
    ScopedProgramState scoped;
    Project &p = project();
    p.Qe_Systemval(1) = 2;
    p.Qe_Systemval(2) = 0;
    p.Qe_HygienFlow(1, 2) = 0.35f;
    p.Qe_FlowExcData(1, 12) = "1,5";
    ASSERT_TRUE(hotWaterGlobals().host);
    hotWaterGlobals().host->CopyHotWaterArrays();
    EXPECT_EQ(p.Qe_Systemval(2), 2);
    EXPECT_EQ(p.Qe_HygienFlow(2, 2), 0.35f);
    EXPECT_EQ(p.Qe_FlowExcData(2, 12), "1,5");
}

} // namespace
