/*
 * Checks the contents and layout of the result table without a window. NewResultTable makes the
 * rows with their captions and colours, Disp_E puts the components' names into captions,
 * FillResultTable writes the cells, PlaceRows sets the positions and HeadWithSort gives the
 * headings. A fill goes row by row and ends at the first failure with a message; an empty result
 * means that it went through. The table keeps its contents between calls, so a row that a fill
 * skips still has its earlier cells.
 */
#include "results/result_table.h"

#include "platform/vb.h"
#include "project/number_texts.h"
#include "results/resultat_class.h"
#include "results/stored_result_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

struct NumberedTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

class TableFormatter : public SignificantFormatter {
public:
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override {
        return qel::FormatNumberSignificant(decimals, value, digits, mode, NumberFormat{});
    }
};

// Row r's component has day, night and whole-day energy r + 1, 2(r + 1), 3(r + 1) kWh/m² and maximum
// power r + 1, 2(r + 1), 3(r + 1) W/m², so every cell tells which component it came from.
void fillRows(ResultatClass &r) {
    std::int16_t group = 0;
    for (std::int16_t index : kEnergyTableOrder) {
        // Dereferenced without a check, which requires that each number in kEnergyTableOrder has a
        // component.
        FysikalClass &c = *GetObject(r, index, group);
        // One more than the row number, so that row 0 is not all zeros; row 40 gets 41, 82 and
        // 123.
        const float base = static_cast<float>(index + 1);
        c.setEne(1, 1000 * base);
        c.setEne(2, 2000 * base);
        c.setEne(0, 3000 * base);
        c.setMaxeff(1, base);
        c.setMaxeff(2, 2 * base);
        c.setMaxeff(0, 3 * base);
    }
}

std::string text(int v) {
    return std::to_string(v);
}

TEST(ResultTable, TheFiguresAreTheResultStoresValuesRowByRow) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    fillRows(*r);
    // The net needs are not rows of kEnergyTableOrder, so fillRows does not reach them. Their
    // whole-day energies of 123000 and 45000 Wh/m² appear as 123 and 45 kWh/m².
    r->BuildingHeat().setEne(0, 123000);
    r->BuildingCool().setEne(0, 45000);
    ResultTable table = NewResultTable(texts);
    const StoredResultColumns columns;
    ResultsWindowSettings s;
    s.StaplesPropESort = 1; // kWh/m²
    s.ShowBuildingNetNeed = 1;
    std::int16_t group = 0;

    // The optional message converts to false when there is none, so this expects a fill without an
    // error.
    EXPECT_FALSE(FillResultTable(table, *r, -1, s, columns, group, 0, TableFormatter{}, texts));

    ASSERT_EQ(table.rows.size(), kEnergyTableOrder.size());
    for (size_t i = 0; i < kEnergyTableOrder.size(); ++i) {
        const EnergyTableLine &line = table.rows[i];
        const int base = line.index + 1;
        EXPECT_EQ(line.index, kEnergyTableOrder[i]);
        EXPECT_TRUE(line.written) << line.index;
        EXPECT_EQ(line.cells, (RowCells{text(base), text(2 * base), text(3 * base)})) << line.index;
    }
    EXPECT_TRUE(table.netNeedVisible);
    EXPECT_EQ(table.netNeed[0].Restot, "123");
    EXPECT_EQ(table.netNeed[1].Restot, "45");

    // Power in W/m² in the power view.
    s.Precentation_Mode_G = 2;
    // The same table is filled again, so the energy cells from the first fill must be replaced and
    // not kept.
    EXPECT_FALSE(FillResultTable(table, *r, -1, s, columns, group, 0, TableFormatter{}, texts));
    EXPECT_EQ(table.row(40)->cells, (RowCells{"41", "82", "123"}));
    EXPECT_EQ(table.row(7)->cells, (RowCells{"8", "16", "24"}));
}

