#pragma once
// The curves of the two building-temperature diagrams over the occurring outdoor-temperature classes:
// the outdoor, mean, lowest, highest and sorted hourly indoor temperatures, the kept indoor temperature on
// screen; the first adds a colour legend, the natural-draft variant the air-change curve. Both refill the
// kept curves outside the occurring classes, and on screen replace the kept indoor temperature of the
// drawn classes with the current one.
#include "printing/diagram_drawing.h"

namespace qel {

void DrawBuildingTemperature(DiagramCall &call, int dayPart);
// Reads the air-change scale top its frame (DrawNaturalDraftDiagram) left in call.frame.
void DrawBuildingTemperature2(DiagramCall &call, int dayPart);

// The x of a duration position: with the half axis only the warmer half of the time, from 0.
double IndoorDiagramX(double partOfYear, bool halfAxis);

} // namespace qel
