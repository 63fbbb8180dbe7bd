#pragma once
// The temperature beneath the base slab and the temperature of the air entering the air-handling
// system, per day part and outdoor-temperature class, for the day type being calculated.
#include "climate/climate_tables.h"
#include "engine/climate_step.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct Project;

struct BaseTempState {
    // (day part 1..2, class), °C: beneath the base slab.
    vb::OffsetArray<ByClass<float>, 1, 2> IndoorTempByClass{};
    // (day part 1..2), °C: the same at the climate's highest effective temperature.
    vb::OffsetArray<float, 1, 2> BaseTempAtMaxClass{};
    // (day type 0..2, day part 1..2, class), °C: air entering the air-handling system.
    vb::OffsetArray<vb::OffsetArray<ByClass<float>, 1, 2>, 0, 2> DayTypeOutdoorTemp{};
};

// BaseOutdoorShare: share of the outdoor temperature in the temperature beneath the base (0 or less:
// the base temperature alone). USERDAY_I: the day type being calculated (1..2). Errors (a highest
// temperature outside the class range, a curve whose two outdoor temperatures are equal) are thrown
// as vb::RuntimeError for the driver to report.
void CalcBaseAndOutdoorTemps(const Project &p, float BaseOutdoorShare, std::int16_t USERDAY_I,
                             const ClimateStepState &climate, BaseTempState &s);

} // namespace qel
