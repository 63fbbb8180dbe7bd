#pragma once
// The envelope's heat flows of one class and day part, split by kind and direction, per m² of heated
// floor (W/m²), with the heat leaving (slot 1) and the heat entering (slot 2) kept apart, and the air
// leakage beside them. Opaque parts (walls, roof) include their thermal bridges and are driven by the
// class temperature; windows, doors, roof windows and leakage by the day part's outdoor temperature; the
// base by the temperature beneath it.
//
// Parts of TransmissionPower(slot, day part, part):
//   0 total (24 + 21 + 1)          1 base
//   2..5 walls, 7..10 windows, 12..15 doors of facade 0 south, 1 east, 2 west, 3 north
//   6, 11, 16 all walls, all windows, all doors
//   17..20 the whole facade of each direction, 21 all facades
//   22 roof construction, 23 roof windows, 24 roof total
// Parts 1..16, 22 and 23 have at most one slot non-zero; the sums may carry both.
//
// Failures are the platform's run-time errors: a heated floor area of 0 (vb::DivisionByZero, before
// anything is written), a non-finite value (vb::Overflow).
#include "engine/building_heat_balance.h"
#include "platform/offset_array.h"

#include <array>

namespace qel {

struct Project;
class UmClass;

struct TransmissionBreakdownInputs {
    const Project &project; // Qe_Window (0 area, 2 U), Qe_PortArea/Qe_PortUVal, Qe_Roof (3, 6), Qe_Totalyta
    // W/K, UmData.Net_Direction_UA: 0 roof, 1..4 the walls of facade 0..3, 5 the base (see netDirectionUA).
    const vb::OffsetArray<float, 0, 5> &NetDirectionUA;
    float IndoorTemp; // °C, ReturnTemp_Room(U, d, c)
    float GroundTemp; // °C beneath the base, BaseTempState::IndoorTempByClass(d, c)
};

// The envelope summary's opaque UA per direction, as the breakdown reads it.
vb::OffsetArray<float, 0, 5> netDirectionUA(const UmClass &UmData);

// The UA (W/K) of every single envelope part (base, walls, windows, doors, roof construction, roof
// windows; the sums' cells unused) and the heated floor (m²): the same for every class of a day type.
struct EnvelopePartUA {
    std::array<double, 25> UA{};
    double area = 0;
};
EnvelopePartUA envelopePartUA(const Project &p, const vb::OffsetArray<float, 0, 5> &NetDirectionUA);

// Rewrites TransmissionPower(1..2, d, 0..24) and LeakagePower(1..2, d). drive.Ta: room minus the day
// part's outdoor temperature (K); drive.Tb: room minus the class temperature (K); drive.K: the leakage
// air's coefficient (W/K). Fits RadiatorAndHeatBalance's calcTransmissionParts.
void TransmissionBreakdown(const TransmissionBreakdownInputs &in, EnvelopePowers &e, int d,
                           const EnvelopeDrive &drive);
// The same with the parts' UA worked out beforehand; IndoorTemp and GroundTemp as in the inputs above.
void TransmissionBreakdown(const EnvelopePartUA &ua, float IndoorTemp, float GroundTemp, EnvelopePowers &e,
                           int d, const EnvelopeDrive &drive);

// One row of the energy-distribution export: the losses of the class times the hours of each day part
// (Wh/m²). Column 1 the class temperature (°C); columns 2..31 parts 2..16 (even day, odd night); 32/33
// part 1; 34/35, 36/37, 38/39 parts 22, 23, 24; 40/41 part 0; 42/43 leakage; 44/45 ventilation; 46/47
// the hours of day and night. Only the loss slot is exported.
struct EnergyDistRow {
    int row = 0; // sheet row: the climate's lowest class is row 4
    vb::OffsetArray<float, 1, 47> cells{};
};

// c: the class; TempClassMin0: the climate's lowest class, TempClassMin(0); hoursDay, hoursNight: the
// class's hours of day part 1 and 2 (TempClassEnergy or the hours the run sums over).
EnergyDistRow WriteEnergyDistRow(int c, int TempClassMin0, const EnvelopePowers &e, float hoursDay,
                                 float hoursNight);

} // namespace qel
