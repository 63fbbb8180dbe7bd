/*
 * Runs the two result exports on small made-up results and compares all that matters in their
 * output. OUT_Text turns one ResultatClass into text that ResultTextFileBytes makes into file
 * bytes, while StoredColumnsSheet lays out the stored columns as cells keyed by row and column.
 * Both take their units and area from ResultsWindowSettings and their rows from a table made by
 * NewResultTable. Texts appear as their number in angle brackets, so the expected strings do not
 * depend on a language.
 */
#include "results/result_exports.h"

#include "platform/vb.h"
#include "project/number_texts.h"
#include "results/resultat_class.h"
#include "results/stored_result_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

struct NumberedTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

class TableFormatter : public SignificantFormatter {
public:
    // The call below needs its qel:: prefix: without it the name would find this member, which
    // takes four arguments and not five, and the code would not compile.
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override {
        return qel::FormatNumberSignificant(decimals, value, digits, mode, NumberFormat{});
    }
};

std::string lines(const std::vector<std::string> &all) {
    std::string out;
    for (const std::string &l : all)
        out += l + '\r';
    // The CR ends every line, the last one included, just as in the text from OUT_Text.
    return out;
}

// kW for the whole building of 100 m², kWh/m² a year, one decimal.
ResultsWindowSettings units() {
    // With these units 10 W/m² becomes 10 * 100 / 1000 = 1.0 kW, and 30000 Wh/m² becomes 30.0
    // kWh/m²; the area counts for the power alone.
    ResultsWindowSettings s;
    s.StaplesPropPSort = 3;
    s.StaplesPropPSortText = "kW";
    s.StaplesPropESort = 1;
    s.StaplesPropESortText = "kWh/m2";
    s.Qe_Totalyta = 100;
    s.ResDecimals = 1;
    return s;
}

struct TextFixture {
    // Must stay the first member: Resultat and table are built from it, and members are
    // initialised in the order they are declared.
    NumberedTexts texts;
    ResultatClass Resultat{texts};
    ResultTable table = NewResultTable(texts);
    TableFormatter formatter;

    TextFixture() {
        // W/m² and Wh/m²: day part 1, night part 2, whole day 0.
        Resultat.HeatRad().setEff(1, 10);
        Resultat.HeatRad().setEff(2, 5);
        // The whole day has a value of its own, neither the sum nor the larger of 10 and 5, so the
        // 1.2 in the text shows that cell 0 is read and not worked out from the parts.
        Resultat.HeatRad().setEff(0, 12);
        Resultat.HeatRad().setEne(1, 30000);
        Resultat.HeatRad().setEne(2, 10000);
        Resultat.HeatRad().setEne(0, 40000);
        Resultat.LightPart().setEff(1, 8);
        Resultat.LightPart().setEff(0, 8);
        Resultat.LightPart().setEne(1, 12345);
        Resultat.LightPart().setEne(0, 12345);
        // Not part of the text.
        Resultat.CoolBatt().setEff(0, 99);
        Resultat.SolarPart().setEne(0, 99000);
    }
};

