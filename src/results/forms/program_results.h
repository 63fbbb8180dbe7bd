#pragma once
// The results window fed from the program: after every run of the open project the window gets what the
// program holds now (the result store, the settings, the climate, the engine's class hours).
#include "results/forms/results_window.h"

namespace qel {

struct RunOutcome;

// What the window shows of the program as it stands; its pointers refer to the installed program state.
// Throws std::logic_error before start-up made the result store.
ResultsSource programResultsSource();

// Shows a run's outcome in the program's results window, showing the window.
void showProgramRun(const RunOutcome &outcome);

class Language;

// The results window's texts that a language file may lack get their Swedish defaults.
void registerResultsWindowTexts(Language &language);

// From now on every run of the open project is shown in the results window; a run that ended before
// (the start-up's run of the default project) is shown at once.
void installProgramResults();

} // namespace qel
