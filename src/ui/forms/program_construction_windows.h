#pragma once
// What the main window's openers give the construction windows, each built by one function of the program.
#include "construction/forms/controlled_area_program.h"

namespace qel {

// The controlled-area editor's: the open project, its climate and solar-load tables, the last run, the day
// type shown, the settings' language, and the program's stamp, run and services.
ControlledAreaProgram programControlledAreaContext();

} // namespace qel
