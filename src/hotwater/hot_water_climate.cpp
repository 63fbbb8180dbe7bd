/*
 * Turns day and night hours per outdoor-temperature class into the hot-water model's tables: hours
 * by day part, the lowest and highest class that occur, and each class's share of the year with
 * its running sum.
 */
#include "hotwater/hot_water_climate.h"

#include <algorithm>

namespace qel {

HotWaterClimateTables HotWaterClimateFromHours(const PerTempClass<float> &dayHours,
                                               const PerTempClass<float> &nightHours) {
    HotWaterClimateTables t;
    // Both start just outside the range on the wrong side, so without any hours highest stays
    // below lowest.
    int lowest = kHotWaterClassMax + 1, highest = kHotWaterClassMin - 1;
    for (int c = kHotWaterClassMin; c <= kHotWaterClassMax; ++c) {
        const float day = dayHours[c], night = nightHours[c];
        t.MonthClassHours[c][1] = day;
        t.MonthClassHours[c][2] = night;
        t.MonthClassHours[c][0] = day + night;
        t.TempClassEnergy[1][c] = day;
        t.TempClassEnergy[2][c] = night;
        t.TempClassEnergy[0][c] = day + night;
        if (day + night > 0) {
            lowest = std::min(lowest, c);
            highest = std::max(highest, c);
        }
    }
    if (highest < lowest)
        return t; // no hours: the year's classes stay unknown
    t.TempClassMin = static_cast<std::int16_t>(lowest);
    t.TempClassMax = static_cast<std::int16_t>(highest);
    // Shares of the year's 8760 hours, in per cent; the running sum is the share at or below a class.
    double sum = 0;
    for (int c = kHotWaterClassMin; c <= kHotWaterClassMax; ++c) {
        // Above the warmest class the sum is set to exactly 100, whatever rounding left.
        if (c > highest) {
            t.ClassCumulativeShare[c] = 100;
            continue;
        }
        // 876 hours give 876 / 87.6 = 10 %.
        const double share = static_cast<double>(t.MonthClassHours[c][0]) / 87.6;
        t.ClassShare[c] = static_cast<float>(share);
        sum += share;
        t.ClassCumulativeShare[c] = static_cast<float>(sum);
    }
    return t;
}

} // namespace qel
