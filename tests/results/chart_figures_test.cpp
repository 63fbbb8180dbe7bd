/*
 * Checks the tables of figures that belong to the bar charts. DrawEnergyFig and DrawPowerFig write
 * into one shared ChartFigureTables: energy takes entries 0 to 6 and power 7 to 13, the first of
 * each group being the heading. Either can therefore run without disturbing the other's half. The
 * tests store known columns, choose the detailed or summary mode in the settings, run the
 * functions and read names, units and values back. DrawEnergyFig alone also receives the chart's
 * data array, which it empties in the detailed mode.
 */
#include "results/chart_figures.h"

#include "chart_test_support.h"

#include <gtest/gtest.h>

#include <array>

namespace qel {
namespace {

using charttest::ColumnValues;
using charttest::NumberedTexts;

struct ChartFiguresTest : ::testing::Test {
    StoredResultColumns columns;
    BarChartSettings settings;
    NumberedTexts texts;
    ChartFigureTables figures;
    ChartDataArray data;

    void SetUp() override {
        settings.window.YearText = "Year";
        settings.window.Qe_Totalyta = 100;
    }
    // Both columns hold the same values, so they must give equal figures; the second has no name,
    // and that empty name has to reach the table unchanged.
    void twoColumns(float factor) {
        settings.window.StaplesPropNrOfCol = 2;
        ColumnValues v;
        v.factor = factor;
        charttest::storeColumn(columns, 1, "first", v);
        charttest::storeColumn(columns, 2, "", v);
    }
    // Entries 1 to 6 hold the energy components; entry 0 is the heading and has no amount.
    std::array<float, 6> energyOf(int column) const {
        std::array<float, 6> v{};
        for (int k = 1; k <= 6; ++k)
            v[k - 1] = figures.ChartFigValue[column][k];
        return v;
    }
    // Power starts at entry 8, since 7 is its heading, and is shifted down by 8 to line up with
    // the case tables.
    std::array<float, 6> powerOf(int column) const {
        std::array<float, 6> v{};
        for (int k = 8; k <= 13; ++k)
            v[k - 8] = figures.ChartFigValue[column][k];
        return v;
    }
};

TEST_F(ChartFiguresTest, ComponentsByModeAndCoolingFactor) {
    // Detailed electricity with factor 1 is 900 - 50 - 80 = 770, where the bar chart shows 760
    // because it also takes off 30 extra and adds 20 solar. Factor 2.5 moves 400 / 2.5 = 160 to
    // cooling electricity and leaves 610. In the summary electricity stays at 900, without the
    // extra 30 that the bar chart adds.
    struct Case {
        const char *what;
        bool detailed;
        float factor;
        std::array<float, 6>
            energy; // heating, cooling, cooling electricity, electricity, auxiliary, lighting
        std::array<float, 6> power;
    } cases[] = {
        // electricity less cooling electricity, auxiliary and lighting; extra electricity stays in, solar
        // cells are not taken off
        {"detailed, factor 1", true, 1, {1000, 400, 0, 770, 50, 80}, {100, 40, 0, 47, 5, 8}},
        {"detailed, factor 2.5", true, 2.5f, {1000, 0, 160, 610, 50, 80}, {100, 0, 16, 31, 5, 8}},
        {"detailed, factor 0", true, 0, {1000, 0, 0, 770, 50, 80}, {100, 0, 0, 47, 5, 8}},
        // heating, electricity, cooling, three empty components
        {"summary, factor 1", false, 1, {1000, 900, 400, 0, 0, 0}, {100, 60, 40, 0, 0, 0}},
        {"summary, factor 2.5", false, 2.5f, {1000, 900, 0, 0, 0, 0}, {100, 60, 0, 0, 0, 0}},
        {"summary, factor 0", false, 0, {1000, 900, 0, 0, 0, 0}, {100, 60, 0, 0, 0, 0}},
    };
    // The summary cases run on tables the detailed cases have filled, so their zeros show that
    // unused components are overwritten and not just skipped.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settings.StaplesPropShowInternalElec = c.detailed ? 1 : 0;
        twoColumns(c.factor);
        DrawEnergyFig(figures, data, columns, settings, texts);
        DrawPowerFig(figures, columns, settings, texts);
        EXPECT_EQ(energyOf(1), c.energy);
        EXPECT_EQ(energyOf(2), c.energy);
        EXPECT_EQ(powerOf(1), c.power);
        EXPECT_EQ(figures.ChartFigColName[1], "first");
        EXPECT_EQ(figures.ChartFigColName[2], "");
    }
}

TEST_F(ChartFiguresTest, HeadingsAndUnitTexts) {
    twoColumns(1);
    settings.StaplesPropShowInternalElec = 1;
    settings.window.StaplesPropESort = 1;
    settings.window.StaplesPropPSort = 3;
    DrawEnergyFig(figures, data, columns, settings, texts);
    DrawPowerFig(figures, columns, settings, texts);
    // The meaning of an entry depends on the mode: the second component is cooling in the detailed
    // list but electricity in the summary, so figures can't be read without knowing the mode they
    // were written in.
    const std::array<std::string, 14> detailed{"Energy", "T7016", "T7018", "T7019", "T7017",
                                               "T7029",  "T7030", "Power", "T7016", "T7018",
                                               "T7019",  "T7017", "T7029", "T7030"};
    for (int k = 0; k <= 13; ++k)
        EXPECT_EQ(figures.ChartFigRowName[k], detailed[k]) << k;
    EXPECT_EQ(figures.ChartFigUnit[1], "kWh/m²,Year");
    EXPECT_EQ(figures.ChartFigUnit[2], "kW");

    settings.StaplesPropShowInternalElec = 0;
    settings.window.UseEnergyCost = 1;
    settings.window.UsePowerCost = 1;
    settings.window.EnergyCostSort = "kr/kWh";
    settings.window.PowerCostSort = "kr/kW";
    // Sort 3 gave plain kW above; 0 chooses a unit per floor area, which is what puts the /m²
    // behind the price unit.
    settings.window.StaplesPropPSort = 0;
    DrawEnergyFig(figures, data, columns, settings, texts);
    DrawPowerFig(figures, columns, settings, texts);
    const std::array<std::string, 14> summary{"Energy", "T7016", "T7017", "T7018", "", "", "",
                                              "Power",  "T7016", "T7017", "T7018", "", "", ""};
    // The last three names of each group must be blank again after the detailed run wrote texts
    // there.
    for (int k = 0; k <= 13; ++k)
        EXPECT_EQ(figures.ChartFigRowName[k], summary[k]) << k;
    EXPECT_EQ(figures.ChartFigUnit[1], "kr/kWh/m²") << "the price unit per floor area of the chosen unit";
    EXPECT_EQ(figures.ChartFigUnit[2], "kr/kW/m²");
}

TEST_F(ChartFiguresTest, DetailedValuesAreCutAndSummaryValuesAreNot) {
    settings.window.StaplesPropNrOfCol = 1;
    ColumnValues v;
    v.heatE = 1.23456789f;
    v.heatP = -1.2345678f;
    charttest::storeColumn(columns, 1, "a", v);
    settings.StaplesPropShowInternalElec = 1;
    DrawEnergyFig(figures, data, columns, settings, texts);
    DrawPowerFig(figures, columns, settings, texts);
    // The tables store float, so the expected cut value is converted to float before comparing.
    // The cut goes downwards, as in the bar chart: -1.2345678 becomes -1.234568.
    EXPECT_EQ(figures.ChartFigValue[1][1], static_cast<float>(1.234567));
    EXPECT_EQ(figures.ChartFigValue[1][8], static_cast<float>(-1.234568));
    settings.StaplesPropShowInternalElec = 0;
    DrawEnergyFig(figures, data, columns, settings, texts);
    EXPECT_EQ(figures.ChartFigValue[1][1], 1.23456789f);
}

TEST_F(ChartFiguresTest, PricesFollowTheUnitOfTheMode) {
    twoColumns(2.5f);
    settings.window.UseEnergyCost = 1;
    settings.window.EnergyCostHeat = 0.5f;
    settings.window.EnergyCostElectr = 2;
    settings.window.EnergyCostCool = 3;
    // Detailed: whole-building kWh for 100 m², cooling electricity at the electricity price.
    settings.StaplesPropShowInternalElec = 1;
    DrawEnergyFig(figures, data, columns, settings, texts);
    // Traced: heating 100 kWh * 0.5 = 50, cooling electricity 16 * 2 = 32, electricity 61 * 2 =
    // 122, auxiliary 5 * 2 = 10, lighting 8 * 2 = 16. The cooling price of 3 would have made the
    // 32 a 48.
    EXPECT_EQ(energyOf(1), (std::array<float, 6>{50, 0, 32, 122, 10, 16}));
    // Summary: the settings' unit (Wh/m²).
    settings.StaplesPropShowInternalElec = 0;
    DrawEnergyFig(figures, data, columns, settings, texts);
    EXPECT_EQ(energyOf(1), (std::array<float, 6>{500, 1800, 0, 0, 0, 0}));
}

TEST_F(ChartFiguresTest, DetailedCopyEmptiesTheChartDataArrayAndPowerLeavesIt) {
    twoColumns(1);
    data.ReDim(1, 1);
    // A marker value: if it can still be read after a call, the array was left alone. Power has to
    // run first, because the energy call wipes it.
    data.at(1, 1) = 5.0;
    settings.StaplesPropShowInternalElec = 1;
    DrawPowerFig(figures, columns, settings, texts);
    EXPECT_EQ(std::get<double>(data.at(1, 1)), 5.0);
    DrawEnergyFig(figures, data, columns, settings, texts);
    EXPECT_TRUE(data.allEmpty());
    // The emptied array also gets a new size, one row per column drawn and one column per
    // component, here 2 by 6.
    EXPECT_EQ(data.lastRow(), 2);
    EXPECT_EQ(data.lastColumn(), 6);

    // The summary leaves it as it was.
    data.ReDim(1, 1);
    data.at(1, 1) = 5.0;
    settings.StaplesPropShowInternalElec = 0;
    DrawEnergyFig(figures, data, columns, settings, texts);
    EXPECT_EQ(std::get<double>(data.at(1, 1)), 5.0);
}

TEST_F(ChartFiguresTest, MoreThanTwelveColumnsFitTheTables) {
    settings.window.StaplesPropNrOfCol = 25;
    for (int i = 1; i <= 25; ++i)
        charttest::storeColumn(columns, i, "c" + std::to_string(i), ColumnValues{});
    DrawEnergyFig(figures, data, columns, settings, texts);
    // Columns count from 1, so the last one sits at index 25 and the tables must reach that far.
    EXPECT_EQ(figures.ChartFigColName[25], "c25");
    EXPECT_EQ(figures.ChartFigValue[25][1], 1000);
}

} // namespace
} // namespace qel
