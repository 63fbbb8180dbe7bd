#pragma once
// What the main window's openers give the windows they open, each built by one function of the program.
#include "climate/forms/climate_data2.h"
#include "climate/forms/sel_ort_sveby.h"
#include "hvac/forms/calc_return_air.h"
#include "hvac/forms/hvac_show_air_flow.h"
#include "hvac/forms/v_val.h"
#include "hvac/forms/wind_calculation_ii.h"
#include "loads/forms/month_cut_offs.h"
#include "loads/forms/per_list.h"
#include "loads/forms/schema_viewer.h"
#include "loads/forms/set_indata.h"
#include "tools/forms/easy_input.h"
#include "ui/forms/program_shading_windows.h"

class QWidget;

namespace qel {

// The climate-control system dialog's: the open project, the settings' schedules and language, the last
// run's powers and flows, and the runs after its OK.
V_VAL::Context programSystemDialogContext();

// The input help's: the users dialog while it is open, the window and activity libraries, and the main
// window that waits meanwhile.
SetIndata::Context programInputHelpContext(QWidget *mainWindow);

// The schedule overview's: the open project's splits, the settings' group it copies and takes back on OK,
// its words in the settings' language, and the second editor's program.
Schema_Viewer::Context programScheduleOverviewContext();

// The person list's: the settings' language, and the main window that waits while it is open and gets its
// arrow back after a run.
PerList::Context programPerListContext(QWidget *mainWindow);

// The month limits': the settings' language and the program's printout.
MonthCutOffs::Context programMonthCutOffsContext();

// The standard-building start's: the settings' folders and language, the climates, the open project.
EasyInputContext programEasyInputContext();

// The leakage calculation's: the open project's volume, areas and floors, and the transfer into it.
WindCalculation_II::Context programWindCalculationContext();

// The climate data viewer's: the reference climates and the run after a change.
ClimateData2::Actions programClimateData2Context();

// The return-air calculation's: where its efficiency goes, the system editor, the system dialog's working
// copies or the open project.
ReturnAirTargets programReturnAirContext();

// The air-flow profile's: the last run's flows and class temperatures, and the open project's day split.
// Asked anew at each drawing.
HVAC_ShowAirFlow::Source programShowAirFlowContext();

} // namespace qel
