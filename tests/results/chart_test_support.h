#pragma once
// Shared fixtures of the chart tests: numbered user texts and stored columns with known values.
#include "results/chart_bars.h"
#include "results/result_support.h"
#include "results/stored_result_columns.h"

#include <string>

namespace qel::charttest {

// Text n reads "T<n>", so a test sees which text went where.
struct NumberedTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "T" + std::to_string(n); }
};

// Stored column values by item: powers 1..5 and 13, cooling factor 6, energies 7..11, 14, 15.
struct ColumnValues {
    float heatP = 100, coolP = 40, elP = 60, auxP = 5, lightP = 8, factor = 1;
    float heatE = 1000, coolE = 400, elE = 900, auxE = 50, lightE = 80;
    float extraP = 3, extraE = 30, solarE = 20;
};

inline void storeColumn(StoredResultColumns &columns, int i, const std::string &name, const ColumnValues &v) {
    columns.SetStaplename(i, name);
    const float items[] = {0,       v.heatP, v.coolP, v.elP,    v.auxP, v.lightP, v.factor, v.heatE,
                           v.coolE, v.elE,   v.auxE,  v.lightE, 0,      v.extraP, v.extraE, v.solarE};
    for (int n = 1; n <= 15; ++n)
        columns.SetStoredData(i, n, items[n]);
}

} // namespace qel::charttest
