#pragma once
// The solar radiation graph drawn on a picture box: grid, value and temperature labels, the curves or
// stacked bars of the chosen quantity, the legend and the axis titles, in user units whose x is the
// outdoor-temperature class (half a degree) and whose y is the value.
#include "common/canvas.h"
#include "results/solar_graph_scale.h"

#include <string_view>

namespace qel {

struct SolarGraphRun {
    const SolarByDirectionSource *source = nullptr;
    int classMin = 0; // TempClassMin(0), TempClassMax(0)
    int classMax = 0;
    float area = 0; // heated floor area, m²
};

// Clears the box and draws the graph. False, with the box left cleared, when the values are per m² of a
// floor area of 0 (they have no value).
bool DrawSolarGraph(Canvas &graf, const SolarGraphRun &run, const SolarGraphChoice &choice,
                    std::string_view decimalSign = ".");

} // namespace qel
