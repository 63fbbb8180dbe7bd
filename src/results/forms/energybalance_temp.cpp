#include "results/forms/energybalance_temp.h"

namespace qel {

void showEnergybalanceTemp(const BalanceViewContext &, bool) {}

BalanceViewContext programBalanceViewContext() {
    return {};
}

} // namespace qel
