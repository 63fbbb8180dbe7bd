#pragma once
// The air-flow curves of the climate diagram: the weekday's supply-air flow on the frame's flow scale
// and the flow share on its percent scale.
#include "printing/diagram_drawing.h"

namespace qel {

// Reads the flow scale factor its frame (Axlar) left in call.frame.
void Draw_Klimat_FTemp(DiagramCall &call, int dayPart);

} // namespace qel
