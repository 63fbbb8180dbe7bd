/*
 * Prepares texts and colours for two table views, one of mean indoor temperatures by period and
 * one of climate hours by outdoor class. The functions are independent, but the period list and
 * the means grid share one numbering, 0 to 14. Out-of-range selections are clamped, not refused.
 */
#include "engine/indoor_temp_views.h"

#include "common/date_text_utils.h"
#include "common/format_pattern.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel {

std::array<std::string, 15> IndoorMeanPeriods() {
    std::array<std::string, 15> list;
    list[0] = "Hela året";
    for (std::int16_t m = 1; m <= 12; ++m)
        list[m] = MonthName(m);
    // Positions 13 and 14 must stay in step with the headings chosen in IndoorMeansOf.
    list[13] = "Sommarhalvåret";
    list[14] = "Vinterhalvåret";
    return list;
}

IndoorMeansGrid IndoorMeansOf(const IndoorMeansTable &means, int period, bool twoDecimals,
                              const std::string &decimalSign, bool filled) {
    // A period below 0 shows the year and one above 14 the winter half, which also leaves only
    // 1..12 for MonthName.
    const int p = std::clamp(period, 0, 14);
    IndoorMeansGrid g;
    if (p == 0)
        g.allDaysHead = "Medel över året";
    else if (p == 13)
        g.allDaysHead = "Medel över Sommarhalvåret";
    else if (p == 14)
        g.allDaysHead = "Medel över Vinterhalvåret";
    else
        g.allDaysHead = "Medel månaden " + MonthName(static_cast<std::int16_t>(p));
    // (day type, day part) of Value(0..8).
    static constexpr int kCells[9][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 0},
                                         {2, 0}, {0, 1}, {0, 2}, {0, 0}};
    const NumberFormat nf{decimalSign, " "};
    // Until filled is true the table is not read at all.
    for (int i = 0; i < 9; ++i)
        g.values[i] = filled ? Format(means(kCells[i][0], p, kCells[i][1]), twoDecimals ? "0.00" : "0.0", nf)
                             : std::string("-");
    return g;
}

Rgb ClassHourColour(double n) {
    // The tests must stay in rising order, as the first match wins: 20 is yellow, 21 dark orange.
    if (n <= 0)
        return {255, 255, 255};
    if (n <= 20)
        return {255, 255, 0};
    if (n <= 100)
        return {192, 64, 0};
    if (n <= 500)
        return {255, 0, 0};
    if (n <= 1000)
        return {255, 0, 255};
    return {0, 0, 255};
}

ClassHourCounts ClassHourCountsAt(const TempLevelTable &ClimateHours, int c, const std::string &decimalSign) {
    const int k = std::clamp(c, -100, 100);
    ClassHourCounts out;
    out.classText = vb::CStr(static_cast<std::int32_t>(k));
    out.temperatureText = vb::CStr(static_cast<double>(k) / 2.0, decimalSign);
    // Tables count from 1 and texts from 0, so night table 3 lands in counts[7].
    for (int r = 0; r < 5; ++r) {
        out.counts[r] = vb::CStr(static_cast<std::int32_t>(ClimateHours[1][r + 1][k]));
        out.counts[r + 5] = vb::CStr(static_cast<std::int32_t>(ClimateHours[2][r + 1][k]));
    }
    return out;
}

} // namespace qel
