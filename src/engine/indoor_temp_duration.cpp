/*
 * Turns the run's per-class tables into display figures: hours at or above five levels, hours
 * above a temperature as chart bars, and a read-out at one point. Outdoor half-degree classes
 * index the tables, and the sums run from a day part's warmest class down to its coldest. The
 * level figures are scaled to hours of a year. The bars and the read-out both go through SetHr and
 * stay in the run's own class hours, so they agree with one another. No state is kept between
 * calls.
 */
#include "engine/indoor_temp_duration.h"

#include "common/format_pattern.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Has to match the length of the levels array and of the row texts in DurationFigures, which the
// row loops index up to this count.
constexpr int kRows = 5;
// Hours of a year: the day part, of which on weekdays and on holidays; the same for the night part.
constexpr float kDayHours = 3650, kDayWeekdayHours = 2607, kDayHolidayHours = 1043;
// The parts must add up, here 3650 + 1460 = 5110 and for the day 2607 + 1043 = 3650, or split and
// unsplit totals drift apart. They follow a 5/7 to 2/7 share of the week.
constexpr float kNightHours = 5110, kNightWeekdayHours = 3650, kNightHolidayHours = 1460;

int clampClass(double c) {
    return static_cast<int>(std::clamp(c, -100.0, 100.0));
}
// A class number made from a temperature, within the tables.
int classOf(float temperature) {
    // Doubled because a class is half a degree wide: 21.3 gives 42.6 and so class 43. A half goes
    // to the even number, so 20.25 gives 40.5 and class 40.
    return clampClass(vb::roundHalfEven(2.0 * static_cast<double>(temperature)));
}
// The column of IndoorTempFreq that holds the indoor temperature of a day part.
int indoorColumn(int dayPart) {
    return dayPart == 1 ? -1 : -2;
}

// The day part's indoor temperature at its warmest class.
float indoorHigh(const DurationTables &t, std::int16_t U, int dayPart) {
    // Reads the curve at one class and does not search for its maximum. TempClassMax is already a
    // class number, so it is clamped but not doubled.
    return t.IndoorTempFreq[U][indoorColumn(dayPart)][clampClass(t.climate.TempClassMax[dayPart])];
}

// Int(v × 10) / 10 in single precision: cut, not rounded, to one decimal.
std::string cutToTenth(float v, const std::string &sign) {
    // Int goes downwards for negative values too: -3.25 becomes -32.5, then -33, and shows as
    // -3.3.
    const float cut = vb::Int(v * 10.0f) / 10.0f;
    return vb::CStr(cut, sign);
}

// Int(hours × yearHours / total + 0.4): class hours as hours of a year; nothing for a total of 0.
bool yearHours(float hours, float yearPart, float total, double &out) {
    // On either false return out keeps its old value, so callers have to test the result before
    // using it.
    if (total == 0)
        return false;
    const float scaled = hours * yearPart / total;
    if (!std::isfinite(scaled))
        return false;
    // With 0.4 added instead of 0.5, a fraction must reach about 0.6 to count up: 12.5 gives 12,
    // 12.7 gives 13.
    out = std::floor(static_cast<double>(scaled) + 0.4);
    return true;
}

std::string wholeText(double v) {
    return vb::CStr(v);
}

// Class range walked downwards, both ends included; from is the warm end. If from is below to,
// nothing is walked and the counts stay 0.
struct Scan {
    int from = 0, to = 0;
};

} // namespace

float HighestIndoorTemp(const DurationTables &t) {
    const std::int16_t U = t.USERDAY_I == 2 ? 2 : 1;
    return std::max(indoorHigh(t, U, 1), indoorHigh(t, U, 2));
}

std::string IndoorTempText(float v, const std::string &decimalSign) {
    return cutToTenth(v, decimalSign);
}

std::int16_t LevelClass(double level) {
    const double twice = 2.0 * level;
    // Written as a negated test so that a NaN level is caught as well; it ends at -101 and never
    // reaches CInt. The limits lie one step outside the table's -100..100: no outdoor class
    // reaches 101, while every one reaches -101.
    if (!(twice <= 101.0))
        return twice > 101.0 ? 101 : -101;
    if (twice < -101.0)
        return -101;
    return vb::CInt(twice);
}

