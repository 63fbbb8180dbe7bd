#pragma once
// The building dialog's model bound to the open project: read when the dialog opens, written by its OK.
#include "construction/building_dialog.h"

namespace qel {

struct Project;

// The project's variables as the building dialog sees them. The shading-device choice and the slab's
// outdoor-air share have no place in the project model yet; they come from the working copies, so they
// hold for the run.
BuildingModel buildingModelOf(const Project &p, const EnvelopeWorkingCopies &current);
void storeBuildingModel(Project &p, const BuildingModel &m);

} // namespace qel
