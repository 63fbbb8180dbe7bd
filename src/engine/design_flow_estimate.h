#pragma once
// The design air flow the constant-air-volume dialog shows when the program chooses the flow: the flow
// that carries the worst heat surplus away at the highest indoor temperature the user typed on the
// system-selection form, with supply air at SupplyTemp. Unlike the run's design flow there is no cooling
// flow, no lower bound and no special rule for a small temperature lift, and the fan schedule is only
// read. Flows in l/s per m² of heated floor area, temperatures in °C.
#include "engine/air_flow_calc.h"

#include <optional>

namespace qel {

// The estimate for day type U, class c (the climate's highest) and day part dp. TypedMaxIndoorTemp: the
// highest allowed indoor temperature as typed (above 100: no limit, the highest flow). Sets the fan
// schedule's running factors in `state`. A run-time error ends the call quietly: the result is the flow
// when it was already found, nullopt before that (the dialog shows 0), and factors not yet written keep
// their values.
std::optional<float> AutoDesignAirFlow(std::int16_t U, float SupplyTemp, std::int16_t c, std::int16_t dp,
                                       double TypedMaxIndoorTemp, const DesignFlowSettings &s,
                                       const DesignFlowTables &t, const DesignFlowHooks &h,
                                       FanScheduleRef fan, AirFlowCalcState &state);

} // namespace qel
