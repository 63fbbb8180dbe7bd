#pragma once
// Vertical caption text: one character under the other, from a point in diagram units, on
// the diagram target with a mapping of its own.
#include "printing/diagram_target.h"

#include <string>

namespace qel {

// Each character centred on the mapped x, one step lower than the one before: on a page the first stands
// half a text height below the anchor and the step is half the height of the whole text; on screen the
// first stands at the anchor and the step is the height of the first character. On the printer every
// character is placed with PlaceTextX/PlaceTextY and skipped when it does not fit; the preview page uses
// the printer's mapping without clamping. Errors pass to the caller.
void PrintVerticalText(DiagramTarget &target, double x, double y, const std::string &text);

} // namespace qel
