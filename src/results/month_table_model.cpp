/*
 * Turns the monthly energy values into a grid of display texts and that grid into worksheet cells.
 * BuildMonthTable walks the row numbers and lets one Builder read, convert, price and format the
 * values, so the cost view is decided in one place for all rows. Component rows show their own
 * value, while the sum rows are added up again from stored component values rather than from shown
 * texts. MonthTableSheet then works from the finished grid alone and turns the texts back into
 * numbers, so the sheet carries the rounding of the window.
 */
#include "results/month_table_model.h"

#include "common/unit_texts.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel {

namespace {

// Index 0 is the year and indexes 1 to 12 are the month numbers, the same column numbering that
// Builder::raw takes.
constexpr const char *kMonthHeadings[kMonthTableColumns] = {"Total", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                                            "Jul",   "Aug", "Sep", "Okt", "Nov", "Dec"};

// The captions stored with the window; the unit rows are named by the layout.
const char *storedCaption(int row) {
    switch (row) {
    case 0:
        return "Radiator";
    case 1:
        return "Värmebatt";
    case 2:
        return "Tappvarmv";
    case 3:
        return "Totalt";
    case 4:
        return "Återvinning";
    case 5:
        return "Kylmaskiner";
    case 6:
        return "Kylmaskiner";
    case 7:
        return "Belysning";
    case 8:
        return "Maskiner";
    case 9:
        return "Fläktar";
    case 10:
        return "Extra";
    case 11:
        return "Totalt";
    case 12:
        return "Vattenkrets";
    case 13:
        return "Kylbatt";
    case 14:
        return "Totalt";
    case 15:
        return "Återvinning";
    case 24:
        return "Total El";
    case 25:
        return "Total Värme";
    case 26:
        return "Total Kyla";
    case 36:
        return "Person";
    case 37:
        return "Solinstrålning";
    // Rows 16 to 23 also end up here; BuildMonthTable replaces their caption straight afterwards.
    default:
        return "Person";
    }
}

// Must accept the same 29 rows that monthTableRowOrder lists. A row listed there but refused here
// would stay invisible and leave an empty sheet row.
bool isTableRow(int row) {
    return (row >= 0 && row <= 26) || row == 36 || row == 37;
}
bool isUnitRow(int row) {
    return row >= 16 && row <= 23;
}

// None gives price 0, so a row without a kind would show zero in the cost view. BuildMonthTable
// therefore writes "-" for the unit rows and sends rows 24 to 26 through sumCell, which prices
// each term by the term's own row.
enum class PriceKind { None, Heat, Electricity, Cooling };

// Row 0 (radiators) is heat as well: in the cost view every heat row takes the heat price.
PriceKind priceKind(int row) {
    if (row >= 0 && row <= 4)
        return PriceKind::Heat;
    if (row >= 5 && row <= 11)
        return PriceKind::Electricity;
    if ((row >= 12 && row <= 15) || row == 36 || row == 37)
        return PriceKind::Cooling;
    return PriceKind::None;
}

float priceOf(PriceKind kind, const MonthTableSettings &s) {
    switch (kind) {
    case PriceKind::Heat:
        return s.EnergyCostHeat;
    case PriceKind::Electricity:
        return s.EnergyCostElectr;
    case PriceKind::Cooling:
        return s.EnergyCostCool;
    case PriceKind::None:
        break;
    }
    return 0.0f;
}

// The unit code of the cost view: kWh for the whole floor area.
constexpr int kCostUnit = 5;

// Keeps references to its constructor arguments, so it must not outlive them; BuildMonthTable uses
// it as a local for one table.
class Builder {
public:
    Builder(const MonthTableValues &values, const MonthTableChoice &choice, const MonthTableUnits &units,
            const MonthTableSettings &settings, const SignificantFormatter &formatter)
        : values_(values), choice_(choice), units_(units), s_(settings), formatter_(formatter),
          cost_(settings.UseEnergyCost == 1 && settings.UseEnergyCostTable == 1),
          unit_(cost_ ? kCostUnit : settings.StaplesPropESort) {}

    bool cost() const { return cost_; }

    // The stored value of a row in a column (0 the year).
    float raw(int row, int column) const {
        return column == 0 ? values_.year(row, choice_.dayPart) : values_.month(row, column, choice_.dayPart);
    }
    // A stored value in the shown unit, times the row's price in the cost view (Single arithmetic).
    float shown(float value, int row) const {
        // The unit comes first because the price is per kWh. In the cost view 10 Wh/m² on 200 m²
        // becomes 2 kWh, and at a price of 1.5 the cell shows 3.
        float v = scale(value);
        if (cost_)
            v = vb::toSingle(static_cast<double>(v) * priceOf(priceKind(row), s_));
        return v;
    }
    std::string text(float v) const {
        std::int16_t mode = 40;
        return formatter_.FormatNumberSignificant(s_.ResDecimals, v, 0, mode);
    }

