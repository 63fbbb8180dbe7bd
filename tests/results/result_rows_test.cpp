/*
 * Checks how a component's energy and power become the three cells of a table row, through view,
 * unit and price. GetObject turns a row number into a component and a price group. set_2_rad
 * formats the component it is given when the column is -1, or else a row kept by StoreData, and
 * set_2_rad_netto does the same for the building's net needs. SetToString writes chart figures and
 * stored columns as one text for copying. The figures set by fill differ between day, night and
 * whole day, so that swapped parts are noticed.
 */
#include "results/result_rows.h"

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

// The program's own number texts, with a point as the decimal sign.
class TableFormatter : public SignificantFormatter {
public:
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override {
        // The qualified name is needed: an unqualified lookup would stop at this member, which
        // takes no NumberFormat.
        return qel::FormatNumberSignificant(decimals, value, digits, mode, NumberFormat{});
    }
};

// Day, night and total differ in every quantity: power 10, 20, 30 W/m² and energy 1000, 2000, 3000 Wh/m²,
// times scale.
void fill(FysikalClass &c, float scale) {
    // Part 1 is day, 2 is night and 0 is the whole day, so the whole day comes last here and gets
    // the factor 3.
    const int parts[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        c.setMaxeff(parts[i], 10.0f * (i + 1) * scale);
        c.setEne(parts[i], 1000.0f * (i + 1) * scale);
    }
}

TEST(ResultRows, EachRowNumberHasItsComponentAndPriceGroup) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    using C = ComponentId;
    struct Case {
        int index;
        C component;
        std::int16_t group;
    };
    const Case cases[] = {
        {0, C::HeatRad, 1},        {1, C::HeatBatt, 1},     {2, C::HotWater, 1},
        {3, C::TotalHeat, 1},      {4, C::HeatHX, 1},       {5, C::CoolMachWaterEl, 2},
        {6, C::CoolMachEl, 2},     {7, C::LightPart, 2},    {8, C::AuxPart, 2},
        {9, C::FanPart, 2},        {10, C::ExtraEl, 2},     {11, C::ElTotal, 2},
        {12, C::CoolMachWater, 3}, {13, C::CoolBatt, 3},    {14, C::CoolTotal, 3},
        {15, C::CoolHX, 3},        {36, C::PersonPart, 3},  {37, C::SolarPart, 3},
        {38, C::CoolDistrict, 3},  {40, C::SolCellPart, 3},
    };
    for (const Case &c : cases) {
        // Starts at a value that no row has, so a group that is not set shows up.
        std::int16_t group = 99;
        // The addresses are compared, because the caller must get the result's own component and
        // not a copy with equal figures.
        EXPECT_EQ(GetObject(*r, c.index, group), &r->component(c.component)) << c.index;
        EXPECT_EQ(group, c.group) << c.index;
    }
    for (int other : {-1, 16, 17, 35, 39, 41, 50}) {
        std::int16_t group = 2;
        EXPECT_EQ(GetObject(*r, other, group), nullptr) << other;
        EXPECT_EQ(group, 2) << "the previous group stays for row " << other;
    }
    // Every row the table shows has a component.
    for (std::int16_t index : kEnergyTableOrder)
        EXPECT_TRUE(EnergyTableRowOf(index).has_value()) << index;
}

// One view with its settings and the cells it must give for the figures of fill(q, 1). D decides
// in the cases where G is 3: there 1 and 3 lead to energy, 2 and 4 to power. A price group of 0
// has no price, so its costs are zero whatever the energy.
struct RowCase {
    const char *what;
    std::int32_t G, D;
    std::int32_t ESort, PSort;
    std::int16_t decimals;
    std::int32_t energyCost, powerCost;
    std::int16_t group;
    RowCells cells;
};

