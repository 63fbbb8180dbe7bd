#pragma once
// The building dialog's program part for the open project.
#include "construction/building_dialog_program.h"

namespace qel {

// The building dialog's, built here only: the open project and its envelope copies, the settings'
// language and slab, the main module's figures, the stamp, menus and run its OK asks for, and the shading
// device dialog's program part.
BuildingDialogProgram programBuildingDialogContext();

} // namespace qel
