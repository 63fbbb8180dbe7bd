/*
 * Checks the chart of bought energy per heat supply unit, with a fake source in place of the real
 * one. DrawPrimEnergy asks the source for its units, skips those not in use, and draws one bar per
 * remaining unit with three stacked series, one per circuit. The button selects the quantity and
 * is written back through DiagramTyp; button 0 keeps the type passed in. Amounts in the fake
 * encode unit, circuit and kind, so a wrong lookup gives a wrong number.
 */
#include "results/chart_prim_energy.h"

#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

using charttest::NumberedTexts;

// With base 100, circuit 2 and kind 3 the amount is 100 + 20 + 3 = 123. The bases lie 100 apart,
// so amounts of different units can't be mistaken for each other.
struct Unit {
    std::string name;
    std::int16_t use;
    float base;       // circuit c, kind k: base + 10 c + k
    // The default -1 means not set. Zero counts as set and would make all amounts of the unit
    // zero.
    float every = -1; // when not negative: every amount
};

// Units are numbered from 1 as the chart code asks for them, hence at(i - 1); at() throws on a
// number out of range, so a wrong index ends the test.
struct FakeHeatSupply : HeatSupplyChartSource {
    std::vector<Unit> units;
    int UnitNr() const override { return static_cast<int>(units.size()); }
    std::string Name(int i) const override { return units.at(i - 1).name; }
    std::int16_t Use(int i) const override { return units.at(i - 1).use; }
    float Energy(int circuit, int kind, int i) const override {
        const Unit &u = units.at(i - 1);
        return u.every >= 0 ? u.every : u.base + 10.0f * circuit + static_cast<float>(kind);
    }
};

struct PrimChartTest : ::testing::Test {
    FakeHeatSupply supply;
    BarChartSettings settings;
    PrimChartLook look;
    NumberedTexts texts;
    ChartModel chart;
    ChartDataArray data;

    void SetUp() override {
        // The unit not in use stands between two that are, so an empty bar left in its place would
        // show. Leaving out the last member keeps the encoded amounts.
        supply.units = {{"Boiler", 1, 100}, {"Spare", 0, 200}, {"Pump", 1, 300}};
        settings.StaplesPropPMax = 50;
        settings.StaplesPropPMin = 1;
        settings.StaplesPropPLab = 7;
        settings.StaplesPropPTic = 3;
        // Differs from the power maximum of 50, so an axis that took the energy settings would be
        // noticed.
        settings.StaplesPropEMax = 999;
    }
};

TEST_F(PrimChartTest, OneStackedBarPerUnitInUseForTheChosenQuantity) {
    // The kind read from the source is the button plus one. For button 2, the Pump and circuit 3
    // the bar part is 300 + 30 + 3 = 333.
    struct Case {
        int button;
        int kind;
        const char *title;
    } cases[] = {{1, 2, "T4340 [kWh]"}, {2, 3, "T4341 [kWh]"}, {3, 4, "T4342 [kr]"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        int DiagramTyp = 0;
        DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, c.button, DiagramTyp);
        EXPECT_EQ(DiagramTyp, c.button);
        ASSERT_EQ(chart.rowCount(), 2) << "the unit not in use leaves no gap";
        ASSERT_EQ(chart.columnCount(), 3);
        EXPECT_EQ(chart.rowLabel(1), "Boiler");
        EXPECT_EQ(chart.rowLabel(2), "Pump");
        for (int circuit = 1; circuit <= 3; ++circuit) {
            EXPECT_EQ(chart.columnLabel(circuit), look.PartLab[circuit - 1]);
            EXPECT_EQ(chart.data(1, circuit), 100 + 10 * circuit + c.kind);
            EXPECT_EQ(chart.data(2, circuit), 300 + 10 * circuit + c.kind);
        }
        EXPECT_EQ(chart.valueAxisTitle, c.title);
        EXPECT_TRUE(chart.stacking);
        EXPECT_TRUE(chart.showLegend);
        EXPECT_EQ(chart.legendLocation, 1);
        EXPECT_EQ(chart.chartType, ChartType::Bar2D);
    }
}

