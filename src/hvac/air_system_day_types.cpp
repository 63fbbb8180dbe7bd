/*
 * Hands a fixed list of setting names to an AirSystemDayTypes store, which does the actual copying
 * from weekday to holiday. Each call gives the name, the first index within the day type and the
 * number of values, so the lists are grouped by how many values a setting has. A setting that is
 * not named here is not copied, so a new one kept per day type has to be added to the group of its
 * size.
 */
#include "hvac/air_system_day_types.h"

namespace qel {

void CopyAirSystemWeekdayToHoliday(AirSystemDayTypes &settings) {
    // One value per day type, at index 0. The names are passed on exactly as spelled, including
    // the å in two of them.
    for (const char *name : {"Qe_SupplyAirTemp_low",
                             "Qe_SupplyAirTemp_high",
                             "CoolLimitOn",
                             "MaxCoolPercent",
                             "Qe_CoolRegen",
                             "Qe_CoolFactor",
                             "Bl_AC",
                             "Bl_ACnight",
                             "Bl_FreeCool",
                             "Qe_FreeCoolTemp",
                             "Bl_UserFlowSel",
                             "Pv_BrytPunkt",
                             "Qe_Systemval",
                             "Qe_Verkningsgrad",
                             "HxEffData",
                             "AirSysArr1",
                             "Bl_TwoFlow",
                             "Qe_NightOnlyLowFlow",
                             "Qe_SupplyAirFlow_Max",
                             "Qe_SupplyAirFlow_Dim",
                             "Qe_Max_int_Belastning",
                             "Qe_UteTempMax_inblås",
                             "Qe_UteTempMin_inblås",
                             "Qe_Fantal",
                             "Qe_FreqContr",
                             "Qe_NightFan",
                             "Bl_ForcedNightCool",
                             "Qe_ForcedNightCool_OFF",
                             "AirSysDayFlag",
                             "Qe_Sfp_HygDay",
                             "Qe_SFP_HygNight",
                             "Qe_SFP_ZeroFlow",
                             "Qe_SFP_ExponentType",
                             "Qe_SFP_Exponent",
                             "AirSysPair2",
                             "SfpFlowData1",
                             "SfpFlowData2",
                             "SfpFlowData3"})
        settings.copyWeekdayToHoliday(name, 0, 1);
    // Two values each, at indexes 0 and 1; with a count of 1 the second would keep its old holiday
    // value.
    for (const char *name : {"Qe_MinFlow", "Qe_DFlowBreak", "Qe_HygienFlow"})
        settings.copyWeekdayToHoliday(name, 0, 2);
    settings.copyWeekdayToHoliday("HeatExchAdvancedValue", 0, 8);
    settings.copyWeekdayToHoliday("HeatExchAdvancedUse", 0, 1);
    // Thirteen values each, at indexes 0 to 12.
    for (const char *name : {"Qe_FlowExcSort", "AirSysPair1", "Qe_FlowExcData"})
        settings.copyWeekdayToHoliday(name, 0, 13);
    // Records 1 to 5, two values each.
    settings.copyWeekdayToHoliday("AirSysRecordTable", 1, 10);
}

} // namespace qel
