/*
 * Loads a design building from a binary stream into the session's project and brings the values
 * that depend on it up to date. DesignBodyReader takes the body strictly in stream order: the
 * day-type split and schedules, the paired fields, one air-system record per day type, the blocks
 * announced by the closing marker, and the last field. With the split off, day type 2 is filled
 * from day type 1 along the way. After the read, RecomputeDesignBuildingDayTypes goes through both
 * day types again, using the session's day-type variable as its counter. DesignBuildingHost
 * supplies the design flow, texts, messages, settings and clock.
 */
#include "project/design_building_file.h"

#include "common/clock.h"
#include "common/helper_services.h"
#include "common/string_field.h"
#include "loads/shema_grupp.h"
#include "platform/vb.h"
#include "project/body_fields.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace qel {

namespace {

constexpr plat::ReadMode kZero = plat::ReadMode::ZeroFill;
constexpr const char *kModuleTitle = "Modul: Videru Zararura";

// Turns a nonzero number into -1, the Visual Basic True, so that later tests against -1 hold
// whatever nonzero value was stored.
std::int16_t truth(std::int16_t v) {
    return v != 0 ? -1 : 0;
}

// Derives the factor from the ratio of the two leakage values. With Qe_Leaking 0.5 and Qe_Leaking2
// 0.6 it is (1.2 - 1) / sqrt(20) * 100, about 4.47.
void leakageFactor(Project &p) {
    // A first value within 0.01 of zero gives factor 0, which keeps the division below away from a
    // zero or tiny divisor.
    if (std::fabs(p.Qe_Leaking) <= 0.01f)
        p.Qe_Leakfakt = 0;
    else
        p.Qe_Leakfakt = vb::toSingle((p.Qe_Leaking2 / p.Qe_Leaking - 1) / std::sqrt(20.0) * 100);
}

// Stores the host's design flow for the day type. When the host returns no value, the previous
// CalculatedAirFlow stays and flowSelection goes on working with it.
void designFlow(Project &p, int d, DesignBuildingHost &host) {
    if (const std::optional<float> flow = host.designAirFlow(static_cast<std::int16_t>(d)))
        p.CalculatedAirFlow(d) = *flow;
}

// Sets the dimensioning flow from the selection: -1 takes the calculated flow, 0 the calculated
// flow capped at the maximum, 1 the maximum itself. With 1.2 calculated and a maximum of 1.0, the
// results are 1.2, 1.0 and 1.0. Any other selection leaves the flow unchanged. CalculatedAirFlow
// and the maximum must be up to date before the call.
void flowSelection(Project &p, int d, DesignBuildingHost &host, bool withMessage) {
    switch (p.Bl_UserFlowSel(d)) {
    case -1:
        p.Qe_SupplyAirFlow_Dim(d) = p.CalculatedAirFlow(d);
        break;
    case 0:
        p.Qe_SupplyAirFlow_Dim(d) = p.CalculatedAirFlow(d);
        if (p.Qe_SupplyAirFlow_Dim(d) > p.Qe_SupplyAirFlow_Max(d))
            p.Qe_SupplyAirFlow_Dim(d) = p.Qe_SupplyAirFlow_Max(d);
        break;
    case 1:
        p.Qe_SupplyAirFlow_Dim(d) = p.Qe_SupplyAirFlow_Max(d);
        break;
    default:
        if (withMessage)
            host.message(host.text(1194), kModuleTitle);
    }
}

// Splits the fan value between the two SFP fields according to the system. A Qe_Fantal of 3 gives
// 1.5 and 1.5 for systems 0 to 3, but 0 and 3 for systems 4 and 5. Other system numbers leave both
// fields as they were.
void sfpBySystem(Project &p, int d) {
    const int s = p.Qe_Systemval(d);
    if (s >= 0 && s <= 3) {
        p.Qe_Sfp_HygDay(d) = p.Qe_SFP_HygNight(d) = p.Qe_Fantal(d) / 2;
    } else if (s == 4 || s == 5) {
        p.Qe_Sfp_HygDay(d) = 0;
        p.Qe_SFP_HygNight(d) = p.Qe_Fantal(d);
    }
}

} // namespace

