#pragma once
// The duration curves of the graph copy window: one or two diagram areas by the chosen day-part layout,
// each drawn with the print engine's frame and the curve of the chosen diagram kind into the copy
// window's box (ResultDiagramWindows::copyGraphBox).
#include "results/graph_copy_fonts.h"

#include <cstdint>
#include <vector>

namespace qel {

class DiagramRunValues;

// One drawing step of a layout: the day part (0 whole day, 1 day, 2 night) set before it, the area
// number the frame is drawn for, and whether it draws the frame, the curve, or both.
struct CopyGraphPass {
    int dayPart = 0;
    int area = 0;
    bool frame = true;
    bool curve = true;
    bool operator==(const CopyGraphPass &) const = default;
};

// The layouts 1 to 6 (the option buttons 0 to 5 of the window: day, night, side by side, one above the
// other, day and night on one graph, the whole day undivided); another number has no passes.
std::vector<CopyGraphPass> CopyGraphPasses(int layout);

// Draws the duration curves of the diagram kind (-2 indoor temperatures, -1 building temperature,
// 0 climate-control system, 1 building power; another kind: frame only) in the layout. The copy box is
// cleared first; the box's redirection is on only while the curves are drawn. The power scale follows
// run unless the user fixed it. Needs the windows and the engine of resultDiagrams() installed.
void ScreenGraph(int layout, std::int16_t DiagramType, const CopyGraphFont &font,
                 const DiagramRunValues &run);

} // namespace qel
