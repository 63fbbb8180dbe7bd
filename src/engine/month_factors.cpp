#include "engine/month_factors.h"

#include "engine/checked_math.h"
#include "project/project_model.h"

#include <cstring>

namespace qel {

void CalcMonthRunRelFactors(const Project &p, MonthFactorState &s) {
    for (int i = 1; i <= 6; ++i) {
        double sum = 0;
        for (int m = 1; m <= 12; ++m) {
            float v = single(1 - static_cast<double>(p.MonthRunFactor(0, m)) + p.MonthRunFactor(i, m));
            if (v > 1)
                v = 1;
            s.MonthRunRelFactor[i][m] = v;
            sum += v;
        }
        s.MonthRunRelFactor[i][0] = single(sum / 12);
    }
}

void CalcMonthFactorsByClass(const Project &p, const MonthClassTable<float> &ClimateFileTable,
                             MonthFactorState &s) {
    // The class sums weigh the months by the building's factor and the month hours by factor 6 whatever
    // the column k: they are formed once and given to every column.
    // Sums in Double, one Single store per class after the month loop.
    double f[201] = {};
    double h[201] = {};
    double monthHours[13] = {};
    // A class without shares in any month adds zeros, which change no sum (none is ever -0): only the
    // classes from the first to the last with a share take part. A factor that is not finite fails the
    // call through its yearly mean, whatever the classes add.
    const auto hasShare = [&](int i) {
        for (int m = 1; m <= 12; ++m)
            if (ClimateFileTable[m][i - 100] != 0)
                return true;
        return false;
    };
    int first = 0;
    while (first <= 200 && !hasShare(first))
        ++first;
    int last = 200;
    while (last >= first && !hasShare(last))
        --last;
    for (int m = 1; m <= 12; ++m) {
        const double building = p.MonthRunFactor(0, m);
        const double extra = p.MonthRunFactor(6, m);
        const float *share = &ClimateFileTable[m][-100];
        // The class sums apart from the month's, which adds the classes in order: they can then be formed
        // several classes at a time.
        for (int i = first; i <= last; ++i) {
            f[i] += share[i] * building;
            h[i] += share[i];
        }
        double hours = 0;
        for (int i = first; i <= last; ++i)
            hours += share[i] * extra;
        monthHours[m] = hours;
    }
    for (int k = 0; k <= 6; ++k) {
        double yearHours = 0;
        double yearFactor = 0;
        for (int m = 1; m <= 12; ++m) {
            s.MonthRunHours[k][m] = single(monthHours[m]);
            yearHours += s.MonthRunHours[k][m];
            yearFactor += p.MonthRunFactor(k, m);
        }
        s.MonthRunHours[k][0] = single(yearHours);
        s.MonthRunFactorYear[k] = single(yearFactor / 12);
    }
    auto &factor1 = s.ClassRunFactor[1][0];
    auto &factor2 = s.ClassRunFactor[2][0];
    auto &hours1 = s.ClassRunHours[1][0];
    auto &hours2 = s.ClassRunHours[2][0];
    for (int c = -100; c <= 100; ++c) {
        const float weight = single(h[c + 100]);
        const float sum = single(f[c + 100]);
        hours1[c] = hours2[c] = weight;
        // Both day parts divide by the day part 1 weight; they are equal here.
        factor1[c] = static_cast<double>(weight) > 0.01 ? single(sum / static_cast<double>(weight)) : sum;
        factor2[c] =
            static_cast<double>(hours2[c]) > 0.01 ? single(sum / static_cast<double>(hours1[c])) : sum;
    }
    for (int k = 1; k <= 6; ++k)
        for (int j = 1; j <= 2; ++j) {
            s.ClassRunFactor[j][k] = s.ClassRunFactor[j][0];
            s.ClassRunHours[j][k] = s.ClassRunHours[j][0];
        }
}

void CalcMonthFactorsByClass(const Project &p, const MonthClassTable<float> &ClimateFileTable,
                             MonthFactorState &s, MonthFactorsByClassKept &kept) {
    vb::BoundedArray<float, 0, 6, 1, 12> factors;
    for (int k = 0; k <= 6; ++k)
        for (int m = 1; m <= 12; ++m)
            factors(k, m) = p.MonthRunFactor(k, m);
    const auto same = [](const auto &a, const auto &b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (kept.kept && same(kept.MonthRunFactor, factors) && same(kept.ClimateFileTable, ClimateFileTable))
        return;
    kept.kept = false;
    CalcMonthFactorsByClass(p, ClimateFileTable, s);
    kept.MonthRunFactor = factors;
    kept.ClimateFileTable = ClimateFileTable;
    kept.kept = true;
}

} // namespace qel
