/*
 * Turns a combined result set into the energy and power tables of the window, and those tables
 * into copy text or sheet cells. The row list gives for each position a component and its row
 * index in either table. FillCoRunTables has the rows written into a grid by index and reads them
 * back in list order, so CoRunCopyText and CoRunSheet only walk finished strings. The row
 * predicates work on the same indices.
 */
#include "printing/co_run_tables.h"

#include "project/number_texts.h"
#include "results/result_table_rows.h"

namespace qel {

namespace {

// Energy and power indices share one grid of 36 rows, so an index may occur only once in kRows; a
// second use would overwrite the first row's texts. The highest in use is 35.
struct RowOfTable {
    std::int16_t energy;
    std::int16_t power;
    ComponentId component;
};

// In the order of the copy: heat, electricity, cooling.
constexpr std::array<RowOfTable, kCoRunRows> kRows{{
    {11, 12, ComponentId::HeatRad},
    {26, 6, ComponentId::HeatBatt},
    {35, 31, ComponentId::HotWater},
    {20, 0, ComponentId::TotalHeat},
    {28, 8, ComponentId::HeatHX},
    {15, 16, ComponentId::CoolMachWaterEl},
    {25, 5, ComponentId::CoolMachEl},
    {29, 9, ComponentId::LightPart},
    {24, 4, ComponentId::AuxPart},
    {30, 10, ComponentId::FanPart},
    {34, 32, ComponentId::ExtraEl},
    {22, 2, ComponentId::ElTotal},
    {18, 17, ComponentId::CoolMachWater},
    {27, 7, ComponentId::CoolBatt},
    {33, 19, ComponentId::CoolTotal},
    {23, 3, ComponentId::CoolHX},
}};

// The window's own row names, shown until a co-run names the rows by their components.
constexpr std::array<const char *, kCoRunRows> kDesignNames{
    "Radiator",    "Värmebatt", "Tappvarmv", "Totalt",     "Återvinning", "Kylmaskiner",
    "Kylmaskiner", "Belysning", "Maskiner",  "Fläktar",    "Extra",       "Totalt",
    "Vattenkrets", "Kylbatt",   "Totalt",    "Återvinning"};

// Stands in for the window's table: the setters store day, night and total texts in columns 0, 1
// and 2 of the row. The row is not checked and must lie in 0 to 35.
class CellsOf final : public ResultTableForm {
public:
    explicit CellsOf(std::int16_t decimals) : decimals_(decimals) {}
    void setResdag(std::int16_t row, const std::string &text) override { cells[row][0] = text; }
    void setResnatt(std::int16_t row, const std::string &text) override { cells[row][1] = text; }
    void setRestot(std::int16_t row, const std::string &text) override { cells[row][2] = text; }
    std::int16_t NrOfDecimals() const override { return decimals_; }
    std::array<std::array<std::string, 3>, 36> cells{};

private:
    std::int16_t decimals_;
};

} // namespace

// Position counts from 0 to 15 and is not a row index; anything else, negative values included,
// makes at() throw std::out_of_range.
ComponentId CoRunRowComponent(int position) {
    return kRows.at(static_cast<std::size_t>(position)).component;
}

std::vector<std::int16_t> CoRunHelpTexts(std::int16_t row) {
    // The two rows (the same twice for a row alone) that share a help: its text numbers.
    struct Help {
        std::int16_t row, twin;
        std::vector<std::int16_t> texts;
    };
    // Mostly an energy row and its power row share a help, but 15 pairs with 18, while 16 and 17
    // stand alone. Row 12 thus gives 2907 and 3230, row 16 only 2908, and an unlisted row such as
    // 1 an empty list.
    static const Help kHelp[] = {
        {11, 12, {2907, 3230}}, {26, 6, {2901, 3230}}, {35, 31, {2912}},      {20, 0, {2895, 3230}},
        {28, 8, {2903, 3230}},  {15, 18, {302}},       {16, 16, {2908}},      {17, 17, {2909}},
        {25, 5, {2899}},        {29, 9, {2897}},       {24, 4, {2898}},       {30, 10, {2900}},
        {34, 32, {2911}},       {22, 2, {2896}},       {27, 7, {2902, 3230}}, {33, 19, {2910}},
        {23, 3, {2904}},
    };
    for (const Help &h : kHelp)
        if (row == h.row || row == h.twin)
            return h.texts;
    return {};
}

CoRunTables FillCoRunTables(ResultatClass &result, const CoRunTableOptions &o) {
    CellsOf cells(o.decimals);
    const SignificantIn formatter(o.format);
    const double mode = o.wholeBuilding ? 2 : 1;
    // The exponents of ten of the units: 3 and 6 for kW and MWh, 0 and 3 for W/m² and kWh/m². They
    // must agree with CoRunPowerUnit and CoRunEnergyUnit, which choose the labels by the same
    // flag.
    const double powerExponent = o.wholeBuilding ? 3 : 0;
    const double energyExponent = o.wholeBuilding ? 6 : 3;
    for (const RowOfTable &row : kRows) {
        // Set anew for each row, so that every call starts from kTableMode whatever the previous
        // call did with the variable.
        std::int16_t formatMode = kTableMode;
        SetResultRow(cells, row.power, row.energy, result.component(row.component), powerExponent,
                     energyExponent, mode, formatMode, o.floorArea, formatter);
    }
    CoRunTables t;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // The position i indexes both kRows and kDesignNames, so a change of order in one must be
        // made in the other: position 2 is HotWater and "Tappvarmv".
        const std::string name =
            o.namesFromResult ? result.component(kRows[i].component).sNamn() : kDesignNames[i];
        t.energy.push_back({kRows[i].energy, name, cells.cells[static_cast<std::size_t>(kRows[i].energy)]});
        t.power.push_back({kRows[i].power, name, cells.cells[static_cast<std::size_t>(kRows[i].power)]});
    }
    return t;
}

