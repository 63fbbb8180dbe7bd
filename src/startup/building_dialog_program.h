#pragma once
// The building dialog's program part for the open project.
#include "construction/building_dialog_program.h"

namespace qel {

BuildingDialogProgram openProjectBuildingDialogProgram();

} // namespace qel
