// The hot-water dialogs' host on the open project: when the weekday/holiday split comes on, the holiday
// takes the weekday's schedules and constant loads.
#include "loads/shema_grupp.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/program_hot_water_host.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(ProgramHotWaterHost, TheHolidayTakesTheOpenProjectsWeekdaySchedulesAndLoads) {
    ScopedProgramState state;
    Project &p = project();
    p.Ll_Max_rumstyper = 2;
    ShemaGrupp &schedules = *openDocument().GS;
    schedules.LShema(1, 1, 1, 1)->Namn = "Kontor dag";
    schedules.LShema(2, 1, 1, 1)->Namn = "Gammal helg";
    schedules.LShema(2, 2, 1, 2)->Namn = "Helg utan vardag";
    p.Lv_Load(1, 2, 1, 1, 2) = 6.5f;
    p.Lv_Load(2, 2, 1, 1, 2) = 1.0f;

    ProgramHotWaterHost host;
    host.CopyHotWaterSchedule();

    ASSERT_NE(schedules.ExistShema(2, 1, 1, 1), 0);
    EXPECT_EQ(schedules.LShema(2, 1, 1, 1)->Namn, "Kontor dag");
    EXPECT_EQ(schedules.ExistShema(2, 2, 1, 2), 0) << "no weekday schedule, no holiday one";
    EXPECT_EQ(p.Lv_Load(2, 2, 1, 1, 2), 6.5f) << "the constant load where there is no schedule";
}

} // namespace
