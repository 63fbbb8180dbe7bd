/*
 * Checks the day balance chart, its series looks, the bounds of the exported matrices and the
 * table of averages per day part. threeRows() supplies an export whose values spell out their own
 * row and column, and FakeBalance does the same for part energies, so a wrong index shows directly
 * in the expected number. Chart tests pass the export through BuildDayBalanceChart into a table
 * and a chart model; table tests go from a chosen row through its axis temperature to a
 * temperature class and then to the figures of the source.
 */
#include "results/day_balance_chart.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace qel {
namespace {

// Three rows of two quantities (YStop 5, t 2): column 1 the day axis value, 2 and 3 the day values, 4 the
// night axis value, 5 and 6 the night values. Value of row r, column c: 10 r + c.
DetailedDayData threeRows() {
    DetailedDayData d;
    d.XStart = 0;
    d.XStop = 2;
    d.YStop = 5;
    const float axis[] = {-7.5f, 1.0f, 12.25f};
    for (int r = 1; r <= 3; ++r) {
        d.setDatamatrix(0, r, 1, axis[r - 1]);
        // The night axis lies 2 below the day axis, so a row label tells which of the two columns
        // it was taken from.
        d.setDatamatrix(0, r, 4, axis[r - 1] - 2);
        // Columns 1 and 4 are left out because they hold the axis values set above.
        for (int c : {2, 3, 5, 6})
            d.setDatamatrix(0, r, c, static_cast<float>(10 * r + c));
    }
    const char *heads[] = {"Temp", "axis", "Sol", "Int", "axis natt", "SolN", "IntN"};
    for (int c = 0; c <= 6; ++c)
        d.setHeadermatrix(0, c, heads[c]);
    return d;
}

std::string text(const ChartDataArray &t, int r, int c) {
    // std::get throws if the cell holds the other type, so these two helpers also check that
    // captions are stored as text and values as numbers.
    return std::get<std::string>(t.at(r, c));
}
double number(const ChartDataArray &t, int r, int c) {
    return std::get<double>(t.at(r, c));
}

TEST(DayBalanceChart, DayAndNightSideBySideShowEveryRow) {
    const DetailedDayData d = threeRows();
    ChartDataArray table;
    ChartModel chart;
    ASSERT_TRUE(BuildDayBalanceChart(d, DayPeriodChoice::DayAndNight, table, chart));
    // Four series from columns 2, 3, 5 and 6.
    ASSERT_EQ(chart.columnCount(), 4);
    EXPECT_EQ(text(table, 0, 0), "Temp");
    const char *captions[] = {"Sol dag", "Int dag", "SolN natt", "IntN natt"};
    const int columns[] = {2, 3, 5, 6};
    // Series 3 comes from column 5, since the night axis in column 4 is skipped; in row 2 it must
    // therefore be 25.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(chart.columnLabel(k), captions[k - 1]);
        for (int r = 1; r <= 3; ++r)
            EXPECT_DOUBLE_EQ(chart.data(r, k), 10 * r + columns[k - 1]) << r << " " << k;
    }
    // All three rows, the last one too.
    ASSERT_EQ(chart.rowCount(), 3);
    EXPECT_EQ(chart.rowLabel(1), "-7.5 C");
    EXPECT_EQ(chart.rowLabel(2), "1.0 C");
    // 12.25 is exact in binary, so this pins the tie: it goes up to 12.3, not to the even 12.2.
    EXPECT_EQ(chart.rowLabel(3), "12.3 C");
    EXPECT_TRUE(chart.showLegend);
    EXPECT_FALSE(chart.stacking);
    EXPECT_EQ(chart.valueAxisTitle, "[-]");
}

