/*
 * Checks how stored result columns become the energy and power bar charts. A test stores known
 * column values, adjusts the settings and calls draw(), which hands both to DrawEnergy or
 * DrawPower; these fill a ChartModel, where a row is a bar and a column is a series, and a
 * ChartDataArray with the labels in row and column 0. The expectations then read the chart and the
 * array. Settings, stored columns and chart live on between draws within one test, so later draws
 * build on earlier ones, while the test framework gives the next test a fresh fixture.
 */
#include "results/chart_bars.h"

#include "chart_test_support.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

using charttest::ColumnValues;
using charttest::NumberedTexts;

// Picks the draw function in draw() and, in the case tables, the expected values that go with it.
enum class Chart { Energy, Power };

struct BarChartTest : ::testing::Test {
    StoredResultColumns columns;
    BarChartSettings settings;
    NumberedTexts texts;
    ChartModel chart;
    ChartDataArray data;

    // The energy and power limits differ in all four numbers, so an axis that took the other
    // chart's settings would show up in the axis test.
    void SetUp() override {
        settings.window.StaplesPropESortText = "Wh/m²,Year";
        settings.window.StaplesPropPSortText = "W/m²";
        settings.StaplesPropEMax = 5000;
        settings.StaplesPropEMin = -100;
        settings.StaplesPropELab = 5;
        settings.StaplesPropETic = 2;
        settings.StaplesPropPMax = 300;
        settings.StaplesPropPMin = -10;
        settings.StaplesPropPLab = 3;
        settings.StaplesPropPTic = 4;
        // The floor area turns values per m² into whole-building amounts in the detailed mode with
        // prices: 1000 Wh/m² * 100 / 1000 = 100 kWh.
        settings.window.Qe_Totalyta = 100;
        settings.window.YearText = "Year";
    }
    // Three columns: "A", one without a name, "C"; heating grows with the column.
    void threeColumns(float factor) {
        settings.window.StaplesPropNrOfCol = 3;
        const char *names[] = {"A", "", "C"};
        // Stored columns count from 1 and the names from 0, hence names[i - 1]. Everything but
        // heating keeps the ColumnValues defaults, so the three columns differ in heating and name
        // alone.
        for (int i = 1; i <= 3; ++i) {
            ColumnValues v;
            v.factor = factor;
            v.heatP = 100.0f * i;
            v.heatE = 1000.0f * i;
            charttest::storeColumn(columns, i, names[i - 1], v);
        }
    }
    // An autoscale of 1 asks for the automatic value axis and 0 for the limits in the settings.
    // The chart is not reset here, so a test that must rule out leftovers from an earlier draw
    // assigns a new ChartModel first.
    void draw(Chart which, int autoscale = 1) {
        if (which == Chart::Energy)
            DrawEnergy(chart, data, columns, settings, texts, autoscale, settings.window.StaplesPropESort);
        else
            DrawPower(chart, data, columns, settings, texts, autoscale, settings.window.StaplesPropPSort);
    }
    // Returns one bar with its series in order, from 1. The length follows the chart's series
    // count, so comparing with a shorter vector also proves that the cooling series is absent.
    std::vector<double> barOf(int row) const {
        std::vector<double> v;
        for (int c = 1; c <= chart.columnCount(); ++c)
            v.push_back(chart.data(row, c));
        return v;
    }
    std::vector<std::string> seriesLabels() const {
        std::vector<std::string> v;
        for (int c = 1; c <= chart.columnCount(); ++c)
            v.push_back(chart.columnLabel(c));
        return v;
    }
};

