/*
 * Checks the table that shows heat, bought fuel and cost for each heat supply unit.
 * NewSupplyCostTable makes the empty table and SetPrimenergySiff fills it from HeatSupplyFigures:
 * block 0 holds heat, block 1 fuel or carbon dioxide, block 2 cost, each with a row per unit and a
 * sum row. PE is the selected chart; the call may change it, and its return value tells whether it
 * did. Several tests fill the same table twice, so a fill must replace everything the one before
 * it left.
 */
#include "results/supply_cost_table.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

// Gives the text number in angle brackets, so an expected "<4341>" names the text that must be
// used without depending on its wording.
struct NumberedTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

// Positions in the second index of Energy. The shortfall test writes Energy[3][1] directly, which
// is kNeed for tap water.
constexpr int kNeed = 1, kProduced = 2, kBought = 3, kCO2 = 5;

// A unit whose figures for kind k are need n(k), produced p(k), bought b(k) and CO2 factor product c(k).
SupplyUnitFigures unit(const char *name, const char *sort, float price, float fuelEnergy,
                       std::array<float, 4> need, std::array<float, 4> produced, std::array<float, 4> bought,
                       std::array<float, 4> co2 = {}) {
    SupplyUnitFigures u;
    u.Name = name;
    u.sort = sort;
    u.fuelNameShort = "Fuel";
    u.price = price;
    u.fuelEnergy = fuelEnergy;
    // Kind 0 is the total, but the table prints the total in its last cell: a need of {1500, 1000,
    // 500, 0} puts 1500 in cell 3.
    for (size_t k = 0; k < 4; ++k) {
        u.Energy[k][kNeed] = need[k];
        u.Energy[k][kProduced] = produced[k];
        u.Energy[k][kBought] = bought[k];
        u.Energy[k][kCO2] = co2[k];
    }
    return u;
}

TEST(SupplyCostTable, WithoutUnitsOnlyTheSumsOfHeatAndCostShow) {
    const NumberedTexts texts;
    SupplyCostTable t = NewSupplyCostTable(texts);
    HeatSupplyFigures supply;
    // A unit whose sort equals this text has no unit of measure.
    supply.noSortName = "-";
    std::int32_t PE = 2;
    EXPECT_TRUE(SetPrimenergySiff(t, supply, false, PE, texts)) << "the chart moves to the cost";
    // Without units there is no fuel chart to show, so selection 2 is moved to 3, the cost.
    EXPECT_EQ(PE, 3);
    EXPECT_FALSE(t.fuelChartEnabled);
    for (const SupplyBlock &b : t.blocks)
        EXPECT_TRUE(b.cells.empty());
    EXPECT_EQ(t.blocks[0].sums, (SupplyCells{"0 kWh", "0 kWh", "0 kWh", "0 kWh"}));
    EXPECT_EQ(t.blocks[2].sums, (SupplyCells{"0 kr", "0 kr", "0 kr", "0 kr"}));
    EXPECT_FALSE(t.blocks[1].sumsVisible);
    EXPECT_TRUE(t.blocks[0].sumsVisible);
    EXPECT_EQ(t.blocks[1].heading, "<4341>");
    EXPECT_EQ(t.columnHeadings, (SupplyCells{"<4346>", "<4347>", "<4348>", "<4349>"}));

    // A selection other than the fuel chart is kept, and the call then returns false.
    PE = 1;
    EXPECT_FALSE(SetPrimenergySiff(t, supply, false, PE, texts));
    EXPECT_EQ(PE, 1);
}

