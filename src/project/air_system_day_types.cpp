/*
 * Copies the weekday's air-handling values to the holiday, one named setting at a time. A table
 * maps each name to a small function that checks the range asked for and copies element 1 of the
 * day-type index to element 2 inside the project. ProjectAirSystemDayTypes looks the name up there
 * and runs the function on its project, while the free function at the end hands such an object to
 * the copy routine that works through the AirSystemDayTypes interface.
 */
#include "project/air_system_day_types.h"

#include "project/project_model.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace qel {

namespace {

using Copy = std::function<void(Project &p, int first, int values)>;

std::invalid_argument tooMany(std::string_view name) {
    return std::invalid_argument("the air-handling setting " + std::string(name) +
                                 " has fewer values per day type than the copy asks for");
}

// One value per day type.
template <typename T> Copy single(PerDayType<T> Project::*member) {
    // Element 1 is the weekday and 2 the holiday. The pointer to member is captured, not a
    // project, so one table serves every Project.
    return [member](Project &p, int first, int values) {
        if (first != 0 || values > 1)
            throw std::invalid_argument("a setting with one value per day type was asked for more");
        (p.*member)(2) = (p.*member)(1);
    };
}

// A row of values per day type; first counts from the row's lower bound.
template <typename T, int Lo, int Hi> Copy row(BoundedArray<T, 1, 2, Lo, Hi> Project::*member) {
    return [member](Project &p, int first, int values) {
        // With Lo 1 and Hi 2, first 0 and values 2 reach 1 + 0 + 2 - 1 = 2 and pass, while values
        // 3 reach 3 and throw. The test comes before the loop, so a refused copy has changed
        // nothing.
        if (first < 0 || Lo + first + values - 1 > Hi)
            throw std::invalid_argument("a row of air-handling values is shorter than the copy");
        for (int i = Lo + first; i < Lo + first + values; ++i)
            (p.*member)(2, i) = (p.*member)(1, i);
    };
}

// Built once, on the first call, and then only read. The string_view keys point at literals, which
// last as long as the program; a key made from a temporary string would dangle.
const std::unordered_map<std::string_view, Copy> &settings() {
    static const std::unordered_map<std::string_view, Copy> table = {
        {"Qe_SupplyAirTemp_low", single(&Project::Qe_SupplyAirTemp_low)},
        {"Qe_SupplyAirTemp_high", single(&Project::Qe_SupplyAirTemp_high)},
        {"CoolLimitOn", single(&Project::CoolLimitOn)},
        {"MaxCoolPercent", single(&Project::MaxCoolPercent)},
        {"Qe_CoolRegen", single(&Project::Qe_CoolRegen)},
        {"Qe_CoolFactor", single(&Project::Qe_CoolFactor)},
        {"Bl_AC", single(&Project::Bl_AC)},
        {"Bl_ACnight", single(&Project::Bl_ACnight)},
        {"Bl_FreeCool", single(&Project::Bl_FreeCool)},
        {"Qe_FreeCoolTemp", single(&Project::Qe_FreeCoolTemp)},
        {"Bl_UserFlowSel", single(&Project::Bl_UserFlowSel)},
        {"Pv_BrytPunkt", single(&Project::Pv_BrytPunkt)},
        {"Qe_Systemval", single(&Project::Qe_Systemval)},
        {"Qe_Verkningsgrad", single(&Project::Qe_Verkningsgrad)},
        {"HxEffData", single(&Project::HxEffData)},
        {"AirSysArr1", single(&Project::AirSysArr1)},
        {"Bl_TwoFlow", single(&Project::Bl_TwoFlow)},
        {"Qe_NightOnlyLowFlow", single(&Project::Qe_NightOnlyLowFlow)},
        {"Qe_SupplyAirFlow_Max", single(&Project::Qe_SupplyAirFlow_Max)},
        {"Qe_SupplyAirFlow_Dim", single(&Project::Qe_SupplyAirFlow_Dim)},
        {"Qe_Max_int_Belastning", single(&Project::Qe_Max_int_Belastning)},
        {"Qe_UteTempMax_inblås", single(&Project::Qe_UteTempMax_inblås)},
        {"Qe_UteTempMin_inblås", single(&Project::Qe_UteTempMin_inblås)},
        {"Qe_Fantal", single(&Project::Qe_Fantal)},
        {"Qe_FreqContr", single(&Project::Qe_FreqContr)},
        {"Qe_NightFan", single(&Project::Qe_NightFan)},
        {"Bl_ForcedNightCool", single(&Project::Bl_ForcedNightCool)},
        {"Qe_ForcedNightCool_OFF", single(&Project::Qe_ForcedNightCool_OFF)},
        {"Qe_Sfp_HygDay", single(&Project::Qe_Sfp_HygDay)},
        {"Qe_SFP_HygNight", single(&Project::Qe_SFP_HygNight)},
        {"Qe_SFP_ZeroFlow", single(&Project::Qe_SFP_ZeroFlow)},
        {"Qe_SFP_ExponentType", single(&Project::Qe_SFP_ExponentType)},
        {"Qe_SFP_Exponent", single(&Project::Qe_SFP_Exponent)},
        {"AirSysPair2", single(&Project::AirSysPair2)},
        {"SfpFlowData1", single(&Project::SfpFlowData1)},
        {"SfpFlowData2", single(&Project::SfpFlowData2)},
        {"SfpFlowData3", single(&Project::SfpFlowData3)},
        {"Qe_MinFlow", row(&Project::Qe_MinFlow)},
        {"Qe_DFlowBreak", row(&Project::Qe_DFlowBreak)},
        {"Qe_HygienFlow", row(&Project::Qe_HygienFlow)},
        {"HeatExchAdvancedUse", row(&Project::HeatExchAdvancedUse)},
        {"Qe_FlowExcSort", row(&Project::Qe_FlowExcSort)},
        {"AirSysPair1", row(&Project::AirSysPair1)},
        {"Qe_FlowExcData", row(&Project::Qe_FlowExcData)},
        // Eight values per day type: two temperatures (a) for each of the first four terms (i), in the
        // order the project file holds them.
        {"HeatExchAdvancedValue",
         [](Project &p, int first, int values) {
             if (first < 0 || first + values > 8)
                 throw tooMany("HeatExchAdvancedValue");
             // n counts through the eight values: 5 gives 5 % 2 + 1 = 2 and 5 / 2 + 1 = 3, so
             // element (2, 3) of each day type, the numbering PrintSystemDetailTexts uses too.
             for (int n = first; n < first + values; ++n)
                 p.HeatExchAdvancedValue(2, n % 2 + 1, n / 2 + 1) =
                     p.HeatExchAdvancedValue(1, n % 2 + 1, n / 2 + 1);
         }},
        // Two settings of the day-type list that this program keeps nowhere: nothing to copy.
        {"AirSysDayFlag", [](Project &, int, int) {}},
        {"AirSysRecordTable", [](Project &, int, int) {}},
    };
    return table;
}

} // namespace

void ProjectAirSystemDayTypes::copyWeekdayToHoliday(std::string_view name, int first, int values) {
    const auto &table = settings();
    const auto it = table.find(name);
    // A name without an entry is an error, not a skip, so a setting added to the day-type list but
    // not to the table is noticed at the first copy. Settings with nothing to copy need an empty
    // entry for the same reason.
    if (it == table.end())
        throw std::invalid_argument("the project keeps no air-handling setting named " + std::string(name));
    it->second(p_, first, values);
}

void CopyAirSystemWeekdayToHoliday(Project &p) {
    ProjectAirSystemDayTypes settings(p);
    // The cast picks the overload that takes AirSystemDayTypes&, the one that goes through the
    // names.
    CopyAirSystemWeekdayToHoliday(static_cast<AirSystemDayTypes &>(settings));
}

} // namespace qel
