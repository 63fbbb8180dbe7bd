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
    if (unloadCurrent)
        unloadCurrent();
    open(s->modal);
    return true;
}

BalanceOpeners programBalanceOpeners() {
    BalanceOpeners o;
    o.year = [](bool modal) { showEnergyBalance(programEnergyBalanceContext(), modal); };
    o.month = [](bool modal) { showEnergyBalanceMonth(programEnergyBalanceMonthContext(), modal); };
    // Every switch to the day window waits for it.
    o.day = [](bool) { showEnergybalanceDay(programSwitchingViewContext()); };
    o.temp = [](bool modal) { showEnergybalanceTemp(programSwitchingViewContext(), modal); };
    return o;
}

BalanceViewContext programSwitchingViewContext() {
    BalanceViewContext c = programBalanceViewContext();
    c.switchTo = [](BalanceWindow target, bool modal) {
        const BalanceOpener open = programBalanceOpeners().of(target);
        if (open)
            open(modal);
    };
    return c;
}

} // namespace qel
