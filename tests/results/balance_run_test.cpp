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
        else if (R.Vent(1).Ene(d) >= 0) {
            EXPECT_NEAR(barSum(year.data, j), 0.0, 1e-3 * (std::fabs(G) + 1));
        }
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

// The months agree with the year on every gain and cooling item. The year closes on the heat lost
// through the envelope and the air alone, each month on what is lost less what is gained there: over the
// months the seven loss items hold the year's plus the heat gained through them.
TEST(BalanceOfARun, TheMonthsKeepTheYearOfEveryGainAndTheLossesTheirGainedHeatMore) {
    qeltest::DefaultProjectRun f(1);
    const RunOutcome out = f.run();
    ASSERT_NE(out.status, RunStatus::Failed);
    ResultStore &store = f.store;
    ResultatClass &R = store.Resultat();
    ASSERT_GT(R.Transmission(1, 6).Ene(0), 1000.0f);
    const auto months = [&](auto of) {
        double s = 0;
        for (int m = 1; m <= 12; ++m)
            s += of(store.ResultatByMonth(1, m));
        return s;
    };
    for (ComponentId id :
         {ComponentId::HeatRad, ComponentId::HeatBatt, ComponentId::SolarPart, ComponentId::PersonPart,
          ComponentId::FanPart, ComponentId::AuxPart, ComponentId::LightPart, ComponentId::CoolBatt,
          ComponentId::CoolMachWater, ComponentId::CoolMachWaterFree}) {
        const double year = R.component(id).Ene(0);
        EXPECT_NEAR(months([id](ResultatClass &M) { return M.component(id).Ene(0); }), year,
                    1e-5 * std::fabs(year) + 0.01)
            << static_cast<int>(id);
    }
    const auto passive = [](int k) {
        return [k](ResultatClass &M) {
            double s = static_cast<double>(M.Vent(k).Ene(0)) + M.OfriVent(k).Ene(0);
            for (int u : {6, 11, 16, 24, 1})
                s += M.Transmission(k, u).Ene(0);
            return s;
        };
    };
    const double lost = passive(1)(R), gained = months(passive(2));
    EXPECT_GT(gained, 1.0) << "the office gains some heat through its envelope";
    EXPECT_NEAR(months(passive(1)), lost + gained, 1e-4 * lost);
}

} // namespace
} // namespace qel