TEST(ResultExports, TheTextHoldsPowersThenEnergiesOfTheTwelveRows) {
    TextFixture f;
    // A row without figures is still written, with zeros in the day, night and whole-day fields.
    const std::string zeros = "\t0.0\t0.0\t0.0\t";
    const std::string text =
        OUT_Text(f.Resultat, f.table, {"house.qel", "201218"}, units(), f.formatter, f.texts);
    const std::string expected = lines({
        "<2913>house.qel\t<2914>201218",
        "\t<2875> kW",
        "\t<481>\t<480>\t<2876>",
        "<7065>" + zeros + "kW",
        "<7066>" + zeros + "kW",
        "<879>\t0.8\t0.0\t0.8\tkW",
        "<881>" + zeros + "kW",
        "<1476>" + zeros + "kW",
        "<1545>" + zeros + "kW",
        "<2872>" + zeros + "kW",
        "<2892>\t1.0\t0.5\t1.2\tkW",
        "<2889>" + zeros + "kW",
        "<2882>" + zeros + "kW",
        "<2872>" + zeros + "kW",
        "<2891>" + zeros + "kW",
        "",
        "\t<2871> kWh/m2",
        "\t<481>\t<480>\t<2876>",
        "<7065>" + zeros + "kWh/m2",
        "<7066>" + zeros + "kWh/m2",
        "<879>\t12.3\t0.0\t12.3\tkWh/m2",
        "<881>" + zeros + "kWh/m2",
        "<1476>" + zeros + "kWh/m2",
        "<1545>" + zeros + "kWh/m2",
        "<2872>" + zeros + "kWh/m2",
        "<2892>\t30.0\t10.0\t40.0\tkWh/m2",
        "<2889>" + zeros + "kWh/m2",
        "<2882>" + zeros + "kWh/m2",
        "<2872>" + zeros + "kWh/m2",
        "<2891>" + zeros + "kWh/m2",
    });
    // The comparison is exact, so it also fixes the row order, the tabs and the blank line between
    // powers and energies. Text 2872 appears twice in each block, so a row can't be found by its
    // label alone.
    EXPECT_EQ(text, expected);
    // The file holds the text, then CR LF; non-ASCII text goes out in Windows-1252.
    EXPECT_EQ(ResultTextFileBytes(text), expected + "\r\n");
    // The sign ² takes two bytes in UTF-8 and the single byte B2 in the file. The CR of the last
    // line stays in front of the added CR LF.
    EXPECT_EQ(ResultTextFileBytes("m²\r"), "m\xB2\r\r\n");
}

TEST(ResultExports, PricesMultiplyTheirGroupOnlyWithACostUnit) {
    TextFixture f;
    ResultsWindowSettings s = units();
    // Heat and electricity are priced apart, and power apart from energy, so row and block
    // together decide the factor: the radiator row takes the heat prices and the lighting row the
    // electricity prices.
    s.PowerCostHeat = 3;
    s.PowerCostElectr = 2000;
    s.EnergyCostHeat = 0.5;
    s.EnergyCostElectr = 2;
    // Without a cost unit text every factor is 1.
    std::string text = OUT_Text(f.Resultat, f.table, {}, s, f.formatter, f.texts);
    EXPECT_NE(text.find("<879>\t0.8\t0.0\t0.8\tkW\r"), std::string::npos);

    // This one text switches on the power prices as well as the energy prices. Lighting becomes
    // 0.8 * 2000 = 1600.0 in power and 12.345 * 2 = 24.69, shown as 24.7, in energy; multiplying
    // the rounded 12.3 would give 24.6.
    s.EnergyCostSort = "kr";
    text = OUT_Text(f.Resultat, f.table, {}, s, f.formatter, f.texts);
    EXPECT_NE(text.find("<879>\t1600.0\t0.0\t1600.0\tkW\r"), std::string::npos) << text;
    EXPECT_NE(text.find("<2892>\t3.0\t1.5\t3.6\tkW\r"), std::string::npos) << text;
    EXPECT_NE(text.find("<879>\t24.7\t0.0\t24.7\tkWh/m2\r"), std::string::npos) << text;
    EXPECT_NE(text.find("<2892>\t15.0\t5.0\t20.0\tkWh/m2\r"), std::string::npos) << text;
}

TEST(ResultExports, WholeNumbersWithNoDecimals) {
    TextFixture f;
    ResultsWindowSettings s = units();
    s.ResDecimals = 0;
    s.StaplesPropPSort = 0; // W/m²
    s.StaplesPropPSortText = "W/m2";
    const std::string text = OUT_Text(f.Resultat, f.table, {}, s, f.formatter, f.texts);
    // In W/m² neither the area nor the division by 1000 applies, so 10, 5 and 12 pass straight
    // through, and with 0 decimals the decimal sign goes too.
    EXPECT_NE(text.find("<2892>\t10\t5\t12\tW/m2\r"), std::string::npos) << text;
}

