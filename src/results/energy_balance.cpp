#include "results/energy_balance.h"

#include "results/balance_sums.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qel {

namespace {

using C = ComponentId;

constexpr UnitKey kItems[18] = {
    {C::Transmission, 1, 1}, // 0: not an item, read as item 15
    {C::HeatRad, 0, 0},       {C::HeatBatt, 0, 0},          {C::SolarPart, 0, 0},    {C::PersonPart, 0, 0},
    {C::FanPart, 0, 0},       {C::AuxPart, 0, 0},           {C::LightPart, 0, 0},    {C::CoolBatt, 0, 0},
    {C::CoolMachWater, 0, 0}, {C::CoolMachWaterFree, 0, 0}, {C::Transmission, 1, 6}, {C::Transmission, 1, 11},
    {C::Transmission, 1, 16}, {C::Transmission, 1, 24},     {C::Transmission, 1, 1}, {C::Vent, 1, 0},
    {C::OfriVent, 1, 0},
};

// The seven passive loss items, in the order the corrections visit them.
constexpr UnitKey kPassiveLosses[] = {
    {C::Transmission, 1, 6}, {C::Transmission, 1, 11}, {C::Transmission, 1, 16}, {C::Transmission, 1, 24},
    {C::Transmission, 1, 1}, {C::Vent, 1, 0},          {C::OfriVent, 1, 0},
};

FysikalClass &unitOf(ResultatClass &R, const UnitKey &key) {
    FysikalClass *q = R.stored(key);
    if (!q)
        throw ObjectNotSet();
    return *q;
}

float passiveTotal(ResultatClass &R) {
    float sum = 0.0f;
    for (const UnitKey &key : kPassiveLosses)
        sum = checkedSingle(sum + unitOf(R, key).Ene(0));
    return sum;
}

void BalanceYearItem(FysikalClass &item, float B0, float S0) {
    if (!(std::fabs(item.Ene(0)) > 0.001f))
        return;
    const float d = checkedSingle(item.Ene(0) * B0 / S0);
    item.setEne(0, checkedSingle(item.Ene(0) + d));
    const float whole = item.Ene(0);
    if (whole == 0.0f) {
        // The correction took the whole energy: so it takes the parts.
        item.setEne(1, 0.0);
        item.setEne(2, 0.0);
        return;
    }
    item.setEne(1, checkedSingle(item.Ene(1) + d * item.Ene(1) / whole));
    item.setEne(2, checkedSingle(item.Ene(2) + d * item.Ene(2) / whole));
}

void BalancePeriodItem(FysikalClass &item, float B, float S0) {
    if (!(std::fabs(item.Ene(0)) > 0.001f))
        return;
    const float d = checkedSingle(item.Ene(0) * (B / 2.0f) / S0);
    item.setEne(1, checkedSingle(item.Ene(1) + d));
    item.setEne(2, checkedSingle(item.Ene(2) + d));
}

} // namespace

UnitKey BalanceItemKey(int n) {
    return n >= 1 && n <= 17 ? kItems[n] : kItems[15];
}

FysikalClass &BalancePartUnit(ResultStore &store, int n) {
    return unitOf(store.Resultat(), BalanceItemKey(n));
}

int BalanceItemSign(int n) {
    return n >= 8 && n <= 17 ? -1 : 1;
}

void BalanceYear(ResultContext &ctx) {
    ResultStore &store = ctx.store;
    ResultatClass &R = store.Resultat();
    const float B0 = checkedSingle(SumBalanceGains(store, 0) + SumBalanceLosses(store, 0));
    if (std::fabs(B0) > 0.001f) {
        const float S0 = passiveTotal(R);
        if (std::fabs(S0) > 0.001f)
            for (const UnitKey &key : kPassiveLosses)
                BalanceYearItem(unitOf(R, key), B0, S0);
    }
    const float B1 = checkedSingle(SumBalanceGains(store, 1) + SumBalanceLosses(store, 1));
    const float B2 = checkedSingle(SumBalanceGains(store, 2) + SumBalanceLosses(store, 2));
    const float B = checkedSingle(B1 + B2);
    if (!(std::fabs(B) > 0.001f))
        return;
    const float S = passiveTotal(R);
    if (std::fabs(S) > 0.001f)
        for (const UnitKey &key : kPassiveLosses)
            BalancePeriodItem(unitOf(R, key), B, S);
}