std::string CoRunPowerUnit(bool wholeBuilding) {
    return wholeBuilding ? "[kW]" : "[W/m²]";
}

std::string CoRunEnergyUnit(bool wholeBuilding, const std::string &yearText) {
    return wholeBuilding ? "[MWh/" + yearText + "]" : "[kWh/m²," + yearText + "]";
}

bool IsCoRunAirRow(std::int16_t row) {
    // Both indices of six components; in each pair the energy index is the power index plus 20, as
    // 3 and 23 for CoolHX.
    for (std::int16_t r : {3, 5, 6, 7, 8, 10, 23, 25, 26, 27, 28, 30})
        if (r == row)
            return true;
    return false;
}

bool IsCoRunWaterCoolingRow(std::int16_t row) {
    // 15 and 16 are the energy and power of CoolMachWaterEl, 18 and 17 those of CoolMachWater.
    return row == 15 || row == 16 || row == 17 || row == 18;
}

std::optional<CoRunRowVisibility> CoRunRowsShown(std::int16_t systemType) {
    switch (systemType) {
    case 0:
        return CoRunRowVisibility{false, false};
    case 1:
    case 3:
    case 4:
    case 5:
        return CoRunRowVisibility{true, true};
    case 2:
        return CoRunRowVisibility{true, false};
    default:
        return std::nullopt;
    }
}

// Column headings and rows have four tab-separated fields each. "Samkörning av filer", "Energier",
// "Typ" and "Totalt" are fixed words; the other headings follow the language of the numbered
// texts.
std::string CoRunCopyText(const CoRunTables &tables, double changeTime, const UserTexts &texts) {
    const std::string tab = "\t", end = "\r\n";
    std::string s;
    s += "Samkörning av filer  " + tab + texts.Strings(2914) + vb::CStr(changeTime) + end;
    s += "Energier" + end;
    s += "Typ" + tab + texts.Strings(481) + tab + texts.Strings(480) + tab + "Totalt" + end;
    for (const CoRunRow &r : tables.energy)
        s += r.name + tab + r.cells[0] + tab + r.cells[1] + tab + r.cells[2] + end;
    s += texts.Strings(2875) + end;
    s += "Typ" + tab + texts.Strings(481) + tab + texts.Strings(480) + tab + texts.Strings(2876) + end;
    for (const CoRunRow &r : tables.power)
        s += r.name + tab + r.cells[0] + tab + r.cells[1] + tab + r.cells[2] + end;
    return s;
}

SheetCells CoRunSheet(const CoRunTables &tables, double changeTime, const UserTexts &texts) {
    SheetCells sheet;
    sheet.text(1, 1, texts.Strings(2456));
    sheet.text(1, 2, texts.Strings(2914) + vb::CStr(changeTime));
    // The last column is headed "Total" for the energies and "Whole day" for the powers, as the copy heads
    // it.
    const auto table = [&](int headingRow, std::int16_t heading, std::int16_t last,
                           const std::vector<CoRunRow> &rows) {
        sheet.text(headingRow, 1, texts.Strings(heading));
        sheet.text(headingRow + 1, 1, texts.Strings(684));
        sheet.text(headingRow + 1, 2, texts.Strings(481), true);
        sheet.text(headingRow + 1, 3, texts.Strings(480), true);
        sheet.text(headingRow + 1, 4, texts.Strings(last), true);
        int row = headingRow + 2;
        for (const CoRunRow &r : rows) {
            sheet.text(row, 1, r.name);
            for (int c = 0; c < 3; ++c)
                sheet.text(row, 2 + c, r.cells[static_cast<std::size_t>(c)], true);
            ++row;
        }
    };
    // The energies take heading row 2, column heads in row 3 and 16 data rows, 4 to 19, which
    // leaves rows 20 and 21 empty before the powers at 22. More than 18 data rows would run into
    // the second table.
    table(2, 2871, 2872, tables.energy);
    table(22, 2875, 2876, tables.power);
    sheet.columnWidths[1] = 15;
    return sheet;
}

} // namespace qel
