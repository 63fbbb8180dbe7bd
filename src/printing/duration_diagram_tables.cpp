/*
 * Adds the balance-minus-class temperature difference times the loss factor to gain component 0:
 * difference 5, factor 2 adds 10.
 */
#include "printing/duration_diagram_tables.h"

namespace qel {

float DurationDiagramTables::BalancePowerByClass(int u, int dp, int c) const {
    const double difference = static_cast<double>(Lv_BalansTemp(u, dp, c)) - TempOfClass(dp, c);
    return static_cast<float>(ClassPowerTable(u, 0, dp, c) +
                              difference * s_.lossFactor.LossFactorByClass.at(dp).at(c));
}

} // namespace qel