TEST(DayBalanceChart, DayNightAndSum) {
    const DetailedDayData d = threeRows();
    struct Case {
        DayPeriodChoice choice;
        const char *caption1, *caption2;
        double row2series1, row2series2; // by hand from 10 r + c
        const char *row1Label;
    };
    const Case cases[] = {
        {DayPeriodChoice::Day, "Sol", "Int", 22, 23, "-7.5 C"},
        {DayPeriodChoice::Night, "SolN", "IntN", 25, 26, "-9.5 C"},
        {DayPeriodChoice::Sum, "Sol", "Int", 22 + 25, 23 + 26, "-7.5 C"},
    };
    for (const Case &c : cases) {
        ChartDataArray table;
        ChartModel chart;
        ASSERT_TRUE(BuildDayBalanceChart(d, c.choice, table, chart));
        ASSERT_EQ(chart.columnCount(), 2);
        EXPECT_EQ(chart.columnLabel(1), c.caption1);
        EXPECT_EQ(chart.columnLabel(2), c.caption2);
        EXPECT_DOUBLE_EQ(number(table, 2, 1), c.row2series1);
        EXPECT_DOUBLE_EQ(number(table, 2, 2), c.row2series2);
        // Night takes its labels from the night axis (-7.5 - 2 = -9.5), while Sum adds the night
        // values but keeps the day axis.
        EXPECT_EQ(chart.rowLabel(1), c.row1Label);
        EXPECT_EQ(chart.rowCount(), 3);
    }
}

TEST(DayBalanceChart, WithoutOneQuantityNothingChanges) {
    DetailedDayData d = threeRows();
    // One column is the axis alone, with no quantity left to draw. The build has to return false
    // before it resizes the table, so the 5.0 put in beforehand must survive.
    d.YStop = 1;
    ChartDataArray table;
    table.ReDim(1, 1);
    table.at(1, 1) = 5.0;
    ChartModel chart;
    chart.title = "kept";
    EXPECT_FALSE(BuildDayBalanceChart(d, DayPeriodChoice::Day, table, chart));
    EXPECT_EQ(table.lastColumn(), 1);
    EXPECT_DOUBLE_EQ(number(table, 1, 1), 5);
    EXPECT_EQ(chart.columnCount(), 0);
}