namespace {

// Turns a null settings pointer into a logic_error, so setSortIndexExc and sortIndexExc in their
// base form need a settings object before they are called.
ProgramSettings &settingsOf(ProgramSettings *settings) {
    if (!settings)
        throw std::logic_error("no settings object keeps the flow-unit choices");
    return *settings;
}

} // namespace

void DesignBuildingHost::setSortIndexExc(int field, const std::string &text) {
    settingsOf(settings_).setSortIndexExc(field, text);
}

std::string DesignBuildingHost::sortIndexExc(int field) {
    return settingsOf(settings_).SortIndexExc(field);
}

// Packs the local time into one decimal number, two digits per part, with the year cut to its last
// two. Year 2024, month 3, day 5, 14:07:09 becomes 240305140709. Twelve digits fit exactly in a
// double but not in a float. Without a clock of its own the host uses the system clock.
double DesignBuildingHost::changeStampNow() {
    const LocalTime t = (clock_ ? *clock_ : systemClock()).localNow();
    double stamp = t.year % 100;
    for (int part : {t.month, t.day, t.hour, t.minute, t.second})
        stamp = stamp * 100 + part;
    return stamp;
}

// Copies air-system inputs of day type 1 over those of day type 2. The lists are kept by hand: a
// new per-day-type input that should follow the weekday when the split is off has to be added
// here.
void CopyHotWaterArrays(Project &p) {
    auto one = [&](auto &a) { a(2) = a(1); };
    // The arrays are divided between two loops because a braced list in a range-for needs one
    // common pointer type; this one holds the float arrays.
    for (auto *a : {&p.Qe_SupplyAirTemp_low,
                    &p.Qe_SupplyAirTemp_high,
                    &p.MaxCoolPercent,
                    &p.Qe_FreeCoolTemp,
                    &p.Qe_CoolFactor,
                    &p.Qe_Verkningsgrad,
                    &p.HxEffData,
                    &p.AirSysArr1,
                    &p.Qe_SupplyAirFlow_Max,
                    &p.Qe_SupplyAirFlow_Dim,
                    &p.Qe_Max_int_Belastning,
                    &p.Qe_UteTempMax_inblås,
                    &p.Qe_UteTempMin_inblås,
                    &p.Qe_Fantal,
                    &p.Bl_ForcedNightCool,
                    &p.Qe_ForcedNightCool_OFF,
                    &p.Qe_Sfp_HygDay,
                    &p.Qe_SFP_HygNight,
                    &p.Qe_SFP_ZeroFlow,
                    &p.Qe_SFP_Exponent,
                    &p.AirSysPair2,
                    &p.SfpFlowData1,
                    &p.SfpFlowData2,
                    &p.SfpFlowData3})
        one(*a);
    for (auto *a : {&p.CoolLimitOn, &p.Qe_CoolRegen, &p.Bl_UserFlowSel, &p.Qe_Systemval, &p.Pv_BrytPunkt,
                    &p.Bl_AC, &p.Bl_ACnight, &p.Bl_FreeCool, &p.Bl_TwoFlow, &p.Qe_NightOnlyLowFlow,
                    &p.Qe_FreqContr, &p.Qe_NightFan, &p.HygienFlowSwitch, &p.Qe_SFP_ExponentType})
        one(*a);
    for (int a = 1; a <= 2; ++a)
        for (int i = 1; i <= 5; ++i)
            p.IndoorTempPairs(2, a, i) = p.IndoorTempPairs(1, a, i);
    // Only slot 1 is copied here. Slots 2 to 4 come after both air-system records in the stream,
    // so readByMarker copies those itself.
    p.HeatExchAdvancedUse(2, 1) = p.HeatExchAdvancedUse(1, 1);
    for (int a = 1; a <= 2; ++a)
        for (int i = 1; i <= 4; ++i)
            p.HeatExchAdvancedValue(2, a, i) = p.HeatExchAdvancedValue(1, a, i);
    // These two arrays number their second index from 0, while Qe_HygienFlow below starts at 1.
    for (int k = 0; k <= 1; ++k) {
        p.Qe_MinFlow(2, k) = p.Qe_MinFlow(1, k);
        p.Qe_DFlowBreak(2, k) = p.Qe_DFlowBreak(1, k);
    }
    for (int k = 1; k <= 2; ++k)
        p.Qe_HygienFlow(2, k) = p.Qe_HygienFlow(1, k);
    for (int m = 0; m <= 12; ++m) {
        p.AirSysPair1(2, m) = p.AirSysPair1(1, m);
        p.Qe_FlowExcData(2, m) = p.Qe_FlowExcData(1, m);
        p.Qe_FlowExcSort(2, m) = p.Qe_FlowExcSort(1, m);
    }
}

