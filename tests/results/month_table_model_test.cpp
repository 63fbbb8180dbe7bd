// The monthly result table as texts: which rows the electricity, heat and cooling sums take, the unit-row
// layouts, the display units on a 250 m² building, the number formats, the cost view and the sheet.
#include "results/month_table_model.h"

#include "project/number_texts.h"

#include <gtest/gtest.h>

#include <map>

using namespace qel;

namespace {

// Each row's year value is 1000 x (row + 1) Wh/m², month m holds the year / 12 + m.
class RowValues : public MonthTableValues {
public:
    float year(int row, int dayPart) const override { return byRow(row) * (dayPart == 2 ? 0.25f : 1.0f); }
    float month(int row, int m, int dayPart) const override { return year(row, dayPart) / 12 + m; }
    float byRow(int row) const {
        auto it = overrides.find(row);
        return it != overrides.end() ? it->second : 1000.0f * (row + 1);
    }
    std::map<int, float> overrides;
};

class DotFormatter : public SignificantFormatter {
public:
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override {
        return qel::FormatNumberSignificant(decimals, value, digits, mode, NumberFormat{",", " "});
    }
};

std::string text(int n) {
    return "<" + std::to_string(n) + ">";
}

MonthTableSettings whSettings() {
    MonthTableSettings s;
    s.StaplesPropESort = 0; // Wh/m², the stored value itself
    s.Qe_Totalyta = 250;
    s.StaplesPropESortText = "Wh/m²";
    return s;
}

} // namespace

// Rows 24 to 26 for each of the IsEl sets that matter, with the year values 1000 x (row + 1):
// row 3 = 4000, 5 = 6000, 6 = 7000, 11 = 12000, 14 = 15000, 19 = 20000, 23 = 24000 (two units shown).
TEST(MonthTableModel, TheSumRowsTakeTheRowsTheElectricityBoxesSay) {
    struct Case {
        IsElSet IsEl;
        const char *el, *heat, *cool, *row5, *row11;
    };
    const Case cases[] = {
        // Chillers apart: rows 5 and 6 show 0, row 11 leaves them out, "Total El" subtracts them.
        {{false, true, false, false, false}, "-1000", "44000", "15000", "0", "-1000"},
        {{false, true, true, false, false}, "12000", "44000", "0", "6000", "12000"},
        // "Total El" subtracts the chillers also when the electricity total is not counted.
        {{false, false, false, false, false}, "-13000", "44000", "15000", "0", "-1000"},
        {{true, true, true, false, false}, "16000", "44000", "0", "6000", "12000"},
        {{false, true, true, true, false}, "32000", "24000", "0", "6000", "12000"},
        {{false, true, true, true, true}, "56000", "0", "0", "6000", "12000"},
    };
    RowValues values;
    const DotFormatter f;
    for (const Case &c : cases) {
        MonthTableChoice choice;
        choice.IsEl = c.IsEl;
        const MonthTable t = BuildMonthTable(values, choice, {2, "VP"}, whSettings(), f, text);
        SCOPED_TRACE(testing::PrintToString(c.IsEl));
        EXPECT_EQ(t.row(24).cells[0], c.el);
        EXPECT_EQ(t.row(25).cells[0], c.heat);
        EXPECT_EQ(t.row(26).cells[0], c.cool);
        EXPECT_EQ(t.row(5).cells[0], c.row5);
        EXPECT_EQ(t.row(11).cells[0], c.row11);
        // Row 3 never enters "Total Värme".
        EXPECT_EQ(t.row(3).cells[0], "4000");
    }
}

TEST(MonthTableModel, TheUnitRowsFollowTheNumberOfUnits) {
    struct Case {
        int N;
        bool unit1, unit2;
        const char *caption16, *caption19, *caption23;
    };
    const Case cases[] = {
        {0, false, false, "Panna Radiatorer", "Panna Totalt", "Panna Totalt"},
        {1, true, false, "Panna Radiatorer", "Panna Totalt", "Panna Totalt"},
        {2, true, true, "Enhet1 Radiatorer", "Panna Totalt", "Enhet2 Totalt"},
        {3, true, true, "Enhet1 Radiatorer", "Panna Totalt", "Enhet2 Totalt"},
    };
    RowValues values;
    const DotFormatter f;
    for (const Case &c : cases) {
        MonthTableChoice choice;
        choice.IsEl = {false, true, true, false, false};
        const MonthTable t = BuildMonthTable(values, choice, {c.N, "Panna"}, whSettings(), f, text);
        SCOPED_TRACE(c.N);
        for (int r = 16; r <= 19; ++r)
            EXPECT_EQ(t.row(r).visible, c.unit1) << r;
        for (int r = 20; r <= 23; ++r)
            EXPECT_EQ(t.row(r).visible, c.unit2) << r;
        EXPECT_EQ(t.row(16).caption, c.caption16);
        EXPECT_EQ(t.row(19).caption, c.caption19);
        EXPECT_EQ(t.row(23).caption, c.caption23);
        // "Total Värme": units 1 and 2 where shown (20000 and 24000).
        const int heat = (c.unit1 ? 20000 : 0) + (c.unit2 ? 24000 : 0);
        EXPECT_EQ(t.row(25).cells[0], std::to_string(heat));
        if (c.unit1)
            EXPECT_EQ(t.row(17).cells[0], "18000");
        else
            EXPECT_EQ(t.row(17).cells[0], "") << "a hidden row shows nothing";
    }
}

