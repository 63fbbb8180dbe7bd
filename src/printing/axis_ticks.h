#pragma once
// Scale marks the temperature frames of the duration diagrams share, in diagram units: the percent axis
// under the indoor temperatures and the whole-degree ticks on both side axes (x 0 and x 100).
#include "printing/diagram_drawing.h"

namespace qel {

// The duration axis under the indoor temperatures: in hours, or in percent with ticks from tickTop to
// tickBottom, labelled at y 9 (from 50 % on the half axis); day parts 1 and 2 get their caption.
void DrawIndoorDurationAxis(DiagramCall &c, int dayPart, double tickTop, double tickBottom, RgbColor axis);

// From `from` to `to` °C every 5: ticks of length `tick` outwards on both axes; every 10 longer and
// labelled.
void DrawTemperatureTicks(DiagramDrawing &d, int from, int to, double tick, RgbColor axis);

// Every whole degree from `from` to `to`: a short tick of length `tick` on the right axis, then the left.
void DrawDegreeTicks(DiagramDrawing &d, int from, int to, double tick, RgbColor axis);

// The right axis above 30 °C: ticks at 35, 40 (labelled) and 45.
void DrawRightScaleTop(DiagramDrawing &d, RgbColor axis);

} // namespace qel