namespace {

// The design building's body, read field by field in the file's order.
class DesignBodyReader {
public:
    DesignBodyReader(plat::BinaryReader &in, Project &p, RejectedValues *rejected)
        : in_(in), p_(p), rejected_(rejected) {}

    // The day-type split and the two day types' schedules.
    void readSplitAndSchedules(ShemaGrupp &gs) {
        // Values are recognised by position alone, so a read whose result is thrown away still has
        // to be made; dropping one would shift every later field.
        Project &p = p_;
        (void)I();
        split_ = I();
        p.AirWeekdayHolidaySplit = split_;
        // copy_ is set by a split of 0 only. SpecialFlag and derive test for a split other than 1
        // instead, so the two conditions agree for the values 0 and 1.
        copy_ = split_ == 0;
        // Both flags are stored ahead of the schedules, so both must be read before the loop. A
        // schedule is read only for a day type whose flag is 1.
        const std::int16_t weekday = I();
        const std::int16_t holiday = I();
        for (int d = 1; d <= 2; ++d)
            if ((d == 1 ? weekday : holiday) == 1)
                if (const auto s = gs.LShema(d, 0, 1, 1)) {
                    s->ShemaGet(in_);
                    // Runs after the schedule is completely read, so cleaning its numbers does not
                    // affect the stream position.
                    dropNonFinite(*s, fieldLabel("LShema", {d, 0, 1, 1}), rejected_);
                }
    }

