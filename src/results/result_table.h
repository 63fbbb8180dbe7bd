#pragma once
// The results window's table in figures as data: the energy table's twenty rows (caption, day, night and
// total cell, place and visibility), the net-need table below it, the row layout that follows the
// local electricity production and district cooling, and the headings with their units.
#include "results/result_rows.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// A message the window shows with the information icon: language text 1307 followed by the error.
struct WindowMessage {
    std::string text;
    std::string title;
    bool operator==(const WindowMessage &) const = default;
};

// The coloured bands of the energy table.
enum class TableSection { Heat, Electricity, Cooling, FreeGains, DistrictCooling };

struct EnergyTableLine {
    std::int16_t index = 0; // row number (GetObject)
    TableSection section = TableSection::Heat;
    std::uint32_t background = 0; // cell colour 0xRRGGBB
    std::string caption;
    RowCells cells;
    bool written = false; // a fill wrote the cells; a row not written keeps what it showed
    bool visible = true;
    int top = 0; // twips within the table
};

// Tops and heights (twips) that move with the row layout.
struct EnergyTableGeometry {
    int panelHeight = 0; // rows below it (district cooling without any) lie outside the visible part
    int electricityBandHeight = 2440;
    int coolingBandTop = 4240;
    int coolingCaptionTop = 4320;
    int freeGainsTop = 5460;       // band and caption
    int viewInputTop = 6180;       // the "show stored heat" check box
    int districtCoolingTop = 6540; // band and caption
    int netNeedLabelTop = 8580;
    int netNeedTop = 8820;
};

struct ResultTable {
    std::array<std::string, 3> columnHeadings; // day, night, total
    std::string heading;                       // quantity and unit of both tables
    std::vector<EnergyTableLine> rows;         // display order, kEnergyTableOrder
    EnergyTableGeometry geometry;

    bool netNeedVisible = false;
    std::string netNeedLabel;
    std::array<std::string, 2> netNeedCaptions; // net heating need, net cooling need
    std::array<RowCells, 2> netNeed;

    // The row of a row number; nullptr for a number the table has not.
    EnergyTableLine *row(int index);
    const EnergyTableLine *row(int index) const;
};

// The table as the window is designed, with its captions in the user's language.
ResultTable NewResultTable(const UserTexts &texts);
// The same captions in another language; the figures and the layout stay.
void RenameResultTable(ResultTable &table, const UserTexts &texts);

// Disp_E: rows 0..15 take the short names of their components in Resultat.
void Disp_E(ResultTable &table, ResultatClass &Resultat);

// Quantity 1 energy, any other power; target 0 the chart heading, any other the table heading. Text and
// unit: "<text> [<unit>]", costs where the settings ask for them.
std::string HeadWithSort(int quantity, int target, const ResultsWindowSettings &settings,
                         const UserTexts &texts);

// Writes the energy table from Resultat (column -1) or a stored column: rows 0..15, 40, 36, 37, and 38 when
// there is district cooling; then the net-need rows when ShowBuildingNetNeed is 1. An error ends the fill
// (the rows written so far stay) and comes back as the window's message.
std::optional<WindowMessage> FillResultTable(ResultTable &table, ResultatClass &Resultat, int column,
                                             const ResultsWindowSettings &settings,
                                             const StoredResultColumns &columns, std::int16_t &ResultRowGroup,
                                             std::int16_t NrOfDecimals, const SignificantFormatter &formatter,
                                             const UserTexts &texts);
// The fill of the energy-supply view outside that view: rows 0..15 only.
std::optional<WindowMessage> FillResultTableHeatRows(ResultTable &table, ResultatClass &Resultat, int column,
                                                     const ResultsWindowSettings &settings,
                                                     const StoredResultColumns &columns,
                                                     std::int16_t &ResultRowGroup,
                                                     const SignificantFormatter &formatter,
                                                     const UserTexts &texts);

// Places the rows: local production (row 40) shows only in energy views with solar cells in the supply,
// and without solar cells everything below it moves up a row; the table ends above district cooling
// when there is none (Ene(0) of CoolDistrict, Wh/m²).
void PlaceRows(ResultTable &table, std::int32_t Precentation_Mode_G, std::int16_t layoutMode,
               std::int16_t SolarCellsInSupply, float coolDistrictEnergy);

} // namespace qel
