#pragma once
// The two export windows as the main window opens them: on the open project, its climate, heat supply
// and last run, with the program's texts, messages, file dialog and clipboard.
#include <functional>

namespace qel {

// setMainWindowEnabled: the main window's state while the window is open.
void openInputDataExport(std::function<void(bool)> setMainWindowEnabled);
void openCurveExport(std::function<void(bool)> setMainWindowEnabled);

} // namespace qel
