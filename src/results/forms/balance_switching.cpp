/*
 * Carries a button press in one balance window over to the opening of another. BalanceSwitchOf
 * gives the target and whether it is modal, and BalanceOpeners::of picks that target's opener.
 * CanSwitchBalanceWindow and SwitchBalanceWindow test the same two conditions, so a button enabled
 * by the first is one the second acts on.
 */
#include "results/forms/balance_switching.h"

#include "results/forms/energy_balance.h"
#include "results/forms/energy_balance_month.h"
#include "results/forms/energybalance_day.h"
#include "results/forms/energybalance_temp.h"

namespace qel {

const BalanceOpener &BalanceOpeners::of(BalanceWindow w) const {
    switch (w) {
    case BalanceWindow::Year:
        return year;
    case BalanceWindow::Month:
        return month;
    case BalanceWindow::Day:
        return day;
    case BalanceWindow::Temp:
        break;
    }
    // Temp leaves the switch by break, so a reference is returned on each path, also for a value
    // outside the enumerators.
    return temp;
}

bool CanSwitchBalanceWindow(const BalanceOpeners &openers, BalanceWindow from, BalanceButton button) {
    const std::optional<BalanceSwitch> s = BalanceSwitchOf(from, button);
    return s && static_cast<bool>(openers.of(s->target));
}

bool SwitchBalanceWindow(const BalanceOpeners &openers, BalanceWindow from, BalanceButton button,
                         const std::function<void()> &unloadCurrent) {
    const std::optional<BalanceSwitch> s = BalanceSwitchOf(from, button);
    if (!s || !openers.of(s->target))
        return false;
    // The opener is kept apart from the window that is about to close.
    const BalanceOpener open = openers.of(s->target);
    // Calling an empty std::function throws, so a missing unloadCurrent is skipped and the target
    // still opens.
    if (unloadCurrent)
        unloadCurrent();
    open(s->modal);
    return true;
}

} // namespace qel