TEST(DayBalanceChart, SeriesLooks) {
    struct Case {
        int series;
        BrushStyle brush;
        int pattern;
        ChartColor fill;
    };
    // The cases sit at the edges of the ranges: solid up to 15, pattern 13 for 16 to 29, and from
    // 30 a black fill with pattern 0.
    const Case cases[] = {
        {1, BrushStyle::Solid, 0, {255, 0, 0}},         {7, BrushStyle::Solid, 0, {0, 0, 0}},
        {15, BrushStyle::Solid, 0, {255, 255, 255}},    {16, BrushStyle::Pattern, 13, {255, 0, 0}},
        {21, BrushStyle::Pattern, 13, {192, 192, 192}}, {22, BrushStyle::Pattern, 13, {255, 192, 192}},
        {29, BrushStyle::Pattern, 13, {255, 255, 255}}, {30, BrushStyle::Pattern, 0, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        const SeriesLook look = DesignStapleLook(c.series);
        EXPECT_EQ(look.brushStyle, c.brush) << c.series;
        EXPECT_EQ(look.pattern, c.pattern) << c.series;
        EXPECT_EQ(look.fillColor, c.fill) << c.series;
        // The extra parentheses keep the preprocessor from splitting the braces at their commas
        // into several macro arguments.
        EXPECT_EQ(look.edgeColor, (ChartColor{0, 0, 0})) << c.series;
        if (c.brush == BrushStyle::Pattern) {
            EXPECT_EQ(look.patternColor, (ChartColor{0, 0, 0})) << c.series;
        }
    }
    EXPECT_EQ(DesignStapleLook(0).brushStyle, BrushStyle::Null);
}

TEST(DayBalanceChart, ExportBoundsAreChecked) {
    DetailedDayData d;
    // The two accepted calls lie on the outer corners: first index 0 to 2, rows from -100 up to
    // 366, columns 0 to 250. One step past an upper limit throws.
    EXPECT_NO_THROW(d.setDatamatrix(0, -100, 0, 1));
    EXPECT_NO_THROW(d.setDatamatrix(2, 366, 250, 1));
    EXPECT_THROW(d.setDatamatrix(0, 367, 1, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(d.setDatamatrix(0, 1, 251, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(d.setDatamatrix(3, 1, 1, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(d.setHeadermatrix(0, -1, "x"), vb::SubscriptOutOfRange);
}

// Hours in classes 0 and 2 by day, in class 2 only by night; part energies 100 p + 10 c + k.
class FakeBalance : public DayBalanceSource {
public:
    // A value other than zero marks a class as having hours. For p = 0 this answers class 2 alone,
    // so the whole-day average over classes 0 and 2 can't rest on that question; it needs the
    // classes of the day parts.
    float tempClassEnergy(int p, int k) const override {
        if (p == 1)
            return k == 0 || k == 2 ? 5.0f : 0.0f;
        return k == 2 ? 3.0f : 0.0f;
    }
    float tempClassPartEnergy(int p, int c, int k) const override {
        // The digits name the arguments: day, component 3, class 2 gives 132.
        return static_cast<float>(100 * p + 10 * c + k);
    }
    float monthClassHours(int p, int k) const override {
        if (k != 2)
            return 0;
        return p == 1 ? 3.25f : 1.5f;
    }
};

TEST(DayBalanceChart, TableAveragesOverTheClassesWithHours) {
    const DetailedDayData d = threeRows();
    FakeBalance run;
    // Row 2's axis value is 1.0 °C: class 2.
    const DetailedDayTable t = DetailedDayTableFor(d, run, "2", false);
    EXPECT_EQ(t.HeadLine, "Effekter för dagnr = 2 i W/m²");
    EXPECT_EQ(t.cells[0][0], "Totalt");
    EXPECT_EQ(t.cells[1][0], "Dag");
    EXPECT_EQ(t.cells[2][0], "Natt");
    // Component 3: whole day over classes 0 and 2: (30 + 32) / 2; day part (130 + 132) / 2; night 232.
    EXPECT_EQ(t.cells[0][3], "31.00");
    EXPECT_EQ(t.cells[1][3], "131.00");
    EXPECT_EQ(t.cells[2][3], "232.00");
    // 200 + 180 + 2: by night only class 2 has hours, so the average is that one value.
    EXPECT_EQ(t.cells[2][18], "382.00");
    // The source would answer 392 for component 19 by night, so this column is not read from it.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(t.cells[static_cast<size_t>(p)][19], "0.00");
    // Whole-day hours are the parts added, 3.25 + 1.5; the source itself would return 1.5 for p =
    // 0.
    EXPECT_EQ(t.cells[0][21], "4.75");
    EXPECT_EQ(t.cells[1][21], "3.25");
    EXPECT_EQ(t.cells[2][21], "1.50");
}

TEST(DayBalanceChart, TableWithoutAnAverageOrAClassShowsADash) {
    const DetailedDayData d = threeRows();
    // Takes the hours from every part but the day, which leaves the night average without a class
    // to divide by.
    struct NoNight : FakeBalance {
        float tempClassEnergy(int p, int k) const override {
            return p == 1 ? FakeBalance::tempClassEnergy(p, k) : 0;
        }
    } run;
    const DetailedDayTable t = DetailedDayTableFor(d, run, "2", false);
    EXPECT_EQ(t.cells[2][5], "-") << "no night class has hours";
    // The day still has classes 0 and 2: (150 + 152) / 2.
    EXPECT_EQ(t.cells[1][5], "151.00");
    // Rows of days, a row outside the export, no number: the frequency has no class.
    const std::tuple<std::string, bool> cases[] = {
        {"2", true}, {"4", false}, {"0", false}, {"", false}, {"x", false}};
    for (const auto &[chosen, days] : cases) {
        const DetailedDayTable u = DetailedDayTableFor(d, run, chosen, days);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(u.cells[static_cast<size_t>(p)][21], "-") << chosen << days;
    }
    // Row 3 lies at 12.25 °C: class 24 (24.5 rounded to the even number), which has no hours here.
    EXPECT_EQ(DetailedDayTableFor(d, run, "3", false).cells[0][21], "0.00");
}

} // namespace
} // namespace qel