// Traced for the day cell: heating energy of 1000 Wh/m² is 1 kWh/m², times 200 m² gives 200 kWh,
// times 1.5 gives 300. Heating power of 10 W/m² over the same area is 2 kW, times 10 gives 20.
TEST(ResultRows, ARowShowsEnergyPowerOrCostsByTheView) {
    FysikalClass q;
    fill(q, 1.0f);
    const StoredResultColumns columns;
    const TableFormatter formatter;
    const RowCase cases[] = {
        {"energy view, kWh/m²", 1, 1, 1, 0, 1, 0, 0, 1, {"1.0", "2.0", "3.0"}},
        {"power view, W/m²", 2, 2, 1, 0, 0, 0, 0, 1, {"10", "20", "30"}},
        {"duration view with the energy table", 3, 3, 1, 0, 0, 0, 0, 1, {"1", "2", "3"}},
        {"duration view with the energy bars' table", 3, 1, 1, 0, 0, 0, 0, 1, {"1", "2", "3"}},
        {"duration view with the power table", 3, 2, 1, 0, 0, 0, 0, 1, {"10", "20", "30"}},
        {"duration view with the power figures", 3, 4, 1, 0, 0, 0, 0, 1, {"10", "20", "30"}},
        // Energy in kWh for 200 m² (200, 400, 600 kWh) times the price of the row's group.
        {"energy costs, heating", 1, 1, 0, 0, 0, 1, 0, 1, {"300", "600", "900"}},
        {"energy costs, electricity", 1, 1, 0, 0, 0, 1, 0, 2, {"400", "800", "1200"}},
        {"energy costs, cooling", 1, 1, 0, 0, 0, 1, 0, 3, {"100", "200", "300"}},
        {"energy costs, no group", 1, 1, 0, 0, 2, 1, 0, 0, {"0.00", "0.00", "0.00"}},
        // Power in kW for 200 m² (2, 4, 6 kW) times the price per kW.
        {"power costs, heating", 2, 2, 0, 0, 0, 0, 1, 1, {"20", "40", "60"}},
        {"power costs, cooling", 2, 2, 0, 0, 0, 0, 1, 3, {"60", "120", "180"}},
        {"power costs do not touch energy", 1, 1, 1, 0, 0, 0, 1, 1, {"1", "2", "3"}},
        // Whole-building units multiply by the floor area; without one they show 0.
        {"energy for the building", 1, 1, 5, 0, 0, 0, 0, 1, {"200", "400", "600"}},
        // A view without a table of its own writes power, and tells the user nothing.
        {"view 0", 0, 3, 1, 0, 0, 0, 0, 1, {"10", "20", "30"}},
        {"view 6", 6, 6, 1, 0, 0, 0, 0, 1, {"10", "20", "30"}},
    };
    for (const RowCase &c : cases) {
        // A new settings object for each case keeps the switches of one case from reaching the
        // next.
        ResultsWindowSettings s;
        s.Precentation_Mode_G = c.G;
        s.Precentation_Mode_D = c.D;
        s.StaplesPropESort = c.ESort;
        s.StaplesPropPSort = c.PSort;
        s.ResDecimals = c.decimals;
        s.UseEnergyCost = c.energyCost;
        s.UsePowerCost = c.powerCost;
        s.EnergyCostHeat = 1.5f;
        s.EnergyCostElectr = 2.0f;
        s.EnergyCostCool = 0.5f;
        s.PowerCostHeat = 10.0f;
        s.PowerCostElectr = 20.0f;
        s.PowerCostCool = 30.0f;
        s.Qe_Totalyta = 200.0f;
        EXPECT_EQ(set_2_rad(s, c.group, -1, 3, q, columns, formatter), c.cells) << c.what;
    }
}

