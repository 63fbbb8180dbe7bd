#pragma once
// The limits of the building regulations, every edition in one table that ships in the data folder:
// edition x building category x zone option x electric heating, with the regulation and section of each
// row. The requirement calculation reads its limits only from here.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class LineReader;
}

namespace qel::compliance {

// Index of the window's edition list.
enum Edition : int { Bbr15 = 0, Bbr16 = 1, Bbr19 = 2, Bbr20 = 3, Bbr21 = 4, Bbr22 = 5, Estonia = 6 };
inline constexpr int kEditionCount = 7;
// An energy limit or power base of this value: the edition sets no requirement.
inline constexpr float kNoRequirement = 9999.0f;

struct LimitRow {
    int edition = 0;
    int category = -1; // -1 any
    int zone = -1;     // zone option, -1 any
    int electric = -1; // 1, 0, or -1 either
    float energy = kNoRequirement;
    float flowFactor = 0;
    std::optional<float> powerBase; // none: the row sets no power requirement
    float powerPerArea = 0;
    float powerPerFlow = 0;
    std::optional<float> umLimit;
    float weight = 1;
    std::string regulation;
    std::string section;
    std::string zoneName;
};

struct LimitTable {
    std::vector<LimitRow> rows;
    // The row for a case; before BBR 22 every dwelling reads the rows of category 2 and all premises those
    // of category 4. Nothing when the edition has no such zone option.
    const LimitRow *find(int edition, int category, int zoneOption, bool electric) const;
};

// The table file: "#" comment lines, one header line, then rows of 14 fields separated by ";". Throws
// plat::ReadError naming the file and line on anything else.
LimitTable readLimitTable(plat::LineReader &file);

// data/Compliance/limits.txt beside the program.
std::filesystem::path shippedLimitTableFile();

// Instead of throwing, error holds a message for the user and the table is empty.
struct LimitTableLoad {
    LimitTable table;
    std::string error;
};
LimitTableLoad loadLimitTable(const std::filesystem::path &file);

} // namespace qel::compliance