// The data grid, series and stacking for both modes, both charts and the three kinds of cooling factor.
TEST_F(BarChartTest, SeriesAndValuesFollowTheModeAndTheCoolingFactor) {
    const std::vector<std::string> detailedLabels{"T7019", "T1476", "T879", "T7274",
                                                  "T7279", "T7016", "T7018"};
    // Detailed electricity is what remains after the parts shown on their own: 900 - 50 - 30 - 80
    // + 20 = 760. A factor of 2.5 turns cooling into electricity, 400 / 2.5 = 160, which becomes
    // the first series and leaves 760 - 160 = 600. With factor 1 cooling stays a series of its
    // own, and with factor 0 it appears nowhere. The summary adds just the extra electricity: 900
    // + 30 = 930, or 60 + 3 = 63 for power.
    struct Case {
        const char *what;
        bool detailed;
        Chart chart;
        float factor;
        std::vector<double> firstBar; // column 1; heating grows with the column
        int heatingSeries;
    } cases[] = {
        // cooling 400 Wh/m², electricity 900 less auxiliary 50, extra 30, lighting 80, plus solar cells 20
        {"detailed energy, factor 1", true, Chart::Energy, 1, {0, 760, 80, 50, 30, 1000, 400}, 6},
        {"detailed energy, factor 2.5", true, Chart::Energy, 2.5f, {160, 600, 80, 50, 30, 1000}, 6},
        {"detailed energy, factor 0", true, Chart::Energy, 0, {0, 760, 80, 50, 30, 1000}, 6},
        // power: cooling 40, electricity 60 less auxiliary 5, extra 3, lighting 8, no solar cells
        {"detailed power, factor 1", true, Chart::Power, 1, {0, 44, 8, 5, 3, 100, 40}, 6},
        {"detailed power, factor 2.5", true, Chart::Power, 2.5f, {16, 28, 8, 5, 3, 100}, 6},
        {"detailed power, factor 0", true, Chart::Power, 0, {0, 44, 8, 5, 3, 100}, 6},
        // summary: electricity with the extra electricity, heating, cooling
        {"summary energy, factor 1", false, Chart::Energy, 1, {930, 1000, 400}, 2},
        {"summary energy, factor 2.5", false, Chart::Energy, 2.5f, {930, 1000}, 2},
        {"summary energy, factor 0", false, Chart::Energy, 0, {930, 1000}, 2},
        {"summary power, factor 1", false, Chart::Power, 1, {63, 100, 40}, 2},
        {"summary power, factor 2.5", false, Chart::Power, 2.5f, {63, 100}, 2},
        {"summary power, factor 0", false, Chart::Power, 0, {63, 100}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settings.StaplesPropShowInternalElec = c.detailed ? 1 : 0;
        settings.StaplesPropStacking = true;
        threeColumns(c.factor);
        draw(c.chart);

        EXPECT_EQ(barOf(1), c.firstBar);
        EXPECT_EQ(chart.rowCount(), 3);
        // Bar 3 holds three times the heating of bar 1, which shows that the rows follow the
        // stored columns.
        EXPECT_EQ(chart.data(3, c.heatingSeries), c.chart == Chart::Energy ? 3000 : 300);
        // Among these cases only factor 1 gives a cooling series, one more than the 6 detailed or
        // 2 summary series.
        const bool cooling = c.factor == 1;
        EXPECT_EQ(chart.columnCount(), (c.detailed ? 6 : 2) + (cooling ? 1 : 0));
        std::vector<std::string> labels =
            c.detailed ? detailedLabels : std::vector<std::string>{"T7017", "T7016", "T7018"};
        // Cooling is the last series in both modes, so cutting the list to the series count
        // removes just its label when it is not drawn.
        labels.resize(static_cast<size_t>(chart.columnCount()));
        EXPECT_EQ(seriesLabels(), labels);
        EXPECT_EQ(chart.Column, c.detailed ? chart.columnCount() : 1);
        // The data array keeps every series, the cooling one too.
        EXPECT_EQ(data.lastColumn(), c.detailed ? 7 : 3);
        EXPECT_EQ(std::get<std::string>(data.at(0, data.lastColumn())), "T7018");
        EXPECT_TRUE(chart.stacking);
        EXPECT_EQ(chart.chartType, ChartType::Bar2D);
        EXPECT_TRUE(chart.showLegend);
        EXPECT_EQ(chart.legendLocation, 1);
    }
}

TEST_F(BarChartTest, BarLabelsAreTheColumnNamesAndAColumnWithoutANameHasNone) {
    threeColumns(1);
    draw(Chart::Energy);
    EXPECT_EQ(chart.rowLabel(1), "A");
    EXPECT_EQ(chart.rowLabel(2), "");
    EXPECT_EQ(chart.rowLabel(3), "C");
    EXPECT_EQ(std::get<std::string>(data.at(2, 0)), "x") << "the data array marks the unnamed column";
    // The corner cell, where label row and label column meet, stays without a value.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(data.at(0, 0)));

    // One column: its bar carries no label, name or not.
    settings.window.StaplesPropNrOfCol = 1;
    // Columns 2 and 3 are still stored; the count in the settings decides how many are drawn. The
    // same chart held three bars before, so the redraw must also drop the old rows.
    draw(Chart::Power);
    EXPECT_EQ(chart.rowCount(), 1);
    EXPECT_EQ(chart.rowLabel(1), "");
    EXPECT_EQ(std::get<std::string>(data.at(1, 0)), "A");
}

TEST_F(BarChartTest, CoolingSeriesShowsWhenAnyColumnCoolsOrTheSettingAsks) {
    settings.StaplesPropShowInternalElec = 1;
    threeColumns(2.5f);
    draw(Chart::Energy);
    EXPECT_EQ(chart.columnCount(), 6);

    // The default factor of 1 replaces 2.5 in column 3 alone. One such column is enough to add
    // series 7 to the whole chart, and the columns still at 2.5 show 0 in it.
    ColumnValues cooled; // factor 1: cooling in its own series
    charttest::storeColumn(columns, 3, "C", cooled);
    draw(Chart::Energy);
    ASSERT_EQ(chart.columnCount(), 7);
    EXPECT_EQ(chart.data(1, 7), 0);
    EXPECT_EQ(chart.data(3, 7), 400);

    // With factor 0 no column has cooling to show, so it is StaplesPropCool that brings series 7
    // back.
    threeColumns(0);
    settings.StaplesPropCool = true;
    draw(Chart::Power);
    EXPECT_EQ(chart.columnCount(), 7);
    EXPECT_EQ(chart.columnLabel(7), "T7018");
    EXPECT_EQ(chart.series(7).fillColor, (ChartColor{128, 128, 255}));
}

TEST_F(BarChartTest, StackingSettingRulesOnlyTheSummary) {
    for (bool cooling : {true, false}) {
        SCOPED_TRACE(cooling ? "with cooling" : "without cooling");
        settings.StaplesPropShowInternalElec = 1;
        threeColumns(cooling ? 1.0f : 2.5f);
        settings.StaplesPropStacking = true;
        draw(Chart::Energy);
        // The copy keeps the stacked result for comparison, because the chart is emptied before
        // the second draw; without that, values left from the first draw could pass as the
        // second's.
        const ChartModel stacked = chart;
        settings.StaplesPropStacking = false;
        chart = ChartModel{};
        draw(Chart::Energy);
        EXPECT_TRUE(chart.stacking) << "detailed bars are always stacked";
        ASSERT_EQ(chart.columnCount(), stacked.columnCount());
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= chart.columnCount(); ++c)
                EXPECT_EQ(chart.data(r, c), stacked.data(r, c)) << r << "," << c;
        EXPECT_EQ(chart.columnLabel(6), "T7016");
    }
    // In the summary the setting decides, and both values are drawn on the same chart, so the flag
    // has to be written on each draw and not just switched on.
    settings.StaplesPropShowInternalElec = 0;
    settings.StaplesPropStacking = false;
    draw(Chart::Power);
    EXPECT_FALSE(chart.stacking);
    settings.StaplesPropStacking = true;
    draw(Chart::Power);
    EXPECT_TRUE(chart.stacking);
}

