#pragma once
// The curves of the building diagram: the building's power need over the outdoor-temperature classes
// (heating below the balance temperature, the surplus above it), the indoor temperature on the
// temperature strip, and on request the gain help lines, a raster and the kept curves.
#include "printing/diagram_drawing.h"

namespace qel {

// Powers in W/m² as the frame's power axis; an error ends the drawing with its message.
void DrawBuilding(DiagramCall &call, int dayPart);

} // namespace qel
