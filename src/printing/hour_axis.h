#pragma once
// The hour axis of the hour and duration diagrams: across the diagram's 100 units, a tick every 100
// hours, a longer one every 500, the longest with the number of hours every 1000, and the axis title;
// or the percentage axis, 0 to 100 % with a tick and a number every 10 %.
#include "printing/diagram_target.h"

namespace qel {

// Placement -1 (temperature frames, axis at y 0), 0 (power frames, heights from Effskala), 1 (indoor
// temperature and natural-draft frames, axis at y 10), 2 (air-flow frame); any other puts every height at
// 0. Scale codes 11 to 62: tens digit the period (1 3650 h, 2 5110 h, 3 8760 h, 4 1460 h, 5 1043 h,
// 6 2607 h), units digit 1 the whole period, 2 its later part at double width; ticks beyond x = 100 are
// left out. Codes 1 and 2 are the percentage axis. Lines go in colour through DrawPageLine, numbers and
// the title (text 1757 for an hour scale, else "[%]") centred through PrintTextAt.
void PrintPercentTable(DiagramTarget &target, int placement, int scaleCode, RgbColor colour);

} // namespace qel
