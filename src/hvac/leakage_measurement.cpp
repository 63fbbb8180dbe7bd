#include "hvac/leakage_measurement.h"

#include "platform/vb.h"

#include <cfloat>
#include <cmath>

namespace qel {

namespace {
// Three decimals as the boxes show them; a value beyond a Single (a rate at equal temperatures near 0)
// reads as 0 and the result is not realistic.
float rounded3(double v, bool &inRange) {
    const double r = vb::roundHalfAwayFromZero(v, 3);
    if (!(std::fabs(r) <= FLT_MAX)) {
        inRange = false;
        return 0;
    }
    return static_cast<float>(r);
}
} // namespace

LeakageFactors leakageFromMeasurements(const LeakageMeasurement &m1, const LeakageMeasurement &m2) {
    const double dT1 = std::fabs(m1.indoor - m1.outdoor);
    const double dT2 = std::fabs(m2.indoor - m2.outdoor);
    const double c = m1.rate, d = m2.rate;
    const double s1 = std::sqrt(dT1), s2 = std::sqrt(dT2);
    double L0 = 0, k = 0;
    bool determined = true;
    // Each growth divides by the rate at equal temperatures: with none there is no growth to tell.
    auto growth = [&](double rate, double root) { return L0 != 0 ? (rate / L0 - 1) * 100 / root : 0.0; };
    if (dT1 < 0.0001 && dT2 < 0.0001) {
        L0 = (c + d) / 2;
    } else if (dT1 < 0.0001) {
        L0 = c;
        k = growth(d, s2);
    } else if (dT2 < 0.0001) {
        L0 = d;
        k = growth(c, s1);
    } else if (s1 == s2) {
        // Equal differences: the two rates are one point of the law; take their mean, no growth.
        L0 = (c + d) / 2;
        determined = false;
    } else if (s1 > s2) {
        const double f = s2 / s1;
        L0 = (d - c * f) / (1 - f);
        k = growth(c, s1);
    } else {
        const double f = s1 / s2;
        L0 = (c - d * f) / (1 - f);
        k = growth(d, s2);
    }
    const double L20 = L0 * (1 + k * std::sqrt(20.0) / 100);
    LeakageFactors r;
    bool inRange = true;
    r.L0 = rounded3(L0, inRange);
    r.k = rounded3(k, inRange);
    r.L20 = rounded3(L20, inRange);
    r.realistic = determined && inRange && L0 > 0 && k > 0;
    return r;
}

double leakageRate(float L0, float k, double deltaT) {
    return std::fabs(L0 * (1 + k * std::sqrt(std::fabs(deltaT)) / 100));
}

} // namespace qel
