#pragma once
// What the program gives the shading windows, each context filled here and nowhere else.
#include "common/required_function.h"
#include "common/services.h"
#include "results/forms/solar_graph.h"
#include "shading/forms/horizontal_shading.h"
#include "shading/forms/sol_sk_par.h"

#include <functional>

class QWidget;

namespace qel {

class Prompt;

// The solar-shading device dialog's program part: the open project's climate limits and the language,
// asking through the opener's prompt. Every opener adds the values it edits.
SolSkPar::ProgramContext programSolarShadeContext(Prompt &prompt);

// The building horizon's dialogs': the climate's latitude, the sun-path module, the open project's window
// groups that take typed factors, its change stamp and the run after Ok, the language and number format,
// and the way back to the simple dialog over `parent`.
HorizontalShading::Context programHorizonContext(QWidget *parent);

// The collectors' horizon dialog's: the project climate's latitude, the sun path, the program's language,
// number format and prompt, the year's share of hours per outdoor class; its OK copies the horizon back,
// spreads its factors over the classes and runs accepted.
HorizontalShading::Context programCollectorHorizonContext(std::function<void()> accepted);

// What the solar radiation graph is opened with: the last run's radiation, the open project's floor area
// and the program's print set-up, read anew at each drawing, and the program's services.
struct SolarGraphProgram {
    RequiredFunction<SolarGraphInputs()> inputs;
    Services services;
};
SolarGraphProgram programSolarGraphContext();

// The main window's horizon command on the open project's building horizon.
void showProgramHorizonEditor(QWidget *parent);

} // namespace qel