TEST(ResultTable, DistrictCoolingIsWrittenOnlyWhenThereIsSome) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    ResultTable table = NewResultTable(texts);
    // Marks the cells, so that a row left alone can be told from one written with zeros.
    table.row(38)->cells = {"old", "old", "old"};
    const StoredResultColumns columns;
    ResultsWindowSettings s;
    s.StaplesPropESort = 1;
    std::int16_t group = 0;
    EXPECT_FALSE(FillResultTable(table, *r, -1, s, columns, group, 0, TableFormatter{}, texts));
    EXPECT_FALSE(table.row(38)->written);
    EXPECT_EQ(table.row(38)->cells.Restot, "old");
    EXPECT_FALSE(table.netNeedVisible);

    // A whole-day energy of 5000 Wh/m² is enough for the row to be written, as 5 kWh/m².
    r->CoolDistrict().setEne(0, 5000);
    EXPECT_FALSE(FillResultTable(table, *r, -1, s, columns, group, 0, TableFormatter{}, texts));
    EXPECT_EQ(table.row(38)->cells.Restot, "5");
    // The fill hands the price group back through its argument, and district cooling belongs to
    // group 3.
    EXPECT_EQ(group, 3);
}

TEST(ResultTable, AFailingRowEndsTheFillWithTheWindowsMessage) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    fillRows(*r);
    r->LightPart().setEne(1, 1.0e12); // row 7: the price makes it overflow
    ResultTable table = NewResultTable(texts);
    const StoredResultColumns columns;
    ResultsWindowSettings s;
    s.UseEnergyCost = 1;
    s.EnergyCostElectr = 1.0e10f;
    // With this area and price the day cell of row 7 comes to 1e9 kWh/m² * 1e20 * 1e10 = 1e39,
    // above the largest single of about 3.4e38. The whole-day cell of row 6 has 21 kWh/m² and
    // stays at about 2.1e31, so row 7 is the one that fails.
    s.Qe_Totalyta = 1.0e20f;
    std::int16_t group = 0;
    const std::optional<WindowMessage> m =
        FillResultTable(table, *r, -1, s, columns, group, 0, TableFormatter{}, texts);
    ASSERT_TRUE(m);
    // The message joins language text 1307 and the description of the error that ended the fill.
    EXPECT_EQ(*m, (WindowMessage{"<1307>Overflow", "ResSiff-dataval"}));
    // What was written before the failure stays; the failing row and the one after it do not count
    // as written.
    EXPECT_TRUE(table.row(6)->written);
    EXPECT_FALSE(table.row(7)->written);
    EXPECT_FALSE(table.row(8)->written);

    // A stored column the store has not.
    ResultTable other = NewResultTable(texts);
    const std::optional<WindowMessage> n =
        FillResultTable(other, *r, 26, ResultsWindowSettings{}, columns, group, 0, TableFormatter{}, texts);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->text, "<1307>Subscript out of range");
    EXPECT_FALSE(other.row(0)->written);
}

TEST(ResultTable, CaptionsComeFromTheLanguageAndTheComponentsShortNames) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    ResultTable table = NewResultTable(texts);
    EXPECT_EQ(table.row(2)->caption, "<2882>");
    // Rows 40 and 38 have fixed captions: one taken from the language texts would show a number in
    // angle brackets here.
    EXPECT_EQ(table.row(40)->caption, "Lokal elproduktion");
    EXPECT_EQ(table.row(38)->caption, "Total Fjärrkyla");
    EXPECT_EQ(table.row(36)->caption, "<880>");
    EXPECT_EQ(table.columnHeadings, (std::array<std::string, 3>{"<481>", "<480>", "<2872>"}));
    EXPECT_EQ(table.netNeedCaptions, (std::array<std::string, 2>{"<1500>", "<1497>"}));
    EXPECT_EQ(table.row(40)->background, 0xFFFF80u);
    EXPECT_EQ(table.row(11)->background, 0xB0FFB0u);

    r->HotWater().setsNamn("Tappvatten");
    r->CoolHX().setsNamn("Återvinning");
    // Takes the names as they stand at the call, so it has to come after setsNamn.
    Disp_E(table, *r);
    EXPECT_EQ(table.row(2)->caption, "Tappvatten");
    EXPECT_EQ(table.row(15)->caption, "Återvinning");
    EXPECT_EQ(table.row(36)->caption, "<880>") << "rows beyond 15 keep their language text";
}

