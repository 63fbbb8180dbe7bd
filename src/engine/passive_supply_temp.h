#pragma once
// The supply-air temperature into the room of one class, for both day parts, before the flow calculation
// works through them (system types 1 and 3): the free-running temperature the air side finds for the
// class's flow, or with the advanced heat exchanger the temperature after the unit's stages, plus the
// share of the fan heat that reaches the supply air; and outdoor air plus 1 K when the class needs no heat.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange), caught by the flow
// calculation at its boundary.
#include "engine/air_system_run_values.h"
#include "engine/flow_air_side.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct Project;

using DayPartValues = vb::OffsetArray<float, 1, 2>;

struct PassiveSupplyTempInputs {
    // Qe_DiffrentInAirTemp (0 and 1), Bl_AC, HeatExchAdvancedUse(U, 4), Qe_SupplyAirTemp_low
    const Project &p;
    const AirSystemRunValues &run; // ComponentEnergyByDayType as the run holds it
    int U;                         // day type 1..2
    int c;                         // outdoor-temperature class
    // K, the fan's rise by day part as the previous class of the call left it (0 for the first class).
    DayPartValues FanTempRise{};
    DayPartValues DayTypeOutdoorTemp{}; // °C, air entering the unit
    DayPartValues BalanceTemp{};        // °C, Lv_BalansTemp(U, d, c)
    // °C, the room temperature the exchanger's exhaust starts from: the lowest allowed indoor temperature
    // in the first pass of the day type, the first pass's value in the second.
    DayPartValues ExhaustStartTemp{};
    std::int16_t TempClassModeInt = 0; // %, the exchanger's efficiency of the class
};

// The class's supply temperatures InAirTemp_Room(U, 1..2, c) (columns 1 and 2 written) for the flows
// (AirFlowByClass(U, d, c)) and outdoor temperatures (OutdoorTempPair) given; OutdoorSupplyFlag(c, d) is
// -1 where outdoor air plus 1 K was taken, 0 where that option is on but not taken, and left alone
// when the option is off. Without either option nothing changes.
void FillPassiveTempTable(const PassiveSupplyTempInputs &in, const DayPartValues &Flow,
                          const DayPartValues &OutdoorTempPair, FlowAirSideOperations &ops,
                          vb::OffsetArray<float, -2, 2> &InAirTemp_Room,
                          vb::OffsetArray<std::int16_t, 1, 2> &OutdoorSupplyFlag);

} // namespace qel
