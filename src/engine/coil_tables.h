#pragma once
// What the air-treatment blocks of the flow calculation (cooling coil and cold recovery, heat recovery and
// heating coil, users' gains, the building's heat balance) keep per class and day part, and what they hand
// on to the later blocks of the same call. The result views and the air-handling loss view read the
// tables after the run.
//
// Air path of one class and day part: the supply air reaches the heat exchanger at T1, leaves it at T2,
// leaves the coils at T3 and enters the room at TR; the return air reaches the exchanger at R1, leaves it
// at R2 and the unit at R3. Heat carried by air is flow (l/s per m² of floor) x K x 1215.6 / 1000, W/m².
#include "engine/checked_math.h"
#include "platform/offset_array.h"
#include "results/class_bookings.h"
#include "results/resultat_class.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace qel {

inline constexpr double kAirHeatPerFlow = 1215.6; // J/(m³·K), the heat capacity of air

// W/m² carried by Q l/s per m² over dT kelvin.
inline double airHeatPower(float Q, double dT) {
    return checked(Q * dT * kAirHeatPerFlow / 1000);
}

// A condition as the stored switches hold it (-1 true, 0 false), so that it combines with them bitwise.
inline std::int16_t switchFlag(bool b) {
    return b ? vb::vbTrue : vb::vbFalse;
}

// The stage temperatures of one class and day part, °C: InAirTemp_1..3 and InAirTemp_Room (T1..T3, TR),
// ReturnTemp_1..3 (R1..R3). The flow calculation loads them from its (day type, column, class) tables
// before the blocks and stores them back after.
struct StageTemps {
    float T1 = 0, T2 = 0, T3 = 0, TR = 0;
    float R1 = 0, R2 = 0, R3 = 0;
};

// The fan's temperature rise at the positions of the unit, K (from the fan-rise step): SupplyFanRise(1..3)
// of the supply air (F1..F3), FanRiseShare2 and FanRiseShare3 of the exhaust air (E2, E3).
struct FanRises {
    float F1 = 0, F2 = 0, F3 = 0;
    float E2 = 0, E3 = 0;
};

// Kept per class; each class and day part overwrites only its own cells.
struct CoilTables {
    // °C (day type 1..2, day part 1..2, class): the cooling coil's inlet, humidity term included.
    vb::BoundedArray<float, 1, 2, 1, 2, -100, 100> CoolCoilInTemp{};
    // (column -2..2, class): column +d the supply air's drop by cold recovery (K), column -d that power as
    // chiller electricity (W/m²).
    vb::BoundedArray<float, -2, 2, -100, 100> CoolRecovery{};
    // (column -2..2, class): column +d the supply air's rise by heat recovery (K), column -d its power
    // (W/m²).
    vb::BoundedArray<float, -2, 2, -100, 100> HeatRecovery{};
    // (day part, class): the heat exchanger's efficiency in effect, a fraction (may leave 0..1 at extreme
    // inputs; kept as computed).
    vb::BoundedArray<float, 1, 2, -100, 100> RecoveryEfficiency{};
    // (day part, class), W/m² except (0): (0) cold-recovery drop in K, (1) cooling-coil power when the coil
    // runs, (2) cooling-coil power, (3) water-cooling power.
    vb::BoundedArray<std::array<float, 4>, 1, 2, -100, 100> CoolingByClass{};
    // W/m² (k -1..2, day part, class): -1 heat recovery, 0 heating coil with preheating, 1 secondary heat,
    // 2 building heat.
    vb::BoundedArray<float, -1, 2, 1, 2, -100, 100> HeatPowerByClass{};
    // W/m² (day part, class).
    vb::BoundedArray<float, 1, 2, -100, 100> CoolCoilPower{};

    // 1 once the cold-exhaust reduction has lowered the class's efficiency in this call.
    vb::OffsetArray<std::int16_t, -100, 100> DesiReduced{};
    // K: the temperature difference the exchanger works with in the current class and day part. Kept from
    // call to call as the flow calculation keeps it; every block sets it before reading it.
    float RecoveryTempDiff = 0;

    // At the start of each call of the flow calculation.
    void startCall() { DesiReduced.fill(0); }
};

// Values of one call of the flow calculation that pass from block to block, by day part 1..2.
struct DayPartFlowValues {
    vb::OffsetArray<float, 1, 2> CoilCoolPower{}; // W/m², the cooling coil's power
    // kW: (d, 1) radiator heat, (d, 2) heating coil, (d, 3) hot water.
    vb::BoundedArray<float, 1, 2, 1, 3> DayPartHeat{};
    vb::OffsetArray<float, 1, 2> BalanceExcess{}; // K, balance temperature above the outdoor temperature
};

// A cooling factor (cooling delivered per electricity used) with a magnitude below 0.001 is read as 0.01
// throughout a run, so no block divides by it; the project keeps the value as typed.
inline float RunCoolFactor(float Qe_CoolFactor) {
    return std::fabs(static_cast<double>(Qe_CoolFactor)) < 0.001 ? 0.01f : Qe_CoolFactor;
}

// Where the flow calculation books: the run's result set (its totals per day part) and the per-class
// bookings that reach the month sets.
struct FlowBooking {
    ResultatClass &Resultat;
    ClassBookings &bookings;

    // AddResultPart: power (W/m²) over h hours of class c in day part d.
    void part(ComponentId id, float power, float h, int c, int d) {
        bookings.add(UnitKey::of(id), c, d, power, h);
    }
    // Resultat's energy of the day part grows by energy (Wh/m²).
    void total(ComponentId id, int d, double energy) {
        FysikalClass &q = Resultat.component(id);
        q.setEne(d, checked(q.Ene(d) + energy));
    }
};

} // namespace qel
