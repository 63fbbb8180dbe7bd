/*
 * Pure look-ups that fit axis ranges around flows and temperature classes and map grid labels to
 * averages; they share no state.
 */
#include "hvac/air_flow_profile.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

FlowScale flowScale(double topFlow) {
    struct Row {
        double above, top, step;
    };
    static constexpr Row kRows[] = {{1000, 10000, 1000}, {100, 1000, 100},  {50, 100, 10}, {10, 50, 10},
                                    {5, 10, 1},          {1, 5, 1},         {0.5, 1, 0.1}, {0.1, 0.5, 0.1},
                                    {0.05, 0.1, 0.01},   {0.01, 0.05, 0.01}};
    // Rows run from large to small and the first match wins; in reverse order 0.35 would meet a
    // row whose top lies below it. An exact 0.5 keeps 0.5 as its top.
    for (const Row &r : kRows) {
        if (topFlow > r.above) {
            return {r.top, r.step};
        }
    }
    return {topFlow, 1};
}

ClassRange profileClassRange(int classMin, int classMax) {
    ClassRange r{classMin, classMin + 10};
    for (int x0 = -100; x0 <= 100; x0 += 10) {
        if (x0 <= classMin && classMin < x0 + 10) {
            r.first = x0;
        }
        if (x0 < classMax && classMax <= x0 + 10) {
            r.last = x0 + 10;
        }
    }
    // Classes -23..17 give -30..20. If both ends are 20, first and last coincide, and the axis is
    // widened to 20..30.
    if (r.last <= r.first) {
        r.last = r.first + 10;
    }
    return r;
}

std::optional<int> temperatureClass(double celsius) {
    const double c = vb::roundHalfEven(celsius * 2);
    // The rounded class is tested, so 50.2 °C still falls in class 100; the negated test also
    // turns NaN away.
    if (!(c >= -100 && c <= 100)) {
        return std::nullopt;
    }
    return static_cast<int>(c);
}

AverageFlowCell averageFlowCell(int label) {
    const int i = label < 0 ? 0 : label > 8 ? 8 : label;
    static constexpr int kDayType[3] = {1, 2, 0};
    static constexpr int kPart[3] = {1, 2, 0};
    return {kDayType[i / 3], kPart[i % 3]};
}

} // namespace qel
