#include "climate/own_climate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;
using namespace qel::ownclimate;

long total(const TempLevelTable &t, int part, int slot) {
    long n = 0;
    for (int c = -100; c <= 100; ++c)
        n += t(part)(slot)(c);
    return n;
}

// The year's hours of a day part when every month has the same four values.
long yearTotalOf(Method m, float a, float b, float c, float d, int part) {
    MonthInput in{};
    in(1)(1) = a;
    in(1)(2) = b;
    in(1)(3) = c;
    in(1)(4) = d;
    for (int mo = 2; mo <= 12; ++mo)
        in(mo) = in(1);
    TempLevelTable t{};
    ClimateTempRows rows{};
    ClassWeights w{};
    generateFromMonths(t, rows, w, in, m);
    return total(t, part, 1);
}

TEST(MonthlyClimate, MeanOnlyPutsTheMonthAtItsRoundedClass) {
    MonthInput in{};
    in(1)(1) = 2.25f;  // 4.5 rounds to class 4
    in(1)(2) = -0.25f; // -0.5 rounds to class 0
    TempLevelTable t{};
    ClimateTempRows rows{};
    ClassWeights w{};
    generateFromMonths(t, rows, w, in, Method::MeanOnly);
    for (int slot = 1; slot <= 5; ++slot) {
        // January alone at those classes; February..December (mean 0) add at class 0 of both day parts.
        EXPECT_EQ(t(1)(slot)(4), 310) << slot;
        EXPECT_EQ(t(2)(slot)(0), 434 + 14 * (365 - 31)) << slot;
        EXPECT_EQ(total(t, 1, slot), 3650);
        EXPECT_EQ(total(t, 2, slot), 5110);
    }
    EXPECT_EQ(t(1)(0)(4), 0);           // series 0 is not touched
    EXPECT_FLOAT_EQ(rows(1)(40), 2.0f); // highest day temperature
    EXPECT_FLOAT_EQ(rows(3)(0), 0.0f);  // lowest day temperature
    EXPECT_FLOAT_EQ(rows(2)(17), 0.0f); // highest night temperature
}

TEST(MonthlyClimate, BellsKeepEachMonthsHoursWithinRounding) {
    struct Case {
        Method m;
        float a, b, c, d;
    };
    const Case cases[] = {
        {Method::CommonWidth, -3, -6, 4, 0},
        {Method::SeparateWidths, 12, 5, 8, 3},
        {Method::MaxMin, 10, 0, 4, -8},       // day 0..10 °C, night -8..4 °C
        {Method::SeparateWidths, 5, 0, 1, 2}, // day half-width 0: the day at its mean's class
    };
    for (const Case &c : cases) {
        // Each class is rounded on its own: a few hours per month at most.
        EXPECT_NEAR(yearTotalOf(c.m, c.a, c.b, c.c, c.d, 1), 3650, 12 * 3) << static_cast<int>(c.m);
        EXPECT_NEAR(yearTotalOf(c.m, c.a, c.b, c.c, c.d, 2), 5110, 12 * 3) << static_cast<int>(c.m);
    }
}

TEST(MonthlyClimate, MaxMinBellStaysBetweenMinimumAndMaximum) {
    MonthInput in{};
    for (int m = 1; m <= 12; ++m) {
        in(m)(1) = 10;
        in(m)(2) = 0;
        in(m)(3) = 4;
        in(m)(4) = -8;
    }
    TempLevelTable t{};
    ClimateTempRows rows{};
    ClassWeights w{};
    const Extremes e = generateFromMonths(t, rows, w, in, Method::MaxMin);
    EXPECT_GE(e.dayMin, 0.0f);
    EXPECT_LE(e.dayMax, 10.0f);
    EXPECT_GE(e.nightMin, -8.0f);
    EXPECT_LE(e.nightMax, 4.0f);
    // Symmetric bell: the day's heaviest class is the middle, 5 °C.
    int peak = -100;
    for (int c = -100; c <= 100; ++c)
        if (t(1)(1)(c) > t(1)(1)(peak))
            peak = c;
    EXPECT_EQ(peak, 10);
    EXPECT_GT(w(3)(1)(10), 0.99f); // March's weights kept for the diagram
}

TEST(MonthlyClimate, BellOutsideTheClassRangeKeepsItsHoursAtTheEdge) {
    // Every sample beyond +50 °C: the month's hours are not lost.
    EXPECT_EQ(yearTotalOf(Method::SeparateWidths, 70, 2, 0, 0, 1), 3650);
}

TEST(YearlyClimate, VariationAndMaxMinModes) {
    TempLevelTable t{};
    ClimateTempRows rows{};
    ClassWeights w{};
    YearBoxes b{5, 0, 10, 0, 0, 0, 0, 0, 3650, 5110};
    generateFromYear(t, rows, w, b, false);
    EXPECT_FLOAT_EQ(b[4], -5);
    EXPECT_FLOAT_EQ(b[6], 15);
    EXPECT_EQ(t(2)(3)(0), 5110); // night half-width 0: all at the mean's class
    EXPECT_NEAR(total(t, 1, 1), 3650, 6);

    YearBoxes mm{0, 0, 0, 0, 0, -2, 10, -2, 3650, 5110};
    const Extremes e = generateFromYear(t, rows, w, mm, true);
    EXPECT_FLOAT_EQ(mm[0], 5);  // middle of min and max
    EXPECT_FLOAT_EQ(mm[2], 10); // the full difference
    EXPECT_GE(e.dayMin, -5.0f);
    EXPECT_LE(e.dayMax, 15.0f);
    EXPECT_LT(e.dayMin, -3.0f); // spans mean ± the full difference, not 0..10
    EXPECT_GT(e.dayMax, 13.0f);
    EXPECT_EQ(t(2)(1)(-4), 5110);
}

