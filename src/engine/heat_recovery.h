#pragma once
// Heat recovery and heating coil, per class and day part, when the supply air needs no cooling. The
// exchanger warms the supply air by the class's efficiency times the return air's lead, held at the coil
// outlet and at the supply temperature the air side aims at; while the exhaust leaves the unit too cold
// the class's efficiency is lowered and the recovery worked out again. The heating coil then brings the
// air to its outlet temperature, preheating included, and the recovery (HeatHX) and the coil (HeatBatt)
// are booked.
//
// The efficiency falls by 95 % steps while the exhaust stays below its lowest allowed temperature. At an
// efficiency of 10 % or less such a step would change nothing, so none is taken: the last pass stands and
// the run gets one warning.
//
// Failures are the platform's run-time errors (vb::DivisionByZero, vb::Overflow, vb::SubscriptOutOfRange),
// caught by the flow calculation at its boundary.
#include "engine/coil_tables.h"
#include "engine/diagnostics.h"

#include <cstdint>

namespace qel {

struct Project;

struct HeatRecoveryInputs {
    // Qe_Systemval, Qe_Totalyta, CoolSwitchDay, HxEffData, HeatExchAdvancedUse, HeatExchAdvancedValue
    const Project &p;
    int U;                    // day type 1..2
    int d;                    // day part 1..2
    int c;                    // outdoor-temperature class
    float Qe_Verkningsgrad;   // %, the run's heat-exchanger efficiency of the day type
    float LowLimit;           // °C, the run's lowest air temperature before the exchanger (preheating)
    float SupplyAirTarget;    // °C, the supply temperature into the room the air side aims at
    float DayTypeOutdoorTemp; // °C, air entering the unit for the day type, day part and class
    float OutdoorTemp;        // °C, OutdoorTempPair(d) of the class
    float Q;                  // l/s per m² of floor, AirFlowByClass(U, d, c)
    float h;                  // hours of the day part at the class
    FanRises fan;
};

// TempClassModeInt is the class's efficiency in %: lowered here, it stays lowered for the other day part
// of the class and the rest of the call.
void HeatRecoveryAndHeatingCoil(const HeatRecoveryInputs &in, std::int16_t &TempClassModeInt, StageTemps &t,
                                CoilTables &tables, DayPartFlowValues &locals, FlowBooking &booking,
                                DiagnosticSink &diagnostics);

// The 95 % step of the efficiency, %: CInt(M x 0.95).
std::int16_t ReducedRecoveryEfficiency(std::int16_t M);

} // namespace qel
