// The holiday as a copy of the weekday: in a new project and in a file older than the holiday block.
#include "loads/shema.h"
#include "project/day_type_copy.h"
#include "project/default_projects.h"
#include "project/project_body_reader.h"
#include "project/project_document.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qel;

// Weekday values that no default has, one or more in every group the copy covers.
void markWeekday(Project &p) {
    // The first index of the tables below is the day type, 1 for the weekday and 2 for the
    // holiday. Lv_Load has the room type last, and its mark sits at type 2, the highest this count
    // takes in.
    p.Ll_Max_rumstyper = 2;
    p.Qe_Systemval(1) = 4;
    p.Qe_MinFlow(1, 1) = 0.7f;
    p.Qe_HygienFlow(1, 2) = 0.3f;
    p.Bl_ForcedNightCool(1) = 1;
    p.Qe_FreqContr(1) = 1;
    p.Lv_Load(1, 3, 2, 2, 2) = 17;
    p.Lv_SamEff(1, 1, 1, 2, 1) = 0.25f;
    p.LI_Different_in_Year(1, 2, 2) = 5;
    p.Lv_BörTemp(1, 2) = 23.5f;
    p.Qe_FlowExcData(1, 12) = "1.5";
    p.IndoorTempPairs(1, 2, 5) = 26;
    p.SfpFlowData3(1) = 0.4f;
    p.Qe_SFP_ExponentType(1) = 2;
    p.ComponentEnergyByDayType(1, 6, 6) = 9;
}

// Looks for the values of markWeekday at day type 2. The two functions must be changed together,
// or a mark goes unchecked.
void expectHolidayMarked(const Project &p) {
    EXPECT_EQ(p.Qe_Systemval(2), 4);
    EXPECT_EQ(p.Qe_MinFlow(2, 1), 0.7f);
    EXPECT_EQ(p.Qe_HygienFlow(2, 2), 0.3f);
    EXPECT_EQ(p.Bl_ForcedNightCool(2), 1);
    EXPECT_EQ(p.Qe_FreqContr(2), 1);
    EXPECT_EQ(p.Lv_Load(2, 3, 2, 2, 2), 17);
    EXPECT_EQ(p.Lv_SamEff(2, 1, 1, 2, 1), 0.25f);
    EXPECT_EQ(p.LI_Different_in_Year(2, 2, 2), 5);
    EXPECT_EQ(p.Lv_BörTemp(2, 2), 23.5f);
    EXPECT_EQ(p.Qe_FlowExcData(2, 12), "1.5");
    EXPECT_EQ(p.IndoorTempPairs(2, 2, 5), 26);
    EXPECT_EQ(p.SfpFlowData3(2), 0.4f);
    EXPECT_EQ(p.Qe_SFP_ExponentType(2), 2);
    EXPECT_EQ(p.ComponentEnergyByDayType(2, 6, 6), 9);
}

TEST(DayTypeCopy, RoomTypesBeyondTheCountAreLeft) {
    Project p;
    markWeekday(p);
    // Room type 3 lies beyond the count of 2 passed below. A copy that ran over the whole table
    // would put this 8 in the holiday, where 0 is expected.
    p.Lv_Load(1, 1, 1, 1, 3) = 8;
    CopyWeekdayInputs(p, 2);
    expectHolidayMarked(p);
    EXPECT_EQ(p.Lv_Load(2, 1, 1, 1, 3), 0);
}

class NewProjectHoliday : public qeltest::ProjectFileTest {};

TEST_F(NewProjectHoliday, TakesTheWeekdayWithItsDesignDaysAndTemperatureBand) {
    NewProject(0);
    Project &p = project();
    // Marked after NewProject, which has already made its own holiday copy, so the marks can reach
    // the holiday only through the explicit call below.
    markWeekday(p);
    p.Lv_Load(1, -1, 1, 2, 1) = 31;
    p.Lv_MaxTillatenTemp(1, 2) = 27;
    p.Pv_BrytPunkt(1) = 7;
    EXPECT_EQ(CopyWeekdayToHoliday(), 1);
    expectHolidayMarked(p);
    // The copy leaves the holiday as the current day type, so a caller that goes on with the
    // weekday has to switch back.
    EXPECT_EQ(qeltest::dayType(), 2);
    EXPECT_EQ(p.Lv_Load(2, -1, 1, 2, 1), 31);
    EXPECT_EQ(p.Lv_MaxTillatenTemp(2, 2), 27);
    EXPECT_EQ(p.DayTypeFactor(1), 5);
    EXPECT_EQ(p.DayTypeFactor(2), 2);
}

TEST(OlderFileHoliday, TakesTheWeekdayWithItsSchedulesAndFanChoice) {
    ProjectDocument doc;
    Project &p = *doc.model;
    markWeekday(p);
    p.Pv_BrytPunkt(1) = 7;
    p.Bl_DetaljFan(1) = {1, 3, "Kontor"};
    p.HeatExchAdvancedValue(1, 2, 4) = 0.6f;
    p.SpecialValue(1, 12) = 4;
    auto schedule = std::make_shared<Shema>();
    doc.GS->setLShema(1, 2, 1, 2, schedule);
    CopyFirstDayType(doc.parts(), 2);
    expectHolidayMarked(p);
    EXPECT_EQ(p.Pv_BrytPunkt(2), 7);
    EXPECT_EQ(p.Bl_DetaljFan(2), p.Bl_DetaljFan(1));
    EXPECT_EQ(p.HeatExchAdvancedValue(2, 2, 4), 0.6f);
    EXPECT_EQ(p.SpecialValue(2, 12), 4);
    const std::int16_t slot = doc.GS->ExistShema(1, 2, 1, 2);
    // Stops the test when the weekday's schedule was not found, since two zeros would pass the
    // comparison of slots below.
    ASSERT_GT(slot, 0);
    // Both day types report the same slot number, but the objects behind it differ, so changing
    // one schedule object leaves the other as it was.
    EXPECT_EQ(doc.GS->ExistShema(2, 2, 1, 2), slot);
    EXPECT_NE(doc.GS->LShema(2, 2, 1, 2), schedule); // a copy of its own
}

} // namespace
