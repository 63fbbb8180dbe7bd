#pragma once
// Line width of the diagram pens: one signed number gives the style (negative: dotted) and
// the width in printer pixels, fitted to each target.
#include "common/canvas.h"
#include "printing/diagram_target.h"

namespace qel {

struct LinePen {
    DrawStyle style = DrawStyle::Solid;
    int width = 1; // pixels of the target
};

// The pen: printer |w| raised to 1, its integer part; preview |w| raised to 4, the
// integer part of a quarter; screen the integer part of |w| / 4, at least 1. Dotted when w < 0. Throws
// vb::Overflow for a width beyond the Integer range or not a number.
LinePen LineWPen(DiagramTargetKind kind, double width);

// Sets the target's style, then its width. An error is shown as text 2707, the width and ")" under
// "Modul:GLOBAL.LineW", and the target keeps what it had.
void LineW(DiagramTarget &target, double width);

} // namespace qel
