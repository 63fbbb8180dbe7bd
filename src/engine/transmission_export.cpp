/*
 * Collects one row of heat losses per temperature class and lays them out as a sheet of day and
 * night column pairs. ExportClassBalanceRow stores the rows during the run, BalanceOnYear then
 * compares their sums with the year's results, and TransmissionExportSheet writes both. The three
 * share the column order set by WriteEnergyDistRow, so a column moved there must also move in
 * yearOf and in the headings. BalanceOnYear has to come after the last class row, since later rows
 * are not in its sums.
 */
#include "engine/transmission_export.h"

#include "results/resultat_class.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qel {

void TransmissionExportRows::ExportClassBalanceRow(int t, const EnvelopePowers &powers,
                                                   const vb::OffsetArray<float, 1, 2> &hours) {
    // The lowest class is passed as 0, so the row number stored here is only t + 4; the sheet
    // works out its own from the real lowest class. A second call for the same class replaces its
    // row but still counts in calls_.
    rows_.at(t) = WriteEnergyDistRow(t, 0, powers, hours[1], hours[2]);
    written_.at(t) = 1;
    ++calls_;
}

void TransmissionExportRows::BalanceOnYear(ResultatClass &R) {
    // The column pairs in sheet order and the year's quantity of each.
    const auto yearOf = [&R](int column) -> FysikalClass & {
        // Columns 2 to 30 carry parts 2 to 16: column 2 gives 2 / 2 + 1 = 2 and column 30 gives
        // 16. Slot 1, the losses, is used throughout because the rows export nothing else.
        if (column <= 31)
            return R.Transmission(1, column / 2 + 1);
        switch (column) {
        case 32:
            return R.Transmission(1, 1);
        case 34:
            return R.Transmission(1, 22);
        case 36:
            return R.Transmission(1, 23);
        case 38:
            return R.Transmission(1, 24);
        case 40:
            return R.Transmission(1, 0);
        case 42:
            return R.OfriVent(1);
        default:
            return R.Vent(1);
        }
    };
    for (int column = 2; column <= 44; column += 2) {
        FysikalClass &year = yearOf(column);
        for (int p = 1; p <= 2; ++p) {
            // p = 1 is the day part in the even column, p = 2 the night in the odd one after it.
            const int cell = column + p - 1;
            double sum = 0;
            for (int c = -100; c <= 100; ++c)
                if (written_.at(c) != 0)
                    sum += rows_.at(c).cells[cell];
            // Year minus classes, so that adding the balance to an item's class rows gives the
            // year's figure: a year of 1000 and classes summing to 990 leave 10. The sum stays in
            // Double until here, so the many small terms are not rounded one by one.
            balance_.cells[cell] = static_cast<float>(year.Ene(p) - sum);
        }
    }
    balanced_ = true;
}

// Entry i stands over columns 2 * (i + 1) and the next: entry 15, the ground slab, over 32 and 33.
// The array is static, so the returned reference stays valid after the call.
const std::array<const char *, 23> &TransmissionExportHeadings() {
    // In each group the columns hold south, east, west, north (the second unit of a group is the east
    // facade's), so the captions follow the data.
    static const std::array<const char *, 23> headings{"Transmision South façade [Wh/m²]",
                                                       "Transmision East façade [Wh/m²]",
                                                       "Transmision West façade [Wh/m²]",
                                                       "Transmision North façade [Wh/m²]",
                                                       "Transmision All Façade [Wh/m²]",
                                                       "Transmision South windows [Wh/m²]",
                                                       "Transmision East windows [Wh/m²]",
                                                       "Transmision West windows [Wh/m²]",
                                                       "Transmision North windows [Wh/m²]",
                                                       "Transmision All windows [Wh/m²]",
                                                       "Transmision South doors [Wh/m²]",
                                                       "Transmision East doors [Wh/m²]",
                                                       "Transmision West doors [Wh/m²]",
                                                       "Transmision North doors [Wh/m²]",
                                                       "Transmision All doors [Wh/m²]",
                                                       "Transmision Ground slab [Wh/m²]",
                                                       "Transmision Roof construction [Wh/m²]",
                                                       "Transmision Roof windows [Wh/m²]",
                                                       "Transmision Roof total [Wh/m²]",
                                                       "Transmision Total [Wh/m²]",
                                                       "Leakage [Wh/m²]",
                                                       "Ventilation [Wh/m²]",
                                                       "Duration [h]"};
    return headings;
}

namespace {

// The change stamp YYMMDDhhnnss as the number's text.
std::string stampText(double stamp) {
    char buf[32];
    // The floor comes first because %.0f rounds to nearest: a stamp ending in 59.7 must stay 59
    // and not turn into 60.
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(stamp));
    return buf;
}

} // namespace

SheetCells TransmissionExportSheet(const TransmissionExportRows &rows, int TempClassMin0,
                                   const std::string &titleText, const std::string &noFileText,
                                   const std::string &projectFile, const std::string &stampTitle,
                                   double changeStamp) {
    SheetCells sheet;
    sheet.text(1, 1, titleText + (projectFile.empty() ? noFileText : projectFile));
    sheet.text(1, 2, stampTitle + stampText(changeStamp));
    sheet.text(2, 1, "FTemp [°C]");
    const auto &headings = TransmissionExportHeadings();
    for (int k = 1; k <= 23; ++k) {
        sheet.text(2, 2 * k, headings[static_cast<size_t>(k - 1)]);
        sheet.text(3, 2 * k, "Dag");
        sheet.text(3, 2 * k + 1, "Natt");
    }
    for (int c = -100; c <= 100; ++c) {
        // A class that was never exported leaves its sheet row blank; the rows of the others do
        // not move up.
        if (!rows.written(c))
            continue;
        const EnergyDistRow &r = rows.row(c);
        // The lowest class lands on row 4, just under the headings: with a lowest class of -20,
        // class 0 goes to row 24. A written class below TempClassMin0 would land among the heading
        // rows.
        const int row = c - TempClassMin0 + 4;
        for (int col = 1; col <= 47; ++col)
            sheet.number(row, col, r.cells[col], {});
    }
    // Below the classes, a row apart: what the year's balance adds to each item's classes.
    if (rows.balanced()) {
        // Starting from the last heading row puts the balance on row 5 when no class was written.
        int last = 3;
        for (int c = -100; c <= 100; ++c)
            if (rows.written(c))
                last = std::max(last, c - TempClassMin0 + 4);
        const int row = last + 2;
        sheet.text(row, 1, "Balance");
        // Stops at 45 because BalanceOnYear fills columns 2 to 45 only; the hours in 46 and 47
        // have no yearly counterpart.
        for (int col = 2; col <= 45; ++col)
            sheet.number(row, col, rows.balance().cells[col], {});
    }
    return sheet;
}

} // namespace qel
