/*
 * Checks the six text lines that PersolLines builds: day, night and total for the solar gains,
 * then the same three for the persons. Each test starts from the figures of weekdayRun, changes
 * the day type, the split switches or the computed flags, and compares the finished text.
 */
#include "results/persol_lines.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

PersolInputs weekdayRun() {
    PersolInputs in;
    // The first pair is the weekday and the second the holiday, each as day, then night. Figures
    // are divided by 1000, so 4040 shows as 4.0.
    in.solar = {{{4040, 4040}, {7000, 14000}}};
    in.person = {{{1234560, 0}, {0, 0}}};
    return in;
}

TEST(PersolLines, TotalAddsTheUnroundedParts) {
    // 4.04 + 4.04 = 8.08 gives 8.1; adding the rounded parts would give 8.0.
    const auto lines = PersolLines(weekdayRun());
    EXPECT_EQ(lines[0], "Dag-tid: 4.0 kWh/m2");
    EXPECT_EQ(lines[1], "Natt-tid: 4.0 kWh/m2");
    EXPECT_EQ(lines[2], "Totalt: 8.1 kWh/m2");
    EXPECT_EQ(lines[3], "Dag-tid: 1234.6 kWh/m2"); // no grouping
    EXPECT_EQ(lines[4], "Natt-tid: 0.0 kWh/m2");
    EXPECT_EQ(lines[5], "Totalt: 1234.6 kWh/m2");
}

TEST(PersolLines, EitherSplitSwitchWeighsTheWeek) {
    for (bool user : {false, true}) {
        PersolInputs in = weekdayRun();
        in.userSplit = user;
        // Exactly one switch is on in each pass.
        in.airSplit = !user;
        in.computed = {true, true};
        // The current day type must not matter once the week is weighed.
        for (int d : {1, 2}) {
            in.currentDayType = d;
            const auto lines = PersolLines(in);
            // (5 * 4040 + 2 * 7000) / 7000 = 4.886; night (5 * 4040 + 2 * 14000) / 7000 = 6.886.
            EXPECT_EQ(lines[0], "Dag-tid: 4.9 kWh/m2");
            EXPECT_EQ(lines[1], "Natt-tid: 6.9 kWh/m2");
            EXPECT_EQ(lines[2], "Totalt: 11.8 kWh/m2");
        }
    }
}

TEST(PersolLines, HolidayOfTheLastRunAlone) {
    PersolInputs in = weekdayRun();
    in.currentDayType = 2;
    in.computed = {false, true};
    EXPECT_EQ(PersolLines(in)[1], "Natt-tid: 14.0 kWh/m2");
}

TEST(PersolLines, StaleHolidayCellsAreNotShown) {
    // Holiday current, but the last run computed only the weekday: the holiday cells are an older run's.
    PersolInputs in = weekdayRun();
    in.currentDayType = 2;
    const auto lines = PersolLines(in);
    EXPECT_EQ(lines[0], "Dag-tid: - kWh/m2");
    EXPECT_EQ(lines[2], "Totalt: - kWh/m2");
    // A split switch with only one day type computed shows no week either.
    in.currentDayType = 1;
    in.userSplit = true;
    EXPECT_EQ(PersolLines(in)[0], "Dag-tid: - kWh/m2");
}

TEST(PersolLines, DecimalSignIsTheRegionalOne) {
    EXPECT_EQ(PersolLines(weekdayRun(), NumberFormat{",", " "})[2], "Totalt: 8,1 kWh/m2");
}

} // namespace
} // namespace qel
