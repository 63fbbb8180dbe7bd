#pragma once
// The monthly result table as texts: one row per energy component with its caption, its visibility and
// 13 cells (the year, then January to December), the heading of the value block and the column headings.
// The window, its printout and the spreadsheet export all read this one grid, so they show the same
// digits. The values come from the monthly values of the last run (Wh/m² of floor area).
#include "common/sheet_cells.h"
#include "results/month_value_to_show.h"
#include "results/result_table_rows.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

// The monthly values the table reads: a row's year value and its month values (months 1 to 12) for a
// day part (0 whole day, 1 day, 2 night), in Wh/m².
class MonthTableValues {
public:
    virtual ~MonthTableValues() = default;
    virtual float year(int row, int dayPart) const = 0;
    virtual float month(int row, int month, int dayPart) const = 0;
};

// The run's monthly values as the table reads them.
class MonthValuesOfRun : public MonthTableValues {
public:
    explicit MonthValuesOfRun(const MonthValueToShow_Class &values) : values_(values) {}
    float year(int row, int dayPart) const override { return values_.EValTotal(row, dayPart); }
    float month(int row, int m, int dayPart) const override { return values_.EVal1(row, m, dayPart); }

private:
    const MonthValueToShow_Class &values_;
};

// The presentation settings the table reads.
struct MonthTableSettings {
    std::int16_t ResDecimals = 0;
    std::int32_t StaplesPropESort = 1; // energy display unit 0..7
    float Qe_Totalyta = 0;             // m²
    std::int32_t UseEnergyCost = 0;
    std::int32_t UseEnergyCostTable = 1;
    float EnergyCostHeat = 1, EnergyCostElectr = 1, EnergyCostCool = 1; // money per kWh
    std::string EnergyCostSort;
    std::string StaplesPropESortText;
    std::int32_t UsePowerCost = 0;
    std::int32_t UsePowerCostTable = 1;
    std::string PowerCostSort;
    std::string StaplesPropPSortText;
};

// The check boxes IsEl(0) to IsEl(4): whether the total heat (row 3), the electricity total (row 11),
// the chillers' electricity (rows 5 and 6) and the totals of heat-production units 1 and 2 (rows 19 and
// 23) count as electricity.
using IsElSet = std::array<bool, 5>;

// What the window has chosen.
struct MonthTableChoice {
    int dayPart = 0;  // 0 whole day, 1 day, 2 night
    int quantity = 0; // 0 energy, 1 power (the heading only)
    IsElSet IsEl{false, true, false, false, false};
};

// The heat-supply units of the project as the unit rows name them.
struct MonthTableUnits {
    int NrOfUnits = 0;
    std::string unit1Name;
};

// How a check box stands: ticked, enabled, visible.
struct CheckBoxLook {
    bool ticked = false;
    bool enabled = true;
    bool visible = true;
};

// IsEl(2) when the window loads, from the air system's weekday/holiday split and the cooling factors of
// weekday and holiday (compared exactly with 1).
CheckBoxLook IsEl2OnLoad(std::int16_t AirWeekdayHolidaySplit, float Qe_CoolFactor1, float Qe_CoolFactor2);

inline constexpr int kMonthTableColumns = 13;
inline constexpr int kMonthTableRows = 38; // rows 0..37; 27..35 are not part of the table

struct MonthTableRow {
    bool exists = false; // one of the table's rows
    bool visible = false;
    std::string caption;
    std::array<std::string, kMonthTableColumns> cells;
};

struct MonthTable {
    std::string heading; // the quantity heading over the value block
    std::array<std::string, kMonthTableColumns> columnHeadings;
    std::array<MonthTableRow, kMonthTableRows> rows;
    bool costView = false;

    const MonthTableRow &row(int r) const { return rows.at(static_cast<size_t>(r)); }
};

// The table's rows from top to bottom as the window shows them.
const std::array<int, 29> &monthTableRowOrder();

// The language texts the heading uses (7027, 2871, 7025, 2875).
using TextOf = std::function<std::string(int)>;

// The heading of the value block: energy (quantity 0) or power, with the unit text, or the currency
// when the cost view is on for tables (both switches 1).
std::string HeadWithSort(int quantity, const MonthTableSettings &settings, const TextOf &text);

// The whole table for the choice. The cost view (UseEnergyCost and UseEnergyCostTable both 1) shows
// kWh for the whole floor area times the price of each row's kind; row 0 takes the heat price, the
// unit rows show "-", the sum rows add the costed cells. A numeric overflow passes to the caller.
MonthTable BuildMonthTable(const MonthTableValues &values, const MonthTableChoice &choice,
                           const MonthTableUnits &units, const MonthTableSettings &settings,
                           const SignificantFormatter &formatter, const TextOf &text);

// The group labels at the left edge of the table and the first row of each group.
struct MonthTableGroup {
    int firstRow;
    const char *caption;
};
const std::array<MonthTableGroup, 5> &monthTableGroups();

// The table as a worksheet: row 1 the column headings (columns 3 to 15), then each shown row in window
// order (sheet rows 2 to 30), the group label in column 1 on a group's first row, the caption in column
// 2 and the 13 cells as numbers (the shown text with "," read as "."; "-" and other texts read 0). A
// hidden row leaves its sheet row empty.
SheetCells MonthTableSheet(const MonthTable &table);

// The number a shown cell holds: every "," read as ".", then the leading number, blanks skipped.
double MonthCellNumber(const std::string &text);

// The printout's value columns across a width in twips: the columns start at 2100 and each is
// (size - 2100) / 13 wide, rounded half to even.
struct PrintColumns {
    std::int32_t left0 = 2100;
    std::int32_t width = 0;
    std::int32_t left(int column) const { return left0 + width * column; }
};
PrintColumns ScalePage(std::int32_t size);

} // namespace qel
