// The built-in projects and the new project.
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

class DefaultProjects : public ProjectFileTest {};

TEST_F(DefaultProjects, GenericBuildingWithTheHolidayAsACopyOfTheWeekday) {
    qeltest::setDayType(2); // whatever the last project left, the template goes to the weekday
    projectObjects().res.SetStaplename(4, "Egen");
    NewProject(0);
    const Project &p = project();
    EXPECT_EQ(qeltest::dayType(), 2);
    EXPECT_EQ(p.Qe_Totalyta, 600);
    EXPECT_EQ(p.Qe_Systemval(1), 2);
    EXPECT_EQ(p.Qe_Systemval(2), 2);
    EXPECT_EQ(p.Qe_SFP_ExponentType(1), 1); // frequency control is on
    EXPECT_EQ(p.Qe_Sfp_HygDay(1), 1.25f);
    EXPECT_EQ(p.Qe_Sfp_HygDay(2), 2.5f); // the holiday's as a save and a read leave it: its fan figure
    EXPECT_EQ(p.Qe_SFP_HygNight(2), 2.5f);
    EXPECT_EQ(p.Lv_Load(2, 1, 1, 1, 7), 3);
    EXPECT_EQ(p.DayTypeFactor(0), 0);
    EXPECT_EQ(p.DayTypeFactor(1), 5);
    EXPECT_EQ(p.DayTypeFactor(2), 2);
    EXPECT_EQ(p.Pv_ChangeTime, p.SavedChangeTime);
    EXPECT_EQ(p.Qe_FlowExcData(1, 3), "0.3");
    EXPECT_EQ(p.Qe_FlowExcData(1, 12), "0");
    EXPECT_EQ(projectObjects().res.GetStaplename(3), "Simulering 3");
    EXPECT_EQ(projectObjects().res.GetStaplename(4), "Egen");
    EXPECT_EQ(p.SfpFlowData1(2), SfpFlowDataDefault1);
    EXPECT_EQ(p.ComponentEnergyByDayType(2, 1, 3), p.SystemTypeTable(2, 1, 3));
    EXPECT_EQ(p.ProjectStamp, ProgramStamp());
    ASSERT_EQ(climatesRead.size(), 2u);
    EXPECT_EQ(climatesRead[0], 37405);
}

TEST_F(DefaultProjects, EstonianInAnyCaseTakesTheEstonianClimateAndLaterRoomTypesAreKept) {
    popt().Language().DefinedLanguage = "eEsTi";
    project().Ps_Typename(6) = "Sexan";
    project().Lv_diff_area(6) = 66;
    NewProject(0);
    ASSERT_FALSE(climatesRead.empty());
    EXPECT_EQ(climatesRead[0], 337418);
    const Project &p = project();
    EXPECT_EQ(p.Ll_Max_rumstyper, 1);
    EXPECT_EQ(p.Lv_diff_area(1), 100);
    EXPECT_EQ(p.Lv_diff_area(5), 0);
    EXPECT_EQ(p.Ps_Typename(6), "Sexan");
    EXPECT_EQ(p.Lv_diff_area(6), 66);
    EXPECT_EQ(p.Qe_SFP_Exponent(1), 2);
    EXPECT_EQ(p.Qe_SFP_HygNight(1), 1.25f);
}

TEST_F(DefaultProjects, TemplatesDifferWhereTheirTablesSay) {
    struct Case {
        std::int16_t kind;
        std::int16_t system;
        float maxTemp;
        float setPoint;
        float load;
    } cases[] = {{1, 3, 25, 23, 5}, {2, 4, 99, 20, 1}, {3, 1, 999, 21, 2}};
    for (const Case &c : cases) {
        NewProject(c.kind);
        const Project &p = project();
        EXPECT_EQ(p.Qe_Systemval(1), c.system) << c.kind;
        EXPECT_EQ(p.Qe_Systemval(2), c.system) << c.kind;
        EXPECT_EQ(p.Lv_MaxTillatenTemp(1, 1), c.maxTemp) << c.kind;
        EXPECT_EQ(p.Lv_BörTemp(1, 1), c.setPoint) << c.kind;
        EXPECT_EQ(p.SetpointOn(1, 2), c.setPoint) << c.kind;
        EXPECT_EQ(p.Lv_Load(1, 1, 1, 1, 50), c.load) << c.kind;
        EXPECT_EQ(p.CavCoilData(1), 25) << c.kind;
    }
    EXPECT_EQ(project().LI_Different_in_Year(1, 1, 3), -1); // the school's loads differ over the year
    NewProject(2);
    EXPECT_EQ(project().Qe_CoolingDimTemp(1), 99);
    EXPECT_EQ(project().QVV.Ene(1), 12.5f);
    EXPECT_EQ(project().Qe_Window(0, 0), 20);
}

TEST_F(DefaultProjects, AClimateThatCannotBeReadAndACancelledDialogKeepWhatWasBuilt) {
    qeltest::setLanguageText(1472, "1472 text");
    failClimate = true;
    NewProject(0);
    EXPECT_EQ(project().Qe_Totalyta, 600); // built before the climate
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "1472 text");
}

} // namespace
