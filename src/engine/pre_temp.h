#pragma once
// The room temperature of every class of the effective range before active cooling. Per class and day
// part the room is heated to its lowest allowed temperature, floats between its limits, or is held at
// its highest; the step stores the room temperature, its copy as the value before cooling, the balance
// temperature and the temperature rise of the free gains.
//
// Failures are the platform's run-time errors, also those of the loss-factor step (a zero floor area:
// vb::DivisionByZero). The step ends at once; the tables keep what was written up to the error and the
// run driver reports the failed step.
#include "engine/class_loss_factor.h"
#include "engine/room_temps.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct PreTempInputs {
    std::int16_t USERDAY_I;     // the day type being calculated, 1..2
    std::int16_t TempClassMin0; // the effective class range of the whole day, from the climate step
    std::int16_t TempClassMax0;
    const IndoorLimitTable &Lv_InDoorTemp_Min; // the run's allowed indoor temperatures, °C
    const IndoorLimitTable &Lv_InDoorTemp_Max;
    // W/m² of floor: the free gains of the day type (component 0 of the gain table), per day part and class.
    const ByDayPartClass<float> &FreeGain;
    // °C beneath the base slab, per day part and class, from the base-temperature step.
    const ByDayPartClass<float> &IndoorTempByClass;
    // Base slab: 0 area m², 2 U-value W/(m²·K), 3 temperature beneath it °C.
    const vb::BoundedArray<float, 0, 4> &Qe_Base;
    float Qe_Verkningsgrad; // % heat recovery of the day type, as the run holds it
    const IndoorTempPair &CaseIndoorTempPair;
    const ClassLossFactorInputs &loss;
};

// The base slab's heat loss as a share of the envelope's transmission UA (dimensionless), or the slab's
// own UA in W/K when the envelope has none.
double BaseLossShare(const vb::BoundedArray<float, 0, 4> &Qe_Base, const vb::OffsetArray<float, 0, 12> &UA);

void PreTemp(const PreTempInputs &in, ClassLossFactorState &loss, RoomTempState &s);

} // namespace qel
