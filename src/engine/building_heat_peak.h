#pragma once
// Per class and day part, after the supply air has been cooled or heated: the building's peak heat power
// for the maximum-power results, the secondary heat the room needs on top of the supply air (SecHeat),
// and, for water cooling (system type 3), the room cooling the supply air cannot deliver, booked as free
// cooling (CoolMachWaterFree) when the outdoor air is cold enough and free cooling is chosen, else as a
// water chiller (CoolMachWater, with CoolMachWaterEl for an electric machine or CoolMachWaterDi for
// district cooling).
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange), caught by the flow
// calculation at its boundary.
#include "engine/coil_tables.h"

#include <cstdint>

namespace qel {

struct BuildingHeatPeakInputs {
    int d;                     // day part 1..2
    int c;                     // outdoor-temperature class (c/2 °C)
    float Q;                   // l/s per m² of floor, AirFlowByClass(U, d, c)
    float TR;                  // °C, supply air into the room, InAirTemp_Room(U, d, c)
    float RR;                  // °C, the room (return air), ReturnTemp_Room(U, d, c)
    float AirStepTemp;         // °C, the supply temperature the room would need
    float BalanceTemp;         // °C, Lv_BalansTemp(U, d, c)
    float LossFactor;          // W/(m²·K), LossFactorByClass(d, c)
    float Lv_InDoorTemp_Min;   // °C, lowest allowed indoor temperature of the class in the day part
    float OutdoorTemp;         // °C, OutdoorTempPair(d)
    float h;                   // hours of the day part at the class, TempClassEnergy(d, c)
    float Qe_Totalyta;         // m², heated floor area
    float Qe_CoolFactor;       // the day type's cooling factor as typed
    std::int16_t Qe_Systemval; // the day type's system type
    std::int16_t Bl_AC;        // switches of the day type, combined bitwise as stored
    std::int16_t Bl_ACnight;
    std::int16_t Qe_NightFan;
    std::int16_t Bl_FreeCool; // 1: free cooling chosen
    float Qe_FreeCoolTemp;    // °C, highest outdoor temperature for free cooling
};

// W/m² of the class and day part; the water-cooling and free-cooling powers are 0 unless that machine
// ran in this pass. The room balance reads the last two.
struct RoomCoolingPowers {
    float SupplyCoolPower = 0; // what the supply air takes away
    float RoomCoolNeed = 0;    // what the room needs taken away
    float WaterCoolPower = 0;
    float FreeCoolPower = 0;
};

// Writes locals.BalanceExcess(d), locals.DayPartHeat(d, 1) (kW), HeatPowerByClass(1, d, c) and, for the
// water chiller, CoolingByClass(d, c)[3]. A cooling factor near 0 is read as 0.01, so no branch divides
// by 0; the district-cooling test is an exact comparison with 1.
RoomCoolingPowers BuildingHeatPeakAndWaterCooling(const BuildingHeatPeakInputs &in, CoilTables &tables,
                                                  DayPartFlowValues &locals, FlowBooking &booking);

} // namespace qel