    // The fields kept as day-type pairs.
    void readDayTypePairs() {
        Project &p = p_;
        (void)F(); // 7
        // Both day types' flags are read even when the second is then replaced, because both are
        // in the stream.
        for (int k = 1; k <= 4; ++k) {
            p.SpecialFlag(1, k) = I();
            p.SpecialFlag(2, k) = I();
            if (split_ != 1)
                p.SpecialFlag(2, k) = p.SpecialFlag(1, k);
        }
        (void)F(); // 9
        for (int m = 0; m <= 12; ++m)
            pairF(p.SpecialValue(1, m), p.SpecialValue(2, m), true, "SpecialValue", m);
        (void)F(); // 11
        pairI(p.Qe_Systemval(1), p.Qe_Systemval(2));
        p.Qe_DiffrentInAirTemp(0, 1) = truth(I());
        take(p.Qe_DiffrentInAirTempValue(1), "Qe_DiffrentInAirTempValue", 1);
        p.Qe_DiffrentInAirTemp(0, 2) = truth(I());
        take(p.Qe_DiffrentInAirTempValue(2), "Qe_DiffrentInAirTempValue", 2);
        // The copy waits until both flag and value pairs are read; copying earlier would let the
        // reads for day type 2 overwrite it.
        if (copy_) {
            p.Qe_DiffrentInAirTemp(0, 2) = p.Qe_DiffrentInAirTemp(0, 1);
            p.Qe_DiffrentInAirTempValue(2) = p.Qe_DiffrentInAirTempValue(1);
        }
        (void)F(); // 14
        // Six by seven slots with two day types make 84 floats, day type 1 and 2 alternating
        // within each slot.
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                pairF(p.ComponentEnergyByDayType(1, i, j), p.ComponentEnergyByDayType(2, i, j), true,
                      "ComponentEnergyByDayType", i, j);
        for (int m = 0; m <= 12; ++m) {
            for (int d = 1; d <= 2; ++d) {
                std::string t = S();
                // Decimal commas become points, so a stored "12,5" is kept as "12.5".
                std::replace(t.begin(), t.end(), ',', '.');
                p.Qe_FlowExcData(d, m) = t;
            }
            pairI(p.Qe_FlowExcSort(1, m), p.Qe_FlowExcSort(2, m));
            if (copy_)
                p.Qe_FlowExcData(2, m) = p.Qe_FlowExcData(1, m);
        }
        // Kept until the second temperature column is read further down, where it decides whether
        // day type 1's stored values are used.
        const float marker17 = F();
        // The false keeps day type 2's own value at this stage. readAirSystem reads Qe_Fantal
        // again, and CopyHotWaterArrays makes the two equal when the split is off.
        pairF(p.Qe_Fantal(1), p.Qe_Fantal(2), false, "Qe_Fantal");
        take(p.Qe_Leaking, "Qe_Leaking");
        take(p.Qe_Leaking2, "Qe_Leaking2");
        pairI(p.Bl_DetaljFan(1).Set, p.Bl_DetaljFan(2).Set);
        pairI(p.Bl_DetaljFan(1).nr, p.Bl_DetaljFan(2).nr);
        p.Bl_DetaljFan(1).Text = S();
        p.Bl_DetaljFan(2).Text = S();
        if (copy_)
            p.Bl_DetaljFan(2).Text = p.Bl_DetaljFan(1).Text;
        pairI(p.Bl_AC(1), p.Bl_AC(2));
        pairI(p.Bl_ACnight(1), p.Bl_ACnight(2));
        // No copy is made here with the split off: readAirSystem reads these pairs again and the
        // copy is done there.
        for (int k = 1; k <= 5; ++k)
            for (int d = 1; d <= 2; ++d) {
                take(p.IndoorTempPairs(d, 1, k), "IndoorTempPairs", d, 1, k);
                take(p.IndoorTempPairs(d, 2, k), "IndoorTempPairs", d, 2, k);
            }
        pairI(p.HygienFlowSwitch(1), p.HygienFlowSwitch(2));
        pairF(p.Lv_MinTillatenTemp(1, 1), p.Lv_MinTillatenTemp(2, 1), true, "Lv_MinTillatenTemp", 1);
        pairF(p.Lv_MaxTillatenTemp(1, 1), p.Lv_MaxTillatenTemp(2, 1), true, "Lv_MaxTillatenTemp", 1);
        pairF(p.Lv_BörTemp(1, 1), p.Lv_BörTemp(2, 1), true, "Lv_BörTemp", 1);
        // The second column is stored in another order than the first: here Lv_BörTemp comes
        // before Lv_MaxTillatenTemp. The list order is the read order and must not be rearranged.
        for (auto [a, name] :
             {std::pair{&p.Lv_MinTillatenTemp, "Lv_MinTillatenTemp"}, std::pair{&p.Lv_BörTemp, "Lv_BörTemp"},
              std::pair{&p.Lv_MaxTillatenTemp, "Lv_MaxTillatenTemp"}}) {
            take((*a)(1, 2), name, 1, 2);
            // The stored value is read first and then replaced by column 1 when the marker is
            // below 1.4, so a marker of 1.3 discards it and 1.4 keeps it.
            if (marker17 < 1.4f)
                (*a)(1, 2) = (*a)(1, 1);
            take((*a)(2, 2), name, 2, 2);
            if (copy_)
                (*a)(2, 2) = (*a)(1, 2);
        }
        // Must follow the loop above, since column 2 of Lv_BörTemp is final only after its marker
        // and split rules have been applied.
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 2; ++j)
                p.SetpointOn(d, j) = p.Lv_BörTemp(d, j);
        pairF(p.CoolOnValue(1), p.CoolOnValue(2), true, "CoolOnValue");
        pairF(p.Qe_SupplyAirFlow_Dim(1), p.Qe_SupplyAirFlow_Dim(2), true, "Qe_SupplyAirFlow_Dim");
        pairF(p.Qe_SupplyAirTemp_low(1), p.Qe_SupplyAirTemp_low(2), true, "Qe_SupplyAirTemp_low");
    }

