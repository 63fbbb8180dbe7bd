#pragma once
// The heating-powers table: per production unit and use the largest input over all outdoor-temperature
// classes, for the day part, the night part and the whole day, of both day types together and of each,
// and a sum row over the units. Positions are in twips.
#include "common/number_locale.h"

#include <array>
#include <string>
#include <vector>

namespace qel {

inline constexpr int kUnitPowerMaxUnits = 25;
inline constexpr int kUnitPowerColumns = 12;

// PowerByUse(d 1..2, unit 1..26, quantity 1..6, day part 1..2, class -100..100) of the last run.
class UnitPowerSource {
public:
    virtual ~UnitPowerSource() = default;
    virtual float powerByUse(int dayType, int unit, int quantity, int part, int tempClass) const = 0;
};

struct UnitPowerInputs {
    std::vector<std::string> unitNames; // the production units in order; at most 25 are read
    // The three weekday/holiday switches (users, air system, hot water); 1 when on.
    int userSplit = 0;
    int airSplit = 0;
    int hotWaterSplit = 0;
    // The day types the last run computed (weekday, holiday); the others' entries are stale and left out.
    std::array<bool, 2> computed{true, false};
};

struct UnitPowerRow {
    int row = 0; // 0 the sum row, 4u + k for unit u and use k
    int top = 0;
    std::array<std::string, kUnitPowerColumns> texts;
};

struct UnitPowerTable {
    bool wide = false;              // the weekday and holiday columns are shown
    int width = 7965;               // the window's width
    int kwLeft = 6720;              // left edge of the "kW" column
    int lineTop = 530;              // the line under the last unit
    std::vector<UnitPowerRow> rows; // the units' rows in order, then the sum row
};

// The left edges of columns 0..11 and the width of each (the templates of the columns).
const std::array<int, kUnitPowerColumns> &UnitPowerColumnLefts();
const std::array<int, kUnitPowerColumns> &UnitPowerColumnWidths();

UnitPowerTable BuildUnitPowerTable(const UnitPowerInputs &in, const UnitPowerSource &source,
                                   const NumberFormat &format = {});

} // namespace qel
