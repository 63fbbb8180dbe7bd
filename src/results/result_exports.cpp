/*
 * Produces two exports of the results. The text reads powers and energies from the result set's
 * own objects, multiplies them by prices and formats each number as a string. The sheet reads the
 * stored columns instead, applies no prices and keeps numbers as numbers with a display pattern.
 * Both convert to the chosen display units through the same scale functions and take their row
 * captions from the energy table.
 */
#include "results/result_exports.h"

#include "common/unit_texts.h"
#include "platform/cp1252.h"
#include "platform/vb.h"
#include "results/resultat_class.h"
#include "results/stored_result_columns.h"

namespace qel {

namespace {

constexpr char kTab = '\t';
constexpr char kCr = '\r';
// Fixed decimals, as the table in figures rounds.
constexpr std::int16_t kFixedDecimals = 40;
constexpr const char *kTwoDecimals = "0.00";

// Factors stand in the order heating, electricity, cooling for groups 1 to 3. The defaults of 1
// leave a value as it is, and so does a group outside that range.
struct PriceFactors {
    std::array<float, 3> power{1.0f, 1.0f, 1.0f};
    std::array<float, 3> energy{1.0f, 1.0f, 1.0f};
    float of(const std::array<float, 3> &f, std::int16_t group) const {
        return group >= 1 && group <= 3 ? f[static_cast<size_t>(group - 1)] : 1.0f;
    }
};

PriceFactors pricesOf(const ResultsWindowSettings &s) {
    PriceFactors p;
    // The cost unit text is the switch: while it is empty, prices entered in the settings have no
    // effect.
    if (!s.EnergyCostSort.empty()) {
        p.power = {s.PowerCostHeat, s.PowerCostElectr, s.PowerCostCool};
        p.energy = {s.EnergyCostHeat, s.EnergyCostElectr, s.EnergyCostCool};
    }
    return p;
}

// A row the table does not have yields an empty caption, so the figures of that row are still
// written.
std::string captionOf(const ResultTable &table, int index) {
    const EnergyTableLine *line = table.row(index);
    return line ? line->caption : std::string{};
}

} // namespace

std::string OUT_Text(ResultatClass &Resultat, const ResultTable &table, const TableHeadings &headings,
                     const ResultsWindowSettings &s, const SignificantFormatter &formatter,
                     const UserTexts &texts) {
    const PriceFactors prices = pricesOf(s);
    const UnitSettings units = s.units();
    // Narrowing to Single happens before formatting, so a value too large for it raises the
    // overflow here and no text is returned.
    const auto number = [&](double value) {
        std::int16_t mode = kFixedDecimals;
        return formatter.FormatNumberSignificant(s.ResDecimals, checkedSingle(value), 0, mode);
    };

    std::string out;
    out += texts.Strings(2913) + headings.project + kTab + texts.Strings(2914) + headings.state + kCr;
    const auto block = [&](bool energy) {
        const std::string &unit = energy ? s.StaplesPropESortText : s.StaplesPropPSortText;
        out += kTab + texts.Strings(energy ? 2871 : 2875) + ' ' + unit + kCr;
        out += kTab + texts.Strings(481) + kTab + texts.Strings(480) + kTab + texts.Strings(2876) + kCr;
        for (std::int16_t index : kTextExportRows) {
            // Reset for each row, so a row that is given no group keeps the factor 1 and does not
            // inherit the group of the row before it.
            std::int16_t group = 0;
            FysikalClass *c = GetObject(Resultat, index, group);
            if (!c)
                throw ObjectNotSet();
            const float f = prices.of(energy ? prices.energy : prices.power, group);
            out += captionOf(table, index);
            // Part 0, the whole day, comes last to match the headings above. It is read as its own
            // figure, not added up from parts 1 and 2.
            for (int part : {1, 2, 0}) {
                // The price is applied in double before the unit conversion, so the converted
                // figure is already a cost.
                const double v = static_cast<double>(energy ? c->Ene(part) : c->Eff(part)) * f;
                const float scaled = energy ? EnergyUnitScale(v, units, s.StaplesPropESort)
                                            : PowerUnitScale(v, units, s.StaplesPropPSort);
                out += kTab + number(scaled);
            }
            out += kTab + unit + kCr;
        }
    };
    block(false);
    out += kCr;
    block(true);
    return out;
}

// The line end is appended before the conversion; text from OUT_Text already ends in a carriage
// return, so its file closes with CR CR LF.
std::string ResultTextFileBytes(const std::string &text) {
    return plat::utf8ToCp1252(text + "\r\n");
}

SheetCells StoredColumnsSheet(const StoredResultColumns &columns, const ResultTable &table,
                              const ResultsWindowSettings &s, const std::string &Ps_AktuelProjectFile,
                              double Pv_ChangeTime, const UserTexts &texts) {
    SheetCells sheet;
    const UnitSettings units = s.units();
    const int N = s.StaplesPropNrOfCol;
    const auto P = [&](int row, int i, int kind) {
        return static_cast<double>(
            PowerUnitScale(columns.GetStoredDataMem(row, i, kind), units, s.StaplesPropPSort));
    };
    const auto E = [&](int row, int i, int kind) {
        return static_cast<double>(
            EnergyUnitScale(columns.GetStoredDataMem(row, i, kind), units, s.StaplesPropESort));
    };
    const auto heading = [&](std::int16_t text, const std::string &unit) {
        return texts.Strings(text) + " [" + unit + "]";
    };
    // The name row of a block: the column's name over its night column when several are in use.
    const auto nameRow = [&](int row, bool clearDay) {
        for (int i = 1; i <= N; ++i) {
            // Column i owns sheet columns c + 2 to c + 4 for its figures, and c + 5 separates it
            // from the next: i = 1 fills 2 to 4, i = 2 fills 6 to 8.
            const int c = 4 * (i - 1);
            if (clearDay) {
                sheet.empty(row, c + 2);
                sheet.empty(row, c + 3);
            }
            // This must come after the clearing above, which touches the same cell when clearDay
            // is set.
            if (N > 1)
                sheet.text(row, c + 3, columns.GetStaplename(i));
            sheet.empty(row, c + 4);
            if (!clearDay)
                sheet.empty(row, c + 5);
        }
    };
    const auto partRow = [&](int row, bool bold) {
        for (int i = 1; i <= N; ++i) {
            const int c = 4 * (i - 1);
            sheet.text(row, c + 2, texts.Strings(481), bold);
            sheet.text(row, c + 3, texts.Strings(480), bold);
            sheet.text(row, c + 4, texts.Strings(2876), bold);
        }
    };
    const auto values = [&](int row, int storedRow, bool energy) {
        for (int i = 1; i <= N; ++i) {
            const int c = 4 * (i - 1);
            for (int k = 0; k < 3; ++k) {
                // Stored kinds 1 to 3 are the powers and 4 to 6 the energies, each as day, night,
                // whole day; k = 1 thus reads kind 2 or 5 into the night column.
                const double v = energy ? E(storedRow, i, k + 4) : P(storedRow, i, k + 1);
                sheet.number(row, c + 2 + k, v, kTwoDecimals);
            }
        }
    };

    sheet.text(1, 1,
               texts.Strings(2913) +
                   (Ps_AktuelProjectFile.empty() ? texts.Strings(2893) : Ps_AktuelProjectFile));
    sheet.text(1, 2, texts.Strings(2914) + vb::CStr(Pv_ChangeTime));

    for (bool energy : {false, true}) {
        // A block takes a name row, a part row and 16 value rows: powers fill 2 to 19 and energies
        // 21 to 38. Changing the number of rows means moving the later blocks too.
        const int top = energy ? 21 : 2;
        sheet.text(top, 1,
                   heading(energy ? 2871 : 2875, energy ? s.StaplesPropESortText : s.StaplesPropPSortText),
                   true);
        sheet.empty(top, 2);
        nameRow(top, false);
        partRow(top + 1, true);
        for (int r = 0; r <= 15; ++r) {
            sheet.text(top + 2 + r, 1, captionOf(table, r));
            values(top + 2 + r, r, energy);
        }
    }

    // Just the value 1 adds these blocks; another non-zero value does not.
    if (s.ShowBuildingNetNeed == 1) {
        for (bool energy : {false, true}) {
            const int top = energy ? 44 : 39;
            sheet.text(
                top, 1,
                heading(energy ? 2918 : 2917, energy ? s.StaplesPropESortText : s.StaplesPropPSortText),
                true);
            nameRow(top, true);
            sheet.empty(top + 1, 1);
            partRow(top + 1, false);
            // The enumerator's number serves directly as the stored row, so it must agree with the
            // numbering of the stored columns.
            values(top + 2, static_cast<int>(NetNeed::BuildingHeat), energy);
            values(top + 3, static_cast<int>(NetNeed::BuildingCool), energy);
        }
        sheet.empty(43, 1);
    }
    sheet.columnWidths[1] = 15;
    return sheet;
}

} // namespace qel