    // One day type's air system; returns the record's closing marker.
    float readAirSystem(int d) {
        // Several fields occur more than once in this record, for example Bl_UserFlowSel four
        // times and Qe_SupplyAirTemp_low three times. The last read wins, so the order of the
        // assignments matters as well as their number. For floats, a last value that is not finite
        // leaves the earlier one standing.
        Project &p = p_;
        take(p.Qe_SupplyAirTemp_low(d), "Qe_SupplyAirTemp_low", d); // 1
        p.CoolLimitOn(d) = I();
        take(p.MaxCoolPercent(d), "MaxCoolPercent", d);
        (void)I();
        p.Qe_CoolRegen(d) = I();
        take(p.Qe_SupplyAirTemp_low(d), "Qe_SupplyAirTemp_low", d);
        p.Bl_UserFlowSel(d) = I();
        for (int k = 1; k <= 5; ++k) {
            take(p.IndoorTempPairs(d, 1, k), "IndoorTempPairs", d, 1, k);
            take(p.IndoorTempPairs(d, 2, k), "IndoorTempPairs", d, 2, k);
        }
        (void)I(); // 9
        p.CoolLimitOn(d) = I();
        take(p.MaxCoolPercent(d), "MaxCoolPercent", d);
        take(p.Qe_FreeCoolTemp(d), "Qe_FreeCoolTemp", d);
        p.Pv_BrytPunkt(d) = I();
        p.Bl_AC(d) = I();
        p.Bl_ACnight(d) = I();
        take(p.Qe_CoolFactor(d), "Qe_CoolFactor", d);
        p.Bl_FreeCool(d) = I();
        // This slot, and slots 5, 2 and 1 set further down, are read again in the loop over m near
        // the end of the record, which decides their final values.
        p.Qe_FlowExcSort(d, 4) = I();
        p.Bl_UserFlowSel(d) = I();
        p.Qe_Systemval(d) = I(); // 20
        take(p.Qe_Verkningsgrad(d), "Qe_Verkningsgrad", d);
        take(p.HxEffData(d), "HxEffData", d);
        take(p.HeatExchAdvancedUse(d, 1), "HeatExchAdvancedUse", d, 1);
        take(p.AirSysArr1(d), "AirSysArr1", d);
        // Slot 2 precedes slot 1 in the stream. Sorting this list would exchange the values of the
        // two slots.
        for (int t : {2, 1, 3, 4}) {
            take(p.HeatExchAdvancedValue(d, 1, t), "HeatExchAdvancedValue", d, 1, t);
            take(p.HeatExchAdvancedValue(d, 2, t), "HeatExchAdvancedValue", d, 2, t);
        }
        take(p.Qe_SupplyAirTemp_low(d), "Qe_SupplyAirTemp_low", d); // 26
        take(p.Qe_SupplyAirTemp_high(d), "Qe_SupplyAirTemp_high", d);
        take(p.Qe_MinFlow(d, 0), "Qe_MinFlow", d, 0);
        take(p.Qe_MinFlow(d, 1), "Qe_MinFlow", d, 1);
        p.Bl_TwoFlow(d) = I();
        take(p.Qe_DFlowBreak(d, 0), "Qe_DFlowBreak", d, 0);
        take(p.Qe_DFlowBreak(d, 1), "Qe_DFlowBreak", d, 1);
        p.Qe_FlowExcSort(d, 5) = I();
        p.Qe_NightOnlyLowFlow(d) = I();
        take(p.Qe_SupplyAirFlow_Max(d), "Qe_SupplyAirFlow_Max", d);
        take(p.Qe_SupplyAirFlow_Dim(d), "Qe_SupplyAirFlow_Dim", d);
        take(p.Qe_Max_int_Belastning(d), "Qe_Max_int_Belastning", d);
        take(p.Qe_UteTempMax_inblås(d), "Qe_UteTempMax_inblås", d);
        take(p.Qe_UteTempMin_inblås(d), "Qe_UteTempMin_inblås", d);
        take(p.Qe_HygienFlow(d, 1), "Qe_HygienFlow", d, 1);
        take(p.Qe_HygienFlow(d, 2), "Qe_HygienFlow", d, 2);
        p.Qe_FlowExcSort(d, 2) = I();
        p.Qe_FlowExcSort(d, 1) = I();
        p.Qe_CoolRegen(d) = I();
        p.Qe_Systemval(d) = I(); // 41
        take(p.Qe_Fantal(d), "Qe_Fantal", d);
        for (int m = 0; m <= 12; ++m)
            take(p.AirSysPair1(d, m), "AirSysPair1", d, m);
        p.Qe_FreqContr(d) = I();
        p.Qe_NightFan(d) = I();
        take(p.Bl_ForcedNightCool(d), "Bl_ForcedNightCool", d);
        take(p.Qe_ForcedNightCool_OFF(d), "Qe_ForcedNightCool_OFF", d);
        p.HygienFlowSwitch(d) = I();
        // SfpMode has no day-type index, so the value from day type 2's record, read last, is the
        // one that stays.
        p.SfpMode = I();
        take(p.Qe_Sfp_HygDay(d), "Qe_Sfp_HygDay", d);
        take(p.Qe_SFP_HygNight(d), "Qe_SFP_HygNight", d);
        take(p.Qe_SFP_ZeroFlow(d), "Qe_SFP_ZeroFlow", d);
        // The file holds the exponent type as a Single and the exponent as an Integer: taken as stored.
        p.Qe_SFP_ExponentType(d) = vb::CInt(F());
        p.Qe_SFP_Exponent(d) = I();
        take(p.AirSysPair2(d), "AirSysPair2", d);
        take(p.Qe_Sfp_HygDay(d), "Qe_Sfp_HygDay", d);
        take(p.Qe_SFP_HygNight(d), "Qe_SFP_HygNight", d);
        take(p.SfpFlowData1(d), "SfpFlowData1", d);
        take(p.SfpFlowData2(d), "SfpFlowData2", d);
        take(p.SfpFlowData3(d), "SfpFlowData3", d);
        p.Bl_UserFlowSel(d) = I(); // 58
        p.SystemValOption(d) = I();
        p.Bl_UserFlowSel(d) = I();
        take(p.Qe_SupplyAirFlow_Dim(d), "Qe_SupplyAirFlow_Dim", d);
        take(p.Qe_HygienFlow(d, 1), "Qe_HygienFlow", d, 1);
        take(p.Qe_HygienFlow(d, 2), "Qe_HygienFlow", d, 2);
        // 63: bare characters without a length, stored empty; field 64 carries the texts.
        for (int m = 0; m <= 12; ++m) {
            p.Qe_FlowExcData(d, m) = S();
            p.Qe_FlowExcSort(d, m) = I();
        }
        take(p.Bl_ForcedNightCool(d), "Bl_ForcedNightCool", d);
        take(p.Qe_ForcedNightCool_OFF(d), "Qe_ForcedNightCool_OFF", d);
        const float marker = F(); // 66
        // Runs after both records. The copy made after day type 1 is overwritten while day type
        // 2's record is read, and the second call puts the weekday values back.
        if (copy_)
            CopyHotWaterArrays(p);
        return marker;
    }