TEST_F(BarChartTest, SeriesLooksInColourAndInBlackAndWhite) {
    const ChartColor black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, lightRed{255, 128, 128},
        blue{0, 0, 255}, lightBlue{128, 128, 255}, lightGreen{128, 255, 128};
    const BrushStyle hatched = BrushStyle::Pattern;
    // Heating and cooling look the same in both modes although their series numbers differ:
    // heating is 6 or 2, cooling 7 or 3. In black and white the hatching turns black on white,
    // except that cooling becomes a solid white fill; its pattern number is then still set, to 16.
    struct Case {
        bool detailed;
        bool bw;
        int series;
        BrushStyle style;
        int pattern;
        ChartColor patternColor, fill;
    } cases[] = {
        {true, false, 6, hatched, 16, red, lightRed},
        {true, false, 7, hatched, 7, blue, lightBlue},
        {true, false, 1, hatched, 13, black, lightGreen},
        {true, false, 2, hatched, 12, black, lightGreen},
        {true, false, 3, hatched, 14, black, lightGreen},
        {true, false, 4, hatched, 11, black, lightGreen},
        {true, false, 5, hatched, 10, black, lightGreen},
        {true, true, 6, hatched, 16, black, white},
        {true, true, 7, BrushStyle::Solid, 16, black, white},
        {true, true, 4, hatched, 11, black, white},
        {false, false, 1, hatched, 13, black, lightGreen},
        {false, false, 2, hatched, 16, red, lightRed},
        {false, false, 3, hatched, 7, blue, lightBlue},
        {false, true, 1, hatched, 13, black, white},
        {false, true, 3, BrushStyle::Solid, 16, black, white},
    };
    // Factor 1 is needed here: without a cooling series the cases for series 7 and 3 would have
    // nothing to look at.
    threeColumns(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.detailed ? "detailed" : "summary") << (c.bw ? " bw" : " colour")
                                        << " series " << c.series);
        settings.StaplesPropShowInternalElec = c.detailed ? 1 : 0;
        settings.StaplesPropBW = c.bw;
        draw(Chart::Energy);
        const SeriesLook &look = chart.series(c.series);
        EXPECT_EQ(look.brushStyle, c.style);
        EXPECT_EQ(look.pattern, c.pattern);
        EXPECT_EQ(look.patternColor, c.patternColor);
        EXPECT_EQ(look.fillColor, c.fill);
        EXPECT_EQ(look.edgeColor, black);
        EXPECT_EQ(look.edgeWidth, 1);
        EXPECT_EQ(look.edgeStyle, PenStyle::Solid);
    }
}