// ---- The sheet of stored columns ----

struct SheetFixture {
    NumberedTexts texts;
    ResultTable table = NewResultTable(texts);
    StoredResultColumns columns;

    // Column k: radiator power 10k, 20k, 30k W/m² (day, night, whole day) and energy 1000k, 2000k, 3000k
    // Wh/m²; net heating need 7k W/m² and net cooling need 5000k Wh/m² for the whole day.
    SheetFixture() {
        for (int k = 1; k <= 3; ++k) {
            FysikalClass heat;
            // The powers go into Maxeff because the sheet reads them there, while OUT_Text reads
            // Eff.
            heat.setMaxeff(1, 10.0 * k);
            heat.setMaxeff(2, 20.0 * k);
            heat.setMaxeff(0, 30.0 * k);
            heat.setEne(1, 1000.0 * k);
            heat.setEne(2, 2000.0 * k);
            heat.setEne(0, 3000.0 * k);
            // Index 0 is the radiator row; the net needs are stored under the indexes given by
            // NetNeed.
            columns.set_2_rada(0, k, heat);
            FysikalClass netHeat;
            netHeat.setMaxeff(0, 7.0 * k);
            columns.set_2_rada(static_cast<int>(NetNeed::BuildingHeat), k, netHeat);
            FysikalClass netCool;
            netCool.setEne(0, 5000.0 * k);
            columns.set_2_rada(static_cast<int>(NetNeed::BuildingCool), k, netCool);
            columns.SetStaplename(k, "col" + std::to_string(k));
        }
    }
};

std::string textAt(const SheetCells &s, int row, int col) {
    auto it = s.cells.find({row, col});
    // A cell that was never written is told apart from one holding empty text, since the tests
    // expect both.
    if (it == s.cells.end())
        return "(none)";
    // Text comes back as it is. A number is narrowed to float before printing: 1.4 held as a
    // Single and widened to double is about 1.39999998, and only the float prints as 1.4.
    if (const std::string *t = std::get_if<std::string>(&it->second.value))
        return *t;
    // Numbers were Singles before the sheet took them.
    return vb::CStr(static_cast<float>(std::get<double>(it->second.value)));
}

