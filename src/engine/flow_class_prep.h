#pragma once
// The first work of every class in the flow calculation: the class's heat accumulators cleared, its
// supply and return stage temperatures marked as not yet calculated, its hot-water powers and outdoor
// temperatures taken, and the heat supply's class cells of its units prepared.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange), caught by the flow
// calculation at its boundary.
#include "engine/class_tables.h"
#include "engine/coil_tables.h"
#include "engine/flow_calculation.h"
#include "engine/flow_setup.h"
#include "engine/passive_supply_temp.h"

#include <cstdint>

namespace qel {

// A stage temperature the call has not calculated for the class and day part.
inline constexpr float kNotCalculatedTemp = 99.0f;

struct FlowClassPrepInputs {
    int U; // day type 1..2
    int c; // outdoor-temperature class
    // The hot-water model the run works with (1: the hot-water object gives the class's powers) and the
    // object; without one the call's powers stay.
    std::int16_t HotWaterMenu = 0;
    const HotWater_Class *HotWaterData = nullptr;
    DayPartValues TempOfClass{}; // °C, (d, c)
    DayPartValues ClassHours{};  // h, TempClassEnergy(d, c)
    int UnitNr = 0;              // the heat supply's units
};

// What the class's later blocks start from.
struct FlowClassStart {
    DayPartValues OutdoorTempPair{}; // °C by day part
    float OutTemp = 0;               // °C, c / 2
};

// CavTableSingle: the class table, whose columns 2 and 3 take the class's hours.
FlowClassStart PrepareFlowClass(const FlowClassPrepInputs &in, HotWaterPowers &hotWater,
                                DayPartFlowValues &locals, CoilTables &coils, FlowClassTables &tables,
                                FlowCalcState &f, CavClassTable &CavTableSingle);

} // namespace qel
