#pragma once
// The temperature to which the heating coil heats the supply air of one class q (T = q/2 °C) and day
// part p of the current day type: the supply air as it is, or the temperature at which the supply air
// alone covers the building's heat deficit, at most the lowest allowed indoor temperature. Temperatures
// °C, conductances W/K, flows l/s per m² of floor.
#include "engine/air_side_operations.h"
#include "platform/vb.h"

#include <cstdint>
#include <string>

namespace qel {

// A building the step cannot balance: the run stops with the reason before the arithmetic.
class AirHeatStepFailure : public vb::RuntimeError {
public:
    explicit AirHeatStepFailure(const std::string &reason) : vb::RuntimeError(11, reason.c_str()) {}
};

// The class's values, as the run's tables hold them for day type U.
struct AirHeatStepInputs {
    float SupplyAir = 0;          // `SupplyAirByTempClass`(U, p, q)
    float InDoorTempMinDay = 0;   // `Lv_InDoorTemp_Min`(U, q, 1)
    float InDoorTempMinNight = 0; // `Lv_InDoorTemp_Min`(U, q, 2)
    float IndoorDay = 0;          // room-temperature table, column 1
    float IndoorNight = 0;        // column 2
    float CycleStart = 0;         // column -1: the start of the daily cycle, its lowest point
    float BalansTemp = 0;         // `Lv_BalansTemp`(U, p, q)
    float IndoorBalanceTemp = 0;  // `IndoorBalanceTempByClass`(U, p, q)
    float Leakage = 0; // W/K: uncontrolled air leakage between the day part's indoor and outdoor air
    float UA5 = 0, UA6 = 0, UA8 = 0; // W/K: base to ground, opaque envelope, windows
    float GroundTemp = 0;            // `GroundTempByClass`(p, q)
    float SolarLoad = 0;             // W/m²: `SolarLoadByTempClass`(U, 0, p, q)
    float InvLossFactor = 0;         // m²K/W: `InvLossFactorByClass`(p, q)
    float Qe_Totalyta = 0;           // m²
};

// The heated supply-air temperature, `HeatedSupplyAirByClass`(U, p, q). flow: the day part's air flow at
// the class; tin: the air entering the unit. With flow 0 the supply air stays as it is and t is left
// alone; otherwise t becomes q/2. AirHeatStepFailure when the step needs the free-running temperature of
// a building without leakage and conductances.
float AirHeatStepForClass(float &t, std::int16_t q, std::int16_t p, float flow, float tin,
                          const AirHeatStepInputs &in, AirSideOperations &ops);

} // namespace qel
