#pragma once
// What the two export windows get of the program: the open project, its climate, heat supply and last
// run, with the program's texts, messages, file dialog and clipboard.
#include "export/forms/export_fk12.h"
#include "export/forms/exportf.h"

namespace qel {

// setMainWindowEnabled: the main window's state while the window is open; the menus follow it.
InputExportContext programInputExportContext(RequiredFunction<void(bool)> setMainWindowEnabled);
// The window remembers its choices in the program's memory; the scope ticks the opener takes from the
// project.
CurveExportContext programCurveExportContext(RequiredFunction<void(bool)> setMainWindowEnabled);

} // namespace qel
