#pragma once
// What the results window exports: the table in figures as tab-separated text, and every stored column as
// a worksheet of powers and energies (day part, night part, whole day) in the chosen display units.
#include "common/sheet_cells.h"
#include "results/result_rows.h"
#include "results/result_table.h"
#include "results/results_window_settings.h"

#include <string>

namespace qel {

class ResultatClass;
class StoredResultColumns;

// The rows of the text, as row numbers of the energy table: electricity first, then heating. Cooling, free
// gains, district cooling and local production are not part of it.
inline constexpr std::array<std::int16_t, 12> kTextExportRows{5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4};

// The two heading labels of the table pane as they are shown.
struct TableHeadings {
    std::string project; // Text1(0)
    std::string state;   // Text2(0)
};

// The text of the result table: the headings, then the twelve rows with day, night and whole-day power
// in the power unit, then the same rows with their energies in the energy unit. Fields are separated by a
// tab; every line ends in a carriage return alone. With a cost unit text set, powers are multiplied by the
// power prices and energies by the energy prices of their row's group. A value beyond the Single range
// raises vb::Overflow.
std::string OUT_Text(ResultatClass &Resultat, const ResultTable &table, const TableHeadings &headings,
                     const ResultsWindowSettings &settings, const SignificantFormatter &formatter,
                     const UserTexts &texts);

// The bytes of the text file: the text followed by CR LF, in Windows-1252.
std::string ResultTextFileBytes(const std::string &text);

// The stored columns 1..StaplesPropNrOfCol as a sheet: powers in rows 2 to 19, energies in rows 21 to 38,
// with ShowBuildingNetNeed 1 the building's net needs in rows 39 to 47. Column i takes the four columns
// from 4 (i - 1) + 2; its name heads them when more than one column is in use. Numbers show two decimals
// and keep their full value. Column A holds the row captions of the energy table (rows 0..15).
// Project file and change stamp head the sheet (text 2893 when no file is named).
SheetCells StoredColumnsSheet(const StoredResultColumns &columns, const ResultTable &table,
                              const ResultsWindowSettings &settings, const std::string &Ps_AktuelProjectFile,
                              double Pv_ChangeTime, const UserTexts &texts);

} // namespace qel
