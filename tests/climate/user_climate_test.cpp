/*
 * Checks how user-set temperature levels reshape a working climate, which holds hours per
 * half-degree class, cumulative shares and class limits. Several tests build the even climate from
 * spread(), let DoOneTemp or DoOneTempCold change it in place, and check that hours move between
 * classes without any being gained or lost. Others cover the helpers that pick day part and kind,
 * turn degrees or typed text into whole numbers, and find the range a diagram must span.
 */
#include "climate/user_climate.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::userclimate;

// A working climate whose fictive and outdoor hours spread evenly over -20..+19.5 °C (classes -40..39).
qel::WorkingClimate spread() {
    qel::WorkingClimate w;
    for (int p = 1; p <= 2; ++p) {
        const int hours = p == 1 ? 3650 : 5110;
        // Integer division leaves a remainder, which class -40 takes so that a series sums
        // exactly: 3650 hours give 45 per class and 95 in class -40, 5110 give 63 and 133.
        for (int c = -40; c < 40; ++c)
            for (int k = 1; k <= 5; ++k)
                w.ClimateHours[p][k][c] = static_cast<std::int16_t>(hours / 80 + (c == -40 ? hours % 80 : 0));
        for (int c = -100; c <= 100; ++c) {
            // Cumulative share up to and including class c, 1.25 % per class: -40 gives 1.25, 0
            // gives 51.25 and 39 reaches 100.
            float share = c < -40 ? 0.0f : c >= 39 ? 100.0f : (c + 41) * 1.25f;
            w.Kv_FikPartOfYear[p][c] = share;
            w.Kv_UtePartOfYear[p][c] = share;
        }
        w.TempClassMin[p] = w.HourClassMin[p] = -40;
        w.TempClassMax[p] = w.HourClassMax[p] = 39;
    }
    return w;
}

int total(const qel::WorkingClimate &w, int p, int k) {
    int sum = 0;
    for (int c = -100; c <= 100; ++c)
        sum += w.ClimateHours[p][k][c];
    return sum;
}