    // What the closing marker says is there.
    void readByMarker(float marker) {
        // The marker tells which optional blocks follow. At 1.2 the three CavCoilData values are
        // read but the heat-exchanger uses are not; at 1.3 both blocks are read. Reading an absent
        // block would take bytes that belong to the last field, read in derive.
        Project &p = p_;
        if (marker > 1.1f) {
            for (int k = 0; k <= 2; ++k)
                take(p.CavCoilData(k), "CavCoilData", k);
        } else {
            // Absent blocks are zeroed so that values already in the project do not survive the
            // load.
            p.CavCoilData.fill(0);
        }
        if (marker > 1.2f) {
            for (int t = 2; t <= 4; ++t) {
                take(p.HeatExchAdvancedUse(1, t), "HeatExchAdvancedUse", 1, t);
                take(p.HeatExchAdvancedUse(2, t), "HeatExchAdvancedUse", 2, t);
                if (copy_)
                    p.HeatExchAdvancedUse(2, t) = p.HeatExchAdvancedUse(1, t);
            }
            pairI(p.CoolSwitchDay(1), p.CoolSwitchDay(2));
        } else {
            for (int t = 2; t <= 4; ++t)
                p.HeatExchAdvancedUse(1, t) = p.HeatExchAdvancedUse(2, t) = 0;
            p.CoolSwitchDay(1) = p.CoolSwitchDay(2) = 0;
        }
    }

