#pragma once
// A worksheet as data: the cells of one sheet (texts and numbers, bold or with a number format) and the
// widths of its columns, so an export can be built and checked without a spreadsheet writer.
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace qel {

struct SheetCell {
    // Text, or a number. An empty text is a cell written empty: it holds nothing.
    std::variant<std::string, double> value;
    bool bold = false;
    std::string numberFormat; // "0.00"; empty: the general format
    bool operator==(const SheetCell &) const = default;
};

struct SheetCells {
    // By (row, column), both from 1 (column 1 = A). Writing a cell again replaces it.
    std::map<std::pair<int, int>, SheetCell> cells;
    std::map<int, double> columnWidths; // column -> width in characters

    void text(int row, int column, std::string value, bool bold = false) {
        cells[{row, column}] = SheetCell{std::move(value), bold, {}};
    }
    void number(int row, int column, double value, std::string format) {
        cells[{row, column}] = SheetCell{value, false, std::move(format)};
    }
    void empty(int row, int column) { cells[{row, column}] = SheetCell{std::string{}, false, {}}; }
};

} // namespace qel
