#include "engine/holiday_copies.h"

#include "engine/internal_gains.h"
#include "loads/shema_grupp.h"
#include "platform/vb.h"
#include "project/day_type_copy.h"
#include "project/project_model.h"

namespace qel {

void CopyUserLoadsToHoliday(UserLoadTables &loads, const ShemaGrupp *Schedules, float roomTypes) {
    const int rooms = vb::CInt(roomTypes);
    for (int room = 1; room <= rooms; ++room)
        for (int kind = 1; kind <= 3; ++kind)
            for (int x = 1; x <= 2; ++x) {
                // x is the year part of the schedule key and the day part of the loads.
                if (Schedules != nullptr && Schedules->ExistShema(1, kind, x, room) != 0)
                    continue;
                CopyWeekdayRoomLoad(loads, 2, kind, x, room);
            }
}

void CopyAirDayTypeSettings(Project &p, int from, int to) {
    if (from < 1 || from > 2 || to < 1 || to > 2)
        throw vb::SubscriptOutOfRange();
    const auto one = [&](auto &a) { a(to) = a(from); };
    const auto row = [&](auto &a, int lo, int hi) {
        for (int k = lo; k <= hi; ++k)
            a(to, k) = a(from, k);
    };
    const auto table = [&](auto &a, int iLo, int iHi, int kLo, int kHi) {
        for (int i = iLo; i <= iHi; ++i)
            for (int k = kLo; k <= kHi; ++k)
                a(to, i, k) = a(from, i, k);
    };
    for (auto *a : {&p.Qe_Systemval, &p.Qe_NightOnlyLowFlow, &p.Bl_AC, &p.Bl_ACnight, &p.Bl_FreeCool,
                    &p.Bl_UserFlowSel, &p.Bl_TwoFlow, &p.Qe_CoolRegen, &p.Qe_FreqContr, &p.Qe_NightFan,
                    &p.Pv_BrytPunkt, &p.CoolLimitOn, &p.CoolSwitchDay, &p.Qe_SFP_ExponentType})
        one(*a);
    for (auto *a : {&p.CalculatedAirFlow,
                    &p.MaxCoolPercent,
                    &p.Qe_DiffrentInAirTempValue,
                    &p.Qe_SupplyAirTemp_low,
                    &p.Qe_SupplyAirTemp_high,
                    &p.Qe_SupplyAirFlow_Max,
                    &p.Qe_SupplyAirFlow_Dim,
                    &p.Qe_FreeCoolTemp,
                    &p.Qe_CoolFactor,
                    &p.Qe_Verkningsgrad,
                    &p.HxEffData,
                    &p.AirSysArr1,
                    &p.Qe_Max_int_Belastning,
                    &p.Qe_UteTempMax_inblås,
                    &p.Qe_UteTempMin_inblås,
                    &p.Qe_Fantal,
                    &p.CoolOnValue,
                    &p.Bl_ForcedNightCool,
                    &p.Qe_ForcedNightCool_ON,
                    &p.Qe_ForcedNightCool_OFF,
                    &p.Qe_SFP_ZeroFlow,
                    &p.Qe_SFP_Exponent,
                    &p.AirSysPair2,
                    &p.Qe_Sfp_HygDay,
                    &p.Qe_SFP_HygNight,
                    &p.SfpFlowData2,
                    &p.SfpFlowData3})
        one(*a);
    one(p.Bl_DetaljFan);
    // The switch comes first in this one.
    for (int k = 0; k <= 1; ++k)
        p.Qe_DiffrentInAirTemp(k, to) = p.Qe_DiffrentInAirTemp(k, from);
    row(p.Qe_MinFlow, 0, 1);
    row(p.Qe_DFlowBreak, 0, 1);
    row(p.Qe_HygienFlow, 1, 2);
    for (auto *a : {&p.Lv_MinTillatenTemp, &p.Lv_MaxTillatenTemp, &p.Lv_BörTemp})
        row(*a, 1, 2);
    table(p.ComponentEnergyByDayType, 1, 6, 0, 6);
    row(p.SpecialFlag, 1, 4);
    row(p.SpecialValue, 0, 12);
    // The first four switches: advanced recovery in use, varying efficiency, cold-exhaust reduction, no
    // heating after recovery.
    row(p.HeatExchAdvancedUse, 1, 4);
    table(p.HeatExchAdvancedValue, 1, 2, 1, 4);
    row(p.AirSysPair1, 0, 12);
    row(p.Qe_FlowExcSort, 0, 12);
    row(p.Qe_FlowExcData, 0, 12);
}

} // namespace qel