// A missing area gives zeros and no error. Costs are affected too, in whatever unit is chosen,
// because they are reckoned from the energy or power of the whole building.
TEST(ResultRows, WholeBuildingFiguresWithoutAFloorAreaAreZero) {
    FysikalClass q;
    fill(q, 1.0f);
    const StoredResultColumns columns;
    const TableFormatter formatter;
    struct Case {
        std::int32_t G, ESort, PSort, energyCost, powerCost;
    };
    const Case cases[] = {
        {1, 5, 0, 0, 0}, {1, 7, 0, 0, 0}, {2, 0, 3, 0, 0}, {1, 1, 0, 1, 0}, {2, 0, 0, 0, 1}};
    for (const Case &c : cases) {
        ResultsWindowSettings s;
        s.Precentation_Mode_G = c.G;
        s.StaplesPropESort = c.ESort;
        s.StaplesPropPSort = c.PSort;
        s.UseEnergyCost = c.energyCost;
        s.UsePowerCost = c.powerCost;
        s.EnergyCostHeat = 1.5f;
        s.PowerCostHeat = 10.0f;
        s.Qe_Totalyta = 0;
        EXPECT_EQ(set_2_rad(s, 1, -1, 3, q, columns, formatter), (RowCells{"0", "0", "0"}))
            << c.G << " " << c.ESort << " " << c.PSort;
        // The net need does not follow the cost switches, so the last two cases still show 3000
        // Wh/m² as "3" and 30 W/m² as "30". The first three have a whole-building unit and show
        // "0".
        EXPECT_EQ(set_2_rad_netto(s, -1, NetNeed::BuildingHeat, q, columns, 0, 40, formatter).Restot,
                  c.ESort >= 4 || c.PSort >= 2 ? "0"
                  : c.G == 1                   ? "3"
                                               : "30");
    }
}

TEST(ResultRows, AStoredColumnIsShownFromItsDetailedRows) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    fill(r->TotalHeat(), 2.0f);
    fill(r->BuildingCool(), 3.0f);
    fill(r->BuildingHeat(), 4.0f);
    StoredResultColumns columns;
    // Has to run before the second fill of TotalHeat: the column then holds 2, 4 and 6 kWh/m²
    // while the current result goes on to 5, 10 and 15.
    columns.StoreData(4, RunKeyValuesOf(*r, 1, 1), *r, [&](std::int16_t n) { return texts.Strings(n); });
    // The current result moves on; the column keeps the stored run.
    fill(r->TotalHeat(), 5.0f);

    ResultsWindowSettings s;
    s.StaplesPropESort = 1; // kWh/m²
    const TableFormatter formatter;
    // Holds no figures. With a stored column the component passed in is not what is shown, and a
    // cell taken from this one would give 0.
    FysikalClass unused;
    EXPECT_EQ(set_2_rad(s, 1, 4, 3, unused, columns, formatter), (RowCells{"2", "4", "6"}));
    EXPECT_EQ(set_2_rad(s, 1, -1, 3, r->TotalHeat(), columns, formatter), (RowCells{"5", "10", "15"}));
    s.Precentation_Mode_G = 2;
    EXPECT_EQ(set_2_rad(s, 1, 4, 3, unused, columns, formatter), (RowCells{"20", "40", "60"}));

    // The net needs come from the stored rows 16 and 17.
    s.Precentation_Mode_G = 1;
    EXPECT_EQ(set_2_rad_netto(s, 4, NetNeed::BuildingHeat, unused, columns, 0, 40, formatter),
              (RowCells{"4", "8", "12"}));
    EXPECT_EQ(set_2_rad_netto(s, 4, NetNeed::BuildingCool, unused, columns, 0, 40, formatter),
              (RowCells{"3", "6", "9"}));

    // Column -1 stands for the current result; any other number has to be a stored column, so both
    // 26 and -2 are refused. The stored row is checked as well, and 51 is beyond its range.
    EXPECT_THROW(set_2_rad(s, 1, 26, 3, unused, columns, formatter), vb::SubscriptOutOfRange);
    EXPECT_THROW(set_2_rad(s, 1, -2, 3, unused, columns, formatter), vb::SubscriptOutOfRange);
    EXPECT_THROW(set_2_rad(s, 1, 4, 51, unused, columns, formatter), vb::SubscriptOutOfRange);
    EXPECT_THROW(set_2_rad_netto(s, 26, NetNeed::BuildingHeat, unused, columns, 0, 40, formatter),
                 vb::SubscriptOutOfRange);
}

