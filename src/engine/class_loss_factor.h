#pragma once
// The building's heat-loss factor per m² of floor for one outdoor-temperature class, for the day and the
// night part: the transmission UA of the envelope plus the heat carried by the leaking air (which grows
// with the indoor-outdoor difference), over the floor area. Its reciprocal turns a free gain per m² into
// an indoor-temperature rise.
//
// Failures are the platform's run-time errors: a zero floor area (vb::DivisionByZero), a class outside
// -100..100 (vb::SubscriptOutOfRange), a factor whose reciprocal leaves the Single range (vb::Overflow).
// The calling step lets them pass to the run driver.
#include "engine/room_temps.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct ResultProjectInputs;

struct ClassLossFactorState {
    // W/(m²·K) of floor, per day part and class.
    ByDayPartClass<float> LossFactorByClass{};
    // m²·K/W, the reciprocal; 1e15 where the factor is unusable. Kept between runs for classes no step
    // visits.
    ByDayPartClass<float> LossResistanceByClass{};
    // Per class four values; field 1 is the day part's air heat-flow coefficient of the last call, W/K.
    ByClass<vb::OffsetArray<float, 1, 4>> AirLossByClass{};
};

// The assumed indoor temperatures (0 day, 1 night), °C, with which the factor of a class is computed.
using IndoorTempPair = vb::OffsetArray<float, 0, 1>;

struct ClassLossFactorInputs {
    const vb::OffsetArray<float, 0, 12> &UAByDirection; // W/K, from the envelope sums: 6 opaque, 8 windows
    float Qe_Totalyta;                                  // heated floor area, m²
    std::int16_t USERDAY_I;                             // the day type being calculated, 1..2
    const ResultProjectInputs &leakage;                 // what the air leakage coefficient reads
    const IndoorLimitTable &Lv_InDoorTemp_Min;          // the run's allowed indoor temperatures, °C
    const IndoorLimitTable &Lv_InDoorTemp_Max;
};

// The factor of class c at the indoor temperatures Tday and Tnight (°C).
void ClassHeatLossFactor(const ClassLossFactorInputs &in, ClassLossFactorState &s, float Tday, float Tnight,
                         int c);

// Mode 0 takes the indoor temperatures from the class's upper limits (its lower limits where the upper
// one is 100 or more, no limit); any other mode from CaseIndoorTempPair. Each is held to 50 °C at most
// and to the class's lowest allowed temperature at least, then the factor is computed.
void ClassLossFactorStep(const ClassLossFactorInputs &in, ClassLossFactorState &s,
                         const IndoorTempPair &CaseIndoorTempPair, int mode, int c);

} // namespace qel