    // The value a component row shows, before the unit: rows 5 and 6 read 0 and row 11 leaves them out
    // while the chillers' electricity does not count as electricity.
    float componentValue(int row, int column) const {
        const bool chillersApart = !choice_.IsEl[2];
        if (chillersApart && (row == 5 || row == 6))
            return 0.0f;
        // The difference is formed in double and rounded to Single once. With row 11 at 50, row 5
        // at 8 and row 6 at 4 the cell holds 38, which agrees with rows 5 and 6 showing 0.
        if (chillersApart && row == 11)
            return vb::toSingle(static_cast<double>(raw(11, column)) - raw(5, column) - raw(6, column));
        return raw(row, column);
    }

    // Unit 2 needs at least two units in the project, unit 1 at least one; with none, all eight
    // unit rows are hidden.
    bool unitShown(int unit) const { return unit == 1 ? units_.NrOfUnits >= 1 : units_.NrOfUnits >= 2; }

    // A sum row's cell: each term in the shown unit (and costed with its own row's price); the unit
    // rows enter only where they are shown and, in the cost view, not at all (they have no price).
    std::string sumCell(int row, int column) const {
        struct Term {
            int row;
            float sign;
        };
        // Six is the most that can be collected: row 24 with boxes 0, 1, 3 and 4 ticked, box 2
        // clear and both units shown. A further term needs a larger array.
        Term terms[6];
        int n = 0;
        const IsElSet &e = choice_.IsEl;
        const bool unit1 = unitShown(1) && !cost_, unit2 = unitShown(2) && !cost_;
        if (row == 24) {
            if (e[0])
                terms[n++] = {3, 1};
            if (e[1])
                terms[n++] = {11, 1};
            // The terms are read with raw, not componentValue, so row 11 still contains the
            // chillers here and they are taken out exactly once. With only box 1 ticked and the
            // values 50, 8 and 4, the total is 50 - 8 - 4 = 38.
            if (!e[2]) {
                terms[n++] = {5, -1};
                terms[n++] = {6, -1};
            }
            if (e[3] && unit1)
                terms[n++] = {19, 1};
            if (e[4] && unit2)
                terms[n++] = {23, 1};
        } else if (row == 25) {
            // The terms of this row are unit totals, which have no price, so in the cost view
            // there is nothing to add up.
            if (cost_)
                return "-";
            // The tests mirror those of row 24: a shown unit total enters either the electricity
            // or the heat sum, depending on its box, and not both.
            if (!e[3] && unit1)
                terms[n++] = {19, 1};
            if (!e[4] && unit2)
                terms[n++] = {23, 1};
        } else if (!e[2]) {
            terms[n++] = {14, 1};
        }
        float sum = 0.0f;
        // Each term is converted and priced before it is added, and the running sum is rounded to
        // Single at each step. Only the result is formatted, so it can differ in the last digit
        // from a sum of the shown cells.
        for (int i = 0; i < n; ++i)
            sum = vb::toSingle(static_cast<double>(sum) +
                               terms[i].sign * shown(raw(terms[i].row, column), terms[i].row));
        return text(sum);
    }

private:
    float scale(float value) const {
        UnitSettings u;
        u.StaplesPropESort = unit_;
        u.Qe_Totalyta = s_.Qe_Totalyta;
        return EnergyUnitScale(value, u, unit_);
    }

    const MonthTableValues &values_;
    const MonthTableChoice &choice_;
    const MonthTableUnits &units_;
    const MonthTableSettings &s_;
    const SignificantFormatter &formatter_;
    // Must stay declared before unit_: members are initialised in declaration order, and the
    // initialiser of unit_ reads cost_.
    bool cost_;
    int unit_;
};

} // namespace

// The results list ticked, enabled and visible in that order. With the split on, the box can be
// changed only when exactly one of the factors is 1, and it is then returned as not visible.
// Without the split the holiday factor is ignored, so a weekday factor of 0.8 gives a ticked,
// disabled box.
CheckBoxLook IsEl2OnLoad(std::int16_t AirWeekdayHolidaySplit, float Qe_CoolFactor1, float Qe_CoolFactor2) {
    const bool one1 = Qe_CoolFactor1 == 1.0f, one2 = Qe_CoolFactor2 == 1.0f;
    if (AirWeekdayHolidaySplit == 1) {
        if (one1 && one2)
            return {false, false, true};
        if (one1 != one2)
            return {true, true, false};
        return {true, false, true};
    }
    return {!one1, false, true};
}

// The order differs from the numbering: rows 36 and 37 stand between 15 and 16. Sheet rows follow
// the position in this list, so row 36 lands on sheet row 18.
const std::array<int, 29> &monthTableRowOrder() {
    static constexpr std::array<int, 29> order = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                  15, 36, 37, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    return order;
}

