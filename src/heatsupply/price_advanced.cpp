/*
 * Stores a price table as a flat vector that grows by whole rows when a cell is written or a
 * record is read. Rows not held read as 0, and equality follows the same rule, so how far a table
 * has grown is never visible from outside. Reading a record replaces the contents only once all
 * its cells have arrived.
 */
#include "heatsupply/price_advanced.h"

#include "platform/vb.h"

#include <string>

namespace qel::heat {

namespace {

// Rows 0..row in cells, the new ones 0.
void holdRows(std::vector<float> &cells, int row) {
    // Writing row 2 needs 300 cells; a vector that already holds more is left alone, so rows are
    // never dropped here.
    const size_t needed = static_cast<size_t>(row + 1) * PriceAdvanced::kTableSize;
    if (cells.size() < needed)
        cells.resize(needed, 0.0f);
}

} // namespace

PriceAdvanced::PriceAdvanced() : cells_(kTableSize, 0.0f) {}

bool PriceAdvanced::operator==(const PriceAdvanced &other) const {
    if (Types != other.Types || TableRows != other.TableRows || TableCols != other.TableCols)
        return false;
    // Walks the longer vector and takes 0 for what the shorter one lacks, so a table that grew by
    // a written 0 still equals one that never grew.
    const std::vector<float> &shorter = cells_.size() <= other.cells_.size() ? cells_ : other.cells_;
    const std::vector<float> &longer = cells_.size() <= other.cells_.size() ? other.cells_ : cells_;
    for (size_t i = 0; i < longer.size(); ++i)
        if (longer[i] != (i < shorter.size() ? shorter[i] : 0.0f))
            return false;
    return true;
}

float PriceAdvanced::Value(int) const {
    return cells_.empty() ? 0.0f : cells_[0];
}

void PriceAdvanced::Value(int, float v) {
    holdRows(cells_, 0);
    cells_[0] = v;
}

float PriceAdvanced::PriceTable(int row, int col) const {
    if (row < 0 || row >= kTableSize || col < 0 || col >= kTableSize)
        throw vb::SubscriptOutOfRange();
    const size_t at = static_cast<size_t>(row * kTableSize + col);
    return at < cells_.size() ? cells_[at] : 0.0f;
}

void PriceAdvanced::setPriceTable(int row, int col, float v) {
    if (row < 0 || row >= kTableSize || col < 0 || col >= kTableSize)
        throw vb::SubscriptOutOfRange();
    holdRows(cells_, row);
    cells_[static_cast<size_t>(row * kTableSize + col)] = v;
}

void PriceAdvanced::CopyOf(const PriceAdvanced &Indata) {
    Types = Indata.Types;
    Value(0, Indata.Value(0));
}

void PriceAdvanced::FileIt(plat::BinaryReader &in, RejectedValues *rejected, const std::string &owner) {
    const size_t at = in.position();
    const std::int16_t types = in.readInt16(plat::ReadMode::Strict);
    const std::int16_t rows = in.readInt16(plat::ReadMode::Strict);
    const std::int16_t cols = in.readInt16(plat::ReadMode::Strict);
    // Checked before memory is reserved and before the counts serve as indexes into rows of
    // kTableSize cells.
    if (rows >= kTableSize || cols >= kTableSize)
        throw plat::ReadError(in.name() + ": the price record at byte " + std::to_string(at) + " holds " +
                              std::to_string(rows) + " rows and " + std::to_string(cols) +
                              " columns; at most 99 fit");
    // Works on a copy, so a record that ends too early throws with this object unchanged. Starting
    // from the present cells also lets a rejected value, or a cell outside the record's counts,
    // keep what it held.
    std::vector<float> cells = cells_;
    holdRows(cells, rows);
    for (int i = 0; i <= rows; ++i)
        for (int j = 0; j <= cols; ++j)
            takeFinite(cells[static_cast<size_t>(i * kTableSize + j)], in.readFloat(plat::ReadMode::Strict),
                       rejected, owner + "PriceTable", i, j);
    Types = types;
    TableRows = rows;
    TableCols = cols;
    cells_ = std::move(cells);
}

void PriceAdvanced::FileIt(plat::BinaryWriter &out) const {
    // The counts are public and can hold anything, so they are checked before the first byte goes
    // out. Being highest indexes, counts of 1 and 1 write four cells.
    if (TableRows >= kTableSize || TableCols >= kTableSize)
        throw vb::SubscriptOutOfRange();
    out.writeInt16(Types);
    out.writeInt16(TableRows);
    out.writeInt16(TableCols);
    for (int i = 0; i <= TableRows; ++i)
        for (int j = 0; j <= TableCols; ++j)
            out.writeFloat(PriceTable(i, j));
}

} // namespace qel::heat