TEST(ResultTable, HeadingsNameTheQuantityAndItsUnit) {
    const NumberedTexts texts;
    ResultsWindowSettings s;
    s.StaplesPropESortText = "kWh/m²,år";
    s.StaplesPropPSortText = "W/m²";
    s.EnergyCostSort = "kr";
    s.PowerCostSort = "kr/kW";
    s.StaplesPropESort = 1;
    s.StaplesPropPSort = 0;
    // Quantity 1 is energy; the other values used here, 2 and 0, give power. Target 0 follows
    // UseEnergyCost or UsePowerCost. For target 1 that switch is not enough: the cost heading
    // comes when the matching table switch is set as well.
    struct Case {
        int quantity, target;
        std::int32_t energyCost, energyCostTable, powerCost, powerCostTable;
        const char *heading;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0, "<7024> [kWh/m²,år]"}, {1, 0, 1, 0, 0, 0, "<7027> [kr]"},
        {1, 1, 0, 0, 0, 0, "<2871> [kWh/m²,år]"}, {1, 1, 1, 0, 0, 0, "<2871> [kWh/m²,år]"},
        {1, 1, 1, 1, 0, 0, "<7027> [kr]"},        {2, 0, 0, 0, 0, 0, "<7023> [W/m²]"},
        {2, 0, 0, 0, 1, 0, "<7025> [kr/kW]"},     {2, 1, 0, 0, 1, 0, "<2875> [W/m²]"},
        {2, 1, 0, 0, 1, 1, "<7025> [kr/kW]"},     {0, 1, 1, 1, 0, 0, "<2875> [W/m²]"},
    };
    for (const Case &c : cases) {
        s.UseEnergyCost = c.energyCost;
        s.UseEnergyCostTable = c.energyCostTable;
        s.UsePowerCost = c.powerCost;
        s.UsePowerCostTable = c.powerCostTable;
        EXPECT_EQ(HeadWithSort(c.quantity, c.target, s, texts), c.heading) << c.quantity << c.target;
    }
}

TEST(ResultTable, RowsMoveUpWithoutSolarCellsAndTheTableEndsAboveMissingDistrictCooling) {
    const NumberedTexts texts;
    // F tells energy from power when G is 3: with 3 the row of local production is shown, with 4
    // it is not. The numbers after row40 are the positions and the panel height expected.
    struct Case {
        std::int32_t G;
        std::int16_t F, solarCells;
        float district;
        bool row40;
        int row11, row12, row38, panel, coolingBand;
    };
    // A row is 300 high. Without solar cells row 11 moves from 3960 to 3660 and the panel shrinks
    // from 6555 to 6255. District cooling makes the panel 600 higher: at 6555 it ends above row
    // 38, which lies at 6780, and at 7155 it takes that row in.
    const Case cases[] = {
        {1, 1, 1, 0, true, 3960, 4260, 6780, 6555, 4240},
        {1, 1, 0, 0, false, 3660, 3960, 6480, 6255, 3940},
        {1, 1, 1, 2.5f, true, 3960, 4260, 6780, 7155, 4240},
        {1, 1, 0, 2.5f, false, 3660, 3960, 6480, 6855, 3940},
        {3, 3, 1, 0, true, 3960, 4260, 6780, 6555, 4240},
        // The power views keep the empty place of local production.
        {2, 2, 1, 0, false, 3960, 4260, 6780, 6555, 4240},
        {3, 4, 1, 0, false, 3960, 4260, 6780, 6555, 4240},
    };
    for (const Case &c : cases) {
        // Each case starts from a new table, so the moves of one case cannot add to the next.
        ResultTable t = NewResultTable(texts);
        PlaceRows(t, c.G, c.F, c.solarCells, c.district);
        EXPECT_EQ(t.row(40)->visible, c.row40) << c.G << c.F << c.solarCells;
        EXPECT_EQ(t.row(11)->top, c.row11);
        EXPECT_EQ(t.row(12)->top, c.row12);
        EXPECT_EQ(t.row(38)->top, c.row38);
        EXPECT_EQ(t.geometry.panelHeight, c.panel);
        // The band starts 20 above row 12 and has to move with it, from 4240 to 3940.
        EXPECT_EQ(t.geometry.coolingBandTop, c.coolingBand);
        EXPECT_EQ(t.row(10)->top, 3360) << "rows above local production stay";
        // Row 40 keeps its position even when hidden; without solar cells row 11 lies at the same
        // 3660, so the two must not be visible together.
        EXPECT_EQ(t.row(40)->top, 3660);
        // The net need stays where it is, whether the rows above it move or not.
        EXPECT_EQ(t.geometry.netNeedTop, 8820);
    }
}

} // namespace
} // namespace qel
