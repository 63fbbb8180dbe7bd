#pragma once
// The results window's stored result columns: a name, the project file it came from and 26 values per
// column (columns 0..25). The project file carries columns 1..12 with values 1..12.
#include <array>
#include <cstdint>
#include <string>

namespace qel {

class StoredResultColumns {
public:
    static constexpr int kLastColumn = 25;

    // Checked: a column or value index outside 0..25 raises vb::SubscriptOutOfRange.
    const std::string &GetStaplename(int k) const;
    void SetStaplename(int k, const std::string &name);
    const std::string &GetFilename(int k) const;
    void SetFilename(int k, const std::string &file);
    float GetStoredData(int k, int n) const;
    void SetStoredData(int k, int n, float value);

    bool operator==(const StoredResultColumns &) const = default;

private:
    struct Column {
        std::string name;
        std::string file;
        std::array<float, kLastColumn + 1> data{};
        bool operator==(const Column &) const = default;
    };
    const Column &column(int k) const;
    Column &column(int k);

    std::array<Column, kLastColumn + 1> columns_{};
};

} // namespace qel
