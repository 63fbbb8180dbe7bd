#pragma once
// The results window fed from the program: after every run of the open project the window gets what the
// program holds now (the result store, the settings, the climate, the engine's class hours).
#include "common/main_window_interface.h"
#include "results/forms/indoor_run_tables.h"
#include "results/forms/indoor_temp_average_show.h"
#include "results/forms/indoortempcalc.h"
#include "results/forms/koll.h"
#include "results/forms/results_window.h"
#include "results/forms/show_energy.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace qel {

struct CalculationRunGlobals;
struct RunOutcome;

// Whether the run completed: a failed one may have left its tables half written.
bool lastRunTablesValid(const CalculationRunGlobals &run);

// What the window shows of the program as it stands; its pointers refer to the installed program state.
// Throws std::logic_error before start-up made the result store.
ResultsSource programResultsSource();

// The results window's: the program's services and the desktop's opening of a written workbook.
ResultsWindowContext programResultsWindowContext();

// The program's results window, made and shown when needed, with the state it keeps between openings.
ResultsWindow &programResultsWindow();

// The presentation mode's view command, run in the results window made first when needed; while the
// window would be out of sight (the start's first runs, the welcome panel) the window made later shows it.
void runPresentationView(ResultsView view);

// The results window's title; a window made later takes it.
void setResultsCaption(const QString &caption);

// After the stored-column settings change or a project is opened: the window is made anew and refilled,
// and its caption names the project ("Nytt projekt" for a new, unsaved one).
ResultsWindow &StoredataAreaCancel_Click(const std::string &ProjectTitle);

// The duration windows' sources: the program's settings, the open project and the program's last run, for
// the day type the results window shows.
IndoorTempSources programIndoorTempSources();

// The mean indoor temperatures window's: the open project and the program's last run.
IndoorMeansContext programIndoorMeansContext();

// The lines of a part area of the climate diagram (-1 none) on the results window's diagrams of day part 1
// and 2, from the last run's tables, for the day type the window draws.
std::array<std::vector<DiagramMark>, 2> programPartAreaMarks(int partArea);

// The cooling-limit dialog's: the host over the open project and its run for the day type the results
// window shows, the program's texts and services.
IndoortempcalcContext programIndoortempcalcContext();

// The frequency view's: the climate of the program's last run, its texts and services.
KollContext programKollContext();

// The part-area dialog's: the program's duration diagrams, its results window, the main window's pointer
// and the windows' prompt.
ShowEnergyInputs programShowEnergyInputs();

// Shows a run's outcome in the program's results window, showing the window.
void showProgramRun(const RunOutcome &outcome);
// The results window's state line (and its next refresh) takes the open project's change stamp now.
void showProgramChangeStamp();

class Language;

// The results window's texts that a language file may lack get their Swedish defaults.
void registerResultsWindowTexts(Language &language);

// From now on every run of the open project is shown in the results window; a run that ended before
// (the start-up's run of the default project) is shown at once.
void installProgramResults();

// After the user switched language (before: the language left): the results are named, the unsaved
// project is called and every window is captioned in the new one.
void followProgramLanguage(const Language &before);

} // namespace qel
