/*
 * Gives the program's own layer one short accessor per area, each fetching its part from the
 * single object that windowsState() returns. The first call to any of them can therefore create
 * the whole WindowsState; later calls reach the same object for as long as the program state holds
 * it. windowsState() goes through state() without asking hasState(), so a program state has to be
 * installed before the first call.
 */
#pragma once
// Each area's part of the windows' state, reached only by the program's own layer: the builders hand a
// window what it keeps through its context.
#include "batch/forms/batch_windows_state.h"
#include "climate/forms/climate_windows_state.h"
#include "common/forms/common_windows_state.h"
#include "compliance/forms/compliance_windows_state.h"
#include "construction/forms/construction_windows_state.h"
#include "drawing/forms/drawing_windows_state.h"
#include "economy/forms/economy_windows_state.h"
#include "export/forms/export_windows_state.h"
#include "heatsupply/forms/heatsupply_windows_state.h"
#include "hotwater/forms/hotwater_windows_state.h"
#include "hvac/forms/hvac_windows_state.h"
#include "loads/forms/loads_windows_state.h"
#include "printing/forms/printing_windows_state.h"
#include "reports/forms/reports_windows_state.h"
#include "results/forms/results_windows_state.h"
#include "settings/forms/settings_windows_state.h"
#include "shading/forms/shading_windows_state.h"
#include "tools/forms/tools_windows_state.h"

namespace qel {

// The installed program state's windows' state, made on first use.
WindowsState &windowsState();

// Returns a reference, as the accessors below do. Bind it with auto &: plain auto asks for a copy,
// and changes made to a copy would not reach the state the windows use.
inline BatchWindowsState &batchWindows() {
    return windowsState().batch();
}

inline ClimateWindowsState &climateWindows() {
    return windowsState().climate();
}

// The program desktop's hooks and forms (ui/forms/program_desktop.h).
inline CommonWindowsState &commonWindows() {
    return windowsState().common();
}

inline ComplianceWindowsState &complianceWindows() {
    return windowsState().compliance();
}

inline ConstructionWindowsState &constructionWindows() {
    return windowsState().construction();
}

inline DrawingWindowsState &drawingWindows() {
    return windowsState().drawing();
}

inline EconomyWindowsState &economyWindows() {
    return windowsState().economy();
}

// The word export is reserved in C++, so the member cannot carry the area's plain name.
inline ExportWindowsState &exportWindows() {
    return windowsState().exporting();
}

inline HeatSupplyWindowsState &heatSupplyWindows() {
    return windowsState().heatSupply();
}

inline HotWaterWindowsState &hotWaterWindows() {
    return windowsState().hotWater();
}

inline HvacWindowsState &hvacWindows() {
    return windowsState().hvac();
}

inline LoadsWindowsState &loadsWindows() {
    return windowsState().loads();
}

inline PrintingWindowsState &printingWindows() {
    return windowsState().printing();
}

inline ReportsWindowsState &reportsWindows() {
    return windowsState().reports();
}

inline ResultsWindowsState &resultsWindows() {
    return windowsState().results();
}

inline SettingsWindowsState &settingsWindows() {
    return windowsState().settings();
}

inline ShadingWindowsState &shadingWindows() {
    return windowsState().shading();
}

// A further area needs its header included above, a member in WindowsState and an accessor of this
// form.
inline ToolsWindowsState &toolsWindows() {
    return windowsState().tools();
}

} // namespace qel
