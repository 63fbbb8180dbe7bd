#pragma once
// Air-flow texts and their units. The internal unit is l/s per m² of heated floor area; A is the floor
// area (m²), V the building volume (m³) and R the reference flow that 100 % stands for (internal unit).
// Units: 0 l/s m², 1 m³/min m², 2 m³/h m², 3 l/s, 4 l/min, 5 m³/s, 6 m³/min, 7 m³/h, 8 air changes per
// hour, 9 % of R, 10 cfm, 11 cfm/ft²; any other unit converts nothing.
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// The number of the text (either decimal sign; "" gives 0) in the internal unit. A divisor of 0 gives 0.
float ParseAirFlowValue(std::string_view text, std::int16_t unit, float floorArea, float volume,
                        float reference);

// The value rounded to the given number of significant digits (halves upwards), as text with the
// machine's decimal sign.
std::string FormatAirFlowValue(float value, std::int16_t digits);

} // namespace qel
