#pragma once
// The part editor's three previews of one horizon part: the plan view of its direction range and, for its
// start and its stop end, a fan from the lower to the upper elevation shaded by the opacity.
#include "common/canvas.h"

#include <array>

namespace qel {

// The colour of the ray at angle x of a sweep from a1 to a2 (radians): the opacity goes linearly from
// o1end at a1 to o2end at a2; opacity 0 is white, 1 black. Equal angles give black.
RgbColor ColF(double x, double a1, double a2, double o2end, double o1end);

// values: the part editor's boxes 0..11 as numbers (degrees; 8 and 9 unused).
void DrawPartPreviews(Canvas &plan, Canvas &start, Canvas &stop, const std::array<double, 12> &values);

} // namespace qel
