#pragma once
// A price value: owned by every fuel and by every production unit. It has room for a table of prices, of
// which the program uses cell (0, 0) only.
#include "heatsupply/record_io.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel::heat {

class PriceAdvanced {
public:
    static constexpr int kTableSize = 100; // rows and columns 0..99

    PriceAdvanced();

    std::int16_t Types = 0;     // price kind; kept, copied and filed
    std::int16_t TableRows = 1; // highest row index in use of PriceTable
    std::int16_t TableCols = 1; // highest column index in use of PriceTable

    // Cell (0, 0), whatever Parameter is.
    float Value(int Parameter = 0) const;
    void Value(int Parameter, float v);

    // Checked cell access, rows and columns 0..99.
    float PriceTable(int row, int col) const;
    void setPriceTable(int row, int col, float v);

    // Types and cell (0, 0) only; the counts and the other cells keep their values.
    void CopyOf(const PriceAdvanced &Indata);

    // Types, TableRows, TableCols, then the cells (0..TableRows, 0..TableCols), rows outer. A count of 100
    // or more cannot be stored: reading one is damage (plat::ReadError), writing one SubscriptOutOfRange.
    // A cell that is not finite is not taken and is listed in rejected as owner + "PriceTable(row, col)".
    void FileIt(plat::BinaryReader &in, RejectedValues *rejected = nullptr, const std::string &owner = {});
    void FileIt(plat::BinaryWriter &out) const;
    // The older writer and reader use the same layout.
    void load(plat::BinaryReader &in) { FileIt(in); }
    void Save(plat::BinaryWriter &out) const { FileIt(out); }

    // A cell beyond the rows held compares as 0.
    bool operator==(const PriceAdvanced &other) const;

private:
    // Row-major, kTableSize cells a row, only as many rows as were ever written (at least row 0): a price
    // is copied with every fuel and unit, and the rows beyond are 0.
    std::vector<float> cells_;
};

} // namespace qel::heat