TEST_F(BarChartTest, ValueAxisIsAutomaticOrTakesTheChartsOwnLimits) {
    threeColumns(1);
    draw(Chart::Energy, 1);
    EXPECT_TRUE(chart.valueScale.Auto);
    EXPECT_TRUE(chart.uniformAxis);
    EXPECT_EQ(chart.majorGridPen, PenStyle::Solid);
    EXPECT_EQ(chart.minorGridPen, PenStyle::Dot);

    // The expected scale lists the automatic flag, then maximum, minimum, and the Lab and Tic
    // settings, in the order SetUp fills them for that chart.
    struct Case {
        Chart which;
        ValueScale expected;
    } cases[] = {{Chart::Energy, {false, 5000, -100, 5, 2}}, {Chart::Power, {false, 300, -10, 3, 4}}};
    for (const Case &c : cases) {
        // A fresh chart drops the automatic scale and the uniform axis that the first draw
        // switched on.
        chart = ChartModel{};
        draw(c.which, 0);
        EXPECT_EQ(chart.valueScale, c.expected);
        EXPECT_EQ(chart.drawnScale(), c.expected);
        EXPECT_FALSE(chart.uniformAxis);
    }
}

TEST_F(BarChartTest, AxisTitleNamesQuantityAndUnitOrThePrice) {
    threeColumns(1);
    settings.window.EnergyCostSort = "kr/kWh";
    settings.window.PowerCostSort = "kr/kW";
    // Without a price the title takes the unit text from the settings; with one it takes another
    // numbered text and the price's own unit, so Wh/m²,Year gives way to kr/kWh.
    struct Case {
        Chart which;
        int useCost;
        const char *title;
    } cases[] = {{Chart::Energy, 0, "T7024 [Wh/m²,Year]"},
                 {Chart::Energy, 1, "T7027 [kr/kWh]"},
                 {Chart::Power, 0, "T7023 [W/m²]"},
                 {Chart::Power, 1, "T7025 [kr/kW]"}};
    for (const Case &c : cases) {
        // Both flags may be set together because a case draws one chart, and that chart should
        // look at its own flag.
        settings.window.UseEnergyCost = settings.window.UsePowerCost = c.useCost;
        draw(c.which);
        EXPECT_EQ(chart.valueAxisTitle, c.title);
    }
}

