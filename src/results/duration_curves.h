#pragma once
// The duration diagrams of the results window, one per day part: for the diagram kind chosen, the curves
// over the outdoor-temperature classes that occur, each class standing at its share of the day part's
// hours, with the value range and the texts of the frame. Drawn from the run's tables, without pixels,
// so the window only paints what this gives.
#include "common/canvas.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qel {

// A value per outdoor-temperature class; class c stands for c/2 °C.
using ClassValues = vb::OffsetArray<float, -100, 100>;

// The outdoor side of one day part (1 day, 2 night) as the run used it.
struct DurationDayPart {
    ClassValues hours{};       // h per class
    ClassValues TempOfClass{}; // °C the class is calculated with
    int TempClassMin = 0;
    int TempClassMax = -1; // below the minimum: no class occurs
    float total = 0;       // h
};

// What the run left per class for one day type and day part.
struct DurationRunValues {
    ClassValues IndoorTemp{};       // °C, mean of the day part
    ClassValues IndoorTempSorted{}; // °C, the day part's hourly indoor temperatures sorted by duration
    ClassValues BalanceTemp{};      // °C, below which the class needs heat
    ClassValues AirFlow{};          // l/s per m² of floor
    ClassValues FlowShare{};        // 0..1, the flow relative to its design flow
    // W/m², the building's power need at its balance temperature: heating below it, the surplus of heat
    // above it (0 on the other side).
    ClassValues HeatPower{};
    ClassValues CoolPower{};
};

using DurationDayParts = std::array<DurationDayPart, 2>;                  // day part 1, 2
using DurationRunTable = std::array<std::array<DurationRunValues, 2>, 2>; // [day type - 1][day part - 1]

struct CurvePoint {
    float x; // % of the day part's hours, 0..100
    float y; // in the diagram's unit
};

struct DiagramCurve {
    std::vector<CurvePoint> points;
    RgbColor colour = 0;
    std::int16_t legendText = 0; // language text naming the curve; 0 for none
};

// A line that marks a part area of the climate diagram: upright at x (% of the hours) between two
// temperatures (°C).
struct DiagramMark {
    float x = 0;
    float from = 0;
    float to = 0;
    RgbColor colour = 0;
};

struct DurationDiagram {
    float yMin = 0;
    float yMax = 1;
    float labelStep = 1; // value between labelled grid lines
    const char *unit = "";
    std::int16_t title = 0; // language text; 0: titleCaption
    const char *titleCaption = "";
    std::int16_t subtitleLead = 0; // language text before the climate name
    std::int16_t dayTypeLead = 0;  // language text before the lead with the weekday/holiday split; 0 none
    std::int16_t xCaption = 0;     // language text under the duration axis
    std::vector<DiagramCurve> curves;
};

// % of the day part's hours up to and including each class.
ClassValues PartOfYear(const DurationDayPart &part);

// The diagram of a kind (-3..4, as the main window's diagram menu numbers them) for a day type (1, 2) and
// day part (1, 2). Kinds 2 and 3 and unknown kinds give the frame of their range without curves.
// powerAxisTop: the top of the power kinds' axis the user fixed, W/m²; 0 takes it from the curves.
DurationDiagram DurationDiagramOf(std::int16_t DiagramType, const DurationDayParts &dayParts,
                                  const DurationRunTable &runs, int dayType, int dayPart,
                                  bool WeekdayHolidaySplit, float powerAxisTop = 0);

// Top of a power axis for the largest value, W/m²: the smallest of 1, 2, 4, 10, 20, 40 ... 10000 above it;
// 20000 from 10000 on.
float PowerAxisTop(float largest);

} // namespace qel
