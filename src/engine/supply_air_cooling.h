#pragma once
// Cooling of the supply air on its way to the room: the cooling coil's inlet with the humidity term, the
// cold recovery of the heat exchanger against the return air, the coil's power, and the energies of the
// coil (CoolBatt), of the chiller that feeds it (CoolMachEl electric, CoolMachDi district cooling) and of
// the cold recovery (CoolHX). Runs per class and day part after the fan-rise step; when the supply air
// needs no cooling the heat recovery and heating coil run instead.
//
// Failures are the platform's run-time errors: a division by a zero temperature difference
// (vb::DivisionByZero), an overflowing or invalid value (vb::Overflow), an index out of range
// (vb::SubscriptOutOfRange). The flow calculation catches them at its boundary.
#include "engine/coil_tables.h"

#include <cstdint>

namespace qel {

struct Project;

struct SupplyAirCoolingInputs {
    const Project &p; // Qe_SupplyAirTemp_high, Qe_CoolFactor, Qe_CoolRegen, CoolSwitchDay, Bl_AC, Bl_ACnight
    int U;            // day type 1..2
    int d;            // day part 1..2
    int c;            // outdoor-temperature class
    float Qe_Verkningsgrad;        // %, the run's heat-exchanger efficiency of the day type
    std::int16_t TempClassModeInt; // %, the exchanger's efficiency of the class
    float Q;                       // l/s per m² of floor, AirFlowByClass(U, d, c)
    float h;                       // hours of the day part at the class, TempClassEnergy(d, c)
    float Fuktkompensering;        // the climate's humidity compensation factor
    FanRises fan;
};

enum class SupplyAirCoolingOutcome {
    NotNeeded,      // the supply air needs no cooling: heat recovery and heating coil follow
    RecoveryAtFull, // no cap, return air warmer, recovery always at full: heat recovery follows
    Done,           // cooled (or bypassed): heat recovery and heating coil are skipped
};

SupplyAirCoolingOutcome SupplyAirCooling(const SupplyAirCoolingInputs &in, StageTemps &t, CoilTables &tables,
                                         DayPartFlowValues &locals, FlowBooking &booking);

} // namespace qel
