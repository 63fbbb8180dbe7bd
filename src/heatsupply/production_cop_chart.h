#pragma once
// The heat-pump data viewer as plain data: a grid of COP factors, rows by heat-carrier temperature and
// columns by brine temperature, three of each always in use and up to four more switched on in a run from
// the first; a small built-in pump table; and the chart it gives: per row in use one curve of the factor
// times the rating COP over the brine temperatures in use. It reads and writes nothing outside itself.
#include "common/services.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel::heat {

struct CopCurve {
    std::uint32_t rgb = 0;                       // 0xRRGGBB
    std::vector<std::pair<float, float>> points; // (brine temperature °C, COP)
};

struct CopChart {
    int lastColumn = 2, lastRow = 2; // LB, LV
    std::vector<CopCurve> curves;
    float xMin = 0, xMax = 0; // the first and the last brine temperature in use, °C
};

class HeatPumpDataGrid {
public:
    static constexpr int kSize = 7;
    // Curve colours by row: red, green, blue, cyan, magenta, yellow, black.
    static constexpr std::array<std::uint32_t, kSize> kRowColour{0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF,
                                                                 0xFF00FF, 0xFFFF00, 0x000000};

    HeatPumpDataGrid();

    std::array<std::string, kSize> brain, varm;
    std::array<std::string, kSize * kSize> data; // cell 7·row + column
    std::string COP = "3", POwer = "10";

    bool brainUse(int k) const { return brainUse_.at(static_cast<size_t>(k)); }
    bool varmUse(int k) const { return varmUse_.at(static_cast<size_t>(k)); }
    // A click on an "använd" box (k = 0..3): checking k checks the ones before it, unchecking k unchecks
    // the ones after it.
    void setBrainUse(int k, bool on);
    void setVarmUse(int k, bool on);

    bool rowInUse(int r) const { return r < 3 || varmUse(r - 3); }
    bool columnInUse(int c) const { return c < 3 || brainUse(c - 3); }
    bool cellVisible(int r, int c) const { return rowInUse(r) && columnInUse(c); }

    // The built-in pumps, and the list's first entry that loads nothing.
    static const std::string &noChoice();
    static std::vector<std::string> pumpNames();
    // A choice from the list: a built-in pump loads its rating and its rows and columns; every "använd"
    // box ends unchecked. Returns whether something was loaded.
    bool selectPump(const std::string &name);

    CopChart chart(const Services &services) const;

private:
    std::array<bool, 4> brainUse_{}, varmUse_{};
};

} // namespace qel::heat
