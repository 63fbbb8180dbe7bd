/*
 * Builds the results table as data, fills its cells and lays out its rows. The design list is the
 * common source: NewResultTable copies it into a table, and PlaceRows goes back to it for row
 * positions. The fills go through writeRow, which joins GetObject and set_2_rad from the row code
 * and stores the texts in the matching line. A table must come from NewResultTable before it is
 * filled, since the fills look up rows by number and expect to find them.
 */
#include "results/result_table.h"

#include "platform/vb.h"
#include "results/resultat_class.h"

namespace qel {

namespace {

struct DesignRow {
    std::int16_t index;
    TableSection section;
    std::int16_t text;   // language text of the caption; 0: the fixed caption
    const char *caption; // fixed caption of the rows without a language text
    int top;
};

// List order is display order, while the index is the row number that GetObject understands; row
// 40 therefore stands between 10 and 11. The tops assume that row 40 takes up its place.
constexpr DesignRow kDesign[] = {
    {0, TableSection::Heat, 2892, "", 360},
    {1, TableSection::Heat, 2889, "", 660},
    {2, TableSection::Heat, 2882, "", 960},
    {3, TableSection::Heat, 2872, "", 1260},
    {4, TableSection::Heat, 2891, "", 1560},
    {5, TableSection::Electricity, 7065, "", 1860},
    {6, TableSection::Electricity, 7066, "", 2160},
    {7, TableSection::Electricity, 879, "", 2460},
    {8, TableSection::Electricity, 881, "", 2760},
    {9, TableSection::Electricity, 1476, "", 3060},
    {10, TableSection::Electricity, 1545, "", 3360},
    {40, TableSection::Electricity, 0, "Lokal elproduktion", 3660},
    {11, TableSection::Electricity, 2872, "", 3960},
    {12, TableSection::Cooling, 2883, "", 4260},
    {13, TableSection::Cooling, 2890, "", 4560},
    {14, TableSection::Cooling, 2872, "", 4860},
    {15, TableSection::Cooling, 2891, "", 5160},
    {36, TableSection::FreeGains, 880, "", 5580},
    {37, TableSection::FreeGains, 1014, "", 5880},
    {38, TableSection::DistrictCooling, 0, "Total Fjärrkyla", 6780},
};

std::uint32_t cellColour(const DesignRow &r) {
    // Tested before the section, because row 40 belongs to the electricity section but has the
    // colour of the free gains.
    if (r.index == 40)
        return 0xFFFF80;
    switch (r.section) {
    case TableSection::Heat:
        return 0xFFC0C0;
    case TableSection::Electricity:
        return 0xB0FFB0;
    case TableSection::FreeGains:
        return 0xFFFF80;
    default:
        return 0xC0C0FF;
    }
}

// Distance between neighbouring rows, and so the height gained when row 40 drops out: row 11 then
// moves from 3960 to 3660, the place of row 40.
constexpr int kRowStep = 300;

WindowMessage fillError(const std::exception &e, const UserTexts &texts) {
    return {texts.Strings(1307) + e.what(), "ResSiff-dataval"};
}

// The index must be known both to GetObject and to the table, as neither pointer is tested. The
// cells are assigned only after set_2_rad has returned, so a row whose values raise an error keeps
// its earlier texts. On return group holds the price group of this row.
void writeRow(ResultTable &table, ResultatClass &Resultat, int index, int column,
              const ResultsWindowSettings &s, const StoredResultColumns &columns, std::int16_t &group,
              const SignificantFormatter &formatter) {
    FysikalClass *component = GetObject(Resultat, index, group);
    EnergyTableLine *line = table.row(index);
    line->cells = set_2_rad(s, group, column, index, *component, columns, formatter);
    line->written = true;
}

} // namespace

// Searches by row number, not by position: row 40 is the twelfth line of a new table. The pointer
// refers into the rows vector and becomes invalid if that vector grows.
EnergyTableLine *ResultTable::row(int index) {
    for (EnergyTableLine &r : rows)
        if (r.index == index)
            return &r;
    return nullptr;
}

const EnergyTableLine *ResultTable::row(int index) const {
    // Casting const away is harmless here, as the other overload only searches, and the result
    // becomes a pointer to const again.
    return const_cast<ResultTable *>(this)->row(index);
}

ResultTable NewResultTable(const UserTexts &texts) {
    ResultTable t;
    t.columnHeadings = {texts.Strings(481), texts.Strings(480), texts.Strings(2872)};
    for (const DesignRow &d : kDesign) {
        EnergyTableLine line;
        line.index = d.index;
        line.section = d.section;
        line.background = cellColour(d);
        line.caption = d.text != 0 ? texts.Strings(d.text) : d.caption;
        line.top = d.top;
        t.rows.push_back(line);
    }
    t.netNeedLabel = "Byggnadens nettobehov";
    t.netNeedCaptions = {texts.Strings(1500), texts.Strings(1497)};
    // The height PlaceRows also gives with solar cells in the supply and no district cooling.
    t.geometry.panelHeight = 6555;
    return t;
}

// Builds a fresh table in the new language and copies only its texts. Captions that Disp_E took
// from the components are overwritten too, so Disp_E has to run again if the short names are
// wanted. The heading text is left alone; it comes from HeadWithSort.
void RenameResultTable(ResultTable &table, const UserTexts &texts) {
    const ResultTable designed = NewResultTable(texts);
    table.columnHeadings = designed.columnHeadings;
    table.netNeedCaptions = designed.netNeedCaptions;
    for (const EnergyTableLine &d : designed.rows)
        if (EnergyTableLine *line = table.row(d.index))
            line->caption = d.caption;
}

void Disp_E(ResultTable &table, ResultatClass &Resultat) {
    // Needed only as the output argument of GetObject; the price group is not used for captions.
    std::int16_t group = 0;
    for (int i = 0; i <= 15; ++i)
        table.row(i)->caption = GetObject(Resultat, i, group)->sNamn();
}

// The chart heading turns to costs on UseEnergyCost or UsePowerCost alone, while a table heading
// also needs the matching table setting to be 1. Example: quantity 1, target 1, UseEnergyCost 1
// and UseEnergyCostTable 0 give text 2871 with the user's own energy unit.
std::string HeadWithSort(int quantity, int target, const ResultsWindowSettings &s, const UserTexts &texts) {
    const UnitSettings units = s.units();
    const bool chart = target == 0;
    std::int16_t text;
    std::string unit;
    if (quantity == 1) {
        if (s.UseEnergyCost == 1 && (chart || s.UseEnergyCostTable == 1)) {
            text = 7027;
            // Sort 5, like sort 3 for power below, is the one set_2_rad scales with when costs are
            // on.
            unit = EnergyPerAreaSuffix(s.EnergyCostSort, units, 5);
        } else {
            text = chart ? 7024 : 2871;
            unit = s.StaplesPropESortText;
        }
    } else {
        if (s.UsePowerCost == 1 && (chart || s.UsePowerCostTable == 1)) {
            text = 7025;
            unit = PowerPerAreaSuffix(s.PowerCostSort, units, 3);
        } else {
            text = chart ? 7023 : 2875;
            unit = s.StaplesPropPSortText;
        }
    }
    return texts.Strings(text) + " [" + unit + "]";
}

// Only vb::RuntimeError becomes a message; other exceptions pass to the caller. Because group is
// passed on to every writeRow, it ends as the group of the last row reached.
std::optional<WindowMessage> FillResultTable(ResultTable &table, ResultatClass &Resultat, int column,
                                             const ResultsWindowSettings &s,
                                             const StoredResultColumns &columns, std::int16_t &group,
                                             std::int16_t NrOfDecimals, const SignificantFormatter &formatter,
                                             const UserTexts &texts) {
    try {
        for (int i = 0; i <= 15; ++i)
            writeRow(table, Resultat, i, column, s, columns, group, formatter);
        for (int i : {40, 36, 37})
            writeRow(table, Resultat, i, column, s, columns, group, formatter);
        // Without district cooling row 38 is skipped and keeps its earlier cells; PlaceRows then
        // ends the panel above it.
        if (Resultat.CoolDistrict().Ene(0) > 0)
            writeRow(table, Resultat, 38, column, s, columns, group, formatter);
        // Set after the energy rows, so an error in one of those leaves the visibility of the
        // net-need table as it was.
        table.netNeedVisible = s.ShowBuildingNetNeed == 1;
        if (table.netNeedVisible) {
            table.netNeed[0] = set_2_rad_netto(s, column, NetNeed::BuildingHeat, Resultat.BuildingHeat(),
                                               columns, NrOfDecimals, 40, formatter);
            table.netNeed[1] = set_2_rad_netto(s, column, NetNeed::BuildingCool, Resultat.BuildingCool(),
                                               columns, NrOfDecimals, 40, formatter);
        }
    } catch (const vb::RuntimeError &e) {
        return fillError(e, texts);
    }
    return std::nullopt;
}

std::optional<WindowMessage> FillResultTableHeatRows(ResultTable &table, ResultatClass &Resultat, int column,
                                                     const ResultsWindowSettings &s,
                                                     const StoredResultColumns &columns, std::int16_t &group,
                                                     const SignificantFormatter &formatter,
                                                     const UserTexts &texts) {
    try {
        for (int i = 0; i <= 15; ++i)
            writeRow(table, Resultat, i, column, s, columns, group, formatter);
    } catch (const vb::RuntimeError &e) {
        return fillError(e, texts);
    }
    return std::nullopt;
}

// Positions are computed from the design each time, never from the current tops, so repeated calls
// do not add up. The shift depends on the solar cells alone, whereas the visibility of row 40 also
// depends on the view.
void PlaceRows(ResultTable &table, std::int32_t G, std::int16_t F, std::int16_t SolarCellsInSupply,
               float coolDistrictEnergy) {
    const bool solarCells = SolarCellsInSupply == 1;
    const int o = solarCells ? 0 : -kRowStep;
    for (EnergyTableLine &line : table.rows) {
        if (line.index == 40) {
            line.visible = (G == 1 || F == 3) && solarCells;
            continue;
        }
        if (line.index <= 10)
            continue; // rows above local production keep their places
        // A match is expected for each line, since the rows were made from this same list; a line
        // added with another number would leave the pointer null.
        const DesignRow *design = nullptr;
        for (const DesignRow &d : kDesign)
            if (d.index == line.index)
                design = &d;
        line.top = design->top + o;
    }
    EnergyTableGeometry &g = table.geometry;
    // Row 38 has design top 6780: a height of 6555 ends above it and 7155 takes it in. Both values
    // move with the shift, so this also holds without solar cells, with 6480 against 6255 and
    // 6855.
    g.panelHeight = (coolDistrictEnergy > 0 ? 7155 : 6555) + o;
    g.electricityBandHeight = 2440 + o;
    g.coolingBandTop = 4240 + o;
    g.coolingCaptionTop = 4320 + o;
    g.freeGainsTop = 5460 + o;
    g.viewInputTop = 6180 + o;
    g.districtCoolingTop = 6540 + o;
    // The net-need table does not take part in the shift.
    g.netNeedLabelTop = 8580;
    g.netNeedTop = 8820;
}

} // namespace qel
