#pragma once
// The supply-air temperature of one outdoor-temperature class q (T = q/2 °C) of the current day type, by
// day and by night: the intake air raised to the system's lower supply-air temperature, the
// outdoor-compensated curve when cooling is on, the limits of active night cooling, and a cap at the
// indoor temperature extrapolated from the three classes below. Temperatures °C.
#include "climate/climate_tables.h"
#include "engine/air_side_operations.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct Project;

// The day type's (entry -2..2, class) slice of a supply-air or indoor-temperature table.
using ColumnClassTable = vb::OffsetArray<ByClass<float>, -2, 2>;

// The settings of the current day type U that the step reads.
struct SupplyAirTempSettings {
    std::int16_t Qe_Systemval = 0;         // 0 none .. 3 water-borne cooling; 4 and more: no air treatment
    std::int16_t Qe_DiffrentInAirTemp = 0; // (0, U)
    float Qe_UteTempMin_inblas = 0;        // outdoor end points of the supply-air curve
    float Qe_UteTempMax_inblas = 0;
    float Qe_SupplyAirTemp_low = 0;
    float Qe_SupplyAirTemp_high = 0; // -50 or less: no curve
    std::int16_t Bl_AC = 0;
    std::int16_t Bl_ACnight = 0;
    float Qe_SupplyAirFlow_Dim = 0;         // l/s m²
    std::int16_t NightCoolMinInAirAuto = 0; // 1: the lower supply-air temperature is the night floor
    std::int16_t NightCoolMaxInAirAuto = 0; // 1: the upper one is the night cap
    float NightCoolMinInAirTemp = 0;
    float NightCoolMaxInAirTemp = 0;
    float NightCoolUseChiller = 0;  // exactly 1: the chiller may also run at night
    float ClimateMinTempClass0 = 0; // lowest and highest outdoor temperature of the climate
    float ClimateMaxTempClass0 = 0;
};

// The class's own values, day part 1 and 2.
// The settings of day type U as the project holds them; the run's design flow and system type, and the
// climate's extreme temperatures, are the caller's.
SupplyAirTempSettings SupplyAirTempSettingsOf(const Project &p, std::int16_t U, std::int16_t Qe_Systemval,
                                              float Qe_SupplyAirFlow_Dim, float ClimateMinTempClass0,
                                              float ClimateMaxTempClass0);

struct SupplyAirClassValues {
    float IntakeDay = 0, IntakeNight = 0;               // `IntakeAirTempByClass`(U, p, q)
    float OutdoorDay = 0, OutdoorNight = 0;             // `TempOfClass`(p, q)
    float InDoorTempMinDay = 0, InDoorTempMinNight = 0; // `Lv_InDoorTemp_Min`(U, q, p)
};

struct SupplyAirTempState {
    // (day type 1..2, day part 1..2, class): the supply air of each part as this step left it, so the
    // flow calculation can go back to it after changing the working table.
    vb::OffsetArray<vb::OffsetArray<ByClass<float>, 1, 2>, 1, 2> SupplyAirSettledByClass{};
};

// The indoor temperature of day part p expected at class q: the last class's value plus the mean trend
// of the two class steps below q, at least InDoorTempMin. Below the table the lowest class stands in
// for the missing ones; a class holding no temperature (-900 or below) takes the nearest class above it
// that has one. With no temperature below q nor a lowest allowed one: +infinity, nothing to cap at.
float ExtrapolateIndoorTemp(std::int16_t p, std::int16_t q, const ColumnClassTable &IndoorTempTable,
                            float InDoorTempMin);

// Writes entries 1 and 2 of SupplyAirByTempClass (the supply air of the day type U) and, for systems
// with air treatment, entries -1 and -2 (before the cap) and state.SupplyAirSettledByClass(U, ·, q).
// The air-temperature calls at the end are made for the night-cooling state they advance.
// vb::SubscriptOutOfRange for a class outside -100..100.
void SupplyAirCalc(std::int16_t U, std::int16_t q, const SupplyAirTempSettings &in,
                   const SupplyAirClassValues &cls, const ColumnClassTable &IndoorTempTable,
                   ColumnClassTable &SupplyAirByTempClass, SupplyAirTempState &state, AirSideOperations &ops);

} // namespace qel
