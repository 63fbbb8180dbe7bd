#pragma once
// Exact plan areas of overlapping bodies: the part of one convex outline inside another, and the area
// covered by several convex outlines together. Coordinates in plan metres, areas in m².
#include <utility>
#include <vector>

namespace qel::drawing {

using PlanPolygon = std::vector<std::pair<double, double>>; // corners in order, either turn

// The area inside the outline (shoelace), whichever way it turns.
double PolygonArea(const PlanPolygon &polygon);

// The part of subject inside the convex outline clip; empty when they do not overlap. Outlines that only
// touch give a part without area.
PlanPolygon ClipConvex(const PlanPolygon &subject, const PlanPolygon &clip);

// The area covered by the convex outlines together, each place counted once.
double UnionArea(const std::vector<PlanPolygon> &convex);

} // namespace qel::drawing
