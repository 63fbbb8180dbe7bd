#pragma once
// The day energy balance of the curve export: its curves as a bar chart, one group of bars per exported
// row (an outdoor-temperature class or a day), one series per quantity, for the day part, the night
// part, both side by side or their sum; and the table of the run's balance components of one row.
// Everything is worked out here from what the export hands over and the run's tables, which are only read.
#include "common/chart_model.h"
#include "common/number_locale.h"

#include <array>
#include <string>
#include <vector>

namespace qel {

// What the export hands over: rows 1..XStop - XStart + 1; column 1 the row's axis value of the day part,
// 2..t + 1 the day values of t quantities, t + 2 the night axis value, t + 3..2t + 2 the night values,
// with t = YStop / 2 rounded down. Period 0 is the one shown.
class DetailedDayData {
public:
    DetailedDayData();
    int XStart = 0;
    int XStop = 0;
    int YStop = 0;
    // Period 0..2, row -100..366, column 0..250; vb::SubscriptOutOfRange outside.
    void setDatamatrix(int period, int row, int column, float value);
    float Datamatrix(int period, int row, int column) const;
    // Period 0..2, column 0..250.
    void setHeadermatrix(int period, int column, std::string heading);
    const std::string &Headermatrix(int period, int column) const;

private:
    std::vector<float> values_;
    std::vector<std::string> headings_;
};

enum class DayPeriodChoice { DayAndNight = 0, Day = 1, Night = 2, Sum = 3 };

// The series look of series number k: solid colours for 1..15, the pattern over the same colours for
// 16..29, pattern 0 in black above 29, no fill below 1; always a black edge.
SeriesLook DesignStapleLook(int series);

// The chart's table (row 0 the series captions, column 0 the row captions) and its model for the chosen
// part of the day: every exported row is shown. False, with both left as they were, when there is not
// one quantity (YStop below 2).
bool BuildDayBalanceChart(const DetailedDayData &data, DayPeriodChoice choice, ChartDataArray &table,
                          ChartModel &chart, const NumberFormat &format = {});

// The run's tables the balance table reads.
class DayBalanceSource {
public:
    virtual ~DayBalanceSource() = default;
    // TempClassEnergy(day part 1..2, class -100..100), h.
    virtual float tempClassEnergy(int dayPart, int tempClass) const = 0;
    // TempClassPartEnergy(day part 0..2, component 1..18, class), W/m².
    virtual float tempClassPartEnergy(int dayPart, int component, int tempClass) const = 0;
    // MonthClassHours(day part 1..2, class), h.
    virtual float monthClassHours(int dayPart, int tempClass) const = 0;
};

// The table under the chart: per column (0 the whole day, 1 the day part, 2 the night part) rows 0..21.
struct DetailedDayTable {
    std::string HeadLine;
    std::array<std::array<std::string, 22>, 3> cells{};
};

// The table for the chosen row (the text typed or the bar clicked): component c's average over the
// classes with hours in rows 1..18 ("-" for a column without such a class), 0 in row 19 and the hours of
// the row's class in row 21 ("-" when the row's axis value is no class of -50..50 °C or the rows are days).
DetailedDayTable DetailedDayTableFor(const DetailedDayData &data, const DayBalanceSource &run,
                                   const std::string &chosenText, bool rowsAreDays,
                                   const NumberFormat &format = {});

} // namespace qel
