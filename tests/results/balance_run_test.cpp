// The balance figures of a calculated built-in project: the year's day and night bars and each month's
// bar close, and the year's whole-day bar (no storage) adds up to the gains plus the losses.
#include "engine/run_fixture.h"
#include "results/balance_charts.h"
#include "results/balance_sums.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

double barSum(const ChartDataArray &d, int r) {
    double s = 0;
    for (int n = 1; n <= 18; ++n)
        s += std::get<double>(d.at(r, n));
    return s;
}

TEST(BalanceOfARun, TheDefaultProjectsBarsClose) {
    qeltest::DefaultProjectRun f(0);
    const RunOutcome out = f.run();
    ASSERT_NE(out.status, RunStatus::Failed);
    ResultStore &store = f.store;
    const int dayType = f.state->USERDAY_I;
    ASSERT_TRUE(dayType == 1 || dayType == 2);
    ResultatClass &R = store.Resultat();
    ASSERT_GT(R.HeatRad().Ene(0), 0.0f); // a real run, not an empty result

    const BalanceFigures year = DrawEnergyBalance(store, {});
    const int parts[3] = {1, 2, 0};
    for (int j = 1; j <= 3; ++j) {
        const int d = parts[j - 1];
        const double G = SumBalanceGains(store, d) / 1000.0;
        const double L = SumBalanceLosses(store, d) / 1000.0;
        SCOPED_TRACE(j);
        if (j == 3)
            EXPECT_NEAR(barSum(year.data, j), G + L, 1e-3 * (std::fabs(G) + 1));
        else if (R.Vent(1).Ene(d) >= 0)
            EXPECT_NEAR(barSum(year.data, j), 0.0, 1e-3 * (std::fabs(G) + 1));
    }
    const BalanceFigures months = DrawEnergyBalanceM(store, dayType, {});
    for (int m = 1; m <= 12; ++m) {
        ResultatClass &M = store.ResultatByMonth(dayType, m);
        if (M.Vent(1).Ene(0) - M.Vent(2).Ene(0) < 0)
            continue;
        const double G = SumBalanceGainsMonth(store, dayType, 0, m) / 1000.0;
        EXPECT_NEAR(barSum(months.data, m), 0.0, 1e-3 * (std::fabs(G) + 1)) << m;
    }
}

} // namespace
} // namespace qel
