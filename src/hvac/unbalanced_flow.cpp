#include "hvac/unbalanced_flow.h"

#include <algorithm>
#include <cmath>

namespace qel {

UnbalancedFlowResult unbalancedFlowEfficiency(double supplyFlow, double exhaustFlow,
                                              double balancedEfficiency) {
    UnbalancedFlowResult r;
    const double qMax = std::fabs(std::max(supplyFlow, exhaustFlow));
    const double qMin = std::fabs(std::min(supplyFlow, exhaustFlow));
    const double c = balancedEfficiency / 100;
    r.supplySide = std::fabs(supplyFlow) >= std::fabs(exhaustFlow);
    if (!(qMax - qMin > 0.0001)) {
        r.efficiency = 100 * c;
        return r;
    }
    const double cr = qMin / qMax;
    if (!(qMin > 0.00001 && cr > 0.01)) {
        return r;
    }
    const double ntu = c < 0.999 ? c / (1 - c) : 999;
    const double x = ntu * (1 / cr - 1);
    // e^(-x) rather than e^x: for a high efficiency and very unequal flows e^x overflows, while this
    // form tends to 100 × Cr as the relation does.
    const double e = std::exp(-x);
    r.efficiency = 100 * cr * (1 - e) / (1 - cr * e);
    return r;
}

} // namespace qel
