// The built-in projects and the new project.
#include "climate/climate_globals.h"
#include "platform/vb.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/open_project_files.h"
#include "support/decimal_sign.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

// Builds projects through NewProject, or through one template function at a time, and checks the
// tables they leave. NewProject gives both day types the template of the requested kind, reads the
// climate and ends with the weekday current, while a template called directly writes to whichever
// day type is current. They work on the global project, climate and settings, so the tests plant
// unusual values there first to show what is overwritten and what stays. The fixture records the
// climates read and the messages, and can make the climate read fail.
class DefaultProjects : public ProjectFileTest {};

TEST_F(DefaultProjects, GenericBuildingWithTheHolidayAsACopyOfTheWeekday) {
    qeltest::setDayType(2); // whatever the last project left, the template goes to the weekday
    // Planted to show how far the renaming goes: afterwards name 3 is the standard "Simulering 3",
    // while name 4 still reads "Egen".
    projectObjects().res.SetStaplename(4, "Egen");
    NewProject(0);
    const Project &p = project();
    // The copy to the holiday leaves that current; the new project puts the user on the weekday.
    EXPECT_EQ(qeltest::dayType(), 1);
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
    // This table holds numbers as text in the machine's decimal sign, so the expected 0.3 has to
    // be converted before it is compared. The "0" further down has no decimal sign and needs no
    // conversion.
    EXPECT_EQ(p.Qe_FlowExcData(1, 3), qeltest::inMachineSign("0.3"));
    EXPECT_EQ(p.Qe_FlowExcData(1, 12), "0");
    EXPECT_EQ(projectObjects().res.GetStaplename(3), "Simulering 3");
    EXPECT_EQ(projectObjects().res.GetStaplename(4), "Egen");
    EXPECT_EQ(p.SfpFlowData1(2), SfpFlowDataDefault1);
    EXPECT_EQ(p.ComponentEnergyByDayType(2, 1, 3), p.SystemTypeTable(2, 1, 3));
    EXPECT_EQ(p.ProjectStamp, ProgramStamp());
    // Stops the test when the list has another length, so the element access below cannot run on
    // an empty list.
    ASSERT_EQ(climatesRead.size(), 2u);
    EXPECT_EQ(climatesRead[0], 37405);
}

TEST_F(DefaultProjects, EstonianInAnyCaseTakesTheEstonianClimateAndLaterRoomTypesAreKept) {
    // The odd capitals show that the language is matched without regard to case. It selects site
    // 337418, where the test above gets 37405.
    popt().Language().DefinedLanguage = "eEsTi";
    // Room type 6 lies beyond the types the new project rewrites: afterwards type 5 has area 0,
    // while type 6 still has its name and its 66.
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
        float setpointOn;
        float load;
        // Without a cooling requirement (the dwelling, the school) no upper limit and no set point.
    } cases[] = {{1, 3, 25, 23, 23, 5}, {2, 4, 999, 999, 0, 1}, {3, 1, 999, 999, 0, 2}};
    // The cases share the global project, so each template must overwrite what the one before
    // left. Kind 1 ends with an upper limit of 25 and a set point of 23, and kind 2 has to turn
    // both into 999.
    for (const Case &c : cases) {
        NewProject(c.kind);
        const Project &p = project();
        EXPECT_EQ(p.Qe_Systemval(1), c.system) << c.kind;
        EXPECT_EQ(p.Qe_Systemval(2), c.system) << c.kind;
        EXPECT_EQ(p.Lv_MaxTillatenTemp(1, 1), c.maxTemp) << c.kind;
        EXPECT_EQ(p.Lv_BörTemp(1, 1), c.setPoint) << c.kind;
        EXPECT_EQ(p.SetpointOn(1, 2), c.setpointOn) << c.kind;
        // Room type 50 is far beyond the types in use, which shows that the loads are filled well
        // past the current count.
        EXPECT_EQ(p.Lv_Load(1, 1, 1, 1, 50), c.load) << c.kind;
        EXPECT_EQ(p.CavCoilData(1), 25) << c.kind;
    }
    // Kind 3 was the last one built in the loop, so the current project is still the school.
    EXPECT_EQ(project().LI_Different_in_Year(1, 1, 3), -1); // the school's loads differ over the year
    NewProject(2);
    EXPECT_EQ(project().Qe_CoolingDimTemp(1), 99);
    EXPECT_EQ(project().QVV.Ene(1), 12.5f);
    EXPECT_EQ(project().Qe_Window(0, 0), 20);
}

