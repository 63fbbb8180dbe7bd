#pragma once
// The frame of the natural-draft duration diagram: the indoor temperature above, the air change that
// natural draft alone gives below, over one duration axis. It sets the top of the air-change scale
// that the curves read.
#include "printing/diagram_drawing.h"

namespace qel {

// Air changes per hour at the top of the lower zone for the largest air change M: the first step of the
// ladder 3000, 300, 150, 90, 60, 30, 15, 9, 6, 3, 1.5, 0.9, 0.6, 0.3, 0.15 whose lower neighbour M
// exceeds; 1 when there is no draft.
float DraftScaleTopFor(double largestAirChange);

// Air changes per hour that a heat-flow coefficient (W/K) gives in a building volume (m³); a volume of 0
// raises the platform's division error.
double AirChangeOf(double heatFlowCoefficient, double volume);

void DrawNaturalDraftDiagram(DiagramCall &call, int DayPart, RgbColor AxisColour, RgbColor GridColour);

} // namespace qel
