#include "startup/edit_helpers.h"

#include "climate/climate_globals.h"
#include "startup/program_state.h"

#include <cmath>

namespace qel {

float ValueByCompassAngle(float angle, float V0, float V90, float V270, float V180) {
    const double a = angle;
    if (a < 0 || a > 360)
        return 0;
    // The values at 0, 90, 180, 270 and 360 degrees.
    const double at[5] = {V0, V90, V180, V270, V0};
    const int quarter = a >= 360 ? 3 : static_cast<int>(a / 90);
    const double f = (a - 90.0 * quarter) / 90.0;
    return static_cast<float>((1 - f) * at[quarter] + f * at[quarter + 1]);
}

float ShadingLimitInterpolation(float x, float valueLow, float valueHigh, float low, float high) {
    if (x > high || std::fabs(static_cast<double>(low) - high) < 0.1)
        return valueHigh;
    if (x < low)
        return valueLow;
    return static_cast<float>((static_cast<double>(x) - low) * (static_cast<double>(valueHigh) - valueLow) /
                                  (static_cast<double>(high) - low) +
                              valueLow);
}

float ShadingLimitInterpolation(float x, float valueLow, float valueHigh) {
    const EditHelperGlobals &g = editHelpers();
    const auto [low, high] = g.shadingLimits ? g.shadingLimits() : std::pair<float, float>{0, 0};
    return ShadingLimitInterpolation(x, valueLow, valueHigh, low, high);
}

void SetClimateZoneBySite(std::int16_t &keep) {
    if (keep != 0)
        return;
    ClimateGlobals &c = climate();
    switch (c.ChosenSiteNr) {
    case 37411:
    case 37417:
    case 37419:
    case 37428:
    case 37435:
    case 37436:
    case 37437:
    case 37444:
    case 37445:
        c.BbrVersion = 1;
        break;
    case 37403:
    case 37410:
    case 37434:
    case 37438:
    case 37439:
    case 37440:
    case 37441:
        c.BbrVersion = 2;
        break;
    case 37405:
    case 37412:
    case 37413:
    case 37416:
    case 37420:
    case 37421:
    case 37422:
    case 37424:
    case 37425:
    case 37429:
    case 37430:
    case 37431:
    case 37432:
    case 37433:
    case 37442:
    case 37446:
    case 37447:
    case 37448:
    case 37449:
        c.BbrVersion = 3;
        break;
    case 37443:
        c.BbrVersion = 0;
        break;
    default:
        break;
    }
    const EditHelperGlobals &g = editHelpers();
    if (c.BbrVersion >= 1 && c.BbrVersion <= 3 && g.setBbrClimateZoneChoice)
        g.setBbrClimateZoneChoice(static_cast<float>(3 - c.BbrVersion));
}

void CopyBatchArray(BatchFileTable &target, const BatchFileTable &source) {
    for (int second = 0; second <= 10; ++second)
        for (int first = 0; first <= 7; ++first)
            target[first][second] = source[first][second];
}

void CopyAirSystemWeekdayToHoliday(AirSystemDayTypes &settings) {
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
    for (const char *name : {"Qe_MinFlow", "Qe_DFlowBreak", "Qe_HygienFlow"})
        settings.copyWeekdayToHoliday(name, 0, 2);
    settings.copyWeekdayToHoliday("HeatExchAdvancedValue", 0, 8);
    settings.copyWeekdayToHoliday("HeatExchAdvancedUse", 0, 1);
    for (const char *name : {"Qe_FlowExcSort", "AirSysPair1", "Qe_FlowExcData"})
        settings.copyWeekdayToHoliday(name, 0, 13);
    // Records 1 to 5, two values each.
    settings.copyWeekdayToHoliday("AirSysRecordTable", 1, 10);
}

void CopyLoadsWeekdayToHoliday(ShemaGrupp &schedules, ConstantLoads &loads) {
    const int rooms = loads.Ll_Max_rumstyper();
    for (int room = 1; room <= rooms; ++room)
        for (int kind = 1; kind <= 3; ++kind)
            for (int i = 1; i <= 2; ++i) {
                if (schedules.ExistShema(1, kind, i, room) != 0) {
                    // LShema gives the holiday a new schedule when it has none.
                    std::shared_ptr<Shema> holiday = schedules.LShema(2, kind, i, room);
                    holiday->CopyOf(*schedules.LShema(1, kind, i, room));
                    continue;
                }
                if (schedules.ExistShema(2, kind, i, room) != 0)
                    schedules.RemoveShema(2, kind, i, room);
                schedules.setExistShema(2, kind, i, room, 0);
                for (int j = 1; j <= 2; ++j) {
                    loads.Lv_Load(2, kind, i, j, room) = loads.Lv_Load(1, kind, i, j, room);
                    loads.Lv_SamEne(2, kind, i, j, room) = loads.Lv_SamEne(1, kind, i, j, room);
                    loads.Lv_SamEff(2, kind, i, j, room) = loads.Lv_SamEff(1, kind, i, j, room);
                }
                loads.LI_Different_in_Year(2, kind, room) = loads.LI_Different_in_Year(1, kind, room);
            }
}

std::int16_t NextAxisStep(std::int16_t &step, float &size) {
    int s = step + 1;
    if (size <= 0.001f) {
        if (s > 6)
            s += 1;
        if (s > 10)
            s += 3;
        if (s > 30)
            s += 5;
    } else {
        if (s == 3)
            s = 5;
        if (s == 6)
            s = 10;
        if (s == 11)
            s = 15;
        if (s == 16)
            s = 20;
        if (s > 20)
            s += 9;
        if (s > 30)
            s += 10;
    }
    return static_cast<std::int16_t>(s);
}

void AxisStepTable(float &size) {
    EditHelperGlobals &g = editHelpers();
    std::int16_t step = 0;
    for (int i = 0; i <= 100; ++i) {
        g.AxisStepValue.at(i) = step;
        g.AxisStepPosition.at(step) = static_cast<float>(i);
        step = NextAxisStep(step, size);
    }
}

} // namespace qel
