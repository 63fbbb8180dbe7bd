#pragma once
// The detailed distribution view of the detailed hot-water dialog: the working model's distribution
// factors, year shares and powers listed in the hot-water detail table window.
#include "common/number_locale.h"

#include <optional>
#include <string>

namespace qel {

class HotWater_Class;

// The hot-water detail table window: rows 0..9, each with a header, a unit and one cell per year part y
// (0 the year, 1 winter, 2 summer), week part w (0 mean, 1 and 2 the day types) and day part d (0 the
// day, 1 day time, 2 night time). Colour scheme 1 or 2.
class HotWaterDetailTable {
public:
    virtual ~HotWaterDetailTable() = default;
    virtual void Color3D() = 0;
    // Empties the three heads and hides every row.
    virtual void ClearRows() = 0;
    virtual void SuperHead(int i, const std::string &caption) = 0;
    virtual void SetHead(int row, int scheme, const std::string &text) = 0;
    virtual void SetSort(int row, int scheme, const std::string &text) = 0;
    virtual void SetData(int y, int w, int d, int row, int scheme, double value) = 0;
};

// Fills the table from m (as its last calculation left it) for a building of floorArea m². The cells of
// a year part follow the heads over them: year part 1 holds the winter's values, 2 the summer's. A year
// part whose temperature is not given (-999) gets no power cells.
void FillHotWaterDetailTable(HotWaterDetailTable &table, const HotWater_Class &m, float floorArea,
                             const NumberFormat &format = {});

// The outdoor-temperature class that stands for a year part: the mean of the two temperatures (0), 1 °C
// below the winter temperature (1) and 1 °C above the summer temperature (2); nothing outside the classes.
std::optional<int> RepresentativeClass(const HotWater_Class &m, int yearPart);

// The text of a table cell: the value's plain text, or when that is longer than 5 characters the value
// with "0.00" below 1, "0.0" below 10, "0" below 1000 and "0.0E00" from 1000 on.
std::string DetailCellText(double value, const NumberFormat &format = {});

} // namespace qel
