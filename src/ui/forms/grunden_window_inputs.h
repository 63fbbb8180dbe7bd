#pragma once
// What the main window gives the windows it opens, gathered from the program's state: the open project,
// the last run and its result store, the heat supply, the climate and the settings.
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/spec_window.h"
#include "construction/page_print.h"
#include "economy/forms/multi_calcyl.h"
#include "hotwater/forms/hot_water_dialog_inputs.h"
#include "hvac/forms/hvac_show_air_flow.h"
#include "hvac/forms/v_cav.h"
#include "printing/forms/optional_blankett.h"
#include "results/forms/balance_switching.h"
#include "results/forms/copy_graph_form.h"
#include "results/forms/energy_balance.h"
#include "results/forms/energy_balance_month.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/energybalance_temp.h"
#include "results/forms/indoortempcalc.h"
#include "results/forms/month_data_source.h"
#include "results/forms/persol.h"
#include "results/forms/power_show.h"
#include "results/forms/show_pattern.h"
#include "results/forms/solar_graph.h"
#include "settings/forms/missing_file_window.h"
#include "tools/forms/notes.h"

namespace qel {

// The program's: its last run, the open project and climate, and the program's settings.
EnergyDistributionContext programEnergyDistributionContext();

// The program's results window, settings and main window.
CopyGraphContext programCopyGraphContext(std::function<void(bool enabled)> setMainWindowEnabled);

// The program's: its result store, the open project and the current day type.
PersolInputs programPersolInputs();

// The program's: its last run, its heat supply and the open project.
UnitPowerTable programUnitPowerTable();

// The context of the program's open project, its settings and its work folder.
NotesContext programNotesContext();

// The program's: its life-cycle object, last run, heat supply, settings and economy pair.
MultiCalcylContext programMultiCalcylContext();

// The program's last run and open project, as the window reads them each time it draws.
std::function<ShowPatternInputs()> programShowPatternInputs();
std::function<SolarGraphInputs()> programSolarGraphInputs();

// The cooling-limit dialog's host: the open project, its run and the day type the results window shows.
std::shared_ptr<CoolingLimitHost> programCoolingLimitHost();

// The monthly tables' source: the result store, the open project, the heat supply and the settings as they
// are now.
MonthDataSource programMonthDataSource();

// The program's: its last run, the project climate's day temperatures and the settings of the program run;
// the switch buttons lead through the program's openers.
BalanceViewContext programBalanceViewContext();

// The program's openers: each window over the last run of the open project.
BalanceOpeners programBalanceOpeners();

// The program's: its last run, the open project's climate, its settings and the other balance windows.
BalanceWindowContext programEnergyBalanceContext();

// The program's, with the day type the results window shows.
BalanceWindowContext programEnergyBalanceMonthContext();

// The window bound to the program: the answer fields of popt, IniDirChosen, the language, the program's
// registry store and temporary folder, the settings folders, and the form translation; its end button asks
// the program to end and unloads the window from slot, where it is held.
StartSelectFile::Context programMissingFileContext(plat::FormSlot<StartSelectFile> &slot);

// The hot-water dialogs': the settings' language, the calculation of the open project and the main
// window's pointer.
HotWaterDialogInputs programHotWaterInputs();

// The construction windows' calculators: the open project, the building dialog's values, the program's
// window library and the layered calculator's inputs from the program.
ConstructionCalculators programConstructionCalculators();

// The drawing editor's list print: the program's settings and the page frame of the open project.
ConstructionPagePrint programDrawingListPrint();

// The window-type list's: the settings' language and the open project's results flag.
WinListProgram programWinList();

// The air-handling editor's: the settings' language, the program's loads host, its input mode and edition
// year, the last run's system temperatures at the program's day type, and the information window's.
AirEditorProgram programAirEditorProgram();
ScheduleEditorProgram programScheduleEditor();

// One opening of the schedule editor: the opener and the group it edits, in the settings' language.
ScheduleEditorContext programScheduleEditorContext(std::shared_ptr<ScheduleEditorOpener> opener,
                                                   std::shared_ptr<ShemaGrupp> group);

// The page-header editor's: the settings' layout and texts, the open project's stamp and descriptions, and
// the report catalogue over the open project.
BlankettHost programBlankettHost();

// The program's completed runs, left alone while the measures analysis runs its combinations.
AirFlowProfileRuns programAirFlowProfileRuns();

} // namespace qel