TEST(SupplyCostTable, UnitRowsShowHeatNeedFuelAndCost) {
    const NumberedTexts texts;
    SupplyCostTable t = NewSupplyCostTable(texts);
    HeatSupplyFigures supply;
    supply.noSortName = "-";
    // Kinds in data order: total, radiators, ventilation, tap water.
    supply.units.push_back(
        unit("Boiler", "m3", 5, 10, {1500, 1000, 500, 0}, {1500, 1000, 400, 100}, {150, 100, 40, 10}));
    supply.units.push_back(unit("Electric", "-", 1, 1, {0, 0, 0, 0}, {200, 0, 200, 0}, {200, 0, 200, 0}));
    std::int32_t PE = 2;
    EXPECT_FALSE(SetPrimenergySiff(t, supply, false, PE, texts));
    EXPECT_EQ(PE, 2);
    EXPECT_TRUE(t.fuelChartEnabled);

    EXPECT_EQ(t.blocks[0].names, (std::vector<std::string>{"Boiler", "Electric"}));
    // Radiators, ventilation, tap water, total.
    EXPECT_EQ(t.blocks[0].cells[0], (SupplyCells{"1000 kWh", "400 (500) kWh", "100 (0) kWh", "1500 kWh"}));
    // The figure is the heat produced, and the need follows in parentheses when the two differ:
    // 200 produced of a need of 0 gives "200 (0) kWh". Where both are zero the cell shows dashes.
    EXPECT_EQ(t.blocks[0].cells[1], (SupplyCells{"- - -", "200 (0) kWh", "- - -", "200 (0) kWh"}));
    EXPECT_EQ(t.blocks[1].cells[0], (SupplyCells{"100 m3 Fuel", "40 m3 Fuel", "10 m3 Fuel", "150 m3 Fuel"}));
    // Cost is bought fuel times price: 100 x 5 = 500 and 150 x 5 = 750. The fuel's energy content
    // of 10 does not enter.
    EXPECT_EQ(t.blocks[2].cells[0], (SupplyCells{"500 kr", "200 kr", "50 kr", "750 kr"}));
    EXPECT_EQ(t.blocks[2].cells[1], (SupplyCells{"- - -", "200 kr", "- - -", "200 kr"}));

    // Sums add the produced heat: 400 + 200 = 600 for ventilation. No need is shown here, although
    // single cells do show one, because the run met the need.
    EXPECT_EQ(t.blocks[0].sums, (SupplyCells{"1000 kWh", "600 kWh", "100 kWh", "1700 kWh"}));
    EXPECT_TRUE(t.blocks[1].sumsVisible);
    EXPECT_EQ(t.blocks[1].sums, (SupplyCells{"100 m3", "240 m3", "10 m3", "350 m3"}));
    EXPECT_EQ(t.blocks[2].sums, (SupplyCells{"500 kr", "400 kr", "50 kr", "950 kr"}));
    EXPECT_EQ(t.status, "<4331>");
    EXPECT_FALSE(t.shortfall);
    EXPECT_EQ(t.blocks[1].sumLabel, "<4333>");
}

TEST(SupplyCostTable, TheFuelSumNeedsOneUnitOfMeasure) {
    const NumberedTexts texts;
    struct Case {
        std::vector<const char *> sorts;
        bool same;
        const char *sumText; // total of the bought fuel, one per unit
    };
    // Units with sort "-" are left out of the comparison of measures, yet their amount is still
    // added: "-", "kg", "kg" with 1 each gives 3.0 kg. The comparison is case-sensitive, so "kg"
    // and "KG" count as different. If no unit has a measure, the sum is a bare number.
    const Case cases[] = {
        {{"-", "-"}, true, "2.0"},
        {{"-", "kg", "kg"}, true, "3.0 kg"},
        {{"kg", "-", "KG"}, false, nullptr},
        {{"kg", "l"}, false, nullptr},
    };
    for (const Case &c : cases) {
        SupplyCostTable t = NewSupplyCostTable(texts);
        HeatSupplyFigures supply;
        supply.noSortName = "-";
        for (const char *sort : c.sorts)
            supply.units.push_back(unit("U", sort, 1, 1, {}, {}, {1, 0, 0, 0}));
        std::int32_t PE = 2;
        SetPrimenergySiff(t, supply, false, PE, texts);
        EXPECT_EQ(t.blocks[1].sumsVisible, c.same) << c.sorts.size();
        EXPECT_EQ(t.fuelChartEnabled, c.same);
        // The fuel chart needs a common measure just as the sum does, so selection 2 falls back to
        // 3 without one.
        EXPECT_EQ(PE, c.same ? 2 : 3);
        // A null text marks a hidden sum, whose content is not checked.
        if (c.sumText) {
            EXPECT_EQ(t.blocks[1].sums[3], c.sumText);
        }
    }
    // Hidden also while CO2 is shown.
    SupplyCostTable t = NewSupplyCostTable(texts);
    HeatSupplyFigures supply;
    supply.units = {unit("A", "kg", 1, 1, {}, {}, {}), unit("B", "l", 1, 1, {}, {}, {})};
    std::int32_t PE = 1;
    SetPrimenergySiff(t, supply, true, PE, texts);
    EXPECT_FALSE(t.blocks[1].sumsVisible);
}

TEST(SupplyCostTable, CarbonDioxideReplacesTheBoughtFuelAndComesBack) {
    const NumberedTexts texts;
    SupplyCostTable t = NewSupplyCostTable(texts);
    HeatSupplyFigures supply;
    supply.noSortName = "-";
    supply.units.push_back(
        unit("Boiler", "m3", 5, 10, {}, {1500, 1000, 400, 100}, {150, 100, 40, 10}, {300, 200, 80, 20}));
    std::int32_t PE = 1;
    SetPrimenergySiff(t, supply, true, PE, texts);
    EXPECT_EQ(t.blocks[1].heading, "Producerad mängd CO2");
    // The mass is the CO2 figure times the fuel's energy content: 80 x 10 = 800 kg, while 200 x 10
    // = 2000 kg is written as 2.0 ton.
    EXPECT_EQ(t.blocks[1].cells[0], (SupplyCells{"2.0 ton co²", "800 kg co²", "200 kg co²", "3.0 ton co²"}));
    EXPECT_EQ(t.blocks[1].sums[3], "3.0 ton co²");
    EXPECT_EQ(t.blocks[1].sumLabel, "Summa prod co2");
    // Held as a copy, because the next fill overwrites the table's own cells.
    const SupplyCells costWithCO2 = t.blocks[2].cells[0];

    SetPrimenergySiff(t, supply, false, PE, texts);
    EXPECT_EQ(t.blocks[1].heading, "<4341>");
    EXPECT_EQ(t.blocks[1].sumLabel, "<4333>");
    EXPECT_EQ(t.blocks[2].cells[0], costWithCO2) << "the cost block does not change with CO2";
}