void BalanceMonths(ResultContext &ctx) {
    ResultStore &store = ctx.store;
    const int d = ctx.run.USERDAY_I;
    ResultatClass &R = store.Resultat();
    ResultatClass *months[13] = {};
    for (int m = 1; m <= 12; ++m)
        months[m] = &store.ResultatByMonth(d, m);

    // The month sums of every item agree with the year.
    auto agree = [&](const UnitKey &key) {
        FysikalClass *q[13] = {};
        float S = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            q[m] = &unitOf(*months[m], key);
            S = checkedSingle(S + q[m]->Ene(0));
        }
        const float Y = unitOf(R, key).Ene(0);
        const float D = checkedSingle(S - Y);
        if (!(std::fabs(D) > 0.001f))
            return;
        for (int m = 1; m <= 12; ++m) {
            if (S <= 0.001f)
                q[m]->setEne(0, Y / 12.0f);
            else
                q[m]->EneK(0, (Y - S) / S);
        }
    };
    for (C id : {C::HeatRad, C::HeatBatt, C::SolarPart, C::PersonPart, C::FanPart, C::AuxPart, C::LightPart,
                 C::CoolBatt, C::CoolMachWater, C::CoolMachWaterFree})
        agree(UnitKey{id, 0, 0});
    for (std::int16_t k = 1; k <= 2; ++k)
        agree(UnitKey{C::Vent, k, 0});
    for (std::int16_t k = 1; k <= 2; ++k)
        agree(UnitKey{C::OfriVent, k, 0});
    for (std::int16_t u : {6, 11, 16, 24, 1})
        for (std::int16_t k = 1; k <= 2; ++k)
            agree(UnitKey{C::Transmission, k, u});

    // Each month closes on its own, through its transmission and ventilation losses.
    for (int m = 1; m <= 12; ++m) {
        const float Bm =
            checkedSingle(SumBalanceGainsMonth(store, d, 0, m) + SumBalanceLossesMonth(store, d, 0, m));
        if (!(std::fabs(Bm) > 0.01f))
            continue;
        const float X = SumBalanceTransVentMonth(store, d, 0, m);
        const float f = X != 0.0f ? -Bm / X : 0.0f;
        ResultatClass &M = *months[m];
        for (const UnitKey &key :
             {UnitKey{C::Vent, 1, 0}, UnitKey{C::OfriVent, 1, 0}, UnitKey{C::Transmission, 1, 6},
              UnitKey{C::Transmission, 1, 11}, UnitKey{C::Transmission, 1, 16},
              UnitKey{C::Transmission, 1, 24}, UnitKey{C::Transmission, 1, 1}})
            unitOf(M, key).EneK(0, f);
    }
}

namespace {

// Each of the count parts times scale, stored as a Single. The products are formed first and stored only
// when all are finite; else the parts are scaled one by one, so that the overflow stops at its class and
// leaves the classes before it scaled, as one by one.
void scaleClassParts(float *row, int count, double scale) {
    float scaled[kClassMax - kClassMin + 1];
    int overflow = 0;
    for (int i = 0; i < count; ++i) {
        scaled[i] = static_cast<float>(row[i] * scale);
        overflow |= !(std::fabs(scaled[i]) <= std::numeric_limits<float>::max());
    }
    if (!overflow) {
        std::copy_n(scaled, count, row);
        return;
    }
    for (int i = 0; i < count; ++i)
        row[i] = checkedSingle(row[i] * scale);
}

// The rows of a day part's balance parts, one after another.
constexpr std::size_t kPartRow = 101 - kClassMin + 1;

// E[j] += part j of class i x hours of class i, for the rows 1..17 of rows and the classes i (indices from
// the lowest class) first..last with hours above 0, one class after another as a row's sum asks.
void sumClassParts(const float *rows, const float *hours, int first, int last, double *E) {
    int i = first;
#if defined(__SSE2__)
    // Rows 1..16 four at a time, a class's four parts in a register: acc[k] holds the sums of rows 1 + 2k
    // and 2 + 2k.
    __m128d acc[8];
    for (int k = 0; k < 8; ++k)
        acc[k] = _mm_loadu_pd(E + 1 + 2 * k);
    const float *const r17 = rows + 17 * kPartRow;
    const auto addClass = [&acc](int g, __m128 parts, __m128d h) {
        acc[2 * g] = _mm_add_pd(acc[2 * g], _mm_mul_pd(_mm_cvtps_pd(parts), h));
        acc[2 * g + 1] = _mm_add_pd(acc[2 * g + 1], _mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(parts, parts)), h));
    };
    for (; i + 4 <= last + 1; i += 4) {
        const __m128 h = _mm_loadu_ps(hours + i);
        if (_mm_movemask_ps(_mm_cmpgt_ps(h, _mm_setzero_ps())) != 0xf) {
            // A class without hours among them: one class at a time.
            for (int c = i; c < i + 4; ++c) {
                if (!(hours[c] > 0.0f))
                    continue;
                const __m128d hc = _mm_set1_pd(hours[c]);
                for (int g = 0; g < 4; ++g) {
                    const float *const r = rows + (1 + 4 * g) * kPartRow + c;
                    addClass(g, _mm_setr_ps(r[0], r[kPartRow], r[2 * kPartRow], r[3 * kPartRow]), hc);
                }
                E[17] += static_cast<double>(r17[c]) * hours[c];
            }
            continue;
        }
        const __m128d h01 = _mm_cvtps_pd(h);
        const __m128d h23 = _mm_cvtps_pd(_mm_movehl_ps(h, h));
        const __m128d hc[4] = {_mm_unpacklo_pd(h01, h01), _mm_unpackhi_pd(h01, h01),
                               _mm_unpacklo_pd(h23, h23), _mm_unpackhi_pd(h23, h23)};
        for (int g = 0; g < 4; ++g) {
            const float *const r = rows + (1 + 4 * g) * kPartRow + i;
            __m128 c0 = _mm_loadu_ps(r);
            __m128 c1 = _mm_loadu_ps(r + kPartRow);
            __m128 c2 = _mm_loadu_ps(r + 2 * kPartRow);
            __m128 c3 = _mm_loadu_ps(r + 3 * kPartRow);
            // Now c0 holds the four rows' parts of class i, c1 of class i + 1, ...
            _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
            addClass(g, c0, hc[0]);
            addClass(g, c1, hc[1]);
            addClass(g, c2, hc[2]);
            addClass(g, c3, hc[3]);
        }
        for (int c = i; c < i + 4; ++c)
            E[17] += static_cast<double>(r17[c]) * hours[c];
    }
    for (int k = 0; k < 8; ++k)
        _mm_storeu_pd(E + 1 + 2 * k, acc[k]);
