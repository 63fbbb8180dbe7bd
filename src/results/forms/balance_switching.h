#pragma once
// The four energy-balance windows open one another with their own buttons: the current window unloads
// itself, then the target is shown, modally or without waiting (which button opens which window, and how,
// is in results/balance_views.h). Each target is reached through its own opener.
#include "results/balance_charts.h"
#include "results/balance_views.h"

#include <functional>

namespace qel {

// Shows one balance window; modal: returns once it is closed.
using BalanceOpener = std::function<void(bool modal)>;

// The opener of each balance window; an empty one is a window the program cannot open.
struct BalanceOpeners {
    BalanceOpener year, month, day, temp;
    const BalanceOpener &of(BalanceWindow w) const;
};

// The switch that a button of window `from` makes: the current window is closed by unloadCurrent, then
// the target's opener runs. Nothing happens, and the current window stays, when the window has no such
// button or the target has no opener. True when the target was opened.
bool SwitchBalanceWindow(const BalanceOpeners &openers, BalanceWindow from, BalanceButton button,
                         const std::function<void()> &unloadCurrent);

// Whether the button of window `from` leads to a window that can be opened.
bool CanSwitchBalanceWindow(const BalanceOpeners &openers, BalanceWindow from, BalanceButton button);

} // namespace qel
