#include "results/forms/energybalance_day.h"

namespace qel {

void showEnergybalanceDay(const BalanceViewContext &) {}

} // namespace qel
