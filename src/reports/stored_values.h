#pragma once
// The values kept per simulation for a report: text tables by row (report variable or equation; row 0 the
// run's label, rows -7 to -1 its identity texts) and column (0 the reference object, -1 its economic
// reference case, 1 to 31 the compare files). Each cell keeps its number beside its text, so a unit text
// never takes part in arithmetic.
#include <optional>
#include <string>
#include <vector>

namespace qel::reports {

struct StoredCell {
    std::string text;
    std::optional<double> number; // nothing: no number stored
    bool operator==(const StoredCell &) const = default;
};

class StoredTable {
public:
    static constexpr int kFirstRow = -10, kLastRow = 999, kFirstColumn = -5, kLastColumn = 32;
    StoredTable();
    // Checked: outside the table raises vb::SubscriptOutOfRange.
    StoredCell &at(int row, int column);
    const StoredCell &at(int row, int column) const;
    const std::string &text(int row, int column) const { return at(row, column).text; }
    void set(int row, int column, std::string text, std::optional<double> number = std::nullopt);
    // Row from moves to row to and the rows between shift by one (deleting a variable moves the rows
    // after it up: removeRow).
    void removeRow(int row, int lastRow);
    void clear();

private:
    std::vector<StoredCell> cells_;
};

struct StoredValues {
    StoredTable variables; // StoredValues
    StoredTable equations; // StoredEquationValues
};

} // namespace qel::reports
