#pragma once
// The leakage diagrams: the air change rate of the envelope's leakage law L(ΔT) = L0 · (1 + k · √ΔT / 100)
// against the outdoor temperature at 20 °C indoors. One draws a leakage description of the drawing's list
// from its two values, the other the building's values found from two measurements with the measurements
// marked.
#include "common/number_locale.h"
#include "hvac/leakage_measurement.h"

#include <string>

namespace qel {

class Canvas;

// The description list's diagram from L0 (a, equal temperatures) and L20 (b, 20 K colder outdoors),
// 1/h. A pair that is no leakage law (a < 0 or a > b) leaves the picture cleared and gives false.
bool DrawLeakage(Canvas &c, float a, float b, const NumberFormat &format);

// A value as the print engine labels it: a whole number as it is, a value in exponent form as
// "0.000E+", else four decimals below 1, three below 10, two below 100, one below 1000, none above.
std::string FormatByMagnitude(double v, const NumberFormat &format);

// The building's leakage from the found L0 (1/h) and k (% per √K), with the two measurements as red and
// blue marks; unit follows each value label. Nothing but a cleared picture when the rates span nothing.
void DrawLeaking(Canvas &c, float L0, float k, const LeakageMeasurement &m1, const LeakageMeasurement &m2,
                 const std::string &unit, const NumberFormat &format);

} // namespace qel
