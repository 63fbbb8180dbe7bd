/*
 * Copies day type 1's inputs onto another day type, and sets the standard week. CopyWeekdayInputs
 * overwrites the target's values element by element and leaves the source as it is; fields not
 * named here keep the target's own values.
 */
#include "project/day_type_copy.h"

#include "platform/vb.h"

namespace qel {

void CopyWeekdayInputs(Project &p, std::int16_t to) {
    // Generic, because the arrays differ in element type; `two` also takes the bounds, which
    // differ from array to array.
    auto one = [&](auto &a) { a(to) = a(1); };
    auto two = [&](auto &a, int lo, int hi) {
        for (int k = lo; k <= hi; ++k)
            a(to, k) = a(1, k);
    };
    // A braced list of pointers needs a single type, so the arrays are grouped by type, not by
    // subject.
    for (auto *a : {&p.Bl_UserFlowSel, &p.Bl_TwoFlow, &p.Bl_AC, &p.Bl_FreeCool, &p.Bl_ACnight})
        one(*a);
    one(p.Qe_Systemval);
    one(p.Qe_Verkningsgrad);
    one(p.Qe_SupplyAirTemp_low);
    one(p.Qe_SupplyAirTemp_high);
    two(p.Qe_MinFlow, 0, 1);
    one(p.Qe_SupplyAirFlow_Max);
    one(p.Qe_SupplyAirFlow_Dim);
    two(p.Qe_DFlowBreak, 0, 1);
    one(p.Qe_Max_int_Belastning);
    one(p.Qe_UteTempMax_inblås);
    one(p.Qe_UteTempMin_inblås);
    two(p.Qe_HygienFlow, 1, 2);
    for (auto *a : {&p.Qe_Fantal, &p.Qe_ForcedNightCool_ON, &p.Qe_ForcedNightCool_OFF, &p.Qe_CoolFactor,
                    &p.Qe_FreeCoolTemp, &p.Bl_ForcedNightCool})
        one(*a);
    for (auto *a : {&p.Qe_CoolRegen, &p.Qe_FreqContr, &p.Qe_NightFan, &p.Qe_NightOnlyLowFlow})
        one(*a);
    one(p.Qe_CoolingDimTemp);
    // Room types above n keep what the target held. The loads for j = -1 and 0 are not copied
    // either; CopyWeekdayToHoliday adds those itself.
    const int n = vb::CInt(p.Ll_Max_rumstyper);
    for (int I = 1; I <= n; ++I)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                CopyWeekdayRoomLoad(p, to, j, a, I);
    two(p.Lv_BörTemp, 1, 2);
    two(p.SetpointOn, 1, 2);
    two(p.Qe_FlowExcData, 0, 12);
    two(p.Qe_FlowExcSort, 0, 12);
    for (int a = 1; a <= 2; ++a)
        for (int k = 1; k <= 5; ++k)
            p.IndoorTempPairs(to, a, k) = p.IndoorTempPairs(1, a, k);
    one(p.CoolLimitOn);
    for (auto *a :
         {&p.MaxCoolPercent, &p.Qe_SFP_ZeroFlow, &p.Qe_SFP_Exponent, &p.Qe_Sfp_HygDay, &p.Qe_SFP_HygNight,
          &p.SfpFlowData1, &p.SfpFlowData2, &p.SfpFlowData3, &p.Qe_DiffrentInAirTempValue})
        one(*a);
    one(p.Qe_SFP_ExponentType);
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            p.ComponentEnergyByDayType(to, i, j) = p.ComponentEnergyByDayType(1, i, j);
}

void DefaultDayTypeWeek(Project &p) {
    // Both tables are cleared first, so only day types 1 and 2 count: 5 + 2 = 7 days.
    p.DayTypeFactor.fill(0);
    p.DayTypeMatrix.fill(0);
    p.DayTypeFactor(1) = 5;
    p.DayTypeFactor(2) = 2;
    p.FreeSolar = 99;
    p.FreePerson = 99;
}

} // namespace qel
