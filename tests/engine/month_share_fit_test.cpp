// The month-share fit: its four-lane path gives the portable path's bits, and the fit settles a single
// class on the months' days.
#include "common/date_text_utils.h"
#include "engine/climate_step.h"

#include <gtest/gtest.h>

#include <cstdint>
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
