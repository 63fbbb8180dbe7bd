/*
 * Folds stored results in two stages: the area zones of each time zone into one result, then those
 * results into the building's. A first pass checks that every cell has a result, so a gap leaves
 * out untouched. Time weights come from compositeTimeWeight, while area weights are worked out
 * here from row 0 of the layout.
 */
#include "batch/combined_run.h"

#include "batch/composite_building.h"

namespace qel {

bool CombinedRun(const BatchLayout &b, const std::function<ResultatClass *(int t, int a)> &cell,
                 const UserTexts &texts, CombinedRunResult &out, std::string &error) {
    const int n = b.Qe_ZonAntalTime;
    const int m = b.areaZones();
    for (int t = 1; t <= n; ++t)
        for (int a = 1; a <= m; ++a)
            if (cell(t, a) == nullptr) {
                error = "Tid " + std::to_string(t) + " Area " + std::to_string(a) + ": " +
                        b.Qe_BatchFiler(t, a).Filname;
                return false;
            }
    const float T = b.Qe_BatchFiler(0, 0).TotArea;
    float A = 0;
    out.BatchResultValue.assign(static_cast<std::size_t>(m) + 1, 0.0f);
    std::vector<ResultatRef> zones;
    for (int t = 1; t <= n; ++t) {
        ResultatRef R = ResultatClass::create(texts);
        R->SetNew();
        if (b.Qe_ZonAntalArea > 1.0f) {
            // Starts over for each time zone: the areas come from row 0 whatever t is, so adding
            // on would count them once per time zone.
            A = 0;
            for (int a = 1; a <= m; ++a) {
                const BatchFileEntry &z = b.Qe_BatchFiler(0, a);
                float w = 0, area = 0;
                if (z.AreaSort != 0) {
                    area = z.Area;
                    w = z.Area / T;
                } else if (z.Area == 100) {
                    area = z.TotArea;
                    w = z.TotArea / T;
                } else {
                    // A percentage of the total: 25 with a T of 2000 gives 500 m² and weight 0.25.
                    area = z.Area * T / 100;
                    w = z.Area / 100;
                }
                A += area;
                out.BatchResultValue[static_cast<std::size_t>(a)] = area;
                R->AddArea(*R, *cell(t, a), w);
            }
        } else {
            A = b.Qe_BatchFiler(0, 1).TotArea;
            R->AddArea(*R, *cell(t, 1), 1);
        }
        zones.push_back(R);
    }
    out.combined = ResultatClass::create(texts);
    out.combined->SetNew();
    float v = 0;
    for (int t = 1; t <= n; ++t) {
        v = compositeTimeWeight(b, t, v);
        out.combined->AddTime(*out.combined, *zones[static_cast<std::size_t>(t - 1)], v);
    }
    out.Qe_Totalyta = A;
    return true;
}

} // namespace qel
