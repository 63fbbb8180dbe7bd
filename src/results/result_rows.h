#pragma once
// The rows of the results window's energy table: which result component each row shows and its price
// group (GetObject), the three cell texts of a row (set_2_rad, set_2_rad_netto) and the tab-separated
// copy of the chart figures and stored columns (SetToString).
#include "common/number_locale.h"
#include "results/result_component.h"
#include "results/result_support.h"
#include "results/result_table_rows.h"
#include "results/results_window_settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

class FysikalClass;
class ResultatClass;
class StoredResultColumns;

// The energy table's row numbers in display order: heating 0..4, electricity 5..10, local production
// 40, the electricity total 11, cooling 12..15, free gains 36 and 37, district cooling 38. The stored
// columns, the row help texts and the exports use the same numbers.
inline constexpr std::array<std::int16_t, 20> kEnergyTableOrder{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                                10, 40, 11, 12, 13, 14, 15, 36, 37, 38};

// Price group of a row: 1 heating, 2 electricity, 3 cooling (free gains and local production too).
struct EnergyTableRow {
    ComponentId component;
    std::int16_t group;
};
std::optional<EnergyTableRow> EnergyTableRowOf(int Index);

// The component of Resultat that row Index shows, with ResultRowGroup set to the row's price group; for
// any other index nothing, and ResultRowGroup stays as it was.
FysikalClass *GetObject(ResultatClass &Resultat, int Index, std::int16_t &ResultRowGroup);

// Day, night and total cell of a row.
struct RowCells {
    std::string Resdag;
    std::string Resnatt;
    std::string Restot;
    bool operator==(const RowCells &) const = default;
};

// Energy (true) or maximum power (false) in the energy table: view 1 energy, 2 power, 3 by the table
// setting (1 and 3 energy), any other view power.
bool RowShowsEnergy(const ResultsWindowSettings &settings);
// The net-need table shows energy in views 1 and 3, power in any other.
bool NetNeedShowsEnergy(const ResultsWindowSettings &settings);

// One energy-table row from Matrix (colom -1) or from stored column colom's row Rad: in the chosen unit,
// or with costs on in kWh or kW for the whole building times the price of ResultRowGroup (0 outside
// 1..3). A stored column outside 0..25 or a row outside 0..50 raises vb::SubscriptOutOfRange; a value
// beyond the Single range vb::Overflow.
RowCells set_2_rad(const ResultsWindowSettings &settings, std::int16_t ResultRowGroup, int colom, int Rad,
                   const FysikalClass &Matrix, const StoredResultColumns &columns,
                   const SignificantFormatter &formatter);

// The building's net needs, kept in the stored columns' rows 16 and 17.
enum class NetNeed { BuildingHeat = 16, BuildingCool = 17 };

// One net-need row: never costs, NrOfDecimals digits with the caller's mode Digs.
RowCells set_2_rad_netto(const ResultsWindowSettings &settings, int colom, NetNeed need,
                         const FysikalClass &Matrix, const StoredResultColumns &columns,
                         std::int16_t NrOfDecimals, std::int16_t Digs, const SignificantFormatter &formatter);

// The bar charts' figure tables, refilled before every copy of figures: values by stored column and
// figure row (energy rows 1..6, power rows 8..13), the row texts, the column names and the energy (1) and
// power (2) unit texts. Sized for every stored column, so a count above 12 reads zeros, never past the end.
struct ChartFigureTables {
    static constexpr int kLastColumn = 25;
    static constexpr int kLastRow = 14;
    std::array<std::array<float, kLastRow + 1>, kLastColumn + 1> ChartFigValue{}; // (column, row)
    std::array<std::string, 26> ChartFigRowName;
    std::array<std::string, 26> ChartFigColName;
    std::array<std::string, 3> ChartFigUnit;
};

// The copy of figures: the energy and power chart figures of columns 1..StaplesPropNrOfCol, then six
// blocks of the stored rows 1..17 (energy and power for the whole day, the day part and the night part) in
// the chosen units. Cells are separated by a tab, every line ends in a carriage return alone. More columns
// than the store holds raise vb::SubscriptOutOfRange.
std::string SetToString(const ChartFigureTables &figures, const StoredResultColumns &columns,
                        const ResultsWindowSettings &settings, const UserTexts &texts,
                        const NumberFormat &format = {});

} // namespace qel
