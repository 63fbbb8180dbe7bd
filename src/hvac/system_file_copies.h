#pragma once
// The climate-control system dialog's working copies of the air-handling settings (per day type 1..2
// unless stated), which its file body fills and its acceptance copies into the project. The dialog
// itself belongs to the air-handling windows.
#include "loads/shema_grupp.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

struct SystemFileCopies {
    template <typename T> using Day = vb::OffsetArray<T, 1, 2>;

    std::int16_t workholi = 0; // the weekday/holiday check box
    Day<vb::OffsetArray<std::int16_t, 1, 4>> SpecialFlagForm{};
    Day<vb::OffsetArray<float, 0, 12>> SpecialValueForm{};
    vb::OffsetArray<Day<std::int16_t>, 0, 1> DiffrentInAirTempForm{}; // (switch, day type)
    Day<float> DiffrentInAirTempValueForm{};
    // The air-handling unit's component data (section 1..6, item 0..6): loss shares, fan data, details.
    Day<vb::OffsetArray<vb::OffsetArray<float, 0, 6>, 1, 6>> ComponentEnergyByDayTypeForm{};
    Day<vb::OffsetArray<std::string, 0, 12>> FlowExcText{};
    Day<vb::OffsetArray<std::int16_t, 0, 12>> FlowExcSwitch{};
    Day<float> FantalCav{};
    float CavLeaking = 0;
    float CavLeakfakt = 0;
    Day<std::int16_t> DetaljFanSet{};
    Day<std::int16_t> DetaljFanNr{};
    Day<std::string> DetaljFanText{};
    Day<std::int16_t> ACForm{};
    Day<std::int16_t> ACnightForm{};
    Day<vb::OffsetArray<std::array<float, 2>, 1, 5>> IndoorTempPairsForm{}; // (day, pair) -> values 1, 2
    Day<std::int16_t> HygienExist{};
    Day<vb::OffsetArray<float, 1, 2>> MinTillatenTempForm{};
    Day<vb::OffsetArray<float, 1, 2>> MaxTillatenTempForm{};
    Day<float> CoolOnValueForm{};
    Day<float> SupplyAirFlowDimForm{};
    Day<float> SupplyAirTempLowForm{};
    Day<float> SupplyAirTempHighForm{};
    Day<std::int16_t> CoolLimitOnForm{};
    Day<float> MaxCoolPercentForm{};
    Day<std::int16_t> iMemory_CoolOn{};
    Day<std::int16_t> CoolRegenForm{};
    Day<std::int16_t> AutoFlow{};
    Day<float> FreeCoolTempForm{};
    Day<std::int16_t> BrytPunktForm{};
    Day<float> KylfaktorCav{};
    Day<std::int16_t> FreeCoolForm{};
    Day<float> ReturnAirByDayType{};
    Day<float> AirSysFormSingle{};
    vb::OffsetArray<vb::OffsetArray<float, 1, 10>, 1, 2> AdvancedVVXValue{}; // (day, term)
    Day<float> AdvancedVVXLong{};
    Day<vb::OffsetArray<vb::OffsetArray<float, 1, 10>, 1, 2>> AirSysFormLong2{}; // (day, 1..2, term)
    Day<vb::OffsetArray<float, 0, 1>> MinFlowForm{};
    Day<std::int16_t> MinFlowExc{}; // two-speed fan
    Day<vb::OffsetArray<float, 0, 1>> DFlowBreakForm{};
    Day<std::int16_t> NightOnlyLowFlowForm{};
    Day<float> SupplyAirFlowMaxForm{};
    Day<float> MaxIntBelastningForm{};
    Day<float> UteTempMaxInblåsForm{};
    Day<float> UteTempMinInblåsForm{};
    Day<vb::OffsetArray<float, 1, 2>> InvalueHyg{};
    Day<vb::OffsetArray<float, 0, 12>> AirSysPair1Form{};
    Day<std::int16_t> FreqContrCav{};
    Day<std::int16_t> NightFanForm{};
    Day<float> ForcedNightCoolForm{};
    Day<float> ForcedNightCoolOffForm{};
    std::int16_t SfpModeForm = 0;
    Day<float> SfpHygDayForm{};
    Day<float> SfpHygNightForm{};
    Day<float> SfpZeroFlowForm{};
    Day<float> SfpExponentTypeForm{};
    Day<float> SfpExponentForm{};
    Day<float> AirSysPair2Form{};
    // The lowest air temperature allowed before the heat recovery (the advanced panel's LowLimit), °C;
    // -99 none. The run preheats the outdoor air to it.
    Day<float> SfpFlowData1Form{};
    Day<float> SfpFlowData2Form{};
    Day<float> SfpFlowData3Form{};
    std::array<float, 3> CavCoilDataForm{};
    Day<std::int16_t> TwoFlowForm{};                      // two-speed fan
    vb::OffsetArray<std::int16_t, 0, 2> SfpModeIntForm{}; // fan-power mode data of the SFP dialogs
    vb::OffsetArray<float, 0, 2> SfpModeSingleForm{};
    std::int16_t SfpDetailFlagForm = 0;                 // detailed fan curve in use
    Day<std::int16_t> SystemValOption{};                // system type chosen in the dialog
    Day<vb::OffsetArray<float, 1, 2>> SetpointOnForm{}; // set points by day part; -999: no set-point control
    Day<std::int16_t> CoolSwitchDayForm{};
    // The air-handling system's schedule group; the file holds its two fan schedules.
    ShemaGrupp SystemShemaGrupp;
};

} // namespace qel
