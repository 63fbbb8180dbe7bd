#pragma once
// The time an automatic analysis is reckoned to take before it starts: 1.35 seconds a calculation, the
// stepping method one calculation per measure, the method of all combinations 1 + 2 + ... + n.
#include "common/number_locale.h"

#include <string>

namespace qel {

struct AnalyseTime {
    int simulations = 0; // the calculations reckoned
    std::string text;    // as the window shows it
};

AnalyseTime CheckAnalyseTime(int measures, bool allCombinations, const NumberFormat &format = {});

} // namespace qel