const std::array<MonthTableGroup, 5> &monthTableGroups() {
    static constexpr std::array<MonthTableGroup, 5> groups = {
        {{0, "V Ä R M E"}, {5, "E L"}, {12, "K Y L A"}, {36, "F R I"}, {16, "V Ä R M E P R O D ."}}};
    return groups;
}

std::string HeadWithSort(int quantity, const MonthTableSettings &s, const TextOf &text) {
    if (quantity == 0) {
        // The same two switches decide Builder's cost view, so with quantity 0 the heading and the
        // cells change together. Both places must be kept alike.
        if (s.UseEnergyCost == 1 && s.UseEnergyCostTable == 1)
            return text(7027) + " [" + s.EnergyCostSort + "]";
        return text(2871) + " [" + s.StaplesPropESortText + "]";
    }
    if (s.UsePowerCost == 1 && s.UsePowerCostTable == 1)
        return text(7025) + " [" + s.PowerCostSort + "]";
    return text(2875) + " [" + s.StaplesPropPSortText + "]";
}

MonthTable BuildMonthTable(const MonthTableValues &values, const MonthTableChoice &choice,
                           const MonthTableUnits &units, const MonthTableSettings &settings,
                           const SignificantFormatter &formatter, const TextOf &text) {
    const Builder b(values, choice, units, settings, formatter);
    MonthTable t;
    t.costView = b.cost();
    t.heading = HeadWithSort(choice.quantity, settings, text);
    for (int k = 0; k < kMonthTableColumns; ++k)
        t.columnHeadings[static_cast<size_t>(k)] = kMonthHeadings[k];

    const bool twoUnits = units.NrOfUnits >= 2;
    for (int r = 0; r < kMonthTableRows; ++r) {
        MonthTableRow &row = t.rows[static_cast<size_t>(r)];
        if (!isTableRow(r))
            continue;
        row.exists = true;
        row.visible = true;
        row.caption = storedCaption(r);
        if (isUnitRow(r)) {
            const int unit = r < 20 ? 1 : 2;
            row.visible = b.unitShown(unit);
            static constexpr const char *kinds[4] = {" Radiatorer", " Ventilation", " Tappvarmvatten",
                                                     " Totalt"};
            // Each unit has four rows in the order of kinds. Row 21 gives (21 - 16) % 4 = 1, the
            // ventilation row of unit 2.
            const int kind = (r - 16) % 4;
            if (twoUnits && r != 19)
                row.caption = std::string(unit == 1 ? "Enhet1" : "Enhet2") + kinds[kind];
            else
                row.caption = units.unit1Name + kinds[kind];
            // A hidden unit row keeps its caption, but its cells stay empty strings.
            if (!row.visible)
                continue;
        }
        for (int c = 0; c < kMonthTableColumns; ++c) {
            std::string &cell = row.cells[static_cast<size_t>(c)];
            if (r >= 24 && r <= 26)
                cell = b.sumCell(r, c);
            else if (isUnitRow(r) && b.cost())
                cell = "-";
            else
                cell = b.text(b.shown(b.componentValue(r, c), r));
        }
    }
    return t;
}

// "12,5" becomes 12.5, while the "-" of the cost view has no leading number and gives 0.
double MonthCellNumber(const std::string &text) {
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    return vb::Val(dotted);
}

SheetCells MonthTableSheet(const MonthTable &table) {
    SheetCells sheet;
    for (int k = 0; k < kMonthTableColumns; ++k)
        sheet.text(1, 3 + k, table.columnHeadings[static_cast<size_t>(k)]);
    sheet.text(1, 2, table.heading);
    int sheetRow = 2;
    for (int r : monthTableRowOrder()) {
        const MonthTableRow &row = table.row(r);
        if (row.visible) {
            // A group label is written only together with its first row, so the label of row 16
            // disappears when the project has no unit.
            for (const MonthTableGroup &g : monthTableGroups())
                if (g.firstRow == r)
                    sheet.text(sheetRow, 1, g.caption);
            sheet.text(sheetRow, 2, row.caption);
            for (int k = 0; k < kMonthTableColumns; ++k)
                sheet.number(sheetRow, 3 + k, MonthCellNumber(row.cells[static_cast<size_t>(k)]), {});
        }
        // Advances for hidden rows too, so a component keeps its sheet row whatever the number of
        // units.
        ++sheetRow;
    }
    return sheet;
}

// The 13 columns share what is left after the first 2100 twips. A size of 10000 gives 7900 / 13 =
// 607.69, so width 608; a size below 2100 gives a negative width.
PrintColumns ScalePage(std::int32_t size) {
    PrintColumns p;
    p.width = vb::CLng((static_cast<double>(size) - 2100.0) / 13.0);
    return p;
}

} // namespace qel
