/*
 * Checks the path a building's running time takes from typed dates to stored tables. Raw dates are
 * first limited to a valid period, which is then applied to a set of monthly day counts. Those
 * counts are converted to and from percent, drawn as bars against row 0 of the host's days, and
 * finally accepted into the host's tables. Month arrays are indexed 1 to 12, and in the stored
 * factors and days column 0 holds the year's total.
 */
#include "loads/month_run_periods.h"

#include <gtest/gtest.h>

namespace {

using qel::MonthValues;
using qel::PeriodKind;

// Index 0 stays zero from the value initialisation, which the comparison with a whole expected
// array relies on.
MonthValues fullDays() {
    MonthValues v{};
    for (int m = 1; m <= 12; ++m)
        v[m] = qel::MonthDays[m];
    return v;
}

TEST(MonthRunPeriods, PeriodDatesAreLimited) {
    auto p = qel::limitMonthPeriod(0, 6, 40, 3); // stop month before start month: the start month
    EXPECT_EQ(p.startMonth, 6);
    EXPECT_EQ(p.stopMonth, 6);
    EXPECT_EQ(p.startDay, 1);
    EXPECT_EQ(p.stopDay, 30);
    // Fractions are cut off, not rounded: 20.7 gives day 20 and 3.9 gives month 3. The stop day 10
    // would precede the start, so it is raised to 20.
    p = qel::limitMonthPeriod(20.7, 3.9, 10, 3); // within one month the stop day follows the start day
    EXPECT_EQ(p.startDay, 20);
    EXPECT_EQ(p.startMonth, 3);
    EXPECT_EQ(p.stopDay, 20);
    p = qel::limitMonthPeriod(5, 0, 40, 13);
    EXPECT_EQ(p.startMonth, 1);
    EXPECT_EQ(p.stopMonth, 12);
    EXPECT_EQ(p.stopDay, 31);
}

TEST(MonthRunPeriods, BreaksAndOperatingPeriods) {
    MonthValues v = fullDays();
    // Within one month both end days belong to the break: 10 to 20 March is 11 days, and 31 - 11
    // leaves 20.
    qel::applyMonthPeriod(v, PeriodKind::Break, qel::limitMonthPeriod(10, 3, 20, 3));
    EXPECT_EQ(v[3], 20);
    EXPECT_EQ(v[4], 30);

    v = fullDays();
    v[2] = 5; // a month the break does not touch keeps its value
    // Across months March keeps its days up to and including the 10th, April loses all 30, and May
    // keeps 31 - 5 = 26.
    qel::applyMonthPeriod(v, PeriodKind::Break, qel::limitMonthPeriod(10, 3, 5, 5));
    EXPECT_EQ(v[2], 5);
    EXPECT_EQ(v[3], 10);
    EXPECT_EQ(v[4], 0);
    EXPECT_EQ(v[5], 26);

    v = fullDays();
    // March counts the days after the 10th, 31 - 10 = 21, and April its first 5. Months outside
    // the period become 0.
    qel::applyMonthPeriod(v, PeriodKind::Operating, qel::limitMonthPeriod(10, 3, 5, 4));
    const MonthValues expected = {0, 0, 0, 21, 5, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(v, expected);

    // A second operating period replaces the first instead of adding to it, so March falls from 21
    // to 0.
    qel::applyMonthPeriod(v, PeriodKind::Operating, qel::limitMonthPeriod(1, 7, 31, 7));
    EXPECT_EQ(v[7], 31);
    EXPECT_EQ(v[3], 0);
}

TEST(MonthRunPeriods, PercentAndDaysDrift) {
    // 50 % of January is 15.5 days, shown as 16; 16 days back are 52 %.
    EXPECT_DOUBLE_EQ(qel::percentToDays(50, 1), 15.5);
    EXPECT_NEAR(qel::daysToPercent(16, 1), 51.6, 0.05);
}

TEST(MonthRunPeriods, Bars) {
    qel::LoadsTables host;
    for (int m = 1; m <= 12; ++m)
        host.MonthRunDays(0, m) = qel::MonthDays[m];
    MonthValues percent{};
    for (int m = 1; m <= 12; ++m)
        percent[m] = 100;
    percent[1] = 99.95;
    EXPECT_TRUE(qel::monthBars(percent, 1, host).fullYear); // 1199.95 is within 0.1 of the year
    // The sum is now 1199.8, which is 0.2 short of 1200 and so outside the tolerance.
    percent[1] = 99.8;
    const auto bars = qel::monthBars(percent, 1, host);
    EXPECT_FALSE(bars.fullYear);
    EXPECT_NEAR(bars.share[1], 0.998, 1e-12);
    EXPECT_EQ(bars.share[2], 1);

    MonthValues days = fullDays();
    days[1] = 40;
    host.MonthRunDays(0, 2) = 0;
    const auto dayBars = qel::monthBars(days, 2, host);
    EXPECT_GT(dayBars.share[1], 1); // higher than the strip: cut off by it
    EXPECT_EQ(dayBars.share[2], 0); // the building does not run in February
}

TEST(MonthRunPeriods, AcceptingInDays) {
    qel::LoadsTables host;
    std::array<MonthValues, qel::kMonthRunRows> values{};
    for (auto &row : values)
        row = fullDays();
    values[1][2] = 14;
    // Entry n ends up in MonthRunMode(3 + n), so the 2 at index 2 is read back below as
    // MonthRunMode(5).
    const std::array<std::int16_t, qel::kMonthRunRows> links = {0, 0, 2, 2, 0, 2, 2};
    qel::acceptMonthRunPeriods(host, 2, values, links);
    EXPECT_EQ(host.MonthRunMode(1), 1);
    EXPECT_EQ(host.MonthRunMode(2), 2);
    EXPECT_EQ(host.MonthRunFactor(1, 1), 1);
    EXPECT_EQ(host.MonthRunDays(1, 1), 31);
    // 14 of February's 28 days is 0.5, so the yearly totals below are 11 + 0.5 = 11.5 months and
    // 365 - 14 = 351 days.
    EXPECT_EQ(host.MonthRunFactor(1, 2), 0.5f);
    EXPECT_EQ(host.MonthRunDays(1, 2), 14);
    EXPECT_FLOAT_EQ(host.MonthRunFactor(1, 0), 11.5f);
    EXPECT_FLOAT_EQ(host.MonthRunDays(1, 0), 351);
    EXPECT_EQ(host.MonthRunLink(1, 1, 2), 14);
    EXPECT_EQ(host.MonthRunLink(0, 1, 2), 0); // the other kind keeps its values
    EXPECT_EQ(host.MonthRunMode(5), 2);
}

TEST(MonthRunPeriods, NotInUse) {
    qel::LoadsTables host;
    // Planted values that must survive, since resetting touches the yearly totals and the percent
    // kind but not these.
    host.MonthRunDays(3, 4) = 7;
    host.MonthRunLink(1, 3, 4) = 7;
    qel::acceptNoMonthRunPeriods(host);
    EXPECT_EQ(host.MonthRunMode(1), 0);
    EXPECT_EQ(host.MonthRunMode(2), 1);
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(host.MonthRunDays(row, 0), 365);
        EXPECT_EQ(host.MonthRunFactor(row, 0), 12);
        EXPECT_EQ(host.MonthRunLink(0, row, 6), 100);
        EXPECT_EQ(host.MonthRunFactor(row, 6), 1);
        EXPECT_EQ(host.MonthRunMode(3 + row), qel::kDefaultMonthRunLinks[static_cast<size_t>(row)]);
    }
    EXPECT_EQ(host.MonthRunDays(3, 4), 7); // the days of the months and the days kind stay
    EXPECT_EQ(host.MonthRunLink(1, 3, 4), 7);
}

} // namespace
