#pragma once
// Air-flow texts and their units. The internal unit is l/s per m² of heated floor area; A is the floor
// area (m²), V the building volume (m³) and R the reference flow that 100 % stands for (internal unit).
// Units: 0 l/s m², 1 m³/min m², 2 m³/h m², 3 l/s, 4 l/min, 5 m³/s, 6 m³/min, 7 m³/h, 8 air changes per
// hour, 9 % of R, 10 cfm, 11 cfm/ft²; any other unit converts nothing. A divisor (A, V or R) of 0 gives 0.
#include "common/prompt.h"
#include "common/services.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// The unit's text as the unit lists show it; unit 9 ends with language text 3850.
std::string AirFlowUnitText(std::int16_t unit, const Services &services);

// The number of the text (either decimal sign; "" gives 0) in the internal unit. cfm count 2.119 per l/s.
float ParseAirFlowValue(std::string_view text, std::int16_t unit, float floorArea, float volume,
                        float reference, const Services &services);

// A value in the unit to the internal unit. Here alone a cfm is 60 × 0.0353083 = 2.118498 per l/s, so
// 1 cfm/ft² gives 5.078 where ParseAirFlowValue gives 5.077. vb::Overflow beyond the Single range.
float ConvertAirFlowToBase(std::int16_t unit, double value, float floorArea, float volume, float reference);

// A value in the internal unit to the unit (note the order: the value first). cfm count 2.119 per l/s.
float ConvertAirFlowFromBase(double base, std::int16_t unit, float floorArea, float volume, float reference);

// The value rounded to the given number of significant digits (halves upwards), as text with the
// machine's decimal sign.
std::string FormatAirFlowValue(float value, std::int16_t digits, const Services &services);

// What the system editor writes into its minimum-flow field when that field's unit changes: always 0.
inline float ZeroValue(std::int16_t, std::int16_t, double, float, float, float) {
    return 0.0f;
}
// What the system editor writes into its maximum-flow field when it refills it: an empty text.
inline std::string ClearVariantValue(std::int16_t, double, float, float, float) {
    return {};
}

// Keeps the text as the last message and shows it with an OK button, unless the automatic calculation
// runs (autoCalcActive = 1), which must not stop for a box.
void ShowMessageUnlessQuiet(const std::string &text, std::int16_t autoCalcActive, std::string &LastMessage,
                            Prompt &prompt);

} // namespace qel
