/*
 * Spreads the end classes' values outward, then replaces one-class jumps by the mean of their
 * neighbours, overwriting the caller's tables in place. Smoothing leaves classes m and M as they
 * are, so the copies made from them stay equal to their source.
 */
#include "engine/balance_temp_completion.h"

#include "engine/checked_math.h"

#include <cmath>

namespace qel {

namespace {

void copyClass(std::int16_t u, int from, int k, BalanceTempTables &t) {
    auto &room = t.ReturnTemp_Room.at(u);
    for (int d = 1; d <= 2; ++d) {
        t.Lv_BalansTemp.at(u).at(d).at(k) = t.Lv_BalansTemp.at(u).at(d).at(from);
        t.BalanceTempAlt.at(u).at(d).at(k) = t.BalanceTempAlt.at(u).at(d).at(from);
        t.BalanceTempLast.at(d).at(k) = t.BalanceTempLast.at(d).at(from);
        room.at(d).at(k) = room.at(d).at(from);
        // Column 0 holds the day's copy, -1 the night's.
        room.at(d == 1 ? 0 : -1).at(k) = room.at(d).at(k);
    }
}

float mean(float a, float b) {
    return single((static_cast<double>(a) + b) / 2);
}

// Takes the differences of three successive classes. Between two neighbours of one sign, the
// middle is a spike when it lies more than 0.25 on the other side of zero, as in -0.5, 0.4, -0.3;
// a zero before counts as positive. Otherwise its size must exceed 1.
bool isSpike(float before, float middle, float after) {
    if (before < 0)
        return after < 0 ? middle > 0.25f : std::fabs(middle) > 1;
    return after > 0 ? middle < -0.25f : std::fabs(middle) > 1;
}

} // namespace

void CompleteBalanceTempEnds(std::int16_t u, std::int16_t m, std::int16_t M, BalanceTempTables &t) {
    if (m > -100)
        for (int k = -100; k <= m - 1; ++k)
            copyClass(u, m, k, t);
    if (M < 100)
        for (int k = M + 1; k <= 100; ++k)
            copyClass(u, M, k, t);
}

void SmoothBalanceTemps(std::int16_t u, std::int16_t m, std::int16_t M, BalanceTempTables &t) {
    for (int d = 1; d <= 2; ++d) {
        auto &balance = t.Lv_BalansTemp.at(u).at(d);
        auto &alt = t.BalanceTempAlt.at(u).at(d);
        auto &last = t.BalanceTempLast.at(d);
        const auto D = [&](int x) { return single(static_cast<double>(balance.at(x)) - alt.at(x)); };
        // With fewer than three classes in m..M the loop does not run.
        for (int n = m; n <= M - 2; ++n) {
            if (!isSpike(D(n), D(n + 1), D(n + 2)))
                continue;
            // Averaging both balances also makes their difference the neighbours' mean, -0.4 in
            // place of 0.4 between -0.5 and -0.3.
            balance.at(n + 1) = mean(balance.at(n), balance.at(n + 2));
            alt.at(n + 1) = mean(alt.at(n), alt.at(n + 2));
            last.at(n + 1) = mean(last.at(n), last.at(n + 2));
        }
    }
}

} // namespace qel
