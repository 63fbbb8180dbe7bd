/*
 * Stores the exported day curves in flat arrays and turns them into a bar chart and a text table.
 * The export fills the matrix and the XStart, XStop and YStop limits first; both builders then
 * read period 0 of it. The chart picks its columns by the chosen day part, while the table takes
 * averages and hours from the run's tables and uses the matrix only to find the temperature class
 * of the chosen row.
 */
#include "results/day_balance_chart.h"

#include "common/format_pattern.h"
#include "common/number_input.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// Rows run from -100 to 366, which is -100 + 467 - 1.
constexpr int kPeriods = 3, kFirstRow = -100, kRows = 467, kColumns = 251;

// Flattens the three indexes with the column running fastest, then the row, then the period. Row
// -100 is stored at offset 0, so period 1, row -100, column 0 lands at 467 * 251 = 117217. The
// check comes first because the vector's own indexing does not test its bounds, and a bad column
// would otherwise reach into a neighbouring row.
size_t cellIndex(int period, int row, int column) {
    if (period < 0 || period >= kPeriods || row < kFirstRow || row >= kFirstRow + kRows || column < 0 ||
        column >= kColumns)
        throw vb::SubscriptOutOfRange();
    return (static_cast<size_t>(period) * kRows + static_cast<size_t>(row - kFirstRow)) * kColumns +
           static_cast<size_t>(column);
}

// Headings have no row dimension, so period 2, column 5 is at 2 * 251 + 5 = 507.
size_t headingIndex(int period, int column) {
    if (period < 0 || period >= kPeriods || column < 0 || column >= kColumns)
        throw vb::SubscriptOutOfRange();
    return static_cast<size_t>(period) * kColumns + static_cast<size_t>(column);
}

} // namespace

DetailedDayData::DetailedDayData()
    : values_(static_cast<size_t>(kPeriods) * kRows * kColumns),
      headings_(static_cast<size_t>(kPeriods) * kColumns) {}

void DetailedDayData::setDatamatrix(int period, int row, int column, float value) {
    values_[cellIndex(period, row, column)] = value;
}

float DetailedDayData::Datamatrix(int period, int row, int column) const {
    return values_[cellIndex(period, row, column)];
}

void DetailedDayData::setHeadermatrix(int period, int column, std::string heading) {
    headings_[headingIndex(period, column)] = std::move(heading);
}

const std::string &DetailedDayData::Headermatrix(int period, int column) const {
    return headings_[headingIndex(period, column)];
}

SeriesLook DesignStapleLook(int series) {
    static constexpr std::int32_t kColours[] = {0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0x404080,
                                                0xC0C0C0, 0x000000, 0xC0C0FF, 0xFFFF00, 0xC0FFC0,
                                                0xFF00FF, 0x000080, 0x800000, 0x008000, 0xFFFFFF};
    SeriesLook look;
    look.edgeColor = Colorit(0);
    if (series < 1) {
        look.brushStyle = BrushStyle::Null;
    } else if (series <= 15) {
        look.brushStyle = BrushStyle::Solid;
        look.fillColor = Colorit(kColours[series - 1]);
    } else if (series <= 29) {
        // Series 16 on take the colours from series 1 on, except black (series 7).
        const int base = series - 15 < 7 ? series - 15 : series - 14;
        look.brushStyle = BrushStyle::Pattern;
        look.pattern = 13;
        // The step from 15 to 14 is what leaves out black: series 21 takes colour 6, series 22
        // takes colour 8, and series 29 takes colour 15, the last in the list.
        look.fillColor = Colorit(kColours[base - 1]);
        look.patternColor = Colorit(0);
    } else {
        look.brushStyle = BrushStyle::Pattern;
        look.pattern = 0;
        look.fillColor = Colorit(0);
        look.patternColor = Colorit(0);
    }
    return look;
}

