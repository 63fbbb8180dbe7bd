/*
 * Combines the loss energies of two day types into a weekly mean and makes the transmission parts
 * agree with their totals. StoreLossEnergies saves the first day type's energies multiplied by its
 * days; once the results hold the other day type, AverageLossEnergies adds that one's share and
 * divides by seven. The store in ctx.store is the only link between the two, so their order
 * matters. The remaining functions work on a result set in place, scaling or splitting parts to
 * fit a total.
 */
#include "results/loss_energies.h"

#include <cmath>

namespace qel {

namespace {

// Every stored loss item of a result set: -2 OfriVent(1), -1 Vent(1), 1..24 Transmission(1, item).
template <typename F> void forEachLossItem(ResultatClass &R, F &&f) {
    // Item 0, the sum formed in DistributeTransmissionByFacade, is not visited, so it is neither
    // stored nor averaged here.
    for (int u = 1; u <= 24; ++u)
        f(u, R.Transmission(1, u));
    f(-1, R.Vent(1));
    f(-2, R.OfriVent(1));
}

// The week's weights of the two day types: their days per week.
float weekdays(const ResultContext &ctx) {
    return ctx.project.DayTypeFactor.at(1);
}
float holidays(const ResultContext &ctx) {
    return ctx.project.DayTypeFactor.at(2);
}

} // namespace

// Must run while the results still hold the day type that DayTypeFactor 1 belongs to, because the
// saved values already carry that weight.
void StoreLossEnergies(ResultContext &ctx) {
    ResultStore &store = ctx.store;
    const float w = weekdays(ctx);
    const int d = ctx.run.USERDAY_I;
    for (int p = 0; p <= 2; ++p) {
        forEachLossItem(store.Resultat(), [&](int i, FysikalClass &q) {
            store.LossEnergyStore.at(0).at(p).at(i) = checkedSingle(w * q.Ene(p));
        });
        for (int m = 1; m <= 12; ++m)
            forEachLossItem(store.ResultatByMonth(d, m), [&](int i, FysikalClass &q) {
                store.LossEnergyStore.at(m).at(p).at(i) = checkedSingle(w * q.Ene(p));
            });
        for (int t = kClassMin; t <= kClassMax; ++t)
            for (int j = 1; j <= 19; ++j)
                store.ClassPartEnergyStore.at(p).at(j).at(t) =
                    checkedSingle(w * ctx.run.TempClassPartEnergy.at(p).at(j).at(t));
    }
}

// Overwrites the current results with the mean, so a second call would average values that are
// already averaged.
void AverageLossEnergies(ResultContext &ctx) {
    ResultStore &store = ctx.store;
    const float w = holidays(ctx);
    const int d = ctx.run.USERDAY_I;
    // The stored value is weighted already, so only the current one is multiplied. With 5 and 2
    // days, 10 stored as 50 and a current 3 give (2 x 3 + 50) / 7 = 8. Dividing by 7 presumes that
    // the two day counts add up to a week.
    auto mean = [w](float value, float stored) { return checkedSingle((w * value + stored) / 7.0f); };
    for (int p = 0; p <= 2; ++p) {
        forEachLossItem(store.Resultat(), [&](int i, FysikalClass &q) {
            q.setEne(p, mean(q.Ene(p), store.LossEnergyStore.at(0).at(p).at(i)));
        });
        for (int m = 1; m <= 12; ++m)
            forEachLossItem(store.ResultatByMonth(d, m), [&](int i, FysikalClass &q) {
                q.setEne(p, mean(q.Ene(p), store.LossEnergyStore.at(m).at(p).at(i)));
            });
        for (int t = kClassMin; t <= kClassMax; ++t)
            for (int j = 1; j <= 19; ++j) {
                float &value = ctx.run.TempClassPartEnergy.at(p).at(j).at(t);
                value = mean(value, store.ClassPartEnergyStore.at(p).at(j).at(t));
            }
    }
}

// Works on set 1 of the year result only. Each group's total lies outside its range of parts, so
// it stays fixed while the parts are scaled to it: parts 1, 2, 3 and 4 with total 20 get factor 2.
void DistributeTransmissionYear(ResultContext &ctx) {
    ResultatClass &R = ctx.store.Resultat();
    struct Group {
        int first;
        int last;
        int total;
    };
    static constexpr Group kGroups[] = {{2, 5, 6}, {7, 10, 11}, {12, 15, 16}, {17, 20, 21}, {22, 23, 24}};
    for (int p = 0; p <= 2; ++p)
        for (const Group &g : kGroups) {
            float S = 0.0f;
            for (int u = g.first; u <= g.last; ++u)
                S = checkedSingle(S + R.Transmission(1, u).Ene(p));
            // Parts that sum to almost nothing give no usable proportion and would make the
            // division blow up; they keep their values, even if the total is not zero.
            if (!(std::fabs(S) > 0.0001f))
                continue;
            const float factor = R.Transmission(1, g.total).Ene(p) / S;
            for (int u = g.first; u <= g.last; ++u) {
                FysikalClass &q = R.Transmission(1, u);
                q.setEne(p, checkedSingle(q.Ene(p) * factor));
            }
        }
}

// The four item numbers must differ, since a repeated one would be scaled twice.
void ScaleTransmissionParts(ResultatClass &R, float factor, int k, int p, int u1, int u2, int u3, int u4) {
    for (int u : {u1, u2, u3, u4}) {
        FysikalClass &q = R.Transmission(k, u);
        q.setEne(p, checkedSingle(factor * q.Ene(p)));
    }
}

void SplitTransmissionTotal(ResultatClass &R, float total, int k, int p, std::string_view mode, int u1,
                            int u2, int u3, int u4, const ResultProjectInputs &project) {
    float facadeUA = 0.0f;
    for (int dir = 1; dir <= 4; ++dir)
        facadeUA += project.All_Direction_NetArea_UA.at(dir);
    // In Facade mode without any facade UA the parts become 0 whatever the total is; any other
    // mode always gives each part a quarter.
    const float each = mode == "Facade" && facadeUA == 0.0f ? 0.0f : total / 4.0f;
    for (int u : {u1, u2, u3, u4})
        R.Transmission(k, u).setEne(p, each);
}

// Treats both sets for the whole day and both day parts. The three facade groups and the pair 22
// and 23 are fitted to their totals first, and the sums by direction and the overall sum are then
// rebuilt from the fitted parts.
void DistributeTransmissionByFacade(ResultatClass &R, const ResultProjectInputs &project) {
    // The parts of both sets, looked up once, and the facades' UA that an even split of a facade's total
    // asks for, added up once.
    FysikalClass *parts[3][25];
    for (int k = 1; k <= 2; ++k)
        for (int u = 0; u <= 24; ++u)
            parts[k][u] = &R.Transmission(k, u);
    float facadeUA = 0.0f;
    for (int dir = 1; dir <= 4; ++dir)
        facadeUA += project.All_Direction_NetArea_UA.at(dir);
    for (int p = 0; p <= 2; ++p)
        for (int k = 1; k <= 2; ++k) {
            FysikalClass *const *q = parts[k];
            const auto at = static_cast<std::size_t>(p);
            auto E = [q, at](int u) { return q[u]->EneValues()[at]; };
            auto set = [q, p](int u, float v) { q[u]->storeEneOfSingle(p, v); };
            // The groups are items 2 to 5, 7 to 10 and 12 to 15, with their totals in 6, 11 and
            // 16.
            for (int first : {2, 7, 12}) {
                const int total = first + 4;
                float S = 0.0f;
                for (int u = first; u < first + 4; ++u)
                    S = checkedSingle(S + E(u));
                if (std::fabs(S) > 0.001f) {
                    // What ScaleTransmissionParts gives.
                    const float factor = E(total) / S;
                    for (int u = first; u < first + 4; ++u)
                        set(u, checkedSingle(factor * E(u)));
                } else {
                    // What SplitTransmissionTotal gives a facade.
                    const float each = facadeUA == 0.0f ? 0.0f : E(total) / 4.0f;
                    for (int u = first; u < first + 4; ++u)
                        set(u, each);
                }
            }
            // Items 22 and 23 share total 24 in their existing proportion: 1 and 3 with total 8
            // become 2 and 6. Without a usable sum each gets half, with no test of the facade UA.
            const float S = checkedSingle(E(22) + E(23));
            const float T = E(24);
            if (std::fabs(S) > 0.001f) {
                const float u22 = E(22);
                const float u23 = E(23);
                set(22, checkedSingle(T * u22 / S));
                set(23, checkedSingle(T * u23 / S));
            } else {
                set(22, T / 2.0f);
                set(23, T / 2.0f);
            }
            // Item 17 collects 2, 7 and 12, item 18 collects 3, 8 and 13, and so on. This has to
            // follow the fitting above, and 21 must be set before item 0 reads it.
            for (int dir = 0; dir <= 3; ++dir)
                set(17 + dir, checkedSingle(checkedSingle(E(2 + dir) + E(7 + dir)) + E(12 + dir)));
            set(21, checkedSingle(checkedSingle(checkedSingle(E(17) + E(18)) + E(19)) + E(20)));
            set(0, checkedSingle(checkedSingle(E(21) + E(24)) + E(1)));
        }
}

} // namespace qel
