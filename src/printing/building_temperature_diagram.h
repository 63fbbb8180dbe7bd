#pragma once
// The curves of the building-temperature diagram: indoor and outdoor temperature, the two balance
// temperatures, the kept curves of the previous calculation, end markers, support lines and, on screen
// with the debug flag, the air system's operating-mode strip.
#include "printing/diagram_drawing.h"

namespace qel {

void Draw_Build_Temp(DiagramCall &call, int dayPart);

// The colour of an operating mode in the strip; false for a mode that draws nothing.
bool OperatingModeColour(double mode, RgbColor &colour);

} // namespace qel
