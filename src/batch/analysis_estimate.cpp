/*
 * Turns the number of measures into a count of calculations and a Swedish sentence about the time
 * they take, in minutes or in seconds.
 */
#include "batch/analysis_estimate.h"

#include "platform/vb.h"
#include <algorithm>

namespace qel {

AnalyseTime CheckAnalyseTime(int measures, bool allCombinations, const NumberFormat &format) {
    const int n = std::max(0, measures);
    AnalyseTime t;
    t.simulations = allCombinations ? n * (n + 1) / 2 : n;
    // A sixth of the seconds is the time in tenths of a minute. Ten measures in all combinations
    // make 55 calculations and 74.25 seconds, which gives 12 tenths, or 1.2 minutes.
    const float seconds = static_cast<float>(t.simulations) * 1.35f;
    // The minutes cut, not rounded, to one decimal.
    const int tenths = static_cast<int>(vb::Int(seconds / 6.0f));
    const float minutes = static_cast<float>(tenths) / 10.0f;
    const std::string lead = allCombinations
                                 ? "Beräknad tid för analys (" + std::to_string(t.simulations) + " st) är "
                                 : std::string("Beräknad tid för analys är ");
    // Tested after the cut: 60.75 seconds becomes 1.0 minute and is shown as "60 sekunder".
    if (minutes > 1.0f)
        t.text = lead + std::to_string(tenths / 10) +
                 (tenths % 10 != 0 ? format.decimalSign + std::to_string(tenths % 10) : std::string()) +
                 " minuter";
    else
        t.text = lead + std::to_string(static_cast<int>(vb::Int(seconds))) + " sekunder";
    return t;
}

} // namespace qel