TEST_F(DefaultProjects, AClimateThatCannotBeReadAndACancelledDialogKeepWhatWasBuilt) {
    qeltest::setLanguageText(1472, "1472 text");
    // Makes the climate read inside NewProject fail. The failure is not thrown to the caller but
    // reported as text 1472, which the line above gave a known wording.
    failClimate = true;
    NewProject(0);
    EXPECT_EQ(project().Qe_Totalyta, 600); // built before the climate
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "1472 text");
}

// Each template called by itself writes the day type that is current and nothing of the other; its loads
// follow its own table in full.
TEST_F(DefaultProjects, ATemplateByItselfFillsOnlyTheCurrentDayTypeWithItsTable) {
    struct Case {
        void (*build)();
        std::int16_t system;
        float loads[3][4]; // load periods 1, 3, 2; pairs (1, 1), (2, 1), (1, 2), (2, 2)
        std::int16_t differentInYear;
        float minTemp, maxTemp, setPoint, setpointOn, coolingDim, hygiene1, hygiene2;
        // True where the template leaves batch entry (7, 0) alone, so the Time of 3 planted before
        // the build is still there. The second template sets it to 0.
        bool lastBatchZoneKept;
    } cases[] = {
        {BuildDefaultProject1,
         3,
         {{5, 1, 5, 1}, {3, 1, 3, 1}, {4, 0, 4, 0}},
         0,
         21,
         25,
         23,
         23,
         23,
         0.5f,
         0.25f,
         true},
        {BuildDefaultProject2,
         4,
         {{1, 2, 1, 2}, {1, 2, 1, 2}, {1, 4, 1, 4}},
         0,
         21,
         999,
         999,
         0,
         99,
         0.5f,
         0.5f,
         false},
        {BuildDefaultProject3,
         1,
         {{2, 0, 4, 1}, {2, 1, 2, 1}, {3, 0, 5, 1}},
         -1,
         20,
         999,
         999,
         0,
         kSchoolCoolingDimTemp,
         0, // a constant-flow system has no daytime hygienic flow of its own
         0.5f,
         true},
    };
    // The order 1, 3, 2 must match the rows of the loads table, and the pairs its columns. For the
    // first template, row 1 and column 2 mean period 3 with pair (1, 2), a load of 3.
    const int periods[3] = {1, 3, 2};
    const int pairs[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.system);
        Project &p = project();
        // These marks go to the weekday, which is not current during the build. No template holds
        // 9 as its system or 42 as a load, so a write to the wrong day type would show.
        p.Qe_Systemval(1) = 9;
        p.Lv_Load(1, 1, 1, 1, 5) = 42;
        p.Qe_BatchFiler(7, 0).Time = 3;
        p.MonthRunMode(5) = 1;
        p.Lv_InDoorTemp_Max(2, 0, 1) = 31; // a last calculation's result does not reach the template
        // Both day types start with a count of 7. The build takes the holiday's down to 0 and must
        // leave the weekday's.
        popt().GS().L_Antal(1) = 7;
        popt().GS().L_Antal(2) = 7;
        // Has to come before the build, which takes no argument and finds its day type in this
        // global state.
        qeltest::setDayType(2);
        c.build();
        EXPECT_EQ(qeltest::dayType(), 2);
        EXPECT_EQ(p.Qe_Systemval(2), c.system);
        EXPECT_EQ(p.Qe_Systemval(1), 9);
        EXPECT_EQ(p.Lv_Load(1, 1, 1, 1, 5), 42);
        // Checks the first room type and one far beyond those in use, to catch a fill that stops
        // early.
        for (int I : {1, 100}) {
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 4; ++k)
                    EXPECT_EQ(p.Lv_Load(2, periods[r], pairs[k][0], pairs[k][1], I), c.loads[r][k])
                        << "period " << periods[r] << " pair " << k << " room " << I;
            EXPECT_EQ(p.LI_Different_in_Year(2, 1, I), c.differentInYear);
            EXPECT_EQ(p.LI_Different_in_Year(2, 2, I), c.differentInYear);
            // The school sets this flag to -1 for the second index 1 and 2 only; index 3 stays 0
            // with every template.
            EXPECT_EQ(p.LI_Different_in_Year(2, 3, I), 0);
            EXPECT_EQ(p.Lv_Load(2, -1, 2, 2, I), 0);
            EXPECT_EQ(p.Lv_SamEff(2, 2, 1, 2, I), 1);
        }
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(p.Lv_MinTillatenTemp(2, j), c.minTemp);
            EXPECT_EQ(p.Lv_MaxTillatenTemp(2, j), c.maxTemp);
            EXPECT_EQ(p.Lv_BörTemp(2, j), c.setPoint);
            EXPECT_EQ(p.SetpointOn(2, j), c.setpointOn);
        }
        EXPECT_EQ(p.Qe_CoolingDimTemp(2), c.coolingDim);
        EXPECT_EQ(p.Qe_HygienFlow(2, 1), c.hygiene1);
        EXPECT_EQ(p.Qe_HygienFlow(2, 2), c.hygiene2);
        EXPECT_EQ(p.CavCoilData(0), 4);
        EXPECT_EQ(p.CavCoilData(1), 25);
        EXPECT_EQ(p.CavCoilData(2), 0);
        // Time was planted again in this round, so the 3 or 0 found here is the work of this
        // template and not of the one before.
        EXPECT_EQ(p.Qe_BatchFiler(7, 0).Time, c.lastBatchZoneKept ? 3 : 0);
        EXPECT_EQ(p.Qe_BatchFiler(1, 0).Time, 5);
        EXPECT_EQ(p.Qe_BatchFiler(2, 0).Time, 2);
        EXPECT_EQ(p.MonthRunMode(5), 1);
        EXPECT_EQ(popt().GS().L_Antal(1), 7);
        EXPECT_EQ(popt().GS().L_Antal(2), 0);
    }
}