TEST(UserClimate, ChosenCombinations) {
    auto pairs = [](int period, int diagram) {
        std::vector<std::pair<int, int>> out;
        for (auto c : chosenCombinations(period, diagram))
            out.push_back({c.dayPart, c.kind});
        return out;
    };
    // Zero means both day parts or both kinds; another number picks just that one.
    EXPECT_EQ(pairs(0, 0), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(pairs(1, 2), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(pairs(2, 0), (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));
}

TEST(UserClimate, LevelClasses) {
    // The class is twice the temperature, with halves going to the even number (20.5 to 20, 21.5
    // to 22), and is held within -100..100.
    EXPECT_EQ(levelClass(10.25f), 20);
    EXPECT_EQ(levelClass(10.75f), 22);
    EXPECT_EQ(levelClass(-0.25f), 0);
    EXPECT_EQ(levelClass(80.0f), 100);
    EXPECT_EQ(levelClass(-51.0f), -100);
}

TEST(UserClimate, FixedLevelEverywhere) {
    qel::WorkingClimate w = spread();
    qel::ClimateTempRows rows{};
    // Both kinds are needed to reach all five series, since each kind changes only its own.
    for (auto c : chosenCombinations(0, 0))
        DoOneTemp(w, rows, c.dayPart, c.kind, 10.0f);
    for (int p = 1; p <= 2; ++p) {
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(w.ClimateHours[p][k][20], p == 1 ? 3650 : 5110);
            EXPECT_EQ(total(w, p, k), p == 1 ? 3650 : 5110);
        }
        EXPECT_EQ(w.TempClassMin[p], 20);
        EXPECT_EQ(w.HourClassMax[p], 20);
        EXPECT_EQ(w.Kv_FikPartOfYear[p][19], 0);
        EXPECT_EQ(w.Kv_UtePartOfYear[p][20], 100);
        // With all hours in one class the curve shrinks to a single flat segment from 0 to 100 %.
        auto curve = durationCurve(w, p, 1);
        ASSERT_EQ(curve.size(), 1u);
        EXPECT_EQ(curve[0].x1, 0);
        EXPECT_EQ(curve[0].x2, 100);
        EXPECT_EQ(curve[0].y1, 20);
    }
    EXPECT_EQ(rows[1][0], 10.0f);
    EXPECT_EQ(rows[4][40], 10.0f);
}

TEST(UserClimate, FixedLevelOnOneSeriesOnly) {
    qel::WorkingClimate w = spread();
    const qel::WorkingClimate before = w;
    qel::ClimateTempRows rows{};
    // These arguments give the single pair (1, 2), so only series 1 of day part 1 may differ from
    // the copy.
    for (auto c : chosenCombinations(1, 2))
        DoOneTemp(w, rows, c.dayPart, c.kind, 10.0f);
    EXPECT_EQ(w.ClimateHours[1][1][20], 3650);
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ(w.ClimateHours[1][k], before.ClimateHours[1][k]);
    EXPECT_EQ(w.ClimateHours[2], before.ClimateHours[2]);
    EXPECT_EQ(rows[1][0], 0.0f);
}

TEST(UserClimate, LowerCutOff) {
    qel::WorkingClimate w = spread();
    qel::ClimateTempRows rows{};
    DoOneTempCold(w, rows, 1, 1, 12.0f);
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(total(w, 1, k), 3650);
        EXPECT_EQ(w.ClimateHours[1][k][23], 0);
        // 12 °C is class 24. Classes 25..39 keep 45 hours each, 675 in all, and class 24 collects
        // the remaining 2975.
        EXPECT_EQ(w.ClimateHours[1][k][24], 3650 - 15 * 45);
    }
    EXPECT_EQ(w.ClimateHours[1][1][-40], 3650 / 80 + 3650 % 80); // series 1 untouched
    EXPECT_EQ(w.TempClassMin[1], 24);
    EXPECT_EQ(w.TempClassMax[1], 39);
    EXPECT_EQ(w.Kv_FikPartOfYear[1][23], 0);
    EXPECT_EQ(w.Kv_FikPartOfYear[1][24], 81.25f); // stays cumulative
    EXPECT_EQ(rows[3][5], 12.0f);
    EXPECT_EQ(rows[1][5], 0.0f);

    // Below every class: nothing moves, the lowest class becomes the cut-off.
    qel::WorkingClimate low = spread();
    DoOneTempCold(low, rows, 2, 2, -30.0f);
    EXPECT_EQ(low.ClimateHours[2][1], spread().ClimateHours[2][1]);
    EXPECT_EQ(low.HourClassMin[2], -60);
    // Above every class: all hours move there, and no curve is drawn.
    qel::WorkingClimate high = spread();
    DoOneTempCold(high, rows, 2, 2, 30.0f);
    EXPECT_EQ(high.ClimateHours[2][1][60], 5110);
    EXPECT_TRUE(durationCurve(high, 2, 2).empty());
}

TEST(UserClimate, AutomaticRangeOverTheCurves) {
    qel::WorkingClimate w = spread();
    // The two limits are stretched in different day parts, so the full range has to combine them.
    // With period 1 alone the -70 of day part 2 no longer counts.
    w.TempClassMax[1] = 50;
    w.HourClassMin[2] = -70;
    auto r = automaticRange(w, chosenCombinations(0, 0));
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.bottom, -70);
    r = automaticRange(w, chosenCombinations(1, 1));
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.bottom, -40);
}

TEST(UserClimate, LevelCount) {
    EXPECT_EQ(levelCount("4"), 4);
    // Comma and point both work as decimal sign, and halves go to the even number: 2.5 gives 2,
    // 3.5 gives 4.
    EXPECT_EQ(levelCount("2,5"), 2);
    EXPECT_EQ(levelCount("3.5"), 4);
    EXPECT_EQ(levelCount("1"), std::nullopt);
    EXPECT_EQ(levelCount("1000"), std::nullopt);
    EXPECT_EQ(levelCount(""), std::nullopt);
    EXPECT_EQ(levelCount("-"), std::nullopt);
}

} // namespace