TEST_F(BarChartTest, PricesApplyAfterTheUnitOfTheMode) {
    threeColumns(1);
    settings.window.UseEnergyCost = 1;
    settings.window.UsePowerCost = 1;
    settings.window.EnergyCostHeat = 0.5f;
    settings.window.EnergyCostElectr = 2;
    settings.window.EnergyCostCool = 0.25f;
    settings.window.PowerCostHeat = 10;
    settings.window.PowerCostElectr = 20;
    settings.window.PowerCostCool = 30;

    // Detailed: whole-building kWh (kW) for 100 m² first, then the price.
    settings.StaplesPropShowInternalElec = 1;
    draw(Chart::Energy);
    // Traced: heating 1000 Wh/m² becomes 100 kWh and costs 50, cooling 400 becomes 40 kWh and
    // costs 10, lighting 80 becomes 8 kWh and costs 16 at the electricity price.
    EXPECT_DOUBLE_EQ(chart.data(1, 6), 1000 * 100 / 1000.0 * 0.5);
    EXPECT_DOUBLE_EQ(chart.data(1, 7), 400 * 100 / 1000.0 * 0.25);
    EXPECT_DOUBLE_EQ(chart.data(1, 3), 80 * 100 / 1000.0 * 2);
    draw(Chart::Power);
    EXPECT_DOUBLE_EQ(chart.data(1, 6), 100 * 100 / 1000.0 * 10);

    // Summary: the settings' own unit (here per m²), then the price.
    settings.StaplesPropShowInternalElec = 0;
    draw(Chart::Energy);
    // No floor area enters here, so electricity is 930 * 2 = 1860. Pricing the detailed amounts
    // instead would give a tenth of that.
    EXPECT_EQ(barOf(1), (std::vector<double>{930 * 2, 1000 * 0.5, 400 * 0.25}));
    draw(Chart::Power);
    EXPECT_EQ(barOf(1), (std::vector<double>{63 * 20, 100 * 10, 40 * 30}));
}

// The two signs settle the direction of the cut. 1.23456789 gives 1.234567, where rounding would
// give 1.234568; -1.2345678 gives -1.234568, where dropping digits towards zero would give
// -1.234567. Values therefore go down to the next lower step.
TEST_F(BarChartTest, ValuesAreCutToSixDecimalsNotRounded) {
    settings.window.StaplesPropNrOfCol = 2;
    ColumnValues v;
    v.heatE = 1.23456789f;
    charttest::storeColumn(columns, 1, "up", v);
    v.heatE = -1.2345678f;
    charttest::storeColumn(columns, 2, "down", v);
    draw(Chart::Energy);
    EXPECT_EQ(chart.data(1, 2), 1.234567);
    EXPECT_EQ(chart.data(2, 2), -1.234568);
}

// A count that is too large has to end in an exception, not in a chart with the surplus columns
// silently left out.
TEST_F(BarChartTest, AColumnBeyondTheTablesIsAnError) {
    settings.window.StaplesPropNrOfCol = 26;
    EXPECT_THROW(draw(Chart::Energy), vb::SubscriptOutOfRange);
}

// A Windows colour value keeps red in its lowest byte, then green, then blue: 255 is pure red, and
// RGB(1, 2, 3) is 0x030201 and splits back into 1, 2, 3.
TEST_F(BarChartTest, ColoritSplitsAWindowsColourValue) {
    struct Case {
        std::int32_t value;
        ChartColor colour;
    } cases[] = {{0, {0, 0, 0}},
                 {255, {255, 0, 0}},
                 {RGB(128, 255, 128), {128, 255, 128}},
                 {RGB(1, 2, 3), {1, 2, 3}},
                 {0xFFFFFF, {255, 255, 255}}};
    for (const Case &c : cases)
        EXPECT_EQ(Colorit(c.value), c.colour) << c.value;
}

} // namespace
} // namespace qel
