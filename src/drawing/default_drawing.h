#pragma once
// The drawing built from the building's table input: one rectangular body sized from the wall and floor
// areas, roof and base facade types, wall facade types (two groups or one per direction), constructions
// for the roof, base, wall groups and window groups, and one leakage description.
#include "construction/qel_arch_file.h"

#include <string>
#include <vector>

namespace qel {
class Services;
struct Project;
}

namespace qel::drawing {

// Replaces the drawing's lists and body by those built from p and marks the drawing in use. The drawing's
// other values (rights other than use and edit, site plot grid and picture, password, identity) stay.
// A direction without wall area, or a body that would get no height, is left at the defaults with a
// message instead of a division by zero.
std::vector<std::string> BuildDefaultDrawing(QELArchFile &d, Project &p, const Services &services);

} // namespace qel::drawing
