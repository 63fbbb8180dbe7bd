#pragma once
// The main window's state as the input dialogs, the start window and the file commands keep it: menus
// locked while a large input dialog is open, menus shown once a project is active, the record that input
// changed and when, the results window's last chosen view, and the end of the program after a fatal
// error. The windows themselves are reached through MainWindowControls, so the procedures run headless.
#include "common/main_window_interface.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "startup/main_module_globals.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace qel {

// The calculation commands of the menu. Start-up installs them once the calculation run is wired; while
// one is unset its entries stay disabled.
struct MainMenuCalculation {
    std::function<void()> recalculate; // one run, then the result diagrams redrawn
    std::function<void()> refresh;     // menus freed, then two runs
    // Set while a backup copy is read and calculated: the runs then make no backup copies, so the copies
    // stay as they were and another can still be restored.
    bool BusyLoading = false;
};

struct MainWindowStateGlobals {
    // Installed by the window side; without it the procedures change only the program's own state.
    std::shared_ptr<MainWindowControls> controls;
    // The menu's calculation commands, installed with the calculation run.
    MainMenuCalculation calculation;
};
MainWindowStateGlobals &mainWindowState();

// Locks the main window while a large input dialog is open; SetMenusEnabled frees it. Locks do not nest.
void SetMenusBusy();
void SetMenusEnabled();
void SetMainMenuVisibility(bool show = true);
// The main window's mouse pointer back to normal; nothing while no window side is installed.
void NormalMainPointer();
// Switches the results window to the view of the setting Precentation_Mode_G (1 energy bars, 2 power
// bars, 3 duration diagrams, 6 system view; any other value keeps its view).
void ApplyPresentationMode();
// Pv_ChangeTime becomes the present date and time as the number YYMMDDhhnnss; DataChanged is cleared.
void StampDateTime();
// The same stamp on the given project.
void StampDateTime(Project &project);
// While the program starts (StartState 0): ends it. Later calls do nothing.
void EndProgram();
// Shows the error (text 1335, the description and a line feed; title 1336), then EndProgram.
void ReportErrorAndEnd(const std::string &errorDescription);

// Assigns value when it differs from target and then records that input changed. Numbers compare by
// value whatever their widths, texts by their characters.
template <class T, class V> void AssignIfChanged(T &target, const V &value) {
    bool differ;
    if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<V>)
        differ = static_cast<double>(target) != static_cast<double>(value);
    else
        differ = !(target == value);
    if (!differ)
        return;
    project().DataChanged = vb::vbTrue;
    target = static_cast<T>(value);
}

} // namespace qel
