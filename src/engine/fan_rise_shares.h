#pragma once
// The fan's temperature rise of a class and day part split over the positions of the supply and the
// exhaust fan in the air-handling unit, the part of each fan's heat that passes the heat recovery, the
// heat exchanged through the duct walls when chosen, and from these the first stage temperatures of the
// supply air (T1..T3) and the exhaust air (R1..R3) that the cooling and heating blocks start from.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange), caught by the flow
// calculation at its boundary.
#include "engine/air_system_run_values.h"
#include "engine/coil_tables.h"

#include <cstdint>

namespace qel {

// The rises of a class and day part beside those the coil blocks read (FanRises), K.
struct FanRecoveryShares {
    float SupplyRecoveryShare = 0; // part of the supply fan's heat that passes the heat recovery
    float E1 = 0;                  // FanRiseShare1: the exhaust air's rise at position 1
    float FanRecoveryShare = 0;    // part of the exhaust fan's heat that passes the heat recovery
};

struct FanRiseInputs {
    // HeatExchAdvancedUse/Value (the duct walls), Qe_Totalyta, Qe_Base, Qe_SupplyAirTemp_high/low
    const Project &p;
    const AirSystemRunValues &run; // ComponentEnergyByDayType and LowLimit as the run holds them
    int U;                         // day type 1..2
    int d;                         // day part 1..2
    float FanTempRise;             // K, the fan's rise of the day part
    float Flow;                    // l/s per m² of floor, AirFlowByClass(U, d, c)
    float DayTypeOutdoorTemp;      // °C, air entering the unit
    float OutdoorTemp;             // °C, OutdoorTempPair(d)
    float ReturnTemp_Room;         // °C, the room (return air)
    // °C, InAirTemp_Room(U, 1, c): the supply duct's air temperature, the day's in both day parts.
    float SupplyTempDay;
    std::int16_t OutdoorSupplyFlag; // -1: the supply air was set to outdoor temperature plus 1 K
};

// System types 1 to 3 with air flow. Reads t.TR; writes T1..T3 and R1..R3 (T3 = -1000 when the supply air
// needs no coil set point from the lower supply temperature), fan and shares. FanHeat (cleared by the
// day-part preparation) takes the heat of a fan whose mode is exactly 1.
void FanRiseSharesAndStages(const FanRiseInputs &in, StageTemps &t, FanRises &fan, FanRecoveryShares &shares,
                            float &FanHeat);

// System type 4: the exhaust fan's rise at position 3, the fan's power (W/m², FanPowerBase x Qe_Fantal, as
// the balance books it) carried off by the exhaust flow (kept when there is no flow), and R3 = R2.
void ExhaustStageThree(float FanPower, float Flow, StageTemps &t, FanRises &fan);

} // namespace qel