#endif
    for (; i <= last; ++i) {
        const float h = hours[i];
        if (!(h > 0.0f))
            continue;
        for (int j = 1; j <= 17; ++j)
            E[j] += static_cast<double>(rows[static_cast<std::size_t>(j) * kPartRow + i]) * h;
    }
}

} // namespace

void BalancePartsByClass(ResultContext &ctx) {
    BalancePartsByClass(ctx, kClassMin, 101);
}

BalancedClassParts BalancePartsByClass(ResultContext &ctx, int first, int last) {
    RunTableInputs &run = ctx.run;
    auto &hours = run.TempClassEnergy;
    auto &parts = run.TempClassPartEnergy;
    // The whole day's hours, and each day part's hours added up (18 times) over the classes with hours.
    double H[3] = {};
    {
        float *const h0 = hours.at(0).data();
        const float *const h1 = hours.at(1).data();
        const float *const h2 = hours.at(2).data();
        for (int i = 0; i <= kClassMax - kClassMin; ++i) {
            h0[i] = checkedSingle(h1[i] + h2[i]);
            if (h0[i] > 0.0f)
                H[0] += 18.0 * h0[i];
            if (h1[i] > 0.0f)
                H[1] += 18.0 * h1[i];
            if (h2[i] > 0.0f)
                H[2] += 18.0 * h2[i];
        }
    }

    // A class whose parts are all +0 adds +0 to a sum that starts at +0, and stays +0 when scaled by a
    // scale that is not negative.
    const int lo = std::max(first, kClassMin);
    const int hi = std::min(last, kClassMax);
    double E[3][18] = {};
    if (lo <= hi)
        for (int p = 0; p <= 2; ++p)
            sumClassParts(parts.at(p).at(0).data(), hours.at(p).data(), lo - kClassMin, hi - kClassMin, E[p]);

    BalancedClassParts changed;
    // Each item looked up once, in the first day part, where a missing one stops the step as before.
    FysikalClass *items[18] = {};
    for (int p = 0; p <= 2; ++p)
        for (int n = 1; n <= 17; ++n) {
            if (p == 0)
                items[n] = &BalancePartUnit(ctx.store, n);
            const float energy = items[n]->Ene(p);
            const float Y = static_cast<float>(BalanceItemSign(n)) * energy;
            const float sum = checkedSingle(E[p][n]);
            if (!(std::fabs(sum - Y) > 0.0001f))
                continue;
            auto &row = parts.at(p).at(n);
            const std::uint32_t bit = 1u << n;
            if (std::fabs(sum) > 0.01f) {
                const double scale = static_cast<double>(Y) / E[p][n];
                if (std::signbit(scale)) {
                    changed.whole[p] |= bit;
                    scaleClassParts(&row.at(kClassMin), kClassMax - kClassMin + 1, scale);
                } else if (lo <= hi) {
                    changed.scaled[p] |= bit;
                    scaleClassParts(&row.at(lo), hi - lo + 1, scale);
                }
            } else {
                // A day part without class hours has no power to spread the energy over.
                changed.extra[p] |= bit;
                row.at(101) = H[p] > 0.0 ? checkedSingle(energy / H[p]) : 0.0f;
            }
        }
    return changed;
}

} // namespace qel