// A file table whose hours span -20..+30 °C.
struct FileClimate {
    TempLevelTable hours{};
    ClimateTempRows rows{};
    FileClimate() {
        for (int c = -40; c <= 60; ++c)
            for (int slot = 1; slot <= 5; ++slot) {
                hours(1)(slot)(c) = static_cast<std::int16_t>(10 + (c + 40) % 7);
                hours(2)(slot)(c) = static_cast<std::int16_t>(20 + (c + 40) % 5);
            }
        for (int r = 0; r <= 40; ++r)
            for (int col = 1; col <= 4; ++col)
                rows(col)(r) = static_cast<float>(col * 10 - r);
    }
};

TEST(ShiftedMean, ShiftRoundsHalfToEvenAndRangeTestWorksInClasses) {
    const FileClimate f;
    struct Case {
        float change;
        ShiftOutcome outcome;
        int classShift;
    };
    const Case cases[] = {
        {0.2f, ShiftOutcome::Shifted, 0},  {1.25f, ShiftOutcome::Shifted, 2},
        {1.75f, ShiftOutcome::Shifted, 4}, {20, ShiftOutcome::Shifted, 40}, // 40 + 60 = 100
        {21, ShiftOutcome::TooHigh, 42},   {75, ShiftOutcome::TooHigh, 150},
        {-30, ShiftOutcome::Shifted, -60}, // -60 - 40 = -100
        {-31, ShiftOutcome::TooLow, -62},
    };
    const float mean = static_cast<float>(meanTemperature(f.hours));
    for (const Case &c : cases) {
        TempLevelTable hours = f.hours;
        ClimateTempRows rows{};
        const auto r = shiftMean(f.hours, f.rows, hours, rows, mean, c.change);
        EXPECT_EQ(r.outcome, c.outcome) << c.change;
        EXPECT_EQ(r.classShift, c.classShift) << c.change;
        if (c.outcome != ShiftOutcome::Shifted) {
            EXPECT_EQ(hours(1)(1)(0), f.hours(1)(1)(0)); // refused: nothing changes
            EXPECT_FLOAT_EQ(rows(1)(0), 0.0f);
            continue;
        }
        EXPECT_NEAR(meanTemperature(hours), mean + c.change, 0.05) << c.change;
        for (int c2 = -100; c2 <= 100; ++c2)
            ASSERT_GE(hours(2)(5)(c2), 0);
        EXPECT_FLOAT_EQ(rows(3)(7), f.rows(3)(7) + c.change);
    }
}

TEST(ShiftedMean, CorrectsAHeaderMeanThatDiffersFromTheTable) {
    const FileClimate f;
    TempLevelTable hours = f.hours;
    ClimateTempRows rows{};
    // The header says 3 °C; the target is 3 + 2 = 5 °C whatever the table's own mean.
    shiftMean(f.hours, f.rows, hours, rows, 3.0f, 2.0f);
    EXPECT_NEAR(meanTemperature(hours), 5.0, 0.05);
}

TEST(ShiftedMean, ZeroChangeRestoresTheFileClimate) {
    const FileClimate f;
    TempLevelTable hours = f.hours;
    ClimateTempRows rows{};
    shiftMean(f.hours, f.rows, hours, rows, 5, 4);
    ASSERT_NE(hours(1)(1)(-40), f.hours(1)(1)(-40));
    const auto r = shiftMean(f.hours, f.rows, hours, rows, 5, 0);
    EXPECT_EQ(r.outcome, ShiftOutcome::Restored);
    for (int c = -100; c <= 100; ++c)
        ASSERT_EQ(hours(1)(3)(c), f.hours(1)(3)(c));
    EXPECT_FLOAT_EQ(rows(4)(40), f.rows(4)(40));
}

TEST(ShiftedMean, EmptyOrSingleClassTables) {
    const TempLevelTable empty{};
    TempLevelTable hours{};
    ClimateTempRows rows{};
    EXPECT_EQ(shiftMean(empty, rows, hours, rows, 0, 1).outcome, ShiftOutcome::TooHigh);
    EXPECT_EQ(shiftMean(empty, rows, hours, rows, 0, -950).outcome, ShiftOutcome::TooLow);

    // One class only: no sine range; the move alone carries the change.
    TempLevelTable one{};
    one(1)(1)(10) = 100;
    EXPECT_EQ(shiftMean(one, rows, hours, rows, 5, 2).outcome, ShiftOutcome::Shifted);
    EXPECT_EQ(hours(1)(1)(14), 100);
}

} // namespace