// ResDecimals does not reach the net need, which is rounded to whole numbers: 24.68 W/m² becomes
// "25", where set_2_rad writes "24.680".
TEST(ResultRows, NetNeedsShowWholeNumbersAndTheirOwnQuantity) {
    FysikalClass need;
    fill(need, 1.234f);
    const StoredResultColumns columns;
    const TableFormatter formatter;
    ResultsWindowSettings s;
    s.StaplesPropESort = 0; // Wh/m²
    s.ResDecimals = 3;
    s.UseEnergyCost = 1; // costs never reach the net need
    s.EnergyCostHeat = 100;
    s.Precentation_Mode_G = 3;
    s.Precentation_Mode_D = 2; // the energy table shows power here, the net need energy
    EXPECT_EQ(set_2_rad_netto(s, -1, NetNeed::BuildingHeat, need, columns, 0, 40, formatter),
              (RowCells{"1234", "2468", "3702"}));
    EXPECT_EQ(set_2_rad(s, 1, -1, 0, need, columns, formatter), (RowCells{"12.340", "24.680", "37.020"}));
    s.Precentation_Mode_G = 2;
    EXPECT_EQ(set_2_rad_netto(s, -1, NetNeed::BuildingHeat, need, columns, 0, 40, formatter),
              (RowCells{"12", "25", "37"}));
}

// The day energy is 1e9 kWh/m², times 1e20 m² and a price of 1e10 gives 1e39. The largest single
// is about 3.4e38, so the row must throw and not show an infinite cost.
TEST(ResultRows, AValueBeyondTheSingleRangeIsAnOverflow) {
    FysikalClass q;
    q.setEne(1, 1.0e12); // the largest energy a component keeps, Wh/m²
    const StoredResultColumns columns;
    const TableFormatter formatter;
    ResultsWindowSettings s;
    s.UseEnergyCost = 1;
    s.EnergyCostHeat = 1.0e10f;
    s.Qe_Totalyta = 1.0e20f;
    EXPECT_THROW(set_2_rad(s, 1, -1, 0, q, columns, formatter), vb::Overflow);
}

