#pragma once
// The solar-load distribution window's program part for the open project.
#include "shading/solar_load_program.h"

namespace qel {

SolarLoadProgram openProjectSolarLoadProgram();

} // namespace qel