DurationFigures DurationFiguresOf(const DurationTables &t, DurationValue value,
                                  const std::array<double, 5> &levels, bool split,
                                  const std::string &decimalSign) {
    const ClimateStepState &k = t.climate;
    // The day type shown decides only the indoor extremes; the indoor hour counts further down are
    // made for both day types.
    const std::int16_t U = t.USERDAY_I == 2 ? 2 : 1;
    DurationFigures f;

    // Highest and lowest values.
    for (int p = 1; p <= 2; ++p) {
        float high = 0, low = 0;
        switch (value) {
        case DurationValue::Outdoor:
            high = k.ClimateMaxTempClass[p];
            low = k.ClimateMinTempClass[p];
            break;
        case DurationValue::DampedOutdoor:
            high = k.ClimateMaxTempDayPart[p];
            low = k.ClimateMinTempDayPart[p];
            break;
        case DurationValue::Indoor:
            high = indoorHigh(t, U, p);
            low = t.IndoorTempFreq[U][indoorColumn(p)][clampClass(k.TempClassMin[p])];
            break;
        case DurationValue::Solar:
            // Solar values at the warmest and coldest outdoor class, which need not be the largest
            // and smallest in the table.
            high = t.SolarLoad[p][classOf(k.ClimateMaxTempClass[p])];
            low = t.SolarLoad[p][classOf(k.ClimateMinTempClass[p])];
            break;
        }
        std::array<std::string, 2> &out = p == 1 ? f.dayExtreme : f.nightExtreme;
        out[0] = cutToTenth(high, decimalSign);
        out[1] = cutToTenth(low, decimalSign);
    }

    std::array<std::int16_t, kRows> limit{};
    for (int i = 0; i < kRows; ++i)
        limit[i] = LevelClass(levels[i]);

    // Per day part: the hours of the whole table (types 0, 1, 3) or of each day type (type 2).
    std::array<std::array<float, kRows>, 3> dayCounts{}, nightCounts{}; // [0] all, [1] weekday, [2] holiday
    for (int p = 1; p <= 2; ++p) {
        Scan scan;
        if (value == DurationValue::Outdoor)
            scan = {clampClass(k.HourClassMax[p]), clampClass(k.HourClassMin[p])};
        else if (value == DurationValue::Solar)
            scan = {classOf(k.ClimateMaxTempClass[p]), classOf(k.ClimateMinTempClass[p])};
        else
            scan = {classOf(k.ClimateMaxTempDayPart[p]), classOf(k.ClimateMinTempDayPart[p])};
        auto &counts = p == 1 ? dayCounts : nightCounts;
        float sum = 0;
        // sum holds the hours of the classes walked so far, and a row takes it over whenever the
        // class meets its level, so the last such class decides. With limit 40 and 3, 5, 7 and 9
        // hours in classes 42 down to 39, the row gets 3, 8, then 15 and keeps 15.
        for (int c = scan.from; c >= scan.to; --c) {
            sum += value == DurationValue::Outdoor ? static_cast<float>(k.ClimateHours[p][1][c])
                                                   : k.MonthClassHours[p][c];
            for (int i = 0; i < kRows; ++i) {
                const float lim = limit[i];
                switch (value) {
                case DurationValue::Outdoor:
                case DurationValue::DampedOutdoor:
                    if (c >= limit[i])
                        counts[0][i] = sum;
                    break;
                case DurationValue::Solar:
                    if (2.0f * t.SolarLoad[p][c] >= lim)
                        counts[0][i] = sum;
                    break;
                case DurationValue::Indoor:
                    for (int d = 1; d <= 2; ++d)
                        if (2.0f * t.IndoorTempFreq[d][indoorColumn(p)][c] >= lim)
                            counts[d][i] = sum;
                    break;
                }
            }
        }
    }

    const float dayTotal = k.ExtremeValues[1];
    const float nightTotal = k.ExtremeValues[2];
    auto text = [](bool ok, double v) { return ok ? wholeText(v) : std::string("-"); };
    f.dayTypeColumns = value == DurationValue::Indoor && split;
    for (int i = 0; i < kRows; ++i) {
        if (f.dayTypeColumns) {
            double dw = 0, nw = 0, dh = 0, nh = 0;
            // If either day type cannot be scaled, all three texts of the day part become "-"; &&
            // also skips the second call then.
            const bool dayOk = yearHours(dayCounts[1][i], kDayWeekdayHours, dayTotal, dw) &&
                               yearHours(dayCounts[2][i], kDayHolidayHours, dayTotal, dh);
            const bool nightOk = yearHours(nightCounts[1][i], kNightWeekdayHours, nightTotal, nw) &&
                                 yearHours(nightCounts[2][i], kNightHolidayHours, nightTotal, nh);
            f.dayWeekday[i] = text(dayOk, dw);
            f.dayHoliday[i] = text(dayOk, dh);
            // Adds the two rounded figures, so the total shown equals the sum of the columns
            // beside it.
            f.day[i] = text(dayOk, dw + dh);
            f.nightWeekday[i] = text(nightOk, nw);
            f.nightHoliday[i] = text(nightOk, nh);
            f.night[i] = text(nightOk, nw + nh);
        } else {
            // Without the split the holiday columns hold what an older run left: only weekdays count.
            const int row = value == DurationValue::Indoor ? 1 : 0;
            double d = 0, n = 0;
            // Row 0 is filled for the outdoor, damped and solar values only; the indoor counts lie
            // in rows 1 and 2.
            const bool dayOk = yearHours(dayCounts[row][i], kDayHours, dayTotal, d);
            const bool nightOk = yearHours(nightCounts[row][i], kNightHours, nightTotal, n);
            f.day[i] = text(dayOk, d);
            f.night[i] = text(nightOk, n);
        }
    }
    return f;
}