bool BuildDayBalanceChart(const DetailedDayData &d, DayPeriodChoice choice, ChartDataArray &table,
                          ChartModel &chart, const NumberFormat &format) {
    // With t = 3 the day values are in columns 2 to 4, the night axis in 5 and the night values in
    // 6 to 8.
    const int t = d.YStop / 2;
    if (t < 1)
        return false;
    // Only the number of rows comes from XStart and XStop; reading starts at row 1. Limits of 5
    // and 10 give six rows, read from 1 to 6.
    const int rows = d.XStop - d.XStart + 1;
    const int series = choice == DayPeriodChoice::DayAndNight ? d.YStop - 1 : t;
    table.ReDim(rows, series);
    table.at(0, 0) = d.Headermatrix(0, 0);
    // Night has its own axis values; the other choices, the sum included, are captioned with those
    // of the day part.
    const int axisColumn = choice == DayPeriodChoice::Night ? t + 2 : 1;
    for (int r = 1; r <= rows; ++r) {
        table.at(r, 0) = Format(static_cast<double>(d.Datamatrix(0, r, axisColumn)), "0.0", format) + " C";
        for (int k = 1; k <= series; ++k) {
            double value = 0;
            switch (choice) {
            case DayPeriodChoice::DayAndNight:
                // Past the day values the offset grows by one to jump over the night axis column:
                // with t = 3, series 3 reads column 4 and series 4 reads column 6.
                value = d.Datamatrix(0, r, k <= t ? k + 1 : k + 2);
                break;
            case DayPeriodChoice::Day:
                value = d.Datamatrix(0, r, k + 1);
                break;
            case DayPeriodChoice::Night:
                value = d.Datamatrix(0, r, t + 2 + k);
                break;
            case DayPeriodChoice::Sum:
                value = static_cast<double>(d.Datamatrix(0, r, t + 2 + k)) + d.Datamatrix(0, r, k + 1);
                break;
            }
            table.at(r, k) = value;
        }
    }
    for (int k = 1; k <= series; ++k) {
        switch (choice) {
        case DayPeriodChoice::DayAndNight:
            // Each quantity can appear twice here, so the suffix tells its day bar from its night
            // bar.
            table.at(0, k) = k <= t ? d.Headermatrix(0, k + 1) + " dag" : d.Headermatrix(0, k + 2) + " natt";
            break;
        case DayPeriodChoice::Night:
            table.at(0, k) = d.Headermatrix(0, t + 2 + k);
            break;
        // Day and Sum both end here; a sum is named by the heading of its day column.
        default:
            table.at(0, k) = d.Headermatrix(0, k + 1);
            break;
        }
    }
    chart.setChartData(table);
    for (int k = 1; k <= series; ++k)
        chart.series(k) = DesignStapleLook(k);
    chart.chartType = ChartType::Bar2D;
    chart.valueAxisTitle = "[-]";
    chart.showLegend = true;
    chart.stacking = false;
    return true;
}

DetailedDayTable DetailedDayTableFor(const DetailedDayData &d, const DayBalanceSource &run,
                                   const std::string &chosenText, bool rowsAreDays,
                                   const NumberFormat &format) {
    DetailedDayTable out;
    out.HeadLine = "Effekter för dagnr = " + chosenText + " i W/m²";
    out.cells[0][0] = "Totalt";
    out.cells[1][0] = "Dag";
    out.cells[2][0] = "Natt";
    // The run holds hours for day parts 1 and 2 only, so the whole day is their sum.
    const auto hours = [&run](int p, int k) {
        return p == 0 ? run.tempClassEnergy(1, k) + run.tempClassEnergy(2, k) : run.tempClassEnergy(p, k);
    };
    for (int c = 1; c <= 18; ++c)
        for (int p = 0; p <= 2; ++p) {
            double sum = 0;
            int count = 0;
            for (int k = -100; k <= 100; ++k)
                if (hours(p, k) > 0) {
                    // The hours only decide whether a class counts; they do not weight it. Classes
                    // with 1 h at 2 W/m² and 500 h at 4 W/m² average 3.00.
                    sum += run.tempClassPartEnergy(p, c, k);
                    ++count;
                }
            out.cells[static_cast<size_t>(p)][static_cast<size_t>(c)] =
                count == 0 ? "-" : Format(sum / count, "0.00", format);
        }
    for (auto &column : out.cells)
        column[19] = Format(0.0, "0.00", format);
    // The class of the chosen row: its axis value of the day part, in half degrees.
    std::string h1 = "-", h2 = "-", both = "-";
    double row = 0;
    try {
        // Text that raises a runtime error while being read becomes row 0, which the range test
        // below rejects, so the hours stay "-".
        row = vb::roundHalfEven(ValDot(chosenText));
    } catch (const vb::RuntimeError &) {
        row = 0; // no row
    }
    const int rows = d.XStop - d.XStart + 1;
    // Testing the range while the row is still a double keeps the later conversion to int within
    // valid values.
    if (!rowsAreDays && row >= 1 && row <= rows) {
        // An axis value of -3.2 °C gives -6.4 and so class -6; 60 °C gives 120, which is outside
        // the table and leaves the dashes.
        const double k = vb::roundHalfEven(2.0 * d.Datamatrix(0, static_cast<int>(row), 1));
        if (k >= -100 && k <= 100) {
            const float a = run.monthClassHours(1, static_cast<int>(k));
            const float b = run.monthClassHours(2, static_cast<int>(k));
            both = Format(static_cast<double>(a) + b, "0.00", format);
            h1 = Format(static_cast<double>(a), "0.00", format);
            h2 = Format(static_cast<double>(b), "0.00", format);
        }
    }
    out.cells[0][21] = both;
    out.cells[1][21] = h1;
    out.cells[2][21] = h2;
    return out;
}

} // namespace qel
