#pragma once
// The user-defined climate: overwrites the calculation's working climate with one fixed temperature or
// lifts every hour below a level up to it, per day part (1 day, 2 night) and temperature kind (1 the
// fictive temperatures, series 2..5; 2 the outdoor air, series 1). The next calculation run rebuilds the
// working tables from the climate file's hours, so a user-defined climate lasts until then.
#include "climate/climate_tables.h"
#include "climate/working_climate.h"

#include <optional>
#include <string>
#include <vector>

namespace qel::userclimate {

struct Combination {
    int dayPart; // 1 day, 2 night
    int kind;    // 1 fictive, 2 outdoor air
};

// The combinations chosen by the option buttons Period(period) and Diagram(diagram), each 0 (both),
// 1 or 2, in the order (1, 1), (1, 2), (2, 1), (2, 2).
std::vector<Combination> chosenCombinations(int period, int diagram);

// A level in degrees as a temperature class: 2 v rounded half to even. Levels beyond -50..50 °C are
// limited to the class range.
std::int16_t levelClass(float degrees);

// The level typed in a level box, in °C, from NumValue of its text (either decimal sign; an empty text or
// one that does not begin with a number gives 0) as a single-precision number. A number beyond the Single
// range is limited first, since levels are limited to the class range anyway.
float levelOfTyped(double typed);

// All hours of the day part at one level (°C).
void DoOneTemp(WorkingClimate &work, ClimateTempRows &rows, int dayPart, int kind, float level);
// Every hour below the level (°C) moved up to it.
void DoOneTempCold(WorkingClimate &work, ClimateTempRows &rows, int dayPart, int kind, float level);

// The number of levels of the level list: the text's number rounded half to even, when it lies in 2..999.
std::optional<int> levelCount(const std::string &text);

// The duration curve of one combination as line segments (x in % of the hours, y a class).
struct Segment {
    double x1, y1, x2, y2;
};
std::vector<Segment> durationCurve(const WorkingClimate &work, int dayPart, int kind);

// The vertical range of the diagram, in classes: from the curves' bounds (automatic), or twice the
// manual limits in degrees.
struct Range {
    double top;
    double bottom;
};
Range automaticRange(const WorkingClimate &work, const std::vector<Combination> &curves);

} // namespace qel::userclimate
