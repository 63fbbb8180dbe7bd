#pragma once
// The flow calculation's own copies of the air-handling settings it changes for its day type while it
// runs (no heat recovery and fixed fan shares for exhaust-air and natural ventilation, no preheating
// limit without a supply fan), and what its day-part blocks keep from class to class. The project keeps
// the values as typed.
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct Project;

// (day type 1..2, row 1..6, column 0..6): the ventilation system's parameter table; rows 1 and 2 the
// shares (%) of the fan rise the supply and the exhaust air take at positions 1..3, rows 3 and 4 the
// supply and the exhaust fan (1 motor and 2 fan efficiency in %, 3 where the recovery share goes, 4 the
// mode), row 5 column 1 the share of the fan heat that reaches a passive supply temperature.
using AirSystemTable = vb::BoundedArray<float, 1, 2, 1, 6, 0, 6>;

struct AirSystemRunValues {
    AirSystemTable ComponentEnergyByDayType{};
    vb::BoundedArray<float, 1, 2> LowLimit{}; // °C, lowest air temperature before the heat recovery
};

// The project's values, at the start of a run.
void BeginAirSystemRunValues(const Project &p, AirSystemRunValues &run);

// What the day-part blocks keep per day part 1..2.
struct DayPartFanState {
    // The fan power of the day part from the part-load curve, kept from call to call as the flow
    // calculation keeps it.
    vb::OffsetArray<float, 1, 2> FanPowerBase{};
    // K, the fan's temperature rise; the next class's passive supply temperature reads it. 0 at the start
    // of each call.
    vb::OffsetArray<float, 1, 2> FanTempRise{};

    void startCall() { FanTempRise.fill(0); }
};

} // namespace qel