    // The flows derived from what was read, and the last field.
    void derive(DesignBuildingHost &host) {
        // Also reads from the stream, so it must be called once and after readByMarker.
        Project &p = p_;
        leakageFactor(p);
        for (int f = 1; f <= 2; ++f) {
            // Day type 1 has already passed through the loop, so day type 2 receives its finished
            // flows and selection, including the changes made for systems 3 to 5, and needs no
            // calculation of its own.
            if (f == 2 && split_ != 1) {
                p.Qe_SupplyAirFlow_Max(2) = p.Qe_SupplyAirFlow_Max(1);
                p.CalculatedAirFlow(2) = p.CalculatedAirFlow(1);
                p.Qe_SupplyAirFlow_Dim(2) = p.Qe_SupplyAirFlow_Dim(1);
                p.Bl_UserFlowSel(2) = p.Bl_UserFlowSel(1);
                for (int m = 0; m <= 12; ++m) {
                    p.Qe_FlowExcData(2, m) = p.Qe_FlowExcData(1, m);
                    p.Qe_FlowExcSort(2, m) = p.Qe_FlowExcSort(1, m);
                }
                host.setSortIndexExc(2, host.sortIndexExc(1));
                break;
            }
            // Raises a zero or negative maximum to 0.01 before it is used as a cap or as the flow
            // itself; a stored 0 with selection 1 gives a dimensioning flow of 0.01.
            if (p.Qe_SupplyAirFlow_Max(f) < 0.01f)
                p.Qe_SupplyAirFlow_Max(f) = 0.01f;
            // Has to precede flowSelection, which picks from the CalculatedAirFlow stored here.
            designFlow(p, f, host);
            flowSelection(p, f, host, true);
            const int s = p.Qe_Systemval(f);
            // For systems 3 to 5 the larger hygiene flow replaces the selected one: 0.35 and 0.20
            // give 0.35. This must come after flowSelection, which would otherwise overwrite it.
            if (s >= 3 && s <= 5) {
                p.Bl_UserFlowSel(f) = 1;
                p.Qe_SupplyAirFlow_Dim(f) = std::max(p.Qe_HygienFlow(f, 1), p.Qe_HygienFlow(f, 2));
            }
        }
        p.Qe_DiffrentInAirTemp(1, 2) = truth(I());
        if (copy_)
            p.Qe_DiffrentInAirTemp(1, 2) = p.Qe_DiffrentInAirTemp(1, 1);
    }

private:
    float F() { return in_.readFloat(kZero); }
    std::int16_t I() { return in_.readInt16(kZero); }
    std::string S() { return ReadStringField(in_); }
    // A number into a field; one that is not finite leaves the field as it was and is listed.
    template <class... Index> void take(float &field, std::string_view name, Index... index) {
        // F() runs whether or not its value is accepted, so a rejected number does not put the
        // stream out of step.
        takeFinite(field, F(), rejected_, name, index...);
    }
    // A pair: day type 1, then day type 2; with the split off, day type 2 then takes day type 1's value.
    // The field's name and its indices after the day type.
    template <class... Index>
    void pairF(float &a1, float &a2, bool copied, std::string_view name, Index... index) {
        // The day type is put in front of the other indices, so a rejected value is listed under
        // its full position.
        take(a1, name, 1, index...);
        take(a2, name, 2, index...);
        // The copy follows both reads, so it also replaces a second value that was rejected.
        if (copy_ && copied)
            a2 = a1;
    }
    // Integers need no finiteness check, as every 16-bit pattern is a valid number.
    void pairI(std::int16_t &a1, std::int16_t &a2, bool copied = true) {
        a1 = I();
        a2 = I();
        if (copy_ && copied)
            a2 = a1;
    }

