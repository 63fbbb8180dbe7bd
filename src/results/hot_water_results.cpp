/*
 * Splits the year's hot-water energy into day and night, spreads both over the months, and
 * separately gives the value of a single temperature class. Both routes weight by row 5 of
 * MonthRunFactor, but only the month spread normalises by the sum of its weights.
 */
#include "results/hot_water_results.h"

namespace qel {

void SetHotWaterMonthResults(ResultContext &ctx) {
    const int dt = ctx.run.USERDAY_I;
    const ResultHotWaterInputs &hw = ctx.hotWater;
    const OperatingPeriodInputs &periods = ctx.periods;

    FysikalClass &Y = ctx.store.ResultatByMonth(dt, 0).HotWater();
    Y.setEff(1, hw.QVV.Eff.at(1));
    Y.setEff(2, hw.QVV.Eff.at(2));
    Y.setEff(0, LargerOf(hw.QVV.Eff.at(1), hw.QVV.Eff.at(2)));
    const double yearEnergy = hw.QVV.Ene.at(0);
    Y.setEne(1, yearEnergy * hw.HotWaterFord * 10.0);
    // The day share is a percentage: energy 2 with share 60 gives 1200 by day, 800 by night and
    // 2000 in all.
    Y.setEne(2, (100.0 - hw.HotWaterFord) * yearEnergy * 10.0);
    Y.setEne(0, yearEnergy * 1000.0);

    // Day-weighted sum of the operating factors; dividing by it makes the month shares add up to 1
    // when G is 1. A zero sum falls back to plain days over 365.
    float S = 0.0f;
    for (int m = 1; m <= 12; ++m)
        S = checkedSingle(S + periods.MonthRunFactor.at(5).at(m) * periods.MonthRunDays.at(0).at(m));

    for (int m = 1; m <= 12; ++m) {
        const double G = hw.HotWaterDistOption != 0 ? hw.HotWaterMonthFactor.at(m) : 1.0f;
        FysikalClass &M = ctx.store.ResultatByMonth(dt, m).HotWater();
        double x, divisor;
        if (S != 0.0f) {
            x = G * periods.MonthRunDays.at(0).at(m) * periods.MonthRunFactor.at(5).at(m);
            divisor = S;
        } else {
            x = G * periods.MonthRunDays.at(0).at(m);
            divisor = 365.0;
        }
        M.setEne(1, Y.Ene(1) * x / divisor);
        M.setEne(2, Y.Ene(2) * x / divisor);
        M.setEne(0, static_cast<double>(M.Ene(1)) + M.Ene(2));
    }
}

float AddHotWaterForClass(const ResultContext &ctx, int p, int t, double r) {
    const OperatingPeriodInputs &periods = ctx.periods;
    const bool monthly = periods.MonthRunMode.at(1) == 1;
    const auto &share = ctx.climate.ClimateFileTable;
    if (ctx.hotWater.Menu == 0) {
        const double h = p == 1 ? 10.0 : 14.0;
        if (!monthly)
            return checkedSingle(h * r);
        double W = 0.0;
        for (int m = 1; m <= 12; ++m)
            W += static_cast<double>(share.at(m).at(t)) * periods.MonthRunFactor.at(5).at(m);
        return checkedSingle(W * h * r);
    }
    const int d = ctx.run.USERDAY_I;
    // Only the table route depends on the day type: types 1 and 2 read rows 6 and 7.
    if (d < 1 || d > 2)
        throw vb::SubscriptOutOfRange();
    const float classValue = ctx.hotWater.HotWaterClassTable.at(d + 5).at(p).at(t);
    if (!monthly)
        return classValue;
    double sum = 0.0;
    for (int m = 1; m <= 12; ++m)
        sum += static_cast<double>(share.at(m).at(t)) * periods.MonthRunFactor.at(5).at(m) * classValue;
    return checkedSingle(sum);
}

} // namespace qel
