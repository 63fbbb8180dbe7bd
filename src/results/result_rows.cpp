/*
 * Turns energy and power figures into the cell texts of the results table and into a tab-separated
 * copy. A row number leads to a component and a price group, the window settings decide between
 * energy and power, and rowValues fetches day, night and total from the live component or from a
 * stored column. Scaling to a unit comes next, then the price where costs are on, then formatting.
 * The code keeps no state of its own between calls.
 */
#include "results/result_rows.h"

#include "common/unit_texts.h"
#include "platform/vb.h"
#include "results/resultat_class.h"
#include "results/stored_result_columns.h"

namespace qel {

namespace {

// The table mode of the energy table's numbers.
constexpr std::int16_t kRowMode = 40;

// Energy in kWh and power in kW for the whole building: what the prices are given for.
constexpr int kCostEnergySort = 5;
constexpr int kCostPowerSort = 3;

// A group outside 1..3 has price 0, so with costs on its cells come out as zero, not as an
// unpriced amount.
float priceOf(std::int16_t group, float heat, float electricity, float cooling) {
    switch (group) {
    case 1:
        return heat;
    case 2:
        return electricity;
    case 3:
        return cooling;
    default:
        return 0.0f;
    }
}

// Day, night, total: the detailed kinds of a stored column and the day parts of a component.
constexpr int kPowerKinds[] = {1, 2, 3};
constexpr int kEnergyKinds[] = {4, 5, 6};
// The total stands last although its day part number is 0, so position i means the same in all
// three arrays: i = 2 reads kind 3 or 6 of a stored column, or part 0 of a component.
constexpr int kDayParts[] = {1, 2, 0};

// Returns unscaled values in the order day, night, total. With colom -1 the component is read and
// storedRow plays no part; with any other colom the stored column is read and Matrix plays no
// part.
std::array<float, 3> rowValues(bool energy, int colom, int storedRow, const FysikalClass &Matrix,
                               const StoredResultColumns &columns) {
    std::array<float, 3> v{};
    for (int i = 0; i < 3; ++i) {
        if (colom == -1)
            v[i] = energy ? Matrix.Ene(kDayParts[i]) : Matrix.Maxeff(kDayParts[i]);
        else
            v[i] = columns.GetStoredDataMem(storedRow, colom, energy ? kEnergyKinds[i] : kPowerKinds[i]);
    }
    return v;
}

} // namespace

// Each unbroken range of row numbers is mapped by subtracting its first number: row 7 is
// electricity[2], LightPart, in group 2. The order inside the arrays is therefore the row
// numbering, and moving an entry changes what a row shows. Numbers such as 16, 35 or 39 give
// nullopt.
std::optional<EnergyTableRow> EnergyTableRowOf(int Index) {
    using C = ComponentId;
    static constexpr C heating[] = {C::HeatRad, C::HeatBatt, C::HotWater, C::TotalHeat, C::HeatHX};
    static constexpr C electricity[] = {C::CoolMachWaterEl, C::CoolMachEl, C::LightPart, C::AuxPart,
                                        C::FanPart,         C::ExtraEl,    C::ElTotal};
    static constexpr C cooling[] = {C::CoolMachWater, C::CoolBatt, C::CoolTotal, C::CoolHX};
    if (Index >= 0 && Index <= 4)
        return EnergyTableRow{heating[Index], 1};
    if (Index >= 5 && Index <= 11)
        return EnergyTableRow{electricity[Index - 5], 2};
    if (Index >= 12 && Index <= 15)
        return EnergyTableRow{cooling[Index - 12], 3};
    switch (Index) {
    case 36:
        return EnergyTableRow{C::PersonPart, 3};
    case 37:
        return EnergyTableRow{C::SolarPart, 3};
    case 38:
        return EnergyTableRow{C::CoolDistrict, 3};
    case 40:
        return EnergyTableRow{C::SolCellPart, 3};
    default:
        return std::nullopt;
    }
}

FysikalClass *GetObject(ResultatClass &Resultat, int Index, std::int16_t &ResultRowGroup) {
    const std::optional<EnergyTableRow> row = EnergyTableRowOf(Index);
    if (!row)
        return nullptr;
    ResultRowGroup = row->group;
    return &Resultat.component(row->component);
}

bool RowShowsEnergy(const ResultsWindowSettings &s) {
    switch (s.Precentation_Mode_G) {
    case 1:
        return true;
    case 3:
        return s.Precentation_Mode_D == 1 || s.Precentation_Mode_D == 3;
    default:
        // A view without a table of its own gets power, without a word to the user.
        return false;
    }
}

// Unlike RowShowsEnergy this ignores Precentation_Mode_D: in view 3 with that setting at 2, the
// energy table shows power while the net-need rows show energy.
bool NetNeedShowsEnergy(const ResultsWindowSettings &s) {
    return s.Precentation_Mode_G == 1 || s.Precentation_Mode_G == 3;
}

// With costs on, the user's unit sort is replaced before scaling, because the price applies to kWh
// or kW for the whole building. Example: energy view, group 2, electricity price 1.5; a value that
// scales to 200 kWh gives a cell of 300.
RowCells set_2_rad(const ResultsWindowSettings &s, std::int16_t ResultRowGroup, int colom, int Rad,
                   const FysikalClass &Matrix, const StoredResultColumns &columns,
                   const SignificantFormatter &formatter) {
    const UnitSettings units = s.units();
    const bool energy = RowShowsEnergy(s);
    int sort;
    // Stays 1 without costs, so one multiplication below serves both cases.
    float factor = 1.0f;
    if (energy) {
        sort = s.StaplesPropESort;
        if (s.UseEnergyCost != 0) {
            sort = kCostEnergySort;
            factor = priceOf(ResultRowGroup, s.EnergyCostHeat, s.EnergyCostElectr, s.EnergyCostCool);
        }
    } else {
        sort = s.StaplesPropPSort;
        if (s.UsePowerCost != 0) {
            sort = kCostPowerSort;
            factor = priceOf(ResultRowGroup, s.PowerCostHeat, s.PowerCostElectr, s.PowerCostCool);
        }
    }
    const std::array<float, 3> v = rowValues(energy, colom, Rad, Matrix, columns);
    std::array<std::string, 3> text;
    for (int i = 0; i < 3; ++i) {
        const float scaled = energy ? EnergyUnitScale(v[i], units, sort) : PowerUnitScale(v[i], units, sort);
        // Set anew for each cell, so that day, night and total all start from the same mode.
        std::int16_t mode = kRowMode;
        // The product is checked before formatting, so an overflow or an invalid number raises an
        // error and never becomes a cell text.
        text[i] = formatter.FormatNumberSignificant(s.ResDecimals, checkedSingle(scaled * factor), 0, mode);
    }
    return {text[0], text[1], text[2]};
}

// Scales without a sort argument and applies no price, so the cost settings have no effect here.
// The value of need doubles as the stored row number, 16 or 17, and matters only when colom is not
// -1.
RowCells set_2_rad_netto(const ResultsWindowSettings &s, int colom, NetNeed need, const FysikalClass &Matrix,
                         const StoredResultColumns &columns, std::int16_t NrOfDecimals, std::int16_t Digs,
                         const SignificantFormatter &formatter) {
    const UnitSettings units = s.units();
    const bool energy = NetNeedShowsEnergy(s);
    const std::array<float, 3> v = rowValues(energy, colom, static_cast<int>(need), Matrix, columns);
    std::array<std::string, 3> text;
    for (int i = 0; i < 3; ++i) {
        const float scaled = energy ? EnergyUnitScale(v[i], units) : PowerUnitScale(v[i], units);
        std::int16_t mode = Digs;
        text[i] = formatter.FormatNumberSignificant(NrOfDecimals, scaled, 0, mode);
    }
    return {text[0], text[1], text[2]};
}

std::string SetToString(const ChartFigureTables &fig, const StoredResultColumns &columns,
                        const ResultsWindowSettings &s, const UserTexts &texts, const NumberFormat &format) {
    constexpr char tab = '\t';
    constexpr char cr = '\r';
    const int N = s.StaplesPropNrOfCol;
    // Checked before any text is built, so that too many columns raise the platform's subscript
    // error and not the standard exception of at(). With a count of 0 the loops over columns add
    // nothing and rows hold only label and unit.
    if (N > ChartFigureTables::kLastColumn)
        throw vb::SubscriptOutOfRange();
    const UnitSettings units = s.units();
    const auto number = [&](float v) { return vb::CStr(v, format.decimalSign); };

    std::string out;
    // The line opens with a tab because the first cell, above the row labels, is empty. The unit
    // at the end of each data row has no column name.
    const auto header = [&] {
        for (int j = 1; j <= N; ++j)
            out += tab + fig.ChartFigColName.at(static_cast<size_t>(j));
        out += cr;
    };
    // Chart figures are written as they stand in fig, with the unit text stored beside them; only
    // the stored blocks below are scaled here.
    const auto chartBlock = [&](std::int16_t title, int first, int last, const std::string &unit) {
        out += texts.Strings(title) + cr;
        header();
        for (int r = first; r <= last; ++r) {
            out += fig.ChartFigRowName.at(static_cast<size_t>(r));
            for (int j = 1; j <= N; ++j)
                out += tab + number(fig.ChartFigValue.at(static_cast<size_t>(j)).at(static_cast<size_t>(r)));
            out += tab + unit + cr;
        }
    };
    chartBlock(2786, 1, 6, fig.ChartFigUnit[1]);
    chartBlock(7023, 8, 13, fig.ChartFigUnit[2]);

    struct StoredBlock {
        std::int16_t title;
        int kind;
        bool energy;
    };
    // Kinds follow the numbering of kEnergyKinds and kPowerKinds: 6 and 3 are totals, 4 and 1 day,
    // 5 and 2 night. Each energy block is followed by the power block of the same day part.
    static constexpr StoredBlock blocks[] = {{7075, 6, true},  {7078, 3, false}, {7076, 4, true},
                                             {7079, 1, false}, {7077, 5, true},  {7080, 2, false}};
    for (const StoredBlock &b : blocks) {
        const std::string unit = b.energy ? EnergyUnitText(units) : PowerUnitText(units);
        out += texts.Strings(b.title) + cr;
        header();
        for (int r = 1; r <= 17; ++r) {
            // Rows 16 and 17 are the net needs, so they get a title line of their own inside the
            // block.
            if (r == 16)
                out += texts.Strings(7081) + cr;
            out += columns.StoredRowLabel(r);
            for (int j = 1; j <= N; ++j) {
                const float v = columns.GetStoredDataMem(r, j, b.kind);
                out += tab + number(b.energy ? EnergyUnitScale(v, units) : PowerUnitScale(v, units));
            }
            out += tab + unit + cr;
        }
    }
    return out;
}

} // namespace qel
