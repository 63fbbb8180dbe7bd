#pragma once
// The night supply-air temperature of a class while active night cooling runs: outdoor air (or the
// lowest allowed air temperature before the heat recovery) plus the rises the fans add, held within the
// night-cooling limits. What lies above the upper limit is the chiller's work. Temperatures °C, rises K.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange) for the caller's
// boundary to catch.
#include "engine/air_system_run_values.h"
#include "engine/diagnostics.h"

#include <cstdint>

namespace qel {

// The fans' temperature rises, K. r1..r3: the supply air's rises at positions 1..3; r4: the supply
// fan's rise beside the heat recovery, also added to r1 or r3; r5: its share through the recovery (kept
// as given unless the recovery mode writes it); r7: the rise that reaches a passive supply temperature.
struct FanTempRiseSet {
    float r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r7 = 0;
};

// E: the run's air-system table; f scales the input (1 for the full rise); Qe_Fantal in kW per m³/s.
void FanTempRises(const AirSystemTable &E, std::int16_t U, float Qe_Fantal, float f, FanTempRiseSet &r);

struct NightCoolSupplyInputs {
    const AirSystemTable &E; // ComponentEnergyByDayType as the run holds it
    std::int16_t U = 1;
    std::int16_t Qe_Systemval = 0;
    float Qe_Fantal = 0;
    float LowLimit = 0;                // the run's lowest air temperature before the heat recovery
    float DayTypeOutdoorTempNight = 0; // air entering the unit at night, (U, 2, c)
    float TempOfClassNight = 0;        // mean outdoor temperature of the class's night hours
    float Qe_SupplyAirTemp_low = 0;
    float Qe_SupplyAirTemp_high = 0;
    float NightCoolMinInAirTemp = 0;
    float NightCoolMaxInAirTemp = 0;
    std::int16_t NightCoolMinInAirAuto = 0; // 1: the system's lower supply temperature is the floor
    std::int16_t NightCoolMaxInAirAuto = 0; // 1: the system's upper supply temperature is the cap
    float NightCoolUseChiller = 0;          // exactly 1: the chiller may cap the night air
};

// T: in, the temperature of the last class of this active-cooling call that had night cooling (0 at
// the first), which an unknown system type keeps; out, the class's night supply temperature.
// NightCoolChillerDT: the excess over the upper limit, 0 when none applied. An unknown system type is
// reported to the sink and calculated with T unchanged.
void NightCoolSupplyTemp(const NightCoolSupplyInputs &in, float &T, float &NightCoolChillerDT,
                         DiagnosticSink &sink);

} // namespace qel
