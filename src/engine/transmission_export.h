#pragma once
// The transmission export of the energy distribution: during one run it keeps, for every outdoor-
// temperature class the flow calculation computes, that class's transmission, leakage and ventilation
// losses times the hours of each day part (the last computation of a class wins); after the run the rows
// become a sheet with the English headings, one row per class from the run's lowest class on.
#include "common/sheet_cells.h"
#include "engine/flow_class_results.h"
#include "engine/transmission_breakdown.h"
#include "platform/offset_array.h"

#include <array>
#include <string>

namespace qel {

class ResultatClass;

class TransmissionExportRows : public ClassBalanceRowSink {
public:
    void ExportClassBalanceRow(int t, const EnvelopePowers &powers,
                               const vb::OffsetArray<float, 1, 2> &hours) override;

    // Whether class c was computed, and its row (cells 1..47; row numbers relative to a lowest class of 0).
    bool written(int c) const { return written_.at(c) != 0; }
    const EnergyDistRow &row(int c) const { return rows_.at(c); }
    int calls() const { return calls_; }
    // The classes hold the flows as they were computed, before the run's balance closed the year on the
    // loss items. The balance row holds, per item and day part, what that closing adds: the classes and
    // the balance together make the item's heat lost in R, the year the energy distribution shows.
    void BalanceOnYear(ResultatClass &R);
    bool balanced() const { return balanced_; }
    const EnergyDistRow &balance() const { return balance_; }

private:
    EnergyDistRow balance_{};
    bool balanced_ = false;
    // Filled in place: the run's inner loop allocates nothing.
    vb::OffsetArray<EnergyDistRow, -100, 100> rows_{};
    vb::OffsetArray<char, -100, 100> written_{};
    int calls_ = 0;
};

// The 23 headings of row 2 (columns 2, 4, ..., 46), as the export writes them.
const std::array<const char *, 23> &TransmissionExportHeadings();

// The sheet: (1, 1) titleText followed by the project file (or noFileText when it has none), (1, 2)
// stampText followed by the change stamp, the headings, "Dag"/"Natt" in row 3, a row c - TempClassMin0 + 4
// for every class written and, once balanced, the row "Balance" after an empty one.
SheetCells TransmissionExportSheet(const TransmissionExportRows &rows, int TempClassMin0,
                                   const std::string &titleText, const std::string &noFileText,
                                   const std::string &projectFile, const std::string &stampText,
                                   double changeStamp);

} // namespace qel