TEST(ResultRows, TheCopyOfFiguresIsTabSeparatedWithCarriageReturns) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    fill(r->HeatBatt(), 1.0f);     // row 1
    fill(r->BuildingCool(), 0.5f); // row 17
    StoredResultColumns columns;
    columns.StoreData(1, RunKeyValuesOf(*r, 1, 1), *r, [&](std::int16_t n) { return texts.Strings(n); });
    // The stored blocks take their header from this name and the chart blocks from
    // ChartFigColName, so both are set to the same text.
    columns.SetStaplename(1, "Base");

    ChartFigureTables fig;
    fig.ChartFigColName[1] = "Base";
    for (int row = 1; row <= 13; ++row)
        fig.ChartFigRowName[static_cast<size_t>(row)] = "r" + std::to_string(row);
    // Indexed by column first, then by row. Rows 1 to 6 come out in the energy block with unit 1,
    // rows 8 to 13 in the power block with unit 2; row 7 has a name here but appears in neither.
    fig.ChartFigValue[1][1] = 12.5f;
    // Has more digits than are written: the text keeps seven significant ones, 0,1234568.
    fig.ChartFigValue[1][8] = 0.1234567891f;
    fig.ChartFigUnit[1] = "kWh/m²,år";
    fig.ChartFigUnit[2] = "W/m²";

    ResultsWindowSettings s;
    s.StaplesPropNrOfCol = 1;
    s.StaplesPropESort = 1; // kWh/m²
    s.StaplesPropPSort = 0; // W/m²
    s.YearText = "år";
    const std::string text = SetToString(fig, columns, s, texts, NumberFormat{",", " "});

    EXPECT_EQ(text.find('\n'), std::string::npos);
    const std::string charts = "<2786>\r\tBase\r"
                               "r1\t12,5\tkWh/m²,år\rr2\t0\tkWh/m²,år\rr3\t0\tkWh/m²,år\r"
                               "r4\t0\tkWh/m²,år\rr5\t0\tkWh/m²,år\rr6\t0\tkWh/m²,år\r"
                               "<7023>\r\tBase\r"
                               "r8\t0,1234568\tW/m²\rr9\t0\tW/m²\rr10\t0\tW/m²\r"
                               "r11\t0\tW/m²\rr12\t0\tW/m²\rr13\t0\tW/m²\r";
    // Stops the test on a mismatch, because the checks below find their place by the length of
    // this text.
    ASSERT_EQ(text.substr(0, charts.size()), charts);

    // Whole-day energy first, converted to the chosen unit and labelled by the stored rows.
    const std::string totalEnergy = "<7075>\r\tBase\r<2889>\t3\tkWh/m²,år\r<1542>\t0\tkWh/m²,år\r";
    // The whole day of row 1 holds 3000 Wh/m², written as 3. Row 17 was filled with half of that,
    // which gives the 1,5 in the net needs below.
    EXPECT_EQ(text.substr(charts.size(), totalEnergy.size()), totalEnergy);
    // The net needs follow a line of their own, and the blocks come in their order.
    EXPECT_NE(
        text.find("<2891>\t0\tkWh/m²,år\r<7081>\r<1500>\t0\tkWh/m²,år\r<1497>\t1,5\tkWh/m²,år\r<7078>\r"),
        std::string::npos);
    // Each search begins just past the title found before it, so a block that comes too early is
    // not found and the order is proved along with the presence.
    std::size_t at = charts.size();
    for (const char *title : {"<7075>", "<7078>", "<7076>", "<7079>", "<7077>", "<7080>"}) {
        const std::size_t next = text.find(std::string(title) + "\r\tBase\r", at);
        ASSERT_NE(next, std::string::npos) << title;
        at = next + 1;
    }
    // Day-part power of row 1 (10 W/m²) and night energy of row 17 (1000 Wh/m²).
    EXPECT_NE(text.find("<7079>\r\tBase\r<2889>\t10\tW/m²\r"), std::string::npos);
    // The title that follows ties the match to the end of the night energy block; the figure alone
    // could stand elsewhere in the text.
    EXPECT_NE(text.find("<1497>\t1\tkWh/m²,år\r<7080>"), std::string::npos);
    // Each stored block: title, header, 17 rows and the net-need line.
    std::size_t lines = 0;
    for (char ch : text)
        lines += ch == '\r';
    // Two chart blocks of 8 lines make 16 and six stored blocks of 20 lines make 120, so 136
    // carriage returns in all.
    EXPECT_EQ(lines, 2 * (2 + 6) + 6 * (2 + 17 + 1));
}

// Column C has a name and a value but lies beyond StaplesPropNrOfCol, so neither may appear in the
// text.
TEST(ResultRows, TheCopyOfFiguresHasOneCellPerColumnInUse) {
    const NumberedTexts texts;
    StoredResultColumns columns;
    ChartFigureTables fig;
    fig.ChartFigColName[1] = "A";
    fig.ChartFigColName[2] = "B";
    fig.ChartFigColName[3] = "C";
    fig.ChartFigValue[2][1] = 7;
    fig.ChartFigValue[3][1] = 9;
    ResultsWindowSettings s;
    s.StaplesPropNrOfCol = 2;
    const std::string text = SetToString(fig, columns, s, texts);
    // The first title ends with the carriage return at position 6. The inner search from 7 finds
    // the end of the header and the outer one the end of the first row, so three lines are
    // compared. The row has no name or unit here, which leaves its first and last cells empty.
    EXPECT_EQ(text.substr(0, text.find("\r", text.find("\r", 7) + 1) + 1), "<2786>\r\tA\tB\r\t0\t7\t\r");
    s.StaplesPropNrOfCol = 26;
    EXPECT_THROW(SetToString(fig, columns, s, texts), vb::SubscriptOutOfRange);
}

} // namespace
} // namespace qel
