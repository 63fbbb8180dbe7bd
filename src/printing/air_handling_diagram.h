#pragma once
// The curves of the air-handling duration diagram: outdoor and indoor temperature, the air temperatures
// along the air path, the relative supply-air flow in a band above the temperatures, support lines where
// the air is heated or cooled, shaded bands of the indoor temperature's range, and a legend.
#include "printing/diagram_drawing.h"
#include "results/duration_curves.h"

#include <vector>

namespace qel {

// selector 0..4 chooses the support lines; any other value, or a system type of 0, draws none.
void DrawClimateFlowDiagram(DiagramCall &call, int dayPart, int selector);

// The support lines of a selector (0..4) for day type u and day part p, class by class, as the diagram
// draws them: none for a system type of 0 or another selector.
std::vector<DiagramMark> PartAreaMarks(const DurationDiagramTables &tables, int u, int p, int selector);

// The design-flow text's number: truncated to 5 decimals below 0.2, else to 2.
double TruncatedDesignFlow(float flow);

} // namespace qel