// Tests every class on its own, with no running sum, and compares degrees directly with level, so
// a class exactly at the level is left out. A dayPart or dayType other than 2 is taken as 1.
std::int32_t SetHr(const DurationTables &t, std::int16_t dayPart, float level, std::int16_t dayType,
                   bool splitShown, std::int16_t barDayType) {
    const ClimateStepState &k = t.climate;
    const int p = dayPart == 2 ? 2 : 1;
    const int d = dayType == 2 ? 2 : 1;
    const int from = clampClass(vb::roundHalfEven(2.0 * static_cast<double>(k.ClimateMaxTempDayPart[p])));
    const int to = clampClass(vb::roundHalfEven(2.0 * static_cast<double>(k.ClimateMinTempDayPart[p])));
    // A whole number after every addition, since CLng rounds each time, halves to even: 10 plus
    // 2.6 becomes 13 before the next class is added.
    std::int32_t hours = 0;
    for (int c = from; c >= to; --c)
        if (t.IndoorTempFreq[d][indoorColumn(p)][c] > level)
            hours = vb::CLng(static_cast<double>(hours) + static_cast<double>(k.MonthClassHours[p][c]));
    // The classes hold hours for the whole week, so a day type gets its share: 700 hours become
    // 500 for weekdays or 200 for holidays.
    if (splitShown)
        hours = vb::CLng(static_cast<double>(hours) * (barDayType == 0 ? 5.0 : 2.0) / 7.0);
    return hours;
}

// Picks the first top not below maxHours, so 200 keeps a top of 200 and 201 moves to 500.
// Everything above 5000 gets 10000.
BarScale BarScaleFor(std::int32_t maxHours) {
    if (maxHours <= 100)
        return {100, 10, 1};
    if (maxHours <= 200)
        return {200, 20, 10};
    if (maxHours <= 500)
        return {500, 100, 50};
    if (maxHours <= 1000)
        return {1000, 100, 50};
    if (maxHours <= 2000)
        return {2000, 200, 100};
    if (maxHours <= 5000)
        return {5000, 1000, 500};
    return {10000, 1000, 500};
}

IndoorHourBars IndoorHourBarsOf(const DurationTables &t, bool splitShown, std::int16_t barDayType) {
    IndoorHourBars b;
    // barDayType counts from 0 and the table's day types from 1. Without the split the weekday
    // column is used and SetHr ignores barDayType.
    const std::int16_t dayType = splitShown ? static_cast<std::int16_t>(barDayType + 1) : 1;
    for (int T = 20; T <= 30; ++T) {
        // Hours above T cannot grow as T rises, so whole degrees are enough to find the largest
        // bar, which is the one at 20.
        const std::int32_t sum = SetHr(t, 1, static_cast<float>(T), dayType, splitShown, barDayType) +
                                 SetHr(t, 2, static_cast<float>(T), dayType, splitShown, barDayType);
        b.maxHours = std::max(b.maxHours, sum);
    }
    b.scale = BarScaleFor(b.maxHours);
    // The step accumulated in single precision passes 30 after 29.9.
    for (float T = 20; T <= 30 && b.count < static_cast<int>(b.bars.size()); T += 0.1f) {
        // Tenths from 20 to 30 inclusive would make 101 values for 100 places; the size test in
        // the loop keeps this index inside the array.
        IndoorHourBars::Bar &bar = b.bars[b.count++];
        bar.T = T;
        bar.night = SetHr(t, 2, T, dayType, splitShown, barDayType);
        bar.day = SetHr(t, 1, T, dayType, splitShown, barDayType);
    }
    return b;
}

HourReadout HourReadoutAt(const DurationTables &t, double x, double y, bool splitShown,
                          std::int16_t barDayType, const std::string &decimalSign) {
    const std::int16_t dayType = splitShown ? static_cast<std::int16_t>(barDayType + 1) : 1;
    // Single precision like the bars' T, as SetHr compares strictly and a different rounding could
    // move a class across the level.
    const float T = static_cast<float>(x + 20.0);
    const std::int32_t d = SetHr(t, 1, T, dayType, splitShown, barDayType);
    const std::int32_t n = SetHr(t, 2, T, dayType, splitShown, barDayType);
    const NumberFormat nf{decimalSign, " "};
    // The last text is the pointer's height y, independent of the counted hours in the first
    // three.
    return {vb::CStr(d + n), vb::CStr(d), vb::CStr(n), Format(x + 20.0, "0.0", nf), Format(y, "0", nf)};
}

} // namespace qel