// Unit codes 0 to 7 on a 250 m² building: row 0's year value 1000 Wh/m² per area (divided by 1, 1000,
// 10^6, 10^9) or for the whole building (times 250 first).
TEST(MonthTableModel, UnitCodesOnA250SquareMetreBuilding) {
    const char *expected[8] = {"1000,000000",   "1,000000",   "0,001000", "0,000001",
                               "250000,000000", "250,000000", "0,250000", "0,000250"};
    RowValues values;
    const DotFormatter f;
    for (int code = 0; code < 8; ++code) {
        MonthTableSettings s = whSettings();
        s.StaplesPropESort = code;
        s.ResDecimals = 6;
        const MonthTable t = BuildMonthTable(values, {}, {1, "P"}, s, f, text);
        EXPECT_EQ(t.row(0).cells[0], expected[code]) << code;
    }
}

TEST(MonthTableModel, DecimalsAndSignificantDigits) {
    struct Case {
        std::int16_t ResDecimals;
        float value;
        const char *shown;
    };
    const Case cases[] = {
        {0, 1234.5f, "1235"}, // halves up
        {0, 12.49f, "12"},     {2, 1234.5f, "1234,50"}, {2, 0.125f, "0,13"}, {-3, 1234.5f, "1230"},
        {-3, 12.345f, "12,3"}, {-3, 0, "0,00"},         {2, 0, "0,00"},      {0, 0, "0"},
    };
    const DotFormatter f;
    for (const Case &c : cases) {
        RowValues values;
        values.overrides[0] = c.value;
        MonthTableSettings s = whSettings();
        s.ResDecimals = c.ResDecimals;
        const MonthTable t = BuildMonthTable(values, {}, {1, "P"}, s, f, text);
        EXPECT_EQ(t.row(0).cells[0], c.shown) << c.ResDecimals << " " << c.value;
    }
}

TEST(MonthTableModel, TheDayPartChoosesTheValuesAndMonthsFollow) {
    RowValues values;
    const DotFormatter f;
    MonthTableChoice night;
    night.dayPart = 2;
    const MonthTable t = BuildMonthTable(values, night, {1, "P"}, whSettings(), f, text);
    EXPECT_EQ(t.row(0).cells[0], "250");
    EXPECT_EQ(t.row(0).cells[3], "24"); // 250 / 12 + 3 = 23.8
    EXPECT_EQ(t.columnHeadings[0], "Total");
    EXPECT_EQ(t.columnHeadings[5], "Maj");
}

// The cost view needs both switches; then row 0 is heat too, unit rows show "-" and the sums add the
// costed cells: heat 2 per kWh, electricity 3, cooling 5 on 250 m².
TEST(MonthTableModel, TheCostViewFollowsBothSwitches) {
    RowValues values;
    const DotFormatter f;
    MonthTableSettings s = whSettings();
    s.UseEnergyCost = 1;
    s.UseEnergyCostTable = 0;
    s.EnergyCostHeat = 2;
    s.EnergyCostElectr = 3;
    s.EnergyCostCool = 5;
    s.EnergyCostSort = "kr";
    MonthTableChoice choice; // chillers apart
    MonthTable t = BuildMonthTable(values, choice, {2, "P"}, s, f, text);
    EXPECT_FALSE(t.costView);
    EXPECT_EQ(t.heading, "<2871> [Wh/m²]");
    EXPECT_EQ(t.row(0).cells[0], "1000");

    s.UseEnergyCostTable = 1;
    t = BuildMonthTable(values, choice, {2, "P"}, s, f, text);
    EXPECT_TRUE(t.costView);
    EXPECT_EQ(t.heading, "<7027> [kr]");
    EXPECT_EQ(t.row(0).cells[0], "500");    // 1 kWh/m² x 250 m² x 2
    EXPECT_EQ(t.row(7).cells[0], "6000");   // 8 x 250 x 3
    EXPECT_EQ(t.row(14).cells[0], "18750"); // 15 x 250 x 5
    EXPECT_EQ(t.row(16).cells[0], "-");
    EXPECT_EQ(t.row(23).cells[5], "-");
    // "Total El": row 11 (12 x 250 x 3 = 9000) minus rows 5 and 6 ((6 + 7) x 250 x 3 = 9750).
    EXPECT_EQ(t.row(24).cells[0], "-750");
    EXPECT_EQ(t.row(25).cells[0], "-");
    EXPECT_EQ(t.row(26).cells[0], "18750");
}

