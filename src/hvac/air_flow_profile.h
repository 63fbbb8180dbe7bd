#pragma once
// The scales and look-ups of the views of the last run's air flows: the flow profile over the outdoor
// temperature, the values of one temperature class, and the average flows. Temperature classes are
// half degrees (class = 2 × °C), -100..100.
#include <array>
#include <optional>
#include <string_view>

namespace qel {

struct FlowScale {
    double top = 0;  // the top of the flow axis, l/s m²
    double step = 1; // labelled grid lines; the fine grid is a tenth of it
};

// The top flow raised to a whole scale value (0.35 gives 0.5 with a step of 0.1). Above 1000 the top is
// 10000 with a step of 1000; at most 0.01 the top stays as it is, with a step of 1.
FlowScale flowScale(double topFlow);

struct ClassRange {
    int first = 0; // x axis in classes, whole multiples of 10 (5 °C) enclosing the classes that occur
    int last = 0;
};
ClassRange profileClassRange(int classMin, int classMax);

// The class of a temperature (halves to the even class); none outside -50..50 °C, where the tables end.
std::optional<int> temperatureClass(double celsius);

// Columns of the ten-column tables for a day type (1 weekday, 2 holiday): day part 5 + d, night 7 + d;
// of the four-column air-flow table: d - 1 and d + 1.
struct DayNightColumns {
    int day = 0;
    int night = 0;
};
DayNightColumns tenColumnTable(int dayType);
DayNightColumns airFlowTable(int dayType);

// The average-flow grid: value label i (rows weekdays, holidays, mean; columns day part, night part,
// whole day) shows value index kAverageFlowIndex[i] of the chosen averaging rule.
inline constexpr std::array<int, 9> kAverageFlowIndex{4, 5, 3, 7, 8, 6, 1, 2, 0};
// The averaging rules the dialog offers, in list order (the index is the rule).
inline constexpr std::array<std::string_view, 4> kAverageFlowRules{
    "Medelflöde över året", "Medelflöde för uppvärmningsperiod",
    "Medelflöde när värme aktivt behöver tillföras", "Medelflöde vid uppvärmningsbehov"};

} // namespace qel