TEST_F(DefaultProjects, SchoolAirHandlingAndDwellingHotWaterAndAiring) {
    NewProject(3);
    // A reference and not a copy, so the school's checks must be finished before the next
    // NewProject builds the dwelling.
    const Project &s = project();
    EXPECT_EQ(s.Bl_UserFlowSel(1), 1);
    EXPECT_EQ(s.Qe_SupplyAirFlow_Max(1), 2.5f);
    EXPECT_EQ(s.Qe_SupplyAirFlow_Dim(1), 2.5f);
    EXPECT_EQ(s.Qe_NightFan(1), 0);
    EXPECT_EQ(s.Bl_AC(1), 0);
    EXPECT_EQ(s.Qe_SFP_ExponentType(1), 1);
    EXPECT_EQ(s.Qe_Sfp_HygDay(1), 1.25f);
    EXPECT_EQ(s.Qe_CoolingDimTemp(2), kSchoolCoolingDimTemp);

    NewProject(2);
    const Project &d = project();
    const float windows[] = {20, 10, 10, 20};
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(d.Qe_Window(i, 0), windows[i]);
    EXPECT_EQ(d.Qe_Sfp_HygDay(1), 0);
    EXPECT_EQ(d.Qe_SFP_HygNight(1), 2.5f);
    EXPECT_EQ(d.QVV.HotWaterDimMethodCopy, 1);
    EXPECT_EQ(d.QVV.Normfl, 1.6f);
    EXPECT_EQ(d.QVV.Normflper, 0.2f);
    EXPECT_EQ(d.QVV.Sannofl, 0.349f);
    EXPECT_EQ(d.QVV.Utnytj, 457);
    EXPECT_EQ(d.QVV.HotWaterBuildingType, 0);
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(d.QVV.Eff(i), 109.35f);
    EXPECT_EQ(d.QVV.Ene(0), 30);
    EXPECT_EQ(d.QVV.Ene(2), 17.5f);
    EXPECT_EQ(d.WinOpenTempHigh, 28);
    EXPECT_EQ(d.WinOpenTempLow, 23);
    EXPECT_EQ(d.WinOpening1, 0.7f);
    EXPECT_EQ(d.WinOpening2, 0.7f);
    EXPECT_EQ(d.WinOpening3, 0);
}