// The run keeps the need put to a unit as offered, a positive figure; the sum row shows the produced heat
// of all units and, in parentheses, the need put to the first one (the building's whole need).
TEST(SupplyCostTable, AShortfallShowsTheNeedOfTheFirstUnit) {
    const NumberedTexts texts;
    SupplyCostTable t = NewSupplyCostTable(texts);
    HeatSupplyFigures supply;
    supply.noSortName = "-";
    // This flag, not a comparison of the figures, switches the sum row to showing the need;
    // setting it back to true at the end of the test clears the shortfall although the figures are
    // unchanged.
    supply.OkCalc = false;
    supply.units.push_back(unit("Boiler", "-", 1, 1, {1800, 1200, 600, 0}, {1500, 1000, 500, 0}, {}));
    std::int32_t PE = 1;
    SetPrimenergySiff(t, supply, false, PE, texts);
    EXPECT_TRUE(t.shortfall);
    EXPECT_EQ(t.status, "<4335>");
    EXPECT_EQ(t.blocks[0].sums,
              (SupplyCells{"1000 (1200) kWh", "500 (600) kWh", "- - -", "1500 (1800) kWh"}));
    // A second unit takes the 300 kWh the first left: 1500 + 300 produced of the need 1800; a service the
    // units covered shows its figure alone; nothing produced of a need shows the need.
    supply.units[0].Energy[3][1] = 400; // hot water: all 400 kWh asked of the boiler, none produced
    // The total need has to grow with the added tap water: 1800 + 400 = 2200.
    supply.units[0].Energy[0][1] = 2200;
    // This unit's need is what the boiler left: 1200 - 1000 = 200, 600 - 500 = 100 and all 400 of
    // tap water, 700 together. It is already part of the first unit's need, so adding it to the
    // sum row would count it twice.
    supply.units.push_back(unit("Heater", "-", 1, 1, {700, 200, 100, 400}, {300, 200, 100, 0}, {}));
    SetPrimenergySiff(t, supply, false, PE, texts);
    EXPECT_EQ(t.blocks[0].sums, (SupplyCells{"1200 kWh", "600 kWh", "- - - (400) kWh", "1800 (2200) kWh"}));

    supply.OkCalc = true;
    SetPrimenergySiff(t, supply, false, PE, texts);
    EXPECT_FALSE(t.shortfall);
    EXPECT_EQ(t.status, "<4331>");
}

TEST(SupplyCostTable, PerSquareMetreFiguresAreDividedByTheFloorAreaAndZeroWithoutOne) {
    const NumberedTexts texts;
    HeatSupplyFigures supply;
    supply.noSortName = "-";
    supply.EnergySiffPerM2 = 1;
    supply.units.push_back(
        unit("Boiler", "m3", 5, 10, {1500, 1000, 500, 0}, {1500, 1000, 400, 100}, {150, 100, 40, 10}));
    std::int32_t PE = 1;
    supply.Qe_Totalyta = 100;
    SupplyCostTable t = NewSupplyCostTable(texts);
    SetPrimenergySiff(t, supply, false, PE, texts);
    // Figures are divided by 100 m², so 400 of 500 becomes 4.0 (5.0). Heat below 10 gets one
    // decimal, and 10 or more gets none; a need of zero stays a plain 0.
    EXPECT_EQ(t.blocks[0].cells[0],
              (SupplyCells{"10 kWh/m²", "4.0 (5.0) kWh/m²", "1.0 (0) kWh/m²", "15 kWh/m²"}));
    EXPECT_EQ(t.blocks[1].cells[0][3], "1.5 m3 Fuel/m²");
    // 750 / 100 = 7.5 is shown as 8, since costs have no decimals.
    EXPECT_EQ(t.blocks[2].cells[0][3], "8 kr/m²");
    EXPECT_EQ(t.blocks[0].sums[3], "15 kWh") << "the sums keep their own units";
    EXPECT_EQ(t.blocks[2].sums[3], "8 kr");

    // An area of zero must give zeros instead of a division by zero. The cells then show dashes,
    // while the sums show 0 with their unit.
    supply.Qe_Totalyta = 0;
    SetPrimenergySiff(t, supply, false, PE, texts);
    EXPECT_EQ(t.blocks[0].cells[0], (SupplyCells{"- - -", "- - -", "- - -", "- - -"}));
    EXPECT_EQ(t.blocks[2].cells[0][3], "- - -");
    EXPECT_EQ(t.blocks[0].sums[3], "0 kWh");
    EXPECT_EQ(t.blocks[1].sums[3], "0 m3");
    EXPECT_EQ(t.blocks[2].sums[3], "0 kr");
}

} // namespace
} // namespace qel
