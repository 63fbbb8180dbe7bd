#pragma once
// The energy and power bar charts of the stored result columns: one bar per column, stacked by energy
// (power) component, in a detailed mode of seven series or a summary of three. Shared with the
// heat-production chart: the series look (setpattern) and the value-axis and grid set-up.
#include "common/boolean.h"
#include "common/chart_model.h"
#include "results/result_support.h"
#include "results/results_window_settings.h"

#include <cstdint>
#include <string>

namespace qel {

class StoredResultColumns;

// What the charts read of the program settings beyond the window's own, copied in by the caller; names as
// the settings have them.
struct BarChartSettings {
    ResultsWindowSettings window;                 // units, prices, column count
    std::int16_t StaplesPropShowInternalElec = 0; // 1 the detailed mode
    Boolean StaplesPropStacking;
    Boolean StaplesPropBW;   // black-and-white patterns
    Boolean StaplesPropCool; // show the cooling series even without cooling
    // Fixed value axis of the energy (E) and the power (P) charts: limits and major/minor divisions.
    float StaplesPropEMax = 0;
    float StaplesPropEMin = 0;
    std::int32_t StaplesPropELab = 0;
    std::int32_t StaplesPropETic = 0;
    float StaplesPropPMax = 0;
    float StaplesPropPMin = 0;
    std::int32_t StaplesPropPLab = 0;
    std::int32_t StaplesPropPTic = 0;
};

// Autoscale not 0: an automatic value axis. SortNr: the unit of the detailed mode (the summary mode
// always takes the settings' unit). Fills the data array and draws it into Charts. A stored column
// outside 0..25 raises vb::SubscriptOutOfRange, a value beyond the Single range vb::Overflow.
void DrawEnergy(ChartModel &Charts, ChartDataArray &data_pts, const StoredResultColumns &columns,
                const BarChartSettings &settings, const UserTexts &texts, int Autoscale, int SortNr);
void DrawPower(ChartModel &Charts, ChartDataArray &data_pts, const StoredResultColumns &columns,
               const BarChartSettings &settings, const UserTexts &texts, int Autoscale, int SortNr);

// Puts the array on the chart and sets legend, stacking, series, looks, value axis and axis title.
// EneEff 1: the energy axis settings, 0 the power ones.
void DrawDiagram(ChartModel &Charts, const ChartDataArray &data_pts, const StoredResultColumns &columns,
                 const BarChartSettings &settings, int Autoscale, bool ShowCool,
                 const std::string &YsortLable, int EneEff);

// One series' look: edges black and one pixel wide, brush style and pattern, color1 the pattern colour
// and color2 the fill colour (Windows colour values).
void setpattern(ChartModel &Charts, int series, int Style, int Pattern, std::int32_t color1,
                std::int32_t color2);

// The value axis: automatic (with a uniform axis), or fixed from the given limits and divisions; solid
// major and dotted minor grid lines; the axis title.
void SetValueAxis(ChartModel &Charts, int Autoscale, float maximum, float minimum, std::int32_t major,
                  std::int32_t minor, const std::string &title);

// A Windows colour value from its parts.
constexpr std::int32_t RGB(int red, int green, int blue) {
    return blue * 65536 + green * 256 + red;
}

} // namespace qel