TEST(MonthTableModel, TheHeadingNamesUnitOrCurrency) {
    MonthTableSettings s;
    s.StaplesPropESortText = "kWh/m²,År";
    s.StaplesPropPSortText = "W/m²";
    s.PowerCostSort = "";
    EXPECT_EQ(HeadWithSort(0, s, text), "<2871> [kWh/m²,År]");
    EXPECT_EQ(HeadWithSort(1, s, text), "<2875> [W/m²]");
    s.UsePowerCost = 1;
    EXPECT_EQ(HeadWithSort(1, s, text), "<7025> []");
    s.UsePowerCostTable = 2; // only 1 counts as on
    EXPECT_EQ(HeadWithSort(1, s, text), "<2875> [W/m²]");
}

TEST(MonthTableModel, TheElectricityBoxOfTheChillersOnLoad) {
    struct Case {
        std::int16_t split;
        float f1, f2;
        CheckBoxLook look;
    };
    const Case cases[] = {
        {1, 1.0f, 1.0f, {false, false, true}},      {1, 1.0f, 2.5f, {true, true, false}},
        {1, 2.0f, 3.0f, {true, false, true}},       {0, 1.0f, 3.0f, {false, false, true}},
        {0, 0.9999999f, 1.0f, {true, false, true}},
    };
    for (const Case &c : cases) {
        const CheckBoxLook l = IsEl2OnLoad(c.split, c.f1, c.f2);
        EXPECT_EQ(l.ticked, c.look.ticked) << c.split << " " << c.f1 << " " << c.f2;
        EXPECT_EQ(l.enabled, c.look.enabled) << c.split << " " << c.f1 << " " << c.f2;
        EXPECT_EQ(l.visible, c.look.visible) << c.split << " " << c.f1 << " " << c.f2;
    }
}

TEST(MonthTableModel, TheSheetHoldsTheShownRowsAsNumbers) {
    EXPECT_EQ(MonthCellNumber("12,5"), 12.5);
    EXPECT_EQ(MonthCellNumber("-3,75"), -3.75);
    EXPECT_EQ(MonthCellNumber("1 234,5"), 1234.5);
    EXPECT_EQ(MonthCellNumber("12.5"), 12.5);
    EXPECT_EQ(MonthCellNumber("?"), 0.0);
    EXPECT_EQ(MonthCellNumber("-"), 0.0);
    EXPECT_EQ(MonthCellNumber(""), 0.0);

    RowValues values;
    const DotFormatter f;
    MonthTableSettings s = whSettings();
    s.ResDecimals = 1;
    s.StaplesPropESort = 1; // kWh/m²
    const MonthTable t = BuildMonthTable(values, {}, {1, "P"}, s, f, text);
    const SheetCells sheet = MonthTableSheet(t);
    auto at = [&](int r, int c) { return sheet.cells.at({r, c}).value; };
    EXPECT_EQ(std::get<std::string>(at(1, 3)), "Total");
    EXPECT_EQ(std::get<std::string>(at(2, 1)), "V Ä R M E");
    EXPECT_EQ(std::get<std::string>(at(2, 2)), "Radiator");
    EXPECT_EQ(std::get<double>(at(2, 3)), 1.0);
    EXPECT_EQ(std::get<double>(at(3, 3)), 2.0);
    EXPECT_EQ(std::get<std::string>(at(18, 1)), "F R I");
    EXPECT_EQ(std::get<double>(at(18, 3)), 37.0);
    EXPECT_EQ(std::get<std::string>(at(20, 2)), "P Radiatorer");
    // One unit: sheet rows 24 to 27 (unit 2) stay empty, the sums stay on rows 28 to 30.
    for (int r = 24; r <= 27; ++r)
        EXPECT_EQ(sheet.cells.count({r, 2}), 0u) << r;
    EXPECT_EQ(std::get<std::string>(at(28, 2)), "Total El");
    EXPECT_EQ(std::get<std::string>(at(30, 2)), "Total Kyla");
    EXPECT_EQ(sheet.cells.count({1, 1}), 0u);
    EXPECT_EQ(sheet.cells.count({3, 1}), 0u);
}

TEST(MonthTableModel, ThePrintColumnsAcrossThePage) {
    EXPECT_EQ(ScalePage(10000).width, 608);
    EXPECT_EQ(ScalePage(10000).left(12), 9396);
    EXPECT_EQ(ScalePage(2100).width, 0);
    EXPECT_EQ(ScalePage(2106).width, 0);
    EXPECT_EQ(ScalePage(2107).width, 1);
}
