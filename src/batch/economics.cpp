/*
 * Finds rates of return by trial, stepping a rate by halving amounts until the yearly cost of an
 * investment meets its saving, for one measure or several together; it also ranks measures and
 * gives present values. The functions share no state, and rates are fractions inside the loops but
 * per cent at the interfaces.
 */
#include "batch/economics.h"

#include <cmath>
#include <cstdlib>

namespace qel {

float GetRent(float x, float L) {
    if (x <= 0.005f)
        return 0;
    if (x == 1.0f)
        return 100;
    // r starts at 2000 per cent and the steps halve from 10, so it stays between 0 and 40. With x
    // 0.1 and L 20 it falls 20, 10, 5 and so on to 0.078125, where p is about 0.1004, and 7.8125
    // is returned.
    float r = 20, step = 10;
    for (int round = 0; round < 101; ++round) {
        const float d = 1.0f - static_cast<float>(std::pow(1.0 + r, -static_cast<double>(L)));
        const float p = std::fabs(d) > 1e-10f ? r / d : d;
        if (std::fabs(p - x) < 0.001f)
            break;
        if (p > x)
            r -= step;
        else
            r += step;
        step /= 2;
    }
    return r * 100;
}

namespace {
// r must not be 0, which would divide 0 by 0.
double af(double r, double L) {
    return (1 - std::pow(1 + r, -L)) / r;
}
} // namespace

float KalcylRäntaAccA(const std::vector<RateCase> &cases) {
    if (cases.empty())
        return 0;
    float S = 0, W = 0, C = 0, M = 0;
    for (const RateCase &c : cases) {
        S += c.Besparing;
        W += c.Brukstid * c.Besparing;
        C += c.kostnad;
        M += c.Brukstid;
    }
    M /= static_cast<float>(cases.size());
    if (W == 0)
        return 0;
    if (S < 0.001f)
        return 99999;
    float r = 10, step = 5;
    // Investment above the undiscounted savings over the lifetimes means a negative rate, so the
    // start is looked for below zero.
    if (C / W > 1) {
        bool found = false;
        // Searched downwards from just below 0.1 in steps of 0.1, the first rate whose annuity factor
        // exceeds the investment per yearly saving.
        for (int i = 0; i <= 1001; ++i) {
            // The candidates run 0.0999, -0.0001, -0.1001 and so on, passing by 0, where af has no
            // value.
            const float cand = 0.0999f - 0.1f * static_cast<float>(i);
            if (cand < -100)
                break;
            if (af(cand, M) > C / S) {
                r = cand;
                found = true;
                break;
            }
        }
        if (!found) {
            r = -100;
            step = 50;
        }
    }
    for (int guard = 0; guard < 10000; ++guard) {
        float A = 0;
        for (const RateCase &c : cases) {
            if (std::fabs(r) < 0.00001f)
                A += c.kostnad;
            else if (c.Brukstid >= 1)
                A += static_cast<float>(c.kostnad / af(r, c.Brukstid));
        }
        if (A > S)
            r -= step;
        else
            r += step;
        step /= 2;
        if (std::fabs(step) < 0.00001f || std::fabs(A - S) / S < 0.0001f)
            break;
    }
    return r * 100;
}

std::vector<std::int16_t> Sortera(std::int16_t order, const std::vector<float> &profitability) {
    const int m = static_cast<int>(profitability.size()) - 1;
    std::vector<std::int16_t> place(static_cast<std::size_t>(std::max(m, 0) + 1), 0);
    if (order == 0) {
        for (int j = 1; j <= m; ++j)
            place[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(j);
        return place;
    }
    std::vector<bool> used(place.size(), false);
    for (int j = 1; j <= m; ++j) {
        // best 0 means none picked yet, and the strict comparison keeps the lower number on a tie:
        // 0.1, 0.3, 0.3 gives 2, 3, 1.
        int best = 0;
        for (int i = 1; i <= m; ++i)
            if (!used[static_cast<std::size_t>(i)] &&
                (best == 0 ||
                 profitability[static_cast<std::size_t>(i)] > profitability[static_cast<std::size_t>(best)]))
                best = i;
        used[static_cast<std::size_t>(best)] = true;
        place[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(best);
    }
    return place;
}

float AnnuityFactor(float rate, float years) {
    // At a rate near 0 the formula would divide by nothing, so its limit, the number of years, is
    // returned.
    if (std::fabs(rate) <= 0.0001f)
        return std::fabs(years) > 0.00001f ? years : 0.0f;
    if (std::fabs(years) <= 0.00001f)
        return 0;
    const double i = static_cast<double>(rate) / 100.0;
    return static_cast<float>((1 - std::pow(1 + i, -static_cast<double>(years))) / i);
}

} // namespace qel
