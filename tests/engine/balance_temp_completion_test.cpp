// Completion of the balance and room temperatures outside the effective range, and the smoothing of
// lone jumps in the difference between a class's two balance temperatures.
#include "engine/balance_temp_completion.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace qel;

struct Tables {
    DayTypeDayPartClass<float> balance{}, alt{};
    ByDayPartClass<float> last{};
    DayTypeColumnClass<float> room{};
    BalanceTempTables view{balance, alt, last, room};
};

TEST(CompleteBalanceTempEnds, ClassesOutsideTheRangeTakeTheNearestEnd) {
    auto t = std::make_unique<Tables>();
    const std::int16_t u = 2;
    for (int c = -100; c <= 100; ++c)
        for (int d = 1; d <= 2; ++d) {
            t->balance(u)(d)(c) = static_cast<float>(c + 10 * d);
            t->alt(u)(d)(c) = static_cast<float>(c - d);
            t->last(d)(c) = static_cast<float>(2 * c + d);
            t->room(u)(d)(c) = static_cast<float>(20 + d + c / 10.0);
            t->room(u)(d == 1 ? 0 : -1)(c) = -5; // the values before active cooling
        }
    CompleteBalanceTempEnds(u, -10, 30, t->view);
    for (int d = 1; d <= 2; ++d) {
        for (const int k : {-100, -11}) {
            EXPECT_EQ(t->balance(u)(d)(k), -10 + 10 * d);
            EXPECT_EQ(t->alt(u)(d)(k), -10 - d);
            EXPECT_EQ(t->last(d)(k), -20 + d);
            EXPECT_FLOAT_EQ(t->room(u)(d)(k), 20 + d - 1.0f);
            // Outside the range, the values before active cooling are the end class's after it.
            EXPECT_FLOAT_EQ(t->room(u)(d == 1 ? 0 : -1)(k), 20 + d - 1.0f);
        }
        for (const int k : {31, 100}) {
            EXPECT_EQ(t->balance(u)(d)(k), 30 + 10 * d);
            EXPECT_FLOAT_EQ(t->room(u)(d)(k), 20 + d + 3.0f);
        }
        // Inside the range nothing changes.
        EXPECT_EQ(t->balance(u)(d)(0), 10 * d);
        EXPECT_EQ(t->room(u)(d == 1 ? 0 : -1)(0), -5);
    }
    // The other day type is untouched.
    EXPECT_EQ(t->balance(1)(1)(-100), 0);
}

TEST(CompleteBalanceTempEnds, AFullRangeCopiesNothing) {
    auto t = std::make_unique<Tables>();
    t->balance(1)(1)(-100) = 3;
    t->balance(1)(1)(100) = 4;
    t->balance(1)(1)(0) = 9;
    CompleteBalanceTempEnds(1, -100, 100, t->view);
    EXPECT_EQ(t->balance(1)(1)(-100), 3);
    EXPECT_EQ(t->balance(1)(1)(100), 4);
}

// Differences D(n), D(n+1), D(n+2) set through the balance temperature over an alternative of 0.
TEST(SmoothBalanceTemps, LoneJumpsInTheDifferenceAreReplacedByTheMean) {
    struct Case {
        const char *what;
        float before, middle, after;
        bool smoothed;
    };
    const Case cases[] = {
        {"a rise of exactly 0.25 between negatives stays", -1, 0.25f, -2, false},
        {"0.26 between negatives is replaced", -1, 0.26f, -2, true},
        {"a negative middle between negatives stays", -1, -5, -2, false},
        {"a fall of 0.26 between non-negatives is replaced", 0, -0.26f, 1, true},
        {"-0.25 between non-negatives stays", 0, -0.25f, 1, false},
        {"a sign change replaces only beyond 1 K", -1, 0.9f, 0, false},
        {"a sign change with 1.5 K in the middle", -1, 1.5f, 0, true},
        {"non-negative to zero with -1.2 in the middle", 1, -1.2f, 0, true},
        {"non-negative to zero with 0.8 in the middle", 1, 0.8f, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto t = std::make_unique<Tables>();
        const int n = 4;
        const float values[] = {c.before, c.middle, c.after};
        for (int i = 0; i < 3; ++i) {
            t->balance(1)(2)(n + i) = values[i];
            t->last(2)(n + i) = 10.0f * i * i; // 0, 10, 40
        }
        t->alt(1)(2)(n + 1) = 0;
        SmoothBalanceTemps(1, n, n + 2, t->view);
        if (c.smoothed) {
            EXPECT_FLOAT_EQ(t->balance(1)(2)(n + 1), (c.before + c.after) / 2);
            EXPECT_FLOAT_EQ(t->last(2)(n + 1), 20);
        } else {
            EXPECT_EQ(t->balance(1)(2)(n + 1), c.middle);
            EXPECT_EQ(t->last(2)(n + 1), 10);
        }
    }
}

TEST(SmoothBalanceTemps, ASmoothedClassCountsInTheNextTest) {
    // Differences -1, 2, 3, -1: class 1 is replaced by -1's and 3's mean (1), which makes class 2's
    // test see 1, 3, -1 (a sign change with 3 in the middle): it is replaced too.
    auto t = std::make_unique<Tables>();
    const float d[] = {-1, 2, 3, -1};
    for (int i = 0; i < 4; ++i)
        t->balance(1)(1)(i) = d[i];
    SmoothBalanceTemps(1, 0, 3, t->view);
    EXPECT_FLOAT_EQ(t->balance(1)(1)(1), 1);
    EXPECT_FLOAT_EQ(t->balance(1)(1)(2), 0);
}

TEST(SmoothBalanceTemps, OneOrTwoClassesAreNotSmoothed) {
    auto t = std::make_unique<Tables>();
    t->balance(1)(1)(0) = -1;
    t->balance(1)(1)(1) = 9;
    t->balance(1)(1)(2) = -1;
    SmoothBalanceTemps(1, 0, 1, t->view);
    EXPECT_EQ(t->balance(1)(1)(1), 9);
    // The room temperatures are never smoothed.
    t->room(1)(1)(1) = 40;
    SmoothBalanceTemps(1, 0, 2, t->view);
    EXPECT_EQ(t->balance(1)(1)(1), -1);
    EXPECT_EQ(t->room(1)(1)(1), 40);
}

} // namespace
