#pragma once
// The monthly operating periods of the building (row 0) and its six load groups (rows 1 lighting,
// 2 persons, 3 machines, 4 solar radiation, 5 hot water, 6 external electricity users), month by month as
// a percentage of the month (kind 1) or as days (kind 2). The dialog's arithmetic, apart from its boxes.
#include "loads/loads_host.h"

#include <array>
#include <cstdint>

namespace qel {

inline constexpr int kMonthRunRows = 7;
// Month lengths of the dialog, index 0 the year; no leap years.
inline constexpr std::array<std::int16_t, 13> MonthDays = {365, 31, 28, 31, 30, 31, 30,
                                                           31,  31, 30, 31, 30, 31};
// The links of a first opening (elements 3..9 of MonthRunMode): rows 2, 3, 5 and 6 follow lighting.
inline constexpr std::array<std::int16_t, kMonthRunRows> kDefaultMonthRunLinks = {0, 0, 2, 2, 0, 2, 2};

// Months 1..12 of one row; index 0 unused.
using MonthValues = std::array<double, 13>;

// A period as the period panel takes it: months rounded down and limited to 1..12 with the stop month not
// before the start month; days rounded down and limited to the month's length, and within one month the
// stop day not before the start day.
struct MonthPeriod {
    int startDay = 1;
    int startMonth = 1;
    int stopDay = 1;
    int stopMonth = 1;
};
MonthPeriod limitMonthPeriod(double startDay, double startMonth, double stopDay, double stopMonth);

enum class PeriodKind { Break = 1, Operating = 2 };
// The days of operation of a row after a break or an operating period. A break sets the months it
// touches afresh and keeps the others; an operating period clears every month first. Within one month
// both end days count as part of the period; across months the start day stays on the other side.
void applyMonthPeriod(MonthValues &days, PeriodKind kind, const MonthPeriod &p);

// Percent of a month as days, and back (not rounded).
double percentToDays(double percent, int month);
double daysToPercent(double days, int month);

// The bars of a row: full when the twelve values sum to the full year (1200 % or 365 days, within 0.1);
// otherwise each month's height as a share of the strip, value / reference, where the reference is 100 %
// or the building's operating days of the month (MonthRunDays(0, m)); 0 where the reference is not above 0.
struct MonthBars {
    bool fullYear = false;
    std::array<double, 13> share{}; // months 1..12
};
MonthBars monthBars(const MonthValues &values, int kind, LoadsHost &host);

// "Använd dessa månadsdrifttider": the periods are in use, in the given kind, with the values and links
// of the seven rows.
void acceptMonthRunPeriods(LoadsHost &host, int kind, const std::array<MonthValues, kMonthRunRows> &values,
                           const std::array<std::int16_t, kMonthRunRows> &links);
// "Använd EJ månadsdrifttider": not in use; every row at 100 % and the default links.
void acceptNoMonthRunPeriods(LoadsHost &host);

} // namespace qel
