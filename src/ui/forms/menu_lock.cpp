#include "ui/forms/menu_lock.h"

#include "common/forms/window_slot.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_windows_state.h"

#include <QAction>
#include <QMenuBar>

#include <array>
#include <optional>

namespace qel {

namespace {

constexpr std::array<const char *, 16> kLockedMenus = {
    "MNUFile",     "MNUEdit",  "MNUFile_id",  "MNUEKOHead",
    "MNUEDit_m15", "MNULoc",   "MNUBuilding", "mnuRes",
    "MNUData",     "MNUHelp1", "MNUHelp",     "MNU_recalc",
    "mvx1",        "mvx2",     "mvx3",        "Menu_SetLanguageTexts"};

} // namespace

// A hidden menu reads as disabled whatever its own state, so it is left as it is: nothing to give back.
struct MenuLockState {
    std::array<std::optional<bool>, kLockedMenus.size()> enabled{};
};

void LOCKME(Grunden &window) {
    MenuLockState &state = programWindows().menuLockState();
    for (std::size_t i = 0; i < kLockedMenus.size(); ++i) {
        const QAction *a = window.menuAction(kLockedMenus[i]);
        state.enabled[i] = a && a->isVisible() ? std::optional<bool>(a->isEnabled()) : std::nullopt;
    }
    const MenuBarChanges changes(window.menuBar());
    for (std::size_t i = 0; i < kLockedMenus.size(); ++i)
        if (state.enabled[i])
            window.menuAction(kLockedMenus[i])->setEnabled(false);
}

void UNLOCKME(Grunden &window) {
    const MenuLockState &state = programWindows().menuLockState();
    const MenuBarChanges changes(window.menuBar());
    for (std::size_t i = 0; i < kLockedMenus.size(); ++i)
        if (QAction *a = window.menuAction(kLockedMenus[i]); a && state.enabled[i])
            a->setEnabled(*state.enabled[i]);
}

} // namespace qel
