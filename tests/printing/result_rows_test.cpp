/*
 * Draws single result rows on a recording printer page and reads back the boxes and texts that
 * reach it. Each test fills a component with values, sets the print options on the page, calls one
 * of the row printers and compares what was recorded, so the options have to be in place before
 * the call. Plain power and energy rows take their scale from one option. Cost rows also depend on
 * a unit code, a price kind and a choice between the component's own values and a stored column.
 */
#include "printing/result_rows.h"
#include "support/decimal_sign.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::PrinterPage;

namespace {

constexpr double kTol = 1e-4;

FysikalClass component(const char *name) {
    FysikalClass c;
    c.setNamn(name);
    return c;
}

// The texts of the row's boxes, left to right.
std::vector<std::string> rowTexts(const PrinterPage &pg) {
    return pg.texts();
}

TEST(ResultRows, RowsStandAtTheirTopEdgesWithFiveFramedBoxes) {
    struct Case {
        double row, top;
    } cases[] = {{0, 6.3}, {1, 6.8}, {21.3, 16.95}};
    // The top edge is 6.3 + 0.5 * row in centimetres, and fractional rows are allowed: row 21.3
    // gives 6.3 + 10.65 = 16.95.
    for (const auto &c : cases) {
        PrinterPage pg;
        ResultRowStyle style;
        style.row = c.row;
        style.height = 0.4;
        PrintPowerRow(pg.job, component("Värme"), style, {});
        std::vector<std::pair<double, double>> edges; // left and right of each outline
        // A recorded box holds left, top, right and bottom in that order. Filled boxes are
        // backgrounds and are skipped, so they don't count towards the five outlines.
        for (const auto &b : pg.calls("box"))
            if (!b.filled) {
                EXPECT_NEAR(b.args[1], c.top, kTol) << c.row;
                EXPECT_NEAR(b.args[3], c.top + 0.4, kTol) << c.row;
                edges.push_back({b.args[0], b.args[2]});
            }
        // This has to stop the test on a wrong count, because the loop below indexes edges up to
        // 4.
        ASSERT_EQ(edges.size(), 5u);
        std::vector<std::pair<double, double>> expected{
            {1.5, 7.9}, {8, 10.9}, {11, 13.9}, {14, 16.9}, {17, 19.6}};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(edges[i].first, expected[i].first, kTol);
            EXPECT_NEAR(edges[i].second, expected[i].second, kTol);
        }
    }
}

TEST(ResultRows, PowerAndEnergyRowsPerFloorAreaOrForTheBuilding) {
    FysikalClass c = component("Värme");
    c.setMaxeff(1, 12.5);
    c.setMaxeff(2, 150);
    // Index 0 is printed last: the columns follow the order 1, 2, 0.
    c.setMaxeff(0, 0);
    c.setEff(1, 99); // the power of the last class, not the largest
    c.setEne(1, 5250);
    c.setEne(2, 123456);
    c.setEne(0, 0);
    // With a floor area of 20 m², 12.5 W/m² becomes 12.5 * 20 / 1000 = 0.25 kW, and 5250 Wh/m²
    // becomes 5250 * 20 / 1000000 = 0.105 MWh. A zero prints as a bare "0" in either scale.
    ResultRowContext context{20, "år", nullptr};
    struct Case {
        bool building, energy;
        std::vector<std::string> texts;
    } cases[] = {
        {false, false, {"Värme", "12.50", "150.0", "0", "[W/m²]"}},
        {true, false, {"Värme", "0.25", "3.00", "0", "[kW]"}},
        {false, true, {"Värme", "5.250", "123.5", "0", "[kWh/m²,år]"}},
        {true, true, {"Värme", "0.105", "2.469", "0", "[MWh]"}},
    };
    for (const auto &k : cases) {
        PrinterPage pg;
        // A nonzero ResPer_m2 selects the totals for the building; 0 selects the values per square
        // metre.
        pg.popt.ResPer_m2 = k.building ? 1 : 0;
        if (k.energy)
            PrintEnergyRow(pg.job, c, {}, context);
        else
            PrintPowerRow(pg.job, c, {}, context);
        EXPECT_EQ(rowTexts(pg), qeltest::withDecimalSign(k.texts, pg.popt.SDECIMAL));
    }
}

TEST(ResultRows, AHiddenRowDrawsFiveEmptyBoxes) {
    PrinterPage pg;
    ResultRowStyle style;
    style.show = false;
    FysikalClass c = component("Värme");
    // A nonzero value, so that the empty texts come from the hidden style and not from missing
    // data.
    c.setMaxeff(1, 5);
    PrintPowerCostRow(pg.job, c, style, 3, 0, 0, kPriceHeat, {});
    EXPECT_EQ(rowTexts(pg), std::vector<std::string>(5, ""));
    size_t outlines = 0;
    for (const auto &b : pg.calls("box"))
        outlines += b.filled ? 0 : 1;
    EXPECT_EQ(outlines, 5u);
}

