/*
 * Carries the main window's state changes out through the installed MainWindowControls; the menu,
 * pointer and view procedures fetch that pointer first and do nothing when it is null.
 * SetMenusBusy and SetMenusEnabled form a pair around a large input dialog and work through the
 * same menu list. The time stamp and the program's end use no controls, so they work without a
 * window side.
 */
#include "startup/main_window_state.h"

#include "common/helper_services.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "startup/program_prompt.h"

#include <array>

namespace qel {

namespace {

// The menus a large input dialog locks, in this order.
constexpr std::array<const char *, 5> kLockedMenus = {"MnuFile", "MNUFile_id", "MNULoc", "MNUBuilding",
                                                      "MNUData"};

constexpr std::array<const char *, 14> kWorkingMenus = {
    "MNULoc",  "MNUBuilding", "MNUVkv",  "MNUPrint",   "MNU11",       "MNUFile_save",  "MNUFile_save_as",
    "MNUData", "MnuFile",     "MNUEdit", "MNUFile_id", "MNUEDit_m15", "MNUHelp_aboat", "MNUFileExport"};

// The entry is enabled for DiagramType 0 alone. It is in neither menu list, so the procedures that
// free or show menus call this at their end to bring it in line.
void enableShowEnergy(MainWindowControls &c) {
    c.setMenuEnabled("MNUHelp_ShowEnergy", mainModule().DiagramType == 0);
}

} // namespace

void SetMenusBusy() {
    MainWindowControls *c = mainWindowState().controls.get();
    if (!c)
        return;
    c->setResultsWindowEnabled(false);
    // SetMenusEnabled leaves the pointer as it is; NormalMainPointer puts it back.
    c->setMousePointer(11);
    for (const char *menu : kLockedMenus)
        c->setMenuEnabled(menu, false);
    c->unloadStartWindow();
}

void SetMenusEnabled() {
    MainWindowControls *c = mainWindowState().controls.get();
    if (!c)
        return;
    c->setResultsWindowEnabled(true);
    // Enables each listed menu whatever its state before the lock, as SetMenusBusy stores none.
    for (const char *menu : kLockedMenus)
        c->setMenuEnabled(menu, true);
    c->setMainWindowVisible(true);
    enableShowEnergy(*c);
}

void NormalMainPointer() {
    if (MainWindowControls *c = mainWindowState().controls.get())
        c->setMousePointer(0);
}

void SetMainMenuVisibility(bool show) {
    MainWindowControls *c = mainWindowState().controls.get();
    if (!c)
        return;
    for (const char *menu : kWorkingMenus)
        c->setMenuVisible(menu, show);
    enableShowEnergy(*c);
}

void ApplyPresentationMode() {
    MainWindowControls *c = mainWindowState().controls.get();
    if (!c)
        return;
    switch (popt().Precentation_Mode_G) {
    case 1:
        c->runResultsView(ResultsView::EnergyBars);
        break;
    case 2:
        c->runResultsView(ResultsView::PowerBars);
        break;
    case 3:
        c->runResultsView(ResultsView::Duration);
        break;
    case 6:
        c->runResultsView(ResultsView::System);
        break;
    default:
        break;
    }
}

void StampDateTime() {
    StampDateTime(project());
}

void StampDateTime(Project &p) {
    const LocalTime t = currentClock().localNow();
    // Each step shifts the number two decimal places and adds the next part: 5 March 2024,
    // 14:07:09 goes 24, 2403, 240305 and ends as 240305140709. Twelve digits fit a double exactly
    // but would overflow a 32-bit integer. A year such as 2005 starts with 5, so the leading zero
    // is not in the number.
    double stamp = t.year % 100;
    for (int part : {t.month, t.day, t.hour, t.minute, t.second})
        stamp = stamp * 100 + part;
    p.Pv_ChangeTime = stamp;
    p.DataChanged = vb::vbFalse;
}

void EndProgram() {
    if (programStarting())
        requestProgramEnd();
}

void ReportErrorAndEnd(const std::string &errorDescription) {
    Language &language = popt().Language();
    askUser(language.Strings(1335) + errorDescription + "\n", MsgButtons::OK, MsgIcon::Information,
            language.Strings(1336));
    // Ends the program only during start-up; later the message is the sole effect and the caller
    // goes on.
    EndProgram();
}

} // namespace qel