TEST_F(DefaultProjects, KindsOutsideOneToThreeBuildTheGenericProject) {
    // Takes 0 and a value on each side of the range 1 to 3. Those templates give systems 3, 4 and
    // 1 and a CavCoilData(1) of 25, so the 2 and 0 expected below single out the generic project.
    for (std::int16_t kind : {0, 4, -1}) {
        NewProject(kind);
        EXPECT_EQ(project().Qe_Systemval(1), 2) << kind;
        EXPECT_EQ(project().Lv_MaxTillatenTemp(2, 1), 22) << kind;
        EXPECT_EQ(project().CavCoilData(1), 0) << kind;
    }
}

TEST_F(DefaultProjects, ANewProjectResetsTheStandardSiteDialogSettingsButNotItsSpareSlots) {
    ClimateGlobals &c = climate();
    // Fills every slot with -5 so that untouched ones stand out: slots 18 to 20 still hold it
    // afterwards, and the others have their standard values.
    c.SvebyInfoSettings.fill(-5);
    c.SvebySiteNr = 7;
    NewProject(0);
    EXPECT_EQ(c.SvebySiteNr, 0);
    const float expected[] = {0.4f, 1,  2, 98,  99,  99.6f, 0, 20, 17, -99, 25,
                              20,   15, 0, -10, -20, 0,     0, -5, -5, -5};
    // The loop follows the size of the settings, so a slot added there needs an entry in the
    // expected table too.
    for (size_t i = 0; i < c.SvebyInfoSettings.size(); ++i)
        EXPECT_EQ(c.SvebyInfoSettings[i], expected[i]) << "slot " << i;
}

TEST_F(DefaultProjects, ANewProjectStartsWithoutTheLastProjectsWeekdayHolidaySplits) {
    // Whatever kind is made, after a project that split weekday and holiday for the users, the air system
    // and the hot water, the new one runs one day type as the template has it.
    for (std::int16_t kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        Project &p = project();
        // Set again for every kind, because the round before ended with the splits at 0 and would
        // hide a template that does not reset them.
        p.UserWeekdayHolidaySplit = 1;
        p.AirWeekdayHolidaySplit = 1;
        p.HotWaterWeekdayHolidaySplit = 1;
        // The overall switch takes the Visual Basic true value, -1, where the three above use 1.
        // All four must end at 0.
        p.WeekdayHolidaySplit = vb::vbTrue;
        NewProject(kind);
        EXPECT_EQ(p.UserWeekdayHolidaySplit, 0);
        EXPECT_EQ(p.AirWeekdayHolidaySplit, 0);
        EXPECT_EQ(p.HotWaterWeekdayHolidaySplit, 0);
        EXPECT_EQ(p.WeekdayHolidaySplit, 0);
    }
}

} // namespace
