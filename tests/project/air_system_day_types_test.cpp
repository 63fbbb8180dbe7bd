// Copying the project's air-handling settings from the weekday to the holiday: every setting of the list
// lands in its own holiday entry, and nothing outside the list changes.
#include "project/air_system_day_types.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace qel;

TEST(AirSystemWeekdayToHoliday, EachSettingTakesItsOwnWeekdayValue) {
    Project p;
    // Distinct weekday values, so a setting copied from the wrong member shows.
    PerDayType<float> Project::*floats[] = {&Project::Qe_SupplyAirTemp_low,
                                            &Project::Qe_SupplyAirTemp_high,
                                            &Project::MaxCoolPercent,
                                            &Project::Qe_CoolFactor,
                                            &Project::Qe_FreeCoolTemp,
                                            &Project::Qe_Verkningsgrad,
                                            &Project::HxEffData,
                                            &Project::AirSysArr1,
                                            &Project::Qe_SupplyAirFlow_Max,
                                            &Project::Qe_SupplyAirFlow_Dim,
                                            &Project::Qe_Max_int_Belastning,
                                            &Project::Qe_UteTempMax_inblås,
                                            &Project::Qe_UteTempMin_inblås,
                                            &Project::Qe_Fantal,
                                            &Project::Bl_ForcedNightCool,
                                            &Project::Qe_ForcedNightCool_OFF,
                                            &Project::Qe_Sfp_HygDay,
                                            &Project::Qe_SFP_HygNight,
                                            &Project::Qe_SFP_ZeroFlow,
                                            &Project::Qe_SFP_Exponent,
                                            &Project::AirSysPair2,
                                            &Project::SfpFlowData1,
                                            &Project::SfpFlowData2,
                                            &Project::SfpFlowData3};
    // A second table is needed because a pointer to member has a fixed type, so the 16-bit
    // settings cannot be listed with the floats.
    PerDayType<std::int16_t> Project::*shorts[] = {
        &Project::CoolLimitOn,         &Project::Qe_CoolRegen, &Project::Bl_AC,
        &Project::Bl_ACnight,          &Project::Bl_FreeCool,  &Project::Bl_UserFlowSel,
        &Project::Pv_BrytPunkt,        &Project::Qe_Systemval, &Project::Bl_TwoFlow,
        &Project::Qe_NightOnlyLowFlow, &Project::Qe_FreqContr, &Project::Qe_NightFan,
        &Project::Qe_SFP_ExponentType};
    // The weekday gets 1 to 24 in the order of the table and the holiday -1, a value no weekday
    // setting has, so a setting left out of the copy shows as well as a mixed-up one.
    float v = 1;
    for (auto m : floats) {
        (p.*m)(1) = v++;
        (p.*m)(2) = -1;
    }
    std::int16_t n = 1;
    for (auto m : shorts) {
        (p.*m)(1) = n++;
        (p.*m)(2) = -1;
    }
    // Qe_HygienFlow keeps its two values at 1 and 2 and the other settings at 0 and 1, hence k +
    // 1. The bases 100, 110 and 120 keep the three apart.
    for (int k = 0; k <= 1; ++k) {
        p.Qe_MinFlow(1, k) = 100.0f + k;
        p.Qe_DFlowBreak(1, k) = 110.0f + k;
        p.Qe_HygienFlow(1, k + 1) = 120.0f + k;
    }
    // All ten terms are filled, more than the copy takes, so that copying too many shows. The
    // value tells its own place: term 3, temperature 2 is 32.
    for (int i = 1; i <= 10; ++i) {
        p.HeatExchAdvancedUse(1, i) = 1;
        for (int a = 1; a <= 2; ++a)
            p.HeatExchAdvancedValue(1, a, i) = 10.0f * i + a;
    }
    for (int m = 0; m <= 12; ++m) {
        p.Qe_FlowExcSort(1, m) = static_cast<std::int16_t>(m + 1);
        p.AirSysPair1(1, m) = 0.5f * m;
        p.Qe_FlowExcData(1, m) = "flow " + std::to_string(m);
    }
    // Weekday and holiday differ here on purpose: 21 in the holiday entry afterwards would mean
    // that a setting outside the list was copied.
    p.IndoorTempPairs(1, 1, 1) = 21;
    p.IndoorTempPairs(2, 1, 1) = 18;
    p.HygienFlowSwitch(1) = 1;

    CopyAirSystemWeekdayToHoliday(p);

    // The counters start again at 1 and the tables are walked in the same order as when filling,
    // so each setting is compared with its own number.
    v = 1;
    for (auto m : floats)
        EXPECT_EQ((p.*m)(2), v++);
    n = 1;
    for (auto m : shorts)
        EXPECT_EQ((p.*m)(2), n++);
    for (int k = 0; k <= 1; ++k) {
        EXPECT_EQ(p.Qe_MinFlow(2, k), 100.0f + k);
        EXPECT_EQ(p.Qe_DFlowBreak(2, k), 110.0f + k);
        EXPECT_EQ(p.Qe_HygienFlow(2, k + 1), 120.0f + k);
    }
    // The first term's switch and the temperatures of the first four terms only.
    EXPECT_EQ(p.HeatExchAdvancedUse(2, 1), 1);
    // The weekday switch of term 2 is 1, so the 0 here means that it was not copied.
    EXPECT_EQ(p.HeatExchAdvancedUse(2, 2), 0);
    for (int i = 1; i <= 4; ++i)
        for (int a = 1; a <= 2; ++a)
            EXPECT_EQ(p.HeatExchAdvancedValue(2, a, i), 10.0f * i + a) << a << " " << i;
    // The weekday holds 51 for this term; the holiday keeps its initial 0 because the copy ends
    // after term 4.
    EXPECT_EQ(p.HeatExchAdvancedValue(2, 1, 5), 0);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(p.Qe_FlowExcSort(2, m), m + 1);
        EXPECT_EQ(p.AirSysPair1(2, m), 0.5f * m);
        EXPECT_EQ(p.Qe_FlowExcData(2, m), "flow " + std::to_string(m));
    }
    // Settings not on the list keep their holiday values.
    EXPECT_EQ(p.IndoorTempPairs(2, 1, 1), 18);
    EXPECT_EQ(p.HygienFlowSwitch(2), 0);
    // The weekday is untouched.
    EXPECT_EQ(p.Qe_SupplyAirTemp_low(1), 1);
}

// The last argument is the number of values, and asking for more than the setting has is refused
// rather than cut short. Qe_MinFlow has two values, so 3 is too many; Qe_Systemval has one, so 2
// is. For HeatExchAdvancedValue two temperatures of four terms make 8, so 9 is one too many.
TEST(AirSystemWeekdayToHoliday, UnknownNamesAndOverlongCopiesAreRefused) {
    Project p;
    ProjectAirSystemDayTypes settings(p);
    EXPECT_THROW(settings.copyWeekdayToHoliday("Qe_NoSuchSetting", 0, 1), std::invalid_argument);
    EXPECT_THROW(settings.copyWeekdayToHoliday("Qe_MinFlow", 0, 3), std::invalid_argument);
    EXPECT_THROW(settings.copyWeekdayToHoliday("Qe_Systemval", 0, 2), std::invalid_argument);
    EXPECT_THROW(settings.copyWeekdayToHoliday("HeatExchAdvancedValue", 0, 9), std::invalid_argument);
}

} // namespace
