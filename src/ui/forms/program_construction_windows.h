#pragma once
// What the main window's openers give the construction windows, each built by one function of the program.
#include "common/forms/window_desktop.h"
#include "common/services.h"
#include "construction/forms/controlled_area_program.h"
#include "construction/uval_calc_inputs.h"

namespace qel {

struct ConstructionWindowsState;

// The controlled-area editor's: the open project, its climate and solar-load tables, the last run, the day
// type shown, the settings' language, and the program's stamp, run and services.
ControlledAreaProgram programControlledAreaContext();

// The layered U-value calculator's: the open project's inputs, and the services it reads and shows its
// numbers with and asks through.
struct UvalCalcProgram {
    UvalCalcInputs inputs;
    Services services;
    ConstructionWindowsState &windows;
    WindowDesktop &desktop;
};
UvalCalcProgram programUvalCalcContext();

class Language;
class UvalBaseType;
struct EnvelopeValues;
struct Project;

// The slab-on-ground calculator's: the open project and the building dialog's values its U-value goes to,
// the settings' language and slab inputs, and the services it reads and shows its numbers with.
struct UvalplattaProgram {
    Project &project;
    EnvelopeValues &buildingDialog;
    const Language &language;
    UvalBaseType &settings;
    Services services;
    ConstructionWindowsState &windows;
};
UvalplattaProgram programUvalplattaContext();

} // namespace qel
