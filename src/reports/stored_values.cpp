/*
 * Keeps the whole table in one flat vector, allocated in full by the constructor and never
 * resized. Cell access by row and column goes through slot, which checks both numbers and turns
 * them into a position.
 */
#include "reports/stored_values.h"

#include "platform/vb.h"

namespace qel::reports {

namespace {
constexpr int kRows = StoredTable::kLastRow - StoredTable::kFirstRow + 1;
constexpr int kColumns = StoredTable::kLastColumn - StoredTable::kFirstColumn + 1;

// Rows lie one after another, 38 cells each. Row 0, column 0 is at 10 * 38 + 5 = 385.
size_t slot(int row, int column) {
    if (row < StoredTable::kFirstRow || row > StoredTable::kLastRow || column < StoredTable::kFirstColumn ||
        column > StoredTable::kLastColumn)
        throw vb::SubscriptOutOfRange();
    return static_cast<size_t>(row - StoredTable::kFirstRow) * kColumns +
           static_cast<size_t>(column - StoredTable::kFirstColumn);
}
} // namespace

StoredTable::StoredTable() : cells_(static_cast<size_t>(kRows) * kColumns) {}

StoredCell &StoredTable::at(int row, int column) {
    return cells_[slot(row, column)];
}
const StoredCell &StoredTable::at(int row, int column) const {
    return cells_[slot(row, column)];
}

void StoredTable::set(int row, int column, std::string text, std::optional<double> number) {
    StoredCell &c = at(row, column);
    c.text = std::move(text);
    c.number = number;
}

void StoredTable::removeRow(int row, int lastRow) {
    // Both rows are checked before a cell changes, so a bad number throws with the table intact.
    slot(row, 0);
    slot(lastRow, 0);
    // Going upward copies each row before it is overwritten.
    for (int r = row; r < lastRow; ++r)
        for (int c = kFirstColumn; c <= kLastColumn; ++c)
            at(r, c) = at(r + 1, c);
    for (int c = kFirstColumn; c <= kLastColumn; ++c)
        at(lastRow, c) = StoredCell{};
}

void StoredTable::clear() {
    for (StoredCell &c : cells_)
        c = StoredCell{};
}

} // namespace qel::reports
