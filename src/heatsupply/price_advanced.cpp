#include "heatsupply/price_advanced.h"

#include "platform/vb.h"

#include <string>

namespace qel::heat {

PriceAdvanced::PriceAdvanced() : cells_(kTableSize * kTableSize, 0.0f) {}

float PriceAdvanced::Value(int) const {
    return cells_[0];
}

void PriceAdvanced::Value(int, float v) {
    cells_[0] = v;
}

float PriceAdvanced::PriceTable(int row, int col) const {
    if (row < 0 || row >= kTableSize || col < 0 || col >= kTableSize)
        throw vb::SubscriptOutOfRange();
    return cells_[static_cast<size_t>(row * kTableSize + col)];
}

void PriceAdvanced::setPriceTable(int row, int col, float v) {
    if (row < 0 || row >= kTableSize || col < 0 || col >= kTableSize)
        throw vb::SubscriptOutOfRange();
    cells_[static_cast<size_t>(row * kTableSize + col)] = v;
}

void PriceAdvanced::CopyOf(const PriceAdvanced &Indata) {
    Types = Indata.Types;
    cells_[0] = Indata.Value(0);
}

void PriceAdvanced::FileIt(plat::BinaryReader &in, RejectedValues *rejected, const std::string &owner) {
    const size_t at = in.position();
    const std::int16_t types = in.readInt16(plat::ReadMode::Strict);
    const std::int16_t rows = in.readInt16(plat::ReadMode::Strict);
    const std::int16_t cols = in.readInt16(plat::ReadMode::Strict);
    if (rows >= kTableSize || cols >= kTableSize)
        throw plat::ReadError(in.name() + ": the price record at byte " + std::to_string(at) + " holds " +
                              std::to_string(rows) + " rows and " + std::to_string(cols) +
                              " columns; at most 99 fit");
    std::vector<float> cells = cells_;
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
    if (TableRows >= kTableSize || TableCols >= kTableSize)
        throw vb::SubscriptOutOfRange();
    out.writeInt16(Types);
    out.writeInt16(TableRows);
    out.writeInt16(TableCols);
    for (int i = 0; i <= TableRows; ++i)
        for (int j = 0; j <= TableCols; ++j)
            out.writeFloat(cells_[static_cast<size_t>(i * kTableSize + j)]);
}

} // namespace qel::heat
