#pragma once
// The frame of a duration diagram (Axlar): title, subtitle, grid, axes, ticks, scale labels and unit
// captions of the diagram kind, in diagram units. It draws no data; the curve procedure of the kind
// follows it into the same frame.
#include "printing/diagram_drawing.h"

namespace qel {

// The top S of the air-flow scale and its step for the largest flow M (l/s·m²): a power of ten above M,
// lowered to 0.2·S or 0.5·S when M fits under them; M = 0 gives 1 and 0.1. A non-finite M raises
// vb::Overflow, as its ladder would never end.
struct FlowAxisScale {
    double top;
    double step;
};
FlowAxisScale FlowScaleFor(float largestFlow);

// The percent duration axis: the x of a tick at p % with the axis starting at Axelstart (> 0).
double DurationAxisX(double p, double Axelstart);

// Draws the frame of the diagram kind options.DiagramType for the day part (0 to 3). An error ends the
// frame with its message; the caller goes on with the curves.
void Axlar(DiagramCall &call, int DayPart, RgbColor AxisColour, RgbColor GridColour);

} // namespace qel
