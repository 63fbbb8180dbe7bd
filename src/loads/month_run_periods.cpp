/*
 * Works out monthly operating days from typed periods and writes the accepted result to the host.
 * A typed period goes through limitMonthPeriod before applyMonthPeriod, which uses its months as
 * indices and relies on their order. The accept functions then store the mode, links, factors and
 * days of all seven rows, with index 0 holding the year. Kinds are 1 for percent and 2 for days
 * here, but the host's MonthRunLink counts them from 0.
 */
#include "loads/month_run_periods.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

int limited(double value, int low, int high) {
    const double whole = std::floor(value);
    // Written as a negated test so that NaN also ends at low. Both limits are tested before the
    // cast, since a double too large for int must not be converted.
    if (!(whole >= low))
        return low;
    if (whole > high)
        return high;
    return static_cast<int>(whole);
}

} // namespace

MonthPeriod limitMonthPeriod(double startDay, double startMonth, double stopDay, double stopMonth) {
    MonthPeriod p;
    // Months come first because the day limits depend on them. From 31/2 to 5/1, the stop month is
    // raised to 2, the start day drops to 28 and the stop day is raised from 5 to 28.
    p.startMonth = limited(startMonth, 1, 12);
    p.stopMonth = std::max(limited(stopMonth, 1, 12), p.startMonth);
    p.startDay = limited(startDay, 1, MonthDays[p.startMonth]);
    p.stopDay = limited(stopDay, 1, MonthDays[p.stopMonth]);
    if (p.stopMonth == p.startMonth && p.stopDay < p.startDay)
        p.stopDay = p.startDay;
    return p;
}

void applyMonthPeriod(MonthValues &days, PeriodKind kind, const MonthPeriod &p) {
    const int first = p.startMonth;
    const int last = p.stopMonth;
    if (kind == PeriodKind::Break) {
        if (first == last) {
            days[first] = MonthDays[first] - (p.stopDay - p.startDay + 1);
            return;
        }
        // A break from 10 March to 5 May leaves 10 days in March, 0 in April and 31 - 5 = 26 in
        // May.
        days[first] = p.startDay;
        days[last] = MonthDays[last] - p.stopDay;
        for (int m = first + 1; m < last; ++m)
            days[m] = 0;
        return;
    }
    for (int m = 1; m <= 12; ++m)
        days[m] = 0;
    if (first == last) {
        days[first] = p.stopDay - p.startDay + 1;
        return;
    }
    // The same dates as an operating period give 31 - 10 = 21 days in March, 30 in April and 5 in
    // May.
    days[first] = MonthDays[first] - p.startDay;
    days[last] = p.stopDay;
    for (int m = first + 1; m < last; ++m)
        days[m] = MonthDays[m];
}

double percentToDays(double percent, int month) {
    return percent / 100 * MonthDays.at(month);
}

double daysToPercent(double days, int month) {
    return days / MonthDays.at(month) * 100;
}

MonthBars monthBars(const MonthValues &values, int kind, LoadsHost &host) {
    MonthBars bars;
    double sum = 0;
    for (int m = 1; m <= 12; ++m)
        sum += values[m];
    const double fullYear = kind == 1 ? 1200 : 365;
    if (std::fabs(sum - fullYear) < 0.1) {
        bars.fullYear = true;
        return bars;
    }
    for (int m = 1; m <= 12; ++m) {
        const double reference = kind == 1 ? 100.0 : static_cast<double>(host.MonthRunDays(0, m));
        bars.share[m] = reference > 0 ? values[m] / reference : 0;
    }
    return bars;
}

void acceptMonthRunPeriods(LoadsHost &host, int kind, const std::array<MonthValues, kMonthRunRows> &values,
                           const std::array<std::int16_t, kMonthRunRows> &links) {
    host.MonthRunMode(1) = 1;
    host.MonthRunMode(2) = static_cast<std::int16_t>(kind);
    for (int row = 0; row < kMonthRunRows; ++row) {
        // The year entries are running sums in the month loop, so they must be cleared first or an
        // earlier acceptance would be added in.
        host.MonthRunDays(row, 0) = 0;
        host.MonthRunFactor(row, 0) = 0;
        for (int m = 1; m <= 12; ++m) {
            const double v = values[static_cast<size_t>(row)][static_cast<size_t>(m)];
            host.MonthRunLink(kind - 1, row, m) = vb::toSingle(v);
            // Both kinds become a fraction of the month, from which the days are derived: 75 % of
            // April gives 0.75 and 22.5 days.
            const float f = vb::toSingle(kind == 1 ? v / 100 : v / MonthDays[static_cast<size_t>(m)]);
            host.MonthRunFactor(row, m) = f;
            host.MonthRunFactor(row, 0) += f;
            const float d = vb::toSingle(static_cast<double>(LoadsHost::DaysInMonth(m)) * f);
            host.MonthRunDays(row, m) = d;
            host.MonthRunDays(row, 0) += d;
        }
        host.MonthRunMode(3 + row) = links[static_cast<size_t>(row)];
    }
}

void acceptNoMonthRunPeriods(LoadsHost &host) {
    host.MonthRunMode(1) = 0;
    // Kind 1 goes with the percentages written to MonthRunLink(0, ...) below.
    host.MonthRunMode(2) = 1;
    for (int row = 0; row < kMonthRunRows; ++row) {
        host.MonthRunDays(row, 0) = LoadsHost::DaysInMonth(0);
        // The year's factor is the sum of the months, here twelve times 1.
        host.MonthRunFactor(row, 0) = 12;
        for (int m = 1; m <= 12; ++m) {
            host.MonthRunLink(0, row, m) = 100;
            host.MonthRunFactor(row, m) = 1;
        }
        host.MonthRunMode(3 + row) = kDefaultMonthRunLinks[static_cast<size_t>(row)];
    }
}

} // namespace qel
