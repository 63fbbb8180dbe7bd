#pragma once
// kWh of heat for each unit of fuel bought, a heat-supply unit's efficiency times its fuel's energy content,
// that the run takes for a unit serving the building: from a heater that gives a tenth of a kWh of
// electricity as heat to one on a ton of the richest fuel (hydrogen, about 33 000 kWh).

namespace qel {

inline constexpr double kLeastHeatPerFuel = 0.1;
inline constexpr double kMostHeatPerFuel = 5e4;

} // namespace qel
