#pragma once
// The co-run chain as the main window opens it: the batch windows over the open project's batch table,
// the co-run of their files, the window showing its combined result, and the result editor.
#include "batch/forms/batch_window.h"
#include "batch/forms/change_results.h"
#include "results/forms/result_co_energy.h"
#include "results/forms/result_co_op.h"

#include <functional>
#include <optional>

namespace qel {

// The program's: the open project's batch table, each file read and calculated beside it, and the co-run
// of the program (verstall_Click).
BatchWindowContext programBatchContext();

// The main menu's commands: the save question for the open project first, then the older window, whose
// OK starts the co-run; the layout load refreshes an open window, or asks and opens it.
void openBatchFromMenu();
void loadBatchLayoutFromMenu();

// The program's: the result given, the open project's batch table and floor area.
ChangeResultsContext programChangeResultsContext(ResultatRef result, int t, int a, float area);
// The main menu's result editor: over the current run's result, stored through "Save as" only.
ChangeResultsContext programChangeResultsContextOfCurrentRun();

// The co-run from the batch windows: the files calculated each in its own document, then the window
// showing the combined result, the main window hidden with its menus. Refused while a co-run runs; the
// main window's menus are locked while it calculates. A failure is shown, naming the file and the step,
// and nothing else changes. True when the window shows the co-run.
bool verstall_Click(const CoRunBatch &batch);
// The program's context: language, settings, main-window hooks; the co-run when one is given.
ResultCoOpContext programResultCoOpContext(std::optional<CoRunShown> coRun);

// The program's fuel library and settings over a heat supply and the floor area its energies are spread
// on: the open project's, or a co-run's combined supply over its area total.
ResultCoEnergyContext programResultCoEnergyContext(const heat::Primärenergi &heatSupply, float area);

} // namespace qel