TEST(ResultRows, CostRowsInTheChosenUnitWithOrWithoutTheTariff) {
    FysikalClass c = component("El");
    c.setMaxeff(1, 50);
    c.setMaxeff(2, 12.5);
    c.setMaxeff(0, 0);
    c.setEne(1, 20000);
    c.setEne(2, 5000);
    c.setEne(0, 25000);
    // The second energy column works out as 5000 * 200 / 1000000 = 1 MWh, which at a price of 0.5
    // costs 0.5.
    ResultRowContext context{200, "år", nullptr};
    struct Case {
        bool energy;
        bool tariff;
        int kind;
        std::optional<int> unit;
        std::vector<std::string> texts;
    } cases[] = {
        // 50 W/m² over 200 m² is 10 kW.
        {false, false, kPriceHeat, 3, {"El", "10.0", "2.5", "0.0", "kW"}},
        {false, false, kPriceHeat, std::nullopt, {"El", "10000.0", "2500.0", "0.0", "W"}},
        // Electricity's power price 100 a kW.
        {false, true, kPriceElectricity, 3, {"El", "1000.0", "250.0", "0.0", "SEK"}},
        {false, true, 7, 3, {"El", "0.0", "0.0", "0.0", "SEK"}}, // no such kind: a factor of 0
        // 20000 Wh/m² over 200 m² is 4 MWh; the cooling energy price 0.5 a unit.
        {true, false, kPriceCooling, 6, {"El", "4.0", "1.0", "5.0", "MWh/år"}},
        {true, true, kPriceCooling, 6, {"El", "2.0", "0.5", "2.5", "SEK"}},
    };
    for (const auto &k : cases) {
        PrinterPage pg;
        pg.popt.ResDecimals = 1;
        pg.popt.StaplesPropPSort = 2; // W for a row without a unit of its own
        pg.popt.CurrencyName = "SEK";
        pg.popt.PowerCostElectr = 100;
        // Differs from the electricity price so that a mix-up shows: 10 kW would cost 70.0 instead
        // of 1000.0.
        pg.popt.PowerCostHeat = 7;
        pg.popt.EnergyCostCool = 0.5f;
        pg.popt.UsePowerCost = k.tariff ? 1 : 0;
        pg.popt.UseEnergyCost = k.tariff ? 1 : 0;
        if (k.energy)
            PrintEnergyCostRow(pg.job, c, {}, k.unit, 0, 0, k.kind, context);
        else
            PrintPowerCostRow(pg.job, c, {}, k.unit, 0, 0, k.kind, context);
        EXPECT_EQ(rowTexts(pg), qeltest::withDecimalSign(k.texts, pg.popt.SDECIMAL));
    }
}

TEST(ResultRows, CostRowsFromAStoredColumnIgnoreTheComponentsValues) {
    FysikalClass stored = component("x");
    stored.setMaxeff(1, 1);
    stored.setMaxeff(2, 2);
    stored.setMaxeff(0, 3);
    stored.setEne(1, 4000);
    stored.setEne(2, 5000);
    stored.setEne(0, 6000);
    StoredResultColumns columns;
    // The slot comes first here and the column second, while the row printers below take the
    // column before the slot.
    columns.set_2_rada(7, 2, stored);
    FysikalClass c = component("Fläktel");
    c.setMaxeff(1, 99);
    c.setEne(1, 99000);
    // An area of 1 m² keeps the stored figures easy to recognise in the output.
    ResultRowContext context{1, "år", &columns};
    PrinterPage pg;
    pg.popt.ResDecimals = 1;
    // The name still comes from the component and the numbers from column 2, slot 7; the
    // component's 99 must not appear.
    PrintPowerCostRow(pg.job, c, {}, 0, 2, 7, kPriceHeat, context);
    EXPECT_EQ(rowTexts(pg),
              qeltest::withDecimalSign({"Fläktel", "1.0", "2.0", "3.0", "W/m²"}, pg.popt.SDECIMAL));
    // A fresh page, since texts from the first row would otherwise be read back together with
    // these.
    PrinterPage energy;
    energy.popt.ResDecimals = 1;
    PrintEnergyCostRow(energy.job, c, {}, 1, 2, 7, kPriceHeat, context);
    EXPECT_EQ(rowTexts(energy),
              qeltest::withDecimalSign({"Fläktel", "4.0", "5.0", "6.0", "kWh/m²,år"}, energy.popt.SDECIMAL));
}

} // namespace
