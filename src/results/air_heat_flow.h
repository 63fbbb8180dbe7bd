#pragma once
// The heat-loss coefficient of the outdoor air that leaks into the building, an air-side factor the
// engine asks for per class and day part.
#include "results/result_inputs.h"

#include <cstdint>

namespace qel {

// Heat air the constant 1215.6 J/(m³·K) carries per m³ and kelvin.
inline constexpr double kAirHeatCapacity = 1215.6;

// W/K for an indoor temperature Ti and outdoor temperature To (°C). The air change rises with the square
// root of |Ti - To|; an exhaust-air or natural-ventilation system whose parameter table switches it on
// takes the air change from that table instead (dayPart 1 the day values, any other the night values).
float AirHeatFlowBySqrtDT(int dayPart, double Ti, double To, std::int16_t USERDAY_I,
                          const ResultProjectInputs &project);

} // namespace qel
