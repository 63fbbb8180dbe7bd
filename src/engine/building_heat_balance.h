#pragma once
// The last work of a class and day part: the run's radiator energy as building heat plus secondary heat,
// the building heat added to the day part's radiator power, the ventilation, transmission and leakage
// powers, and the heat balance of the class in eighteen parts. Heat sources count plus, cooling minus, the
// envelope and air flows as heat entering minus heat leaving; part 18, the storage, closes the balance to
// zero.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange), caught by the flow
// calculation at its boundary.
#include "engine/coil_tables.h"
#include "engine/users_gains.h"
#include "results/result_inputs.h"

#include <cstdint>

namespace qel {

// W/m² of floor, by day part 1..2; index j 1 the heat leaving the building, 2 the heat entering it (the
// other of the two 0).
struct EnvelopePowers {
    vb::BoundedArray<float, 1, 2, 1, 2> VentPower{};                // (j, d)
    vb::BoundedArray<float, 1, 2, 1, 2, 0, 24> TransmissionPower{}; // (j, d, envelope part)
    vb::BoundedArray<float, 1, 2, 1, 2> LeakagePower{};             // (j, d)
};

// The balance parts of a class, W/m² (day part 0..2, part 0..20, class -100..101); row 0 is the day mean.
using ClassPartEnergyTable = vb::BoundedArray<float, 0, 2, 0, 20, -100, 101>;

struct HeatBalanceState {
    EnvelopePowers envelope; // the current class until the next class's pass of the same day part
    ClassPartEnergyTable TempClassPartEnergy{};
};

struct HeatBalanceInputs {
    const ResultProjectInputs &project; // for the leakage coefficient
    std::int16_t U;                     // day type 1..2
    int d;                              // day part 1..2
    int c;                              // outdoor-temperature class
    float Qe_Totalyta;                  // m², heated floor area
    float Q;                            // l/s per m² of floor, AirFlowByClass(U, d, c)
    float ReturnTemp_3;                 // °C, exhaust leaving the unit
    float ReturnTemp_Room;              // °C, room (return air)
    float OutdoorTemp;                  // °C, OutdoorTempPair(d)
    float WaterCoolPower;               // W/m², room cooling by the water chiller
    float FreeCoolPower;                // W/m², room cooling by free cooling
};

// The temperature differences and leakage coefficient the envelope breakdown works with.
struct EnvelopeDrive {
    float Ta; // K, room minus the day part's outdoor temperature
    float Tb; // K, room minus the class temperature
    float K;  // W/K, leakage coefficient
};

// Steps before the envelope breakdown: radiator energy and power, ventilation powers, the drive.
EnvelopeDrive RadiatorAndVentilation(const HeatBalanceInputs &in, const CoilTables &tables,
                                     DayPartFlowValues &locals, HeatBalanceState &state,
                                     ResultatClass &Resultat);

// Parts 1 to 18 of the class and day part from the powers now held.
void WriteHeatBalance(const HeatBalanceInputs &in, const CoilTables &tables, const DayPartFlowValues &locals,
                      const InternalGainPowers &gains, HeatBalanceState &state);

// The whole step. calcTransmissionParts(EnvelopePowers &, int d, int c, const EnvelopeDrive &) fills
// TransmissionPower(1..2, d, 0..24) and LeakagePower(1..2, d) of the class.
template <typename CalcTransmissionParts>
void RadiatorAndHeatBalance(const HeatBalanceInputs &in, const CoilTables &tables, DayPartFlowValues &locals,
                            const InternalGainPowers &gains, HeatBalanceState &state, ResultatClass &Resultat,
                            CalcTransmissionParts &&calcTransmissionParts) {
    const EnvelopeDrive drive = RadiatorAndVentilation(in, tables, locals, state, Resultat);
    calcTransmissionParts(state.envelope, in.d, in.c, drive);
    WriteHeatBalance(in, tables, locals, gains, state);
}

} // namespace qel
