/*
 * Computes the flow per floor area for the eight combinations of day type, day part and season, by
 * summing what the room types need and dividing by the whole floor area.
 */
#include "hvac/hygiene_flow.h"

#include "platform/vb.h"

#include <algorithm>

namespace qel {

namespace {
float perPerson(HygieneRule rule) {
    switch (rule) {
    case HygieneRule::Per8:
        return 8;
    case HygieneRule::Per10:
        return 10;
    case HygieneRule::Per12:
        return 12;
    case HygieneRule::Per15:
        return 15;
    case HygieneRule::PerPersonAndArea:
        break;
    }
    // The formulas for PerPersonAndArea write out their own 7, so changing it here alone does not
    // alter that rule.
    return 7;
}
} // namespace

HygieneFlows hygieneFlows(const HygieneFlowInput &in, HygieneRule rule) {
    HygieneFlows out;
    const float a = in.floorArea;
    // The negated test also stops a NaN area.
    if (!(a > 0)) {
        return out;
    }
    const float q = perPerson(rule);
    const bool withArea = rule == HygieneRule::PerPersonAndArea;
    for (int d = 1; d <= 2; ++d) {
        for (int j = 1; j <= 2; ++j) {
            for (int k = 1; k <= 2; ++k) {
                float f = 0;
                // A single room type is taken as the whole floor, without asking areaShare: 10
                // persons on 100 m² give (70 + 35) / 100 = 1.05.
                if (in.roomTypeCount == 1) {
                    const float p = in.personsPresent(d, j, k, 1);
                    f = withArea ? (7 * p + 0.35f * a) / a : q * p / a;
                } else {
                    double n = vb::roundHalfEven(in.roomTypeCount);
                    n = n >= 1 ? std::min(n, 100.0) : 0; // also a count that is not a number
                    float sum = 0;
                    for (int i = 1; i <= static_cast<int>(n); ++i) {
                        const float p = in.personsPresent(d, j, k, i);
                        sum += withArea ? 7 * p + a * in.areaShare(i) / 100 * 0.35f : q * p;
                    }
                    f = sum / a;
                }
                out.flow[d - 1][j - 1][k - 1] = f;
            }
        }
    }
    out.valid = true;
    return out;
}

} // namespace qel