    plat::BinaryReader &in_;
    Project &p_;
    RejectedValues *rejected_;
    // split_ and copy_ are set by readSplitAndSchedules and used by the later methods, so that
    // method has to run first.
    std::int16_t split_ = 0;
    bool copy_ = false;
};

} // namespace

// Fills the project in place, so an exception midway leaves the fields read up to then changed.
// The order of the reader calls is the order of the stream.
void ReadDesignBuildingBody(plat::BinaryReader &in, Project &p, ShemaGrupp &gs, std::int16_t &USERDAY_I,
                            DesignBuildingHost &host, RejectedValues *rejected) {
    (void)USERDAY_I;
    DesignBodyReader r(in, p, rejected);
    r.readSplitAndSchedules(gs);
    r.readDayTypePairs();
    float marker = 0;
    // Both records end with a marker; only the one from day type 2, the last read, is passed on.
    for (int d = 1; d <= 2; ++d)
        marker = r.readAirSystem(d);
    r.readByMarker(marker);
    r.derive(host);
}

// Needs a session whose document already has a model. The block ends the reader's life before the
// recalculation starts.
void ReadDesignBuildingFile(ProjectFileSession &s, const std::string &path, DesignBuildingHost &host) {
    Project &p = *s.document.model;
    std::int16_t &U = s.userDay;
    {
        plat::BinaryReader in = plat::BinaryReader::fromFile(path);
        (void)ReadStringField(in);
        // Numbers that are not finite are gathered during the whole read and reported in one
        // message, after which loading continues with the fields' earlier values.
        RejectedValues rejected;
        ReadDesignBuildingBody(in, p, s.settings.GS(), U, host, &rejected);
        if (!rejected.empty())
            host.message(s.services.text(2741) + rejectedLines(rejected), kModuleTitle);
    }
    s.globals.ResultsRefresh = 1;
    RecomputeDesignBuildingDayTypes(p, host, U);
}

// U is the caller's variable and serves as the loop counter, so code that looks at it during a
// host call sees the day type being worked on.
void RecomputeDesignBuildingDayTypes(Project &p, DesignBuildingHost &host, std::int16_t &U) {
    for (U = 1; U <= 2; ++U) {
        const int d = U;
        // Set for both day types, whatever value was read for them.
        p.Bl_ACnight(d) = 1;
        // With Qe_CoolRegen at -1 the stored CalculatedAirFlow is kept for this first selection.
        // The branch for changed data below asks the host regardless.
        if (p.Qe_CoolRegen(d) != -1)
            designFlow(p, d, host);
        flowSelection(p, d, host, true);
        // In other modes the SFP values already in the project are left untouched.
        if (p.SfpMode == 0)
            sfpBySystem(p, d);
        if (p.Qe_Systemval(d) == 5)
            leakageFactor(p);
        if (p.DataChanged != 0) {
            leakageFactor(p);
            // A new change stamp; DataChanged stays as it is, so the next day type is stamped too.
            p.Pv_ChangeTime = host.changeStampNow();
            if (p.Qe_SupplyAirFlow_Max(d) < 0.01f)
                p.Qe_SupplyAirFlow_Max(d) = 0.01f;
            // Flow and selection are worked out again because the maximum may just have been
            // raised. The message is off this time, since flowSelection above has already reported
            // an unknown selection.
            designFlow(p, d, host);
            flowSelection(p, d, host, false);
            const int s = p.Qe_Systemval(d);
            if (s >= 3 && s <= 5) {
                p.Bl_UserFlowSel(d) = 1;
                p.Qe_SupplyAirFlow_Dim(d) = std::max(p.Qe_HygienFlow(d, 1), p.Qe_HygienFlow(d, 2));
            }
            for (int m = 0; m <= 12; ++m)
                host.setSortIndexExc(m, std::to_string(p.Qe_FlowExcSort(d, m)));
        }
    }
    // The loop leaves U at 3, which is no day type, so it is set back to the weekday for the
    // caller.
    U = 1;
}

} // namespace qel
