#pragma once
// Two values the engine keeps per outdoor-temperature class c (T = c/2 °C) and day part dp (1 day, 2
// night) of the current day type: the share of the design flow at which the air-handling system runs so
// that the indoor temperature keeps a limit, judged from the day's indoor-temperature course the class
// calculation left; and, with the option of a different supply-air temperature per class, the class's
// supply-air temperature. Flows in l/s m², temperatures in °C, 1215.6 J/(m³ K) for air.
#include "engine/air_side_operations.h"
#include "platform/vb.h"

#include <cstdint>
#include <string>

namespace qel {

// A supply-air temperature that has no value (a negative air flow, or no design flow to scale the fan
// heat by): the run fails with the reason.
class SupplyAirFailure : public vb::RuntimeError {
public:
    explicit SupplyAirFailure(const std::string &reason) : vb::RuntimeError(5, reason.c_str()) {}
};

// The class's values for the day part, as the run's tables hold them.
struct FlowFractionInputs {
    std::int16_t Qe_Systemval = 0;  // system kind; 3 = water-borne cooling
    float Qe_SupplyAirFlow_Dim = 0; // design supply-air flow
    float CoolAirFlow = 0;          // cooling air flow of a water-borne cooling system
    float CoolSupplyAirTemp = 0;    // its supply-air temperature
    float SupplyAirTemp = 0;        // `SupplyAirByTempClass`(U, dp, c)
    float CourseEnd = 0;            // `IndoorTempTable`(U, 0, c): end of the first phase of the day
    float CourseStart = 0;          // `IndoorTempTable`(U, -1, c): start of the daily cycle
    float IndoorTemp = 0;           // `IndoorTempTable`(U, dp, c)
    float HoursToLimit = 0;         // `DayPartHoursToLimit`(dp, c), h
};

// The share (0..1) of the design flow (for kind 3 the cooling air flow) that keeps Tlimit in day part dp.
// Flag: the limit is held with the flow it needs rather than the flow limit. Tout: the temperature of the
// infiltrating air. vb::SubscriptOutOfRange for a day part or class outside the tables.
double SolveDayPartClassTemp(std::int16_t dp, std::int16_t c, float Tlimit, bool Flag, float Tout,
                             const FlowFractionInputs &in, AirSideOperations &ops);

// What the supply-air temperature of the option reads, for the current day type U.
struct ClassSupplyAirInputs {
    std::int16_t Qe_Systemval = 0;
    float Qe_SupplyAirFlow_Dim = 0;
    float Qe_SupplyAirTemp_high = 0; // -50 or less: none given, the air after the fans caps instead
    float Qe_SupplyAirTemp_low = 0;
    std::int16_t Qe_DiffrentInAirTemp = 0; // the option's switch (0, U)
    float Qe_DiffrentInAirTempValue = 0;   // K added to the found temperature
    float Qe_Fantal = 0;                   // kW per m³/s at the design flow
    float LossShares[3] = {0, 0, 0};       // % of the ventilation system's losses: (U, 1, 1..3)
    float SupplyMotorEfficiency = 0;       // % (U, 3, 1)
    float SupplyFanEfficiency = 0;         // % (U, 3, 2)
    std::int16_t SupplyMotorPlace = 0;     // (U, 3, 4): 0 unheated space, 1 heated space, 2 duct
    float ExhaustMotorEfficiency = 0;      // % (U, 4, 1)
    float ExhaustFanEfficiency = 0;        // % (U, 4, 2)
    float NightCoolMinInAirTemp = 0;
    std::int16_t NightCoolMinInAirAuto = 0; // 1: the lower supply-air temperature instead
    float InDoorTempMin = 0;                // `Lv_InDoorTemp_Min`(U, c, dp)
    float InDoorTempSetDay = 0;             // `Lv_InDoorTemp_Set`(U, c, 1), also at night
    float OutdoorTemp = 0;                  // `TempOfClass`(dp, c)
    std::int16_t SecondCalcPass = 0;        // the day type's repeated pass
    float ClassCoolingNeed = 0;             // W/m²
    float MaxClassCoolingNeed = 0;          // W/m²
};

// The upper limit of the search: the given upper supply-air temperature, or, when none is given (-50 or
// less), the air after the fans (AirTemp plus the fans' heat at Flow), at least the lowest allowed indoor
// temperature. A flow of 0 carries no fan heat; a negative flow, or a positive one with no design flow,
// fails with SupplyAirFailure.
float SupplyAirAfterFans(float Flow, float AirTemp, std::int16_t c, const ClassSupplyAirInputs &in);

// The supply-air temperature of class c and day part dp. SupplyAirEntry is the table's entry
// `SupplyAirByTempClass`(U, dp, c), the working supply-air temperature that IndoorTempAtAirFlow reads
// while the search runs; kinds other than 3 restore it. Flow: the class's air flow of the day part;
// AirTemp: the air before the fans.
float DifferentSupplyAirTemp(float Flow, float AirTemp, std::int16_t c, std::int16_t dp,
                             const ClassSupplyAirInputs &in, float &SupplyAirEntry, AirSideOperations &ops);

} // namespace qel
