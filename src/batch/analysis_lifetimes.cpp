/*
 * Merges lifetime classes with equal years and stores the result in the analysis. The merge
 * returns a table from old to new class numbers, and storing uses it to renumber the measures, so
 * that each still points at the same number of years.
 */
#include "batch/analysis_lifetimes.h"

#include "analysis/total_analys_class.h"

#include <algorithm>

namespace qel {

// With years 10, 20, 10, 30 the third class joins the first and the fourth moves down: the table
// maps 1, 2, 3, 4 to 1, 2, 1, 3 and the count becomes 3.
std::array<int, 26> RemoveDuplicateLifetimes(LifetimeClasses &c) {
    c.count = std::clamp(c.count, 1, kPanelLifetimes);
    std::array<int, 26> map{};
    for (int i = 0; i <= kPanelLifetimes; ++i)
        map[static_cast<std::size_t>(i)] = i;
    bool found = true;
    // Each removal shifts the later classes, so the search starts afresh until a full pass finds
    // no pair.
    while (found) {
        found = false;
        for (int i = 1; i <= c.count && !found; ++i)
            for (int k = i + 1; k <= c.count && !found; ++k) {
                const auto ui = static_cast<std::size_t>(i), uk = static_cast<std::size_t>(k);
                if (c.years[uk] != c.years[ui])
                    continue;
                found = true;
                // Every old class at place k or above now stands one place lower; those at k join i.
                for (int old = 1; old <= kPanelLifetimes; ++old) {
                    // Numbers above the current count belong to no class and stay as they are.
                    // This test needs the count from before the removal, so it is lowered last.
                    int &m = map[static_cast<std::size_t>(old)];
                    if (m == k)
                        m = i;
                    else if (m > k && m <= c.count)
                        --m;
                }
                for (int p = k; p < c.count; ++p) {
                    const auto up = static_cast<std::size_t>(p);
                    c.years[up] = c.years[up + 1];
                    c.colours[up] = c.colours[up + 1];
                }
                --c.count;
            }
    }
    return map;
}

void StoreLifetimes(TotalAnalysClass &a, LifetimeClasses c, bool useColours, bool drawLines) {
    // Taken before the merge lowers c.count, because the measures still carry old numbers. A
    // Brukstid outside 1..oldCount is left unchanged.
    const int oldCount = std::clamp(c.count, 1, kPanelLifetimes);
    const std::array<int, 26> map = RemoveDuplicateLifetimes(c);
    a.AntalBrukstider = static_cast<std::int16_t>(c.count);
    for (int i = 1; i <= c.count; ++i) {
        a.BrukstidsTid[static_cast<std::size_t>(i)] = c.years[static_cast<std::size_t>(i)];
        a.BrukstidsFärg[static_cast<std::size_t>(i)] = c.colours[static_cast<std::size_t>(i)];
    }
    a.AnvändBrukstidsfärg = useColours ? 1 : 0;
    a.DrawBruksLines = drawLines ? 1 : 0;
    for (auto &m : a.Åtgärd)
        if (m && m->Brukstid >= 1 && m->Brukstid <= oldCount)
            m->Brukstid = static_cast<std::int16_t>(map[static_cast<std::size_t>(m->Brukstid)]);
}

} // namespace qel