TEST(ResultExports, TheSheetPlacesEachColumnInABlockOfFour) {
    SheetFixture f;
    ResultsWindowSettings s = units(); // kW for 100 m², kWh/m²
    // Block k covers columns 4k - 2 to 4k with its name in the middle one, so block 2 is columns 6
    // to 8 and is named in 7. Powers have their title in row 2, headings in 3 and figures in 4 to
    // 19; the energies repeat this 19 rows lower, down to 38.
    s.StaplesPropNrOfCol = 3;
    const SheetCells sheet = StoredColumnsSheet(f.columns, f.table, s, "", 201218093000, f.texts);
    EXPECT_EQ(textAt(sheet, 1, 1), "<2913><2893>");
    EXPECT_EQ(textAt(sheet, 1, 2), "<2914>201218093000");
    EXPECT_EQ(textAt(sheet, 2, 1), "<2875> [kW]");
    EXPECT_TRUE(sheet.cells.at({2, 1}).bold);
    EXPECT_EQ(textAt(sheet, 21, 1), "<2871> [kWh/m2]");
    struct Case {
        int row, col;
        const char *text;
    };
    // The figures trace back to the fixture: cell 4,12 is the whole day of column 3, 90 * 100 /
    // 1000 = 9, and cell 23,8 that of column 2, 6000 / 1000 = 6. Row 5 has no stored values and
    // still shows 0.
    const Case cases[] = {
        {2, 3, "col1"},
        {2, 7, "col2"},
        {2, 11, "col3"},
        {21, 11, "col3"},
        {3, 2, "<481>"},
        {3, 3, "<480>"},
        {3, 4, "<2876>"},
        {22, 10, "<481>"},
        // Heating radiators: 10k W/m² x 100 m² in kW, then energies in kWh/m².
        {4, 2, "1"},
        {4, 3, "2"},
        {4, 4, "3"},
        {4, 10, "3"},
        {4, 12, "9"},
        {23, 2, "1"},
        {23, 8, "6"},
        {5, 2, "0"},
        {4, 1, "<2892>"},
        {19, 1, "<2891>"},
        {38, 1, "<2891>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textAt(sheet, c.row, c.col), c.text) << c.row << "," << c.col;
    // Columns E, I and M hold nothing; numbers show two decimals.
    for (int row = 1; row <= 38; ++row)
        for (int col : {5, 9, 13})
            EXPECT_TRUE(textAt(sheet, row, col) == "(none)" || textAt(sheet, row, col).empty()) << row;
    EXPECT_EQ(sheet.cells.at({4, 2}).numberFormat, "0.00");
    EXPECT_FALSE(sheet.cells.count({39, 1})) << "no net need without the setting";
    EXPECT_EQ(sheet.columnWidths.at(1), 15);
}

TEST(ResultExports, OneColumnHasNoNamesAndNoneHasOnlyTheLabels) {
    SheetFixture f;
    ResultsWindowSettings s = units();
    s.StaplesPropNrOfCol = 1;
    SheetCells sheet = StoredColumnsSheet(f.columns, f.table, s, "/p/a.qel", 1, f.texts);
    EXPECT_EQ(textAt(sheet, 1, 1), "<2913>/p/a.qel");
    // With a single column only the name is dropped; its block keeps columns 2 to 4, and the place
    // of a second block stays unwritten.
    EXPECT_EQ(textAt(sheet, 2, 3), "(none)");
    EXPECT_EQ(textAt(sheet, 4, 4), "3");
    EXPECT_EQ(textAt(sheet, 4, 6), "(none)");

    s.StaplesPropNrOfCol = 0;
    sheet = StoredColumnsSheet(f.columns, f.table, s, "", 1, f.texts);
    // Going through every cell catches a stray heading or figure: beyond column 1, only the second
    // cell of rows 1, 2 and 21 may exist.
    for (const auto &[at, cell] : sheet.cells) {
        const bool allowed =
            at.second == 1 || at == std::pair{1, 2} || at == std::pair{2, 2} || at == std::pair{21, 2};
        EXPECT_TRUE(allowed) << at.first << "," << at.second;
    }
}

TEST(ResultExports, TheNetNeedBlockFollowsWithTheSetting) {
    SheetFixture f;
    ResultsWindowSettings s = units();
    s.StaplesPropNrOfCol = 3;
    // Adds a block below row 38 with the same column layout, powers from row 39 and energies from
    // row 44. The whole-day figure of column 2 is therefore in sheet column 8 here too.
    s.ShowBuildingNetNeed = 1;
    const SheetCells sheet = StoredColumnsSheet(f.columns, f.table, s, "", 1, f.texts);
    EXPECT_EQ(textAt(sheet, 39, 1), "<2917> [kW]");
    EXPECT_TRUE(sheet.cells.at({39, 1}).bold);
    EXPECT_EQ(textAt(sheet, 44, 1), "<2918> [kWh/m2]");
    EXPECT_EQ(textAt(sheet, 39, 7), "col2");
    EXPECT_EQ(textAt(sheet, 40, 6), "<481>");
    EXPECT_FALSE(sheet.cells.at({40, 6}).bold);
    EXPECT_EQ(textAt(sheet, 40, 1), "");
    EXPECT_EQ(textAt(sheet, 41, 1), "(none)");
    // Net heating need of column 2: 14 W/m² whole day = 1.4 kW; cooling need energy of column 3: 15 kWh/m².
    EXPECT_EQ(textAt(sheet, 41, 8), "1.4");
    EXPECT_EQ(textAt(sheet, 47, 12), "15");
    // The cells are sorted by row and then column, so the last key gives the bottom row and
    // nothing lies below 47.
    EXPECT_EQ(sheet.cells.rbegin()->first.first, 47);
}

} // namespace
} // namespace qel
