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

// The average-flow grid: value label i (rows weekdays, holidays, mean; columns day part, night part,
// whole day) shows the run's average flow of this day type (0 mean, 1 weekday, 2 holiday) and day part
// (0 whole day, 1 day, 2 night). Labels outside 0..8 are clamped.
struct AverageFlowCell {
    int dayType = 0;
    int part = 0;
};
AverageFlowCell averageFlowCell(int label);
// The averaging rules the dialog offers, in list order (the index is the rule).
inline constexpr std::array<std::string_view, 4> kAverageFlowRules{
    "Medelflöde över året", "Medelflöde för uppvärmningsperiod",
    "Medelflöde när värme aktivt behöver tillföras", "Medelflöde vid uppvärmningsbehov"};

} // namespace qel
