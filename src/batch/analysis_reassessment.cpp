/*
 * Judges the positions of the last analysis again from their stored interest rates and reorders
 * them, so that those kept stand first and the count alone tells them from the rest. Cases and
 * CalcPart are rearranged together, and case 0 stays in place.
 */
#include "batch/analysis_reassessment.h"

#include "analysis/total_analys_class.h"
#include "batch/analysis_figures.h"

#include <algorithm>
#include <vector>

namespace qel {

int ReassessPositions(TotalAnalysClass &a) {
    const int N = std::min<int>(a.AntalImplementeringar, static_cast<int>(a.Cases.size()) - 1);
    const std::vector<CaseFigures> cases = casesOf(a);
    // Walks the positions of one part in order and stops at the first below either limit, even if
    // later ones would pass; a rate equal to the limit passes.
    const auto pass = [&](int part, float single, float combined) {
        std::vector<int> kept;
        for (int i = 1; i <= N; ++i) {
            if (a.CalcPart[static_cast<std::size_t>(i)] != part)
                continue;
            const CaseFigures &c = cases[static_cast<std::size_t>(i)];
            // A limit switched off holds 0: a negative rate also ends the pass.
            if (c.IntRänta < single || c.IntRäntaTot < combined)
                break;
            kept.push_back(i);
        }
        return kept;
    };
    std::vector<int> order = pass(1, a.LägstaLönsamhetInd, a.LägstaLönsamhet);
    if (a.TaVärmeSist == 1) {
        const std::vector<int> heat = pass(2, a.LägstaLönsamhetIndVärme, a.LägstaLönsamhetVärme);
        order.insert(order.end(), heat.begin(), heat.end());
    }
    const int count = static_cast<int>(order.size());
    // The kept positions first, in this order, each with its measure and figures; the rest after them.
    for (int i = 1; i <= N; ++i)
        if (std::find(order.begin(), order.end(), i) == order.end())
            order.push_back(i);
    // Places are overwritten while others are still to be read, so the moves read from copies. If
    // positions 1 and 3 are ordinary, 2 is heat supply and all pass, the new order is 1, 3, 2.
    const std::vector<TotalAnalysCase> before(a.Cases.begin(), a.Cases.end());
    const auto parts = a.CalcPart;
    for (int p = 1; p <= N; ++p) {
        const int from = order[static_cast<std::size_t>(p - 1)];
        a.Cases[static_cast<std::size_t>(p)] = before[static_cast<std::size_t>(from)];
        a.CalcPart[static_cast<std::size_t>(p)] = parts[static_cast<std::size_t>(from)];
    }
    a.AntalImplementeringar = static_cast<std::int16_t>(count);
    a.AntalÅtgärderValda = static_cast<std::int16_t>(count);
    return count;
}

} // namespace qel
