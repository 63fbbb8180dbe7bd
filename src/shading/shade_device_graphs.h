#pragma once
// The solar-shading dialog's two graphs of the factors against the outdoor temperature (x -50..50 °C,
// y the factor, 1 unaffected, 0 blocked): the schematic graph of the edit buffer and the graph of all
// five window groups.
#include "common/canvas.h"
#include "shading/shade_device_params.h"

#include <array>

namespace qel {

// What the schematic graph says around its limit boxes: language text numbers, 0 where a text stays.
struct LimitGraphTexts {
    int Label1 = 0;        // 3021, or 1141 for reversed limits
    int Label4 = 0;        // 1140 for equal limits, else 1142
    int Label5 = 0;        // 1143; -1 for "."
    bool reversed = false; // the limit boxes turn red
    bool equal = false;
};

// The edit buffer as a schematic curve: the change spans -30..30 whatever the limits, or sits at 0 when
// they are equal. F: direct cold, direct warm, diffuse cold, diffuse warm; diffuse drawn 0.01 higher.
LimitGraphTexts DrawLimitGraph(Canvas &pic, float low, float high, const std::array<float, 4> &F);

// Every group's curves at their true limits, the current row's bold, its limits marked and printed.
void DrawGraph2(Canvas &graph, const ShadeDeviceLevel &level, int row);

} // namespace qel