TEST_F(PrimChartTest, AllThreeCircuitsWhateverTheCoolingSetting) {
    int DiagramTyp = 0;
    // Unlike in the energy and power bar charts, StaplesPropCool neither adds nor removes a series
    // here.
    for (bool cool : {false, true}) {
        settings.StaplesPropCool = cool;
        DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, 1, DiagramTyp);
        EXPECT_EQ(chart.columnCount(), 3);
    }
}

TEST_F(PrimChartTest, NoButtonKeepsTheTypePassedInAndZeroDrawsNothing) {
    chart.title = "untouched";
    // Type 0 with button 0 means nothing has been chosen yet: the call returns with the chart
    // still empty and the type still 0.
    int DiagramTyp = 0;
    DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, 0, DiagramTyp);
    EXPECT_EQ(DiagramTyp, 0);
    EXPECT_EQ(chart.rowCount(), 0);
    EXPECT_EQ(chart.valueAxisTitle, "");

    // A type kept from an earlier choice is drawn again when no button is given, here the second
    // quantity with its own title.
    DiagramTyp = 2;
    DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, 0, DiagramTyp);
    EXPECT_EQ(DiagramTyp, 2);
    EXPECT_EQ(chart.valueAxisTitle, "T4341 [kWh]");
}

TEST_F(PrimChartTest, FixedAxisTakesThePowerSettings) {
    int DiagramTyp = 0;
    DrawPrimEnergy(chart, data, supply, settings, look, texts, 0, 1, DiagramTyp);
    EXPECT_EQ(chart.valueScale, (ValueScale{false, 50, 1, 7, 3}));
    EXPECT_EQ(chart.majorGridPen, PenStyle::Solid);
    EXPECT_EQ(chart.minorGridPen, PenStyle::Dot);
    DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, 1, DiagramTyp);
    EXPECT_TRUE(chart.valueScale.Auto);
    EXPECT_TRUE(chart.uniformAxis);
}

TEST_F(PrimChartTest, AmountsAreCutToSevenDecimals) {
    // The fixed amount overrides the encoding. Cut to seven decimals it is 0.1234567; rounding
    // would give 0.1234568, and the six decimals of the other bar charts 0.123456.
    supply.units = {{"Small", 1, 0, 0.123456789f}};
    int DiagramTyp = 0;
    DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, 1, DiagramTyp);
    EXPECT_EQ(chart.data(1, 1), 0.1234567);
}

TEST_F(PrimChartTest, NoUnitInUseGivesOnlyTheLabelRow) {
    supply.units = {{"Off", 0, 1}};
    int DiagramTyp = 0;
    DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, 3, DiagramTyp);
    // Row 0 with the circuit labels is written even without a unit, so the chart has its three
    // series but no bars.
    EXPECT_EQ(data.lastRow(), 0);
    EXPECT_EQ(chart.rowCount(), 0);
    EXPECT_EQ(chart.columnCount(), 3);
}

TEST_F(PrimChartTest, SeriesLooks) {
    const ChartColor black{0, 0, 0}, white{255, 255, 255};
    // In colour the three circuits are told apart by solid fills. In black and white all are
    // white, so the first two need a hatching and the third stays plain.
    struct Case {
        bool bw;
        int series;
        BrushStyle style;
        ChartColor fill;
    } cases[] = {
        {false, 1, BrushStyle::Solid, {255, 255, 128}}, {false, 2, BrushStyle::Solid, {255, 192, 128}},
        {false, 3, BrushStyle::Solid, {128, 255, 128}}, {true, 1, BrushStyle::Pattern, white},
        {true, 2, BrushStyle::Pattern, white},          {true, 3, BrushStyle::Solid, white},
    };
    int DiagramTyp = 0;
    for (const Case &c : cases) {
        settings.StaplesPropBW = c.bw;
        DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, 1, DiagramTyp);
        EXPECT_EQ(chart.series(c.series).brushStyle, c.style) << c.series;
        EXPECT_EQ(chart.series(c.series).fillColor, c.fill) << c.series;
        EXPECT_EQ(chart.series(c.series).edgeColor, black);
    }
    settings.StaplesPropBW = true;
    DrawPrimEnergy(chart, data, supply, settings, look, texts, 1, 1, DiagramTyp);
    // Pattern numbers matter just for the hatched black and white looks, so they are checked apart
    // from the colour cases.
    EXPECT_EQ(chart.series(1).pattern, 13);
    EXPECT_EQ(chart.series(2).pattern, 16);
}

} // namespace
} // namespace qel
