// The month-share fit: its four-lane path gives the portable path's bits, and the fit settles a single
// class on the months' days.
#include "common/date_text_utils.h"
#include "engine/climate_step.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Rows {
    std::vector<double> H;
    double share[qel::kMaxFitClasses][12] = {};
    double calendar[12];
};

// n classes with shares and hours drawn from seed; the listed rows get no shares at all, and every
// fifth class no hours.
Rows makeRows(int n, unsigned seed, const std::vector<int> &emptyRows) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> shareOf(0.0, 0.2);
    std::uniform_real_distribution<double> hoursOf(0.0, 300.0);
    Rows r;
    r.H.resize(n);
    double total = 0;
    for (int k = 0; k < n; ++k) {
        r.H[k] = k % 5 == 4 ? 0.0 : hoursOf(gen);
        total += r.H[k];
        for (int m = 0; m < 12; ++m)
            r.share[k][m] = static_cast<float>(shareOf(gen));
    }
    for (int k : emptyRows)
        for (int m = 0; m < 12; ++m)
            r.share[k][m] = 0.0;
    for (int m = 0; m < 12; ++m)
        r.calendar[m] = qel::DaysInMonth(static_cast<std::int16_t>(m + 1)) / 365.0 * total;
    return r;
}

TEST(MonthShareFit, FourLanePathGivesThePortableBits) {
    if (!qel::MonthShareFitWideAvailable())
        GTEST_SKIP() << "no AVX2 on this processor";
    struct Case {
        int n;
        std::vector<int> emptyRows;
    };
    const Case cases[] = {{1, {}},  {2, {}},     {3, {1}},      {4, {}},        {5, {4}},
                          {7, {0}}, {8, {3, 7}}, {13, {12}},    {60, {5, 6}},   {61, {60}},
                          {63, {}}, {1, {0}},    {200, {1, 99}}, {201, {0, 200}}};
    for (const Case &c : cases)
        for (unsigned seed = 1; seed <= 3; ++seed) {
            Rows portable = makeRows(c.n, seed * 7919u + c.n, c.emptyRows);
            Rows wide = portable;
            qel::FitMonthShareRows(c.n, portable.H.data(), portable.share, portable.calendar, false);
            qel::FitMonthShareRows(c.n, wide.H.data(), wide.share, wide.calendar, true);
            for (int k = 0; k < c.n; ++k)
                EXPECT_EQ(std::memcmp(portable.share[k], wide.share[k], sizeof(double[12])), 0)
                    << "classes " << c.n << ", seed " << seed << ", class " << k;
        }
}

// Classes with shares in a season only, as a climate's classes have them: the cold ones in the winter
// months, the warm ones in the summer months, so that whole quarters of four classes hold no share. A
// zero of either sign stays as it is, and a month whose sum is vanishingly small (its factor overflows)
// is fitted as the portable path fits it.
TEST(MonthShareFit, SeasonalClassesGiveThePortableBits) {
    if (!qel::MonthShareFitWideAvailable())
        GTEST_SKIP() << "no AVX2 on this processor";
    for (int n : {5, 40, 87, 201})
        for (int variant = 0; variant < 3; ++variant) {
            Rows portable = makeRows(n, 31u * n + variant, {});
            for (int k = 0; k < n; ++k) {
                // Centre month of the class's season, from January for the coldest to July for the
                // warmest, and a season of two to seven months.
                const int centre = 6 * k / n;
                const int reach = 1 + (k * 7 + variant) % 3;
                for (int m = 0; m < 12; ++m) {
                    const int away = std::min((m - centre + 12) % 12, (centre - m + 12) % 12);
                    if (away > reach)
                        portable.share[k][m] = k % 7 == 3 ? -0.0 : 0.0;
                }
            }
            if (variant == 2) {
                // December holds only a vanishing share: its factor is infinite.
                for (int k = 0; k < n; ++k)
                    portable.share[k][11] = 0.0;
                portable.share[n / 2][11] = 1e-320;
                portable.H[n / 2] = 10;
            }
            Rows wide = portable;
            qel::FitMonthShareRows(n, portable.H.data(), portable.share, portable.calendar, false);
            qel::FitMonthShareRows(n, wide.H.data(), wide.share, wide.calendar, true);
            for (int k = 0; k < n; ++k)
                EXPECT_EQ(std::memcmp(portable.share[k], wide.share[k], sizeof(double[12])), 0)
                    << "classes " << n << ", variant " << variant << ", class " << k;
        }
}

// The coldest classes with a share in one month only, as many climates' coldest classes have January
// alone: the four-lane path still gives the portable bits, also where a factor overflows later and where
// such a class has no hours.
TEST(MonthShareFit, LeadingClassesOfOneMonthGiveThePortableBits) {
    if (!qel::MonthShareFitWideAvailable())
        GTEST_SKIP() << "no AVX2 on this processor";
    for (int variant = 0; variant < 3; ++variant) {
        const int n = 87;
        Rows portable = makeRows(n, 577u + variant, {});
        for (int k = 0; k < n; ++k)
            for (int m = 0; m < 12; ++m) {
                const bool single = k < 13 && m != (k == 6 ? 1 : 0);
                const bool outOfSeason =
                    k >= 13 && std::min((m - 6 * k / n + 12) % 12, (6 * k / n - m + 12) % 12) > 2;
                if (single || outOfSeason)
                    portable.share[k][m] = k % 5 == 2 ? -0.0 : 0.0;
            }
        if (variant == 1) {
            // December holds only a vanishing share: its factor is infinite.
            for (int k = 0; k < n; ++k)
                portable.share[k][11] = 0.0;
            portable.share[n / 2][11] = 1e-320;
            portable.H[n / 2] = 10;
        }
        if (variant == 2)
            portable.H[5] = 0;
        Rows wide = portable;
        qel::FitMonthShareRows(n, portable.H.data(), portable.share, portable.calendar, false);
        qel::FitMonthShareRows(n, wide.H.data(), wide.share, wide.calendar, true);
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(std::memcmp(portable.share[k], wide.share[k], sizeof(double[12])), 0)
                << "variant " << variant << ", class " << k;
    }
}

// One class: its shares must follow the months' days, which the fit reaches after two passes
// (whatever shares it started from), and a class without shares keeps them.
TEST(MonthShareFit, OneClassSettlesOnTheDaysOfTheMonths) {
    for (bool wide : {false, true}) {
        if (wide && !qel::MonthShareFitWideAvailable())
            continue;
        Rows r = makeRows(2, 11, {1});
        r.H[1] = 50;
        for (int m = 0; m < 12; ++m)
            r.calendar[m] = qel::DaysInMonth(static_cast<std::int16_t>(m + 1)) / 365.0 * (r.H[0] + r.H[1]);
        // The empty class has no shares, so the months only see the first class's hours.
        const double first = r.H[0];
        for (int m = 0; m < 12; ++m)
            r.calendar[m] *= first / (r.H[0] + r.H[1]);
        qel::FitMonthShareRows(2, r.H.data(), r.share, r.calendar, wide);
        double sum = 0;
        for (int m = 0; m < 12; ++m) {
            EXPECT_NEAR(r.share[0][m], qel::DaysInMonth(static_cast<std::int16_t>(m + 1)) / 365.0, 1e-12)
                << "month " << m + 1 << (wide ? ", wide" : "");
            EXPECT_EQ(r.share[1][m], 0.0);
            sum += r.share[0][m];
        }
        EXPECT_NEAR(sum, 1.0, 1e-14);
    }
}

} // namespace
