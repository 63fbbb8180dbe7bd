#pragma once
// The horizon commands' program side on the open project.
#include "shading/horizon_program.h"

namespace qel {

HorizonProgram openProjectHorizonProgram();

} // namespace qel
