// Older generations of the project file, read from fixtures written from the layout tables: every value a
// table puts in arrives where it belongs, and what a generation lacks gets the defaults of its reader.
#include "analysis/total_analys_class.h"
#include "climate/climate_globals.h"
#include "construction/um_class.h"
#include "hotwater/hot_water_class.h"
#include "legacy_fixtures.h"
#include "platform/vb.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "support/decimal_sign.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;
using qeltest::LegacyValues;
using qeltest::ProjectFileTest;

class LegacyGenerations : public ProjectFileTest {
protected:
    // Reads the bytes as a project file; fails the test when the read fails.
    void read(const std::string &bytes) {
        qeltest::writeAll(path("old.qel"), bytes);
        ASSERT_EQ(ReadProjectFile(path("old.qel"), 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    }
    // The values every generation from 1998 on carries the same way.
    // Files after 201002 read the temperature limits again later (firstLimits false).
    void expectCommon(const LegacyValues &v, bool firstLimits = true) {
        const Project &p = project();
        EXPECT_EQ(p.Qe_Wall(0, 0), v.wallSouthArea);
        EXPECT_EQ(p.Bl_Wall(0), 1); // stored as 0
        EXPECT_EQ(p.Bl_Wall(1), 2);
        EXPECT_EQ(p.Qe_Window(1, 0), v.windowEastArea);
        EXPECT_EQ(p.Qe_Roof(0), v.roofArea);
        EXPECT_EQ(p.Qe_Totalyta, v.floorArea);
        EXPECT_EQ(p.Qe_VOLYM, v.volume);
        EXPECT_EQ(p.Qe_Systemval(1), v.systemType);
        EXPECT_EQ(p.Qe_Leaking, v.leaking);
        EXPECT_EQ(p.Ll_Max_rumstyper, 2);
        EXPECT_EQ(p.Ps_Typename(2), v.roomName);
        EXPECT_EQ(p.Lv_Load(1, 1, 2, 1, 2), v.roomLoad);
        EXPECT_EQ(p.Pv_ChangeTime, v.changeTime);
        EXPECT_EQ(p.SavedChangeTime, v.changeTime);
        EXPECT_EQ(p.Qe_Antal_ExtraEl, 1);
        EXPECT_EQ(p.Qe_ExtraEl(0).Effekt, 150);
        if (firstLimits) {
            EXPECT_EQ(p.Lv_MinTillatenTemp(1, 1), 20);
            EXPECT_EQ(p.Lv_MaxTillatenTemp(2, 1), 24); // the holiday takes the weekday's limits
        }
    }
};

TEST_F(LegacyGenerations, Generation1998HasNoSetPointsSchedulesOrFlowTexts) {
    const LegacyValues v;
    read(qeltest::legacyProjectFile(199801.0f, v));
    expectCommon(v);
    const Project &p = project();
    EXPECT_EQ(p.ProjectTitle, "Gammalt projekt");
    EXPECT_EQ(projectGlobals().FileDecimalSign, ".");
    // Before 200400 the ten texts went elsewhere.
    EXPECT_EQ(p.Bs_beskriv(4), "T4");
    EXPECT_EQ(p.Bs_beskriv(5), "T7");
    EXPECT_EQ(p.Bs_beskriv(6), "T9");
    EXPECT_EQ(p.Bs_beskriv(7), "");
    // One set of six shading values spread over all groups.
    EXPECT_EQ(p.Qe_ShadeOnTemp(4, 1), 16);
    EXPECT_EQ(p.ShadeGroupMode, 1);
    // No set points: the highest allowed temperatures stand in.
    EXPECT_EQ(p.Lv_BörTemp(1, 1), 24);
    EXPECT_EQ(p.SetpointOn(1, 1), -999);
    EXPECT_EQ(p.Bl_ACnight(1), 1);
    // Flow texts built from the flows; no indoor-temperature pairs.
    EXPECT_EQ(p.Qe_FlowExcData(1, 1), qeltest::inMachineSign("3.5"));
    EXPECT_EQ(p.Qe_FlowExcData(1, 3), qeltest::inMachineSign("0.35"));
    EXPECT_EQ(p.Qe_FlowExcData(1, 12), "0");
    EXPECT_EQ(p.IndoorTempPairs(1, 1, 3), 0);
    // No economy block: the fixed defaults.
    EXPECT_EQ(p.EnergyCost0, 0.5f);
    EXPECT_EQ(p.InterestRate, 5);
    EXPECT_EQ(p.Qe_PortUVal(2), 1);
    EXPECT_EQ(p.Qe_PortFlag(0), 0);
    EXPECT_EQ(p.WinOpenTempLow, 21);
    EXPECT_EQ(p.NightCoolStartMode, 3);
    // No roof windows: the defaults, the old roof-window area dropped, the second leakage derived.
    EXPECT_EQ(p.Qe_Roof(3), 0);
    EXPECT_EQ(p.Qe_Roof(4), 100);
    EXPECT_FLOAT_EQ(p.Qe_Leaking2,
                    static_cast<float>(v.leaking * (1 + v.leakFactor * std::sqrt(20.0) / 100)));
    // No fan-power record: frequency control on gives exponent type 2.
    EXPECT_EQ(p.Qe_SFP_ZeroFlow(1), 0.3f);
    EXPECT_EQ(p.Qe_SFP_ExponentType(1), 2);
    EXPECT_EQ(p.Qe_SFP_Exponent(1), 2.5f);
    EXPECT_EQ(p.ProjectStamp.Text, "Stamp");
    EXPECT_EQ(p.ProjectStamp.Value1, -1);
    // The air-system table from the system type; the holiday a copy of the weekday.
    EXPECT_EQ(p.ComponentEnergyByDayType(1, 3, 1), p.SystemTypeTable(v.systemType, 3, 1));
    EXPECT_EQ(p.Qe_Systemval(2), v.systemType);
    EXPECT_EQ(p.Lv_Load(2, 1, 2, 1, 2), v.roomLoad);
    EXPECT_EQ(p.DayTypeFactor(1), 5);
    EXPECT_EQ(p.FreePerson, 99);
    // Hot water converted from the simple model; person heat by default.
    EXPECT_EQ(projectObjects().HotWaterData.Menu, 1);
    EXPECT_EQ(p.PersonHeat, 80);
    EXPECT_EQ(chosenSite(), 7);
}

TEST_F(LegacyGenerations, Generation2002InEitherOfItsTwoForms) {
    const LegacyValues v;
    for (bool longer : {true, false}) {
        messages.clear();
        read(qeltest::legacyProjectFile(200201.0f, v, longer));
        expectCommon(v);
        const Project &p = project();
        EXPECT_TRUE(messages.empty()) << "the shorter form is read on the second attempt, silently";
        EXPECT_EQ(p.IndoorTempPairs(1, 2, 5), 22);
        EXPECT_EQ(p.QVV.HotWaterFord, 40);
        EXPECT_EQ(p.QVV.HotWaterText, "Hotwater");
        EXPECT_EQ(p.Lv_BörTemp(1, 1), 21);
        EXPECT_EQ(p.Lv_BörTemp(1, 2), 21); // before 201203 part 2 follows part 1
        EXPECT_EQ(p.SetpointOn(2, 1), 21);
        EXPECT_EQ(p.EkonomiKomentar, "Ekonomi");
        EXPECT_EQ(p.EnergyCost2, 0.7f);
        EXPECT_EQ(p.SiteIdText, v.siteText);
        EXPECT_EQ(chosenSite(), 12345); // a short number above 5 takes the site text
        // The weekday's schedule, read into the group, and copied into the holiday.
        EXPECT_EQ(scheduleName(1, 2, 1, 1), v.scheduleName);
        EXPECT_EQ(scheduleName(2, 2, 1, 1), v.scheduleName);
    }
}

TEST_F(LegacyGenerations, Generation2004HasTheDrawingAndFanPowerButNoHoliday) {
    const LegacyValues v;
    read(qeltest::legacyProjectFile(200401.0f, v));
    expectCommon(v);
    const Project &p = project();
    EXPECT_EQ(p.Bs_beskriv(5), "T5");
    EXPECT_EQ(p.Bs_beskriv(10), "T10");
    EXPECT_EQ(p.Qe_ShadeOnTemp(3, 0), 11);
    EXPECT_EQ(p.ShadeGroupMode, 2);
    EXPECT_EQ(p.Qe_Roof(4), 1);
    EXPECT_EQ(p.Qe_SFP_ZeroFlow(1), 0.4f);
    EXPECT_EQ(p.Qe_Sfp_HygDay(1), p.Qe_Fantal(1)); // before 200702 the fan figure stands in
    EXPECT_EQ(p.ProjectStamp.Value1, 7);
    EXPECT_DOUBLE_EQ(p.ProjectStamp.Number, 3.25);
    EXPECT_EQ(p.HxEffData(1), 0);
    EXPECT_EQ(p.HeatExchAdvancedValue(1, 1, 1), -10);
    EXPECT_EQ(p.Qe_Systemval(2), v.systemType);
    EXPECT_EQ(projectGlobals().ResultsRefresh, 0);
}

TEST_F(LegacyGenerations, Generation2009ReadsTheHolidayBlockAndTheHorizons) {
    const LegacyValues v;
    read(qeltest::legacyProjectFile(200910.0f, v));
    expectCommon(v);
    const Project &p = project();
    EXPECT_EQ(p.ProjectTitle, "Gammalt projekt"); // the "," before it is the file's decimal sign
    EXPECT_EQ(projectGlobals().FileDecimalSign, ",");
    EXPECT_EQ(p.Qe_FlowExcData(1, 1), "3.5"); // the file's "," becomes the machine's "."
    EXPECT_EQ(p.Qe_SupplyAirFlow_Max(1), 3.5f);
    EXPECT_EQ(p.ComponentEnergyByDayType(1, 2, 2), 3);
    EXPECT_EQ(p.HxEffData(1), 70);
    EXPECT_EQ(p.UserWeekdayHolidaySplit, 1);
    EXPECT_NE(p.WeekdayHolidaySplit, 0);
    EXPECT_EQ(p.Qe_Systemval(2), v.holidaySystem);
    EXPECT_EQ(p.Lv_Load(2, 1, 2, 1, 2), 2 * v.roomLoad); // the users' split keeps the holiday's loads
    EXPECT_EQ(p.Lv_BörTemp(2, 1), 18);
    EXPECT_EQ(p.Qe_Sfp_HygDay(2), p.Qe_Fantal(2));
    EXPECT_EQ(scheduleName(2, 2, 1, 1), "Helg");
    EXPECT_EQ(projectObjects().ShadingWindow.Name, "Horisont");
    EXPECT_EQ(p.DayTypeFactor(2), 2);
    EXPECT_EQ(p.CavCoilData(0), 0);
}

TEST_F(LegacyGenerations, Generation2010AddsTheBuildingDialogAndMonthlyPeriodsStepByStep) {
    const LegacyValues v;
    read(qeltest::legacyProjectFile(201009.0f, v));
    const Project &p = project();
    EXPECT_EQ(p.Qe_Totalyta, v.floorArea);
    EXPECT_EQ(p.Ps_Typename(2), v.roomName);
    EXPECT_EQ(p.Qe_ExtraEl(0).Effekt, 150);
    EXPECT_EQ(p.Lv_MaxTillatenTemp(2, 1), 20); // the holiday block holds its own limits after 201001
    // Read again after the building dialog, each part on its own.
    EXPECT_EQ(p.Lv_MinTillatenTemp(1, 1), 19.5f);
    EXPECT_EQ(p.Lv_MinTillatenTemp(1, 2), 20.5f);
    EXPECT_EQ(p.Lv_MaxTillatenTemp(1, 2), 26.5f);
    EXPECT_EQ(p.CavCoilData(1), 26);
    EXPECT_EQ(p.BbrRequirement(15), 15);
    EXPECT_EQ(climate().BbrVersion, 1);
    EXPECT_EQ(p.BbrPartValue(1), 0.8f);
    EXPECT_EQ(p.BbrTable(2), 3);
    EXPECT_EQ(p.UserDialogSwitch, 5);
    EXPECT_EQ(p.BuildingDialogValue, 42);
    EXPECT_EQ(p.HeatExchAdvancedUse(1, 4), 1);
    EXPECT_EQ(p.HeatExchAdvancedUse(2, 3), 1);
    EXPECT_EQ(p.CoolSwitchDay(1), 1);
    EXPECT_EQ(p.CoolSwitchDay(2), -1);
    EXPECT_EQ(p.ClimateFileFlag, 3);
    EXPECT_EQ(p.MonthRunMode(20), 20);
    EXPECT_EQ(p.MonthRunFactor(10, 12), 1012);
    EXPECT_EQ(p.MonthRunLink(2, 3, 4), 0.25f);
    EXPECT_EQ(p.MassModel, 2);
    EXPECT_EQ(p.MassModelValue, 7);
    // Not yet in this generation.
    EXPECT_EQ(p.HeatExchAdvancedUse(2, 10), 0);
    EXPECT_EQ(p.Lv_Load(1, 5, 2, 1, 2), v.roomLoad); // period 5 follows period 1
    EXPECT_EQ(p.PersonHeat, 80);
    EXPECT_EQ(p.NotesFileKind, 0);
    EXPECT_EQ(p.AverageYearMode, 0);
}

TEST_F(LegacyGenerations, TheHolidaysRoomTypeCountHoldsForTheRestOfTheFile) {
    LegacyValues v;
    v.holidayRoomTypes = 3;
    read(qeltest::legacyProjectFile(200910.0f, v));
    const Project &p = project();
    EXPECT_EQ(p.Ll_Max_rumstyper, 3);
    EXPECT_EQ(p.Ps_Typename(3), "Extra");
    // Before 201201 period 5 takes period 1, for every room type of the count now in force.
    EXPECT_EQ(p.Lv_Load(2, 5, 2, 1, 3), 3 * v.roomLoad);
    EXPECT_EQ(p.Lv_Load(1, 5, 2, 1, 2), v.roomLoad);
}

TEST_F(LegacyGenerations, ScheduleNumbersOutsideTheSlotsAreDamage) {
    for (std::int16_t slot : {std::int16_t{-1}, std::int16_t{101}, std::int16_t{-32768}}) {
        LegacyValues v;
        v.scheduleSlot = slot;
        qeltest::writeAll(path("old.qel"), qeltest::legacyProjectFile(200910.0f, v));
        warnings.clear();
        project().Qe_Totalyta = 321;
        ASSERT_EQ(ReadProjectFile(path("old.qel"), 0), 1);
        EXPECT_NE(projectGlobals().ProjectReadFailed, 0) << slot;
        ASSERT_FALSE(warnings.empty()) << slot;
        // The slot of day type 1, kind 2, season 1 of room type 1, by its number and the slots there are.
        EXPECT_TRUE(
            warnings.back().ends_with("\nExistShema(1, 2, 1, 1) = " + std::to_string(slot) + " [0, 100]"))
            << warnings.back();
        EXPECT_EQ(project().Qe_Totalyta, 321);
    }
}

TEST_F(LegacyGenerations, Generation2200IsReadWithTodaysLayout) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("p.qel");
    project().Qe_Totalyta = 555;
    ASSERT_TRUE(SaveProjectFile());
    std::string bytes = qeltest::readAll(path("p.qel"));
    const float v2200 = 210001.0f;
    bytes.replace(0, 4, std::string(reinterpret_cast<const char *>(&v2200), 4));
    project().Qe_Totalyta = 1;
    read(bytes);
    EXPECT_EQ(project().Qe_Totalyta, 555);
}

TEST_F(LegacyGenerations, Generation1996SkipsATextInTheDroppedVariant) {
    LegacyValues v;
    v.droppedVariantText = "Ritning";
    read(qeltest::projectFile1996(199603.0f, v));
    EXPECT_EQ(project().Pv_ChangeTime, v.changeTime); // the field after it
    EXPECT_EQ(project().Ll_Max_rumstyper, 5);
}

TEST_F(LegacyGenerations, AZeroFloorAreaOf1996StaysAsReadAndIsNamed) {
    // It was made 1 m², so per-m² results came out a thousand times too large.
    qeltest::setLanguageText(2742, "OUT OF RANGE:");
    LegacyValues v;
    v.floorArea = 0;
    messages.clear();
    read(qeltest::projectFile1996(199603.0f, v));
    EXPECT_EQ(project().Qe_Totalyta, 0);
    ASSERT_EQ(messages.size(), 1u);
    // Named after the line that names the boxes the windows show it in.
    EXPECT_EQ(messages[0].rfind("OUT OF RANGE:\n", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("[m\u00b2]:\nQe_Totalyta = 0 "), std::string::npos) << messages[0];
}

TEST_F(LegacyGenerations, Generation1996OneDayTypeFiveRoomTypesAndFixedDefaults) {
    const LegacyValues v;
    for (float version : {199601.0f, 199603.0f}) {
        read(qeltest::projectFile1996(version, v));
        const Project &p = project();
        EXPECT_EQ(p.ProjectTitle, "Projekt 1996");
        EXPECT_EQ(p.Qe_Wall(0, 0), v.wallSouthArea);
        EXPECT_EQ(p.Bl_Wall(0), 1);
        EXPECT_EQ(p.Qe_Window(1, 0), v.windowEastArea);
        EXPECT_EQ(p.Qe_Roof(4), 100); // the roof-window defaults
        EXPECT_EQ(p.Qe_Roof(5), 0.67f);
        EXPECT_EQ(p.Omgivning.ByggnadsVinkel, 15);
        EXPECT_EQ(p.Qe_Totalyta, v.floorArea);
        EXPECT_EQ(p.Bl_UserFlowSel(1), 0); // -1 becomes 0
        EXPECT_EQ(p.Qe_Systemval(1), v.systemType);
        EXPECT_EQ(p.Qe_FlowSort(0), 3); // the whole array replaces the two values before it
        EXPECT_EQ(p.OldFormatRoomTypeWord, 3);
        EXPECT_EQ(p.Ll_Max_rumstyper, 5);
        EXPECT_EQ(p.Ps_Typename(2), v.roomName);
        EXPECT_EQ(p.Lv_Load(1, 1, 1, 2, 2), v.roomLoad);
        EXPECT_EQ(p.Lv_Load(1, 2, 1, 2, 2), p.Lv_Load(1, 2, 1, 1, 2));
        EXPECT_EQ(p.Lv_SamEff(1, 3, 2, 2, 4), 0.8f);
        EXPECT_EQ(p.Bs_beskriv(9), "T9");
        EXPECT_EQ(p.Pv_ChangeTime, v.changeTime);
        EXPECT_EQ(p.Qe_Antal_ExtraEl, 6);
        EXPECT_EQ(p.Qe_ExtraEl(5).Drifttid, 8760);
        EXPECT_EQ(p.Qe_ShadeOnTemp(0, 0), -99);
        EXPECT_EQ(p.Qe_CoolingDimTemp(1), 24);
        EXPECT_EQ(p.Lv_BörTemp(1, 2), 26);
        EXPECT_EQ(p.Qe_HeatHotWaterDrifttid, 8760);
        EXPECT_EQ(projectClimateSite(), 4); // site index 5 becomes 4
    }
}

// The envelope summary's area bridge and the heat supply's MaxType, as every fixture from 200401 on holds
// them.
void expectEmbedded(const LegacyValues &v, std::int16_t maxType) {
    const UmClass &um = projectObjects().UmData;
    ASSERT_EQ(um.Area_Bridge_Nr(), 1);
    EXPECT_EQ(um.Area_Bridge_Name(1), v.bridgeName);
    EXPECT_EQ(um.Area_Bridge_Uvalue(1), v.bridgeValue);
    EXPECT_EQ(um.Area_Bridge_Area(1), v.bridgeArea);
    EXPECT_EQ(um.Area_Bridge_NumberPerDirection(2, 1), v.bridgeNorth);
    EXPECT_EQ(um.Area_Bridge_NumberPerDirection(1, 1), 0);
    EXPECT_EQ(heat::HeatSupply().MaxType, maxType);
    EXPECT_EQ(heat::HeatSupply().UnitNr, 0);
}

// What a file before 201201 lacks: the full monthly periods, the measures analysis, the period-5 loads and
// the hot-water record; and what a file before 201202 lacks.
void expectBefore201201(const LegacyValues &v) {
    const Project &p = project();
    EXPECT_EQ(p.Lv_Load(1, 5, 2, 1, 2), v.roomLoad); // period 5 follows period 1
    EXPECT_EQ(p.Lv_Load(2, 5, 2, 1, 2), 2 * v.roomLoad);
    EXPECT_EQ(p.PersonAntalPerZon, 0);
    EXPECT_EQ(p.BuildingInfo(7), 0);
    EXPECT_EQ(p.MonthRunFactor(10, 12), 1012); // from the additions after 201007
    EXPECT_EQ(projectObjects().CurrentTotalAnalys.AntalÅtgärder, 0);
    EXPECT_EQ(projectObjects().HotWaterData.Menu, 1); // converted from the simple model
    EXPECT_EQ(projectObjects().HotWaterData.Volume, 0);
}

void expectBefore201202() {
    const Project &p = project();
    EXPECT_EQ(p.PersonHeat, 80);
    EXPECT_EQ(p.NotesFileKind, 0);
    EXPECT_EQ(p.NotesFileName, "");
    EXPECT_EQ(p.AverageYearMode, 0);
    EXPECT_EQ(p.AverageYearValue, 0);
    EXPECT_EQ(climate().SvebySiteNr, 0);
    EXPECT_EQ(climate().SvebySiteName, "");
    EXPECT_EQ(p.HotWaterDistOption, 0);
    EXPECT_EQ(p.Lv_BörTemp(1, 2), p.Lv_BörTemp(1, 1)); // before 201203 part 2 follows part 1
}

TEST_F(LegacyGenerations, Generation201010InEachFormOfItsHeatSupplyAndEnvelopeSummary) {
    struct Case {
        int oldHeatByte;
        bool secondStamp;
        std::int16_t maxType;
    };
    // The version word (first byte "2") with or without the summary's second stamp; the old heat supply,
    // whose first field is MaxType and after which the summary has no stamps.
    for (const Case c : {Case{-1, true, 3}, Case{-1, false, 3}, Case{9, true, 9}, Case{0, true, 0}}) {
        SCOPED_TRACE(c.oldHeatByte);
        SCOPED_TRACE(c.secondStamp);
        LegacyValues v;
        v.oldHeatSupplyByte = c.oldHeatByte;
        v.envelopeSecondStamp = c.secondStamp;
        messages.clear();
        read(qeltest::legacyProjectFile(201010.0f, v));
        EXPECT_TRUE(messages.empty()) << messages.front();
        expectCommon(v, false);
        expectEmbedded(v, c.maxType);
        const Project &p = project();
        EXPECT_EQ(p.HeatExchAdvancedUse(2, 10), 1); // the additions up to 201009 are read
        EXPECT_EQ(p.MassModelValue, 7);
        EXPECT_EQ(p.Qe_DiffrentInAirTemp(1, 1), 0); // from 201011 on only
        EXPECT_EQ(p.Qe_DiffrentInAirTemp(1, 2), 0);
        expectBefore201201(v);
        expectBefore201202();
    }
}

TEST_F(LegacyGenerations, Generation201011AddsTheSecondSupplyAirSwitches) {
    const LegacyValues v;
    read(qeltest::legacyProjectFile(201011.0f, v));
    EXPECT_TRUE(messages.empty()) << messages.front();
    expectCommon(v, false);
    expectEmbedded(v, v.heatMaxType);
    const Project &p = project();
    EXPECT_EQ(p.Qe_DiffrentInAirTemp(1, 1), v.diffInAir1);
    EXPECT_EQ(p.Qe_DiffrentInAirTemp(1, 2), v.diffInAir2);
    expectBefore201201(v);
    expectBefore201202();
}

TEST_F(LegacyGenerations, Generation201201AddsMeasuresAnalysisPeriodFiveAndTheShortHotWaterRecord) {
    const LegacyValues v;
    read(qeltest::legacyProjectFile(201201.0f, v));
    EXPECT_TRUE(messages.empty()) << messages.front();
    expectCommon(v, false);
    expectEmbedded(v, v.heatMaxType);
    const Project &p = project();
    EXPECT_EQ(p.Qe_DiffrentInAirTemp(1, 2), v.diffInAir2);
    // The full monthly periods replace the ones read after 201007.
    EXPECT_EQ(p.MonthRunMode(0), 30);
    EXPECT_EQ(p.MonthRunMode(10), 40);
    EXPECT_EQ(p.MonthRunMode(11), 11); // beyond part 10: from the earlier block
    EXPECT_EQ(p.MonthRunDays(3, 0), 30);
    EXPECT_EQ(p.MonthRunFactor(10, 12), 3012);
    EXPECT_EQ(p.MonthRunFactor(0, 5), 2005);
    EXPECT_EQ(p.MonthRunLink(1, 4, 7), 0.125f);
    EXPECT_EQ(p.MonthRunLink(2, 10, 12), 0.375f);
    EXPECT_EQ(p.MonthRunExtra(7, 12), -12);
    // The period-5 loads of both day types, each room type.
    for (int I = 1; I <= v.holidayRoomTypes; ++I)
        for (int d = 1; d <= 2; ++d)
            for (int x = 1; x <= 2; ++x)
                EXPECT_EQ(p.Lv_Load(d, 5, x, x, I), qeltest::period5Load(d, x, x, I)) << d << x << I;
    EXPECT_EQ(p.PersonAntalPerZon, -1);
    EXPECT_EQ(p.BuildingInfo(7), v.buildingInfo7);
    EXPECT_EQ(p.BuildingInfo(25), 0);
    // The measures analysis: its own values kept, its results cleared.
    const TotalAnalysClass &a = projectObjects().CurrentTotalAnalys;
    EXPECT_EQ(a.Namn, v.analysisName);
    EXPECT_EQ(a.Datum, 40100.25);
    EXPECT_EQ(a.ProcessSimulationText[1], "Steg 1");
    EXPECT_EQ(a.CombinedBuilding, -1);
    EXPECT_EQ(a.BatchRunDescriptionFile, "batch.txt");
    EXPECT_EQ(a.PrisEl, v.analysisElPrice);
    EXPECT_EQ(a.PrisKylaVal, 3);
    EXPECT_EQ(a.SparaMall_filnamn, "mall.tot");
    EXPECT_EQ(a.StepCombineNrOf, 12);
    EXPECT_EQ(a.TimeCounter2, 6);
    EXPECT_EQ(a.TaVärmeSist, 1);
    EXPECT_EQ(a.ÅtgärdsSubTypAntal[2], 4);
    EXPECT_EQ(a.ÅtgärdsSubTypNamn[2][3], "Sub23");
    EXPECT_EQ(a.BrukstidsTid[4], 40);
    EXPECT_EQ(a.BrukstidsFärg[4], 255);
    EXPECT_EQ(a.AntalÅtgärder, 1);
    EXPECT_EQ(a.AntalÅtgärderValda, 0);
    EXPECT_EQ(a.MaxTal, 5);
    EXPECT_EQ(a.SolarArea, 44);
    EXPECT_EQ(a.BasKostnad, 5000);
    EXPECT_EQ(a.AutoOrderCount, 1);
    EXPECT_EQ(a.CalcPart[255], 9);
    ASSERT_EQ(a.Cases.size(), 3u);
    EXPECT_EQ(a.Cases[1].Beskrivning, "0");
    EXPECT_EQ(a.Cases[1].values[0], 0);
    EXPECT_EQ(a.Cases[2].perKind[4][13], 0);
    ASSERT_GE(a.Åtgärd.size(), 3u);
    const TotalAnalysÅtgärdClass &m = *a.Åtgärd[1];
    EXPECT_EQ(m.nr, 1);
    EXPECT_EQ(m.Namn, v.measureName);
    EXPECT_EQ(m.typ, 4);
    EXPECT_EQ(m.UnderTyp, 2);
    EXPECT_EQ(m.fasad[2], 0.25f);
    EXPECT_EQ(m.Beskrivning, "Beskriven");
    EXPECT_EQ(m.kostnad, v.measureCost);
    EXPECT_EQ(m.Brukstid, 4);
    EXPECT_EQ(m.Färg, 0x00ff00);
    EXPECT_EQ(m.Andel, 0.6f);
    EXPECT_EQ(m.UseHorisontFile, "horisont.hor");
    EXPECT_EQ(m.ÅtgärdadArea, 33);
    ASSERT_EQ(m.DataAntal(), 2);
    EXPECT_EQ(m.Data[1], v.measureData);
    EXPECT_EQ(m.Zones[69], 7);
    EXPECT_EQ(m.RumVal[254], 1);
    EXPECT_EQ(m.HelpAntal, 1);
    EXPECT_EQ(m.Detalj[3], -20);
    EXPECT_EQ(m.DetaljText[6], "ingen");
    EXPECT_EQ(m.NightAction, 1);
    EXPECT_EQ(m.DriftKostnad, -150);
    EXPECT_EQ(m.DriftKostnadSortAntal, 24);
    EXPECT_EQ(m.Detajed_indata_enabled, 1);
    EXPECT_EQ(m.OrdningsPlats, 2);
    EXPECT_EQ(a.Åtgärd[2]->Namn, "Ny");
    // The short hot-water record, and the fixed settings of its reader.
    const HotWater_Class &hw = projectObjects().HotWaterData;
    EXPECT_EQ(hw.HotWatertemp, v.hotWaterTemp);
    EXPECT_EQ(hw.PartNightTimeAuto, 0);
    EXPECT_EQ(hw.PartNightTime, 100 - v.hotWaterDayShare);
    EXPECT_EQ(hw.PartSummerTime, 50);
    EXPECT_EQ(hw.PartSummerTimeAuto, 1);
    EXPECT_EQ(hw.SommerTemp, 14);
    EXPECT_EQ(hw.Volume, v.hotWaterVolume);
    EXPECT_EQ(hw.UA, 4);
    EXPECT_EQ(hw.MaxFlowDuration, 20);
    EXPECT_EQ(hw.Ackumlatorberäkning, 3);
    EXPECT_EQ(hw.ToIndoor, v.hotWaterToIndoor);
    expectBefore201202();
}

TEST_F(LegacyGenerations, Generation201205HasEveryLaterField) {
    const LegacyValues v;
    read(qeltest::legacyProjectFile(201205.0f, v));
    EXPECT_TRUE(messages.empty()) << messages.front();
    expectCommon(v, false);
    expectEmbedded(v, v.heatMaxType);
    const Project &p = project();
    EXPECT_EQ(p.Lv_BörTemp(1, 2), 22); // part 2 of its own from 201203 on
    EXPECT_EQ(p.Lv_Load(2, 5, 1, 1, 2), qeltest::period5Load(2, 1, 1, 2));
    EXPECT_EQ(projectObjects().CurrentTotalAnalys.Åtgärd[1]->Namn, v.measureName);
    const HotWater_Class &hw = projectObjects().HotWaterData;
    EXPECT_EQ(hw.Menu, 2);
    EXPECT_EQ(hw.HotWatertemp, v.hotWaterTemp);
    EXPECT_EQ(hw.PartNightTime, 100 - v.hotWaterDayShare);
    EXPECT_EQ(hw.Volume, v.hotWaterVolume);
    EXPECT_EQ(hw.ToIndoor, v.hotWaterToIndoor);
    EXPECT_EQ(p.Qe_DiffrentInAirTemp(1, 1), v.diffInAir1);
    EXPECT_EQ(p.PersonHeat, v.personHeat);
    EXPECT_EQ(p.NotesFileKind, v.notesKind);
    EXPECT_EQ(p.NotesFileName, v.notesName);
    EXPECT_EQ(p.AverageYearMode, v.averageYearMode);
    EXPECT_EQ(p.AverageYearValue, v.averageYearValue);
    EXPECT_EQ(p.AverageYearFlag, 1);
    EXPECT_EQ(climate().SvebySiteNr, v.svebySite);
    EXPECT_EQ(climate().SvebySiteName, v.svebyName);
    EXPECT_EQ(p.HotWaterDistOption, v.hotWaterDistOption);
}

TEST_F(LegacyGenerations, EachTailFieldStartsAtItsOwnVersion) {
    const LegacyValues v;
    for (float version : {201202.0f, 201203.0f, 201204.0f, 201205.0f}) {
        SCOPED_TRACE(version);
        messages.clear();
        read(qeltest::legacyProjectFile(version, v));
        EXPECT_TRUE(messages.empty()) << messages.front();
        const Project &p = project();
        const double V = version;
        EXPECT_EQ(p.PersonHeat, v.personHeat);
        EXPECT_EQ(p.Lv_BörTemp(1, 2), V >= 201203 ? 22 : 21);
        EXPECT_EQ(p.NotesFileKind, V > 201203 ? v.notesKind : 0);
        EXPECT_EQ(p.NotesFileName, V > 201203 ? v.notesName : "");
        EXPECT_EQ(p.AverageYearMode, V > 201204 ? v.averageYearMode : 0);
        EXPECT_EQ(p.AverageYearValue, V > 201204 ? v.averageYearValue : 0);
        EXPECT_EQ(climate().SvebySiteNr, V >= 201205 ? v.svebySite : 0);
        EXPECT_EQ(p.HotWaterDistOption, V >= 201205 ? v.hotWaterDistOption : 0);
        EXPECT_EQ(projectObjects().HotWaterData.Volume, v.hotWaterVolume);
    }
}

} // namespace
