/*
 * Builds a diagram as data: frame values, text numbers and curve points, chosen by the diagram
 * kind. PartOfYear turns the hours per class into cumulative percentages, which give the x of the
 * curve points, and curveOf pairs them with a value per class. DurationDiagramOf tests the special
 * kinds -2 and 4 first, then the remaining positive kinds, and lets the rest share one temperature
 * frame. The order matters, since kind 4 would otherwise be taken as a power diagram.
 */
#include "results/duration_curves.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr RgbColor kOutdoor = rgbColor(0xC0, 0, 0);
using rgb::kDarkGreen, rgb::kBlue, rgb::kRed;
constexpr RgbColor kSorted = rgbColor(0, 128, 192);

struct ClassRange {
    int first;
    int last;
};

// Keeps the classes within the bounds of the tables. With the default minimum 0 and maximum -1 the
// range is empty, so loops over it do nothing and the curves get no points.
ClassRange rangeOf(const DurationDayPart &part) {
    return {std::max(part.TempClassMin, -100), std::min(part.TempClassMax, 100)};
}

// One point per class at its duration position, after a start at the left edge with the first value.
// keep: whether class c adds a point (the outdoor curve of the indoor diagram starts above 10 °C).
template <typename Value, typename Keep>
DiagramCurve curveOf(const DurationDayPart &part, const ClassValues &x, Value value, Keep keep,
                     RgbColor colour, std::int16_t legend = 0) {
    DiagramCurve curve;
    curve.colour = colour;
    curve.legendText = legend;
    const ClassRange r = rangeOf(part);
    bool started = false;
    for (int c = r.first; c <= r.last; ++c) {
        if (!keep(c))
            continue;
        // Extends the first value to the left edge, but only when the coldest class itself is
        // kept; a curve that begins at a later class starts at that class's own x. With x of 10,
        // 40 and 100 and all classes kept, the points lie at 0, 10, 40 and 100, the first two with
        // the same value.
        if (!started && c == r.first)
            curve.points.push_back({0, value(c)});
        started = true;
        curve.points.push_back({x[c], value(c)});
    }
    return curve;
}

DiagramCurve tableCurve(const DurationDayPart &part, const ClassValues &x, const ClassValues &values,
                        RgbColor colour, std::int16_t legend = 0) {
    return curveOf(
        part, x, [&](int c) { return values[c]; }, [](int) { return true; }, colour, legend);
}

void temperatureFrame(DurationDiagram &d, bool climateKind, int dayPart) {
    d.yMin = -30;
    d.yMax = 45;
    d.labelStep = 10;
    d.unit = "[°C]";
    d.title = climateKind ? 2682 : 2683;
    d.subtitleLead = dayPart == 1 ? 2684 : 2685;
    d.xCaption = dayPart == 1 ? 2677 : 2678;
}

} // namespace

// Classes outside the range keep 0. Hours of 10, 30 and 60 with a total of 100 give 10, 40 and
// 100. The cap at 100 holds the curve inside the axis if the summed hours exceed the total, and a
// total of 0 gives 0 instead of a division by zero.
ClassValues PartOfYear(const DurationDayPart &part) {
    ClassValues x{};
    const ClassRange r = rangeOf(part);
    double sum = 0;
    for (int c = r.first; c <= r.last; ++c) {
        sum += part.hours[c];
        x[c] = part.total > 0 ? static_cast<float>(std::min(100.0, 100.0 * sum / part.total)) : 0.0f;
    }
    return x;
}

// Walks down the list and keeps the last step still above the value: 1500 passes 10000, 4000 and
// 2000 and ends at 2000. The comparison is strict, so exactly 2000 gives 4000, and a value below 1
// gives 1.
float PowerAxisTop(float largest) {
    float top = 20000;
    for (float v : {10000.0f, 4000.0f, 2000.0f, 1000.0f, 400.0f, 200.0f, 100.0f, 60.0f, 40.0f, 20.0f, 10.0f,
                    4.0f, 2.0f, 1.0f})
        if (largest < v)
            top = v;
    return top;
}

DurationDiagram DurationDiagramOf(std::int16_t DiagramType, const DurationDayParts &dayParts,
                                  const DurationRunTable &runs, int dayType, int dayPart,
                                  bool WeekdayHolidaySplit, float powerAxisTop) {
    if (dayType < 1 || dayType > 2 || dayPart < 1 || dayPart > 2)
        throw vb::SubscriptOutOfRange();
    const DurationDayPart &part = dayParts[static_cast<size_t>(dayPart - 1)];
    const DurationRunValues &run = runs[static_cast<size_t>(dayType - 1)][static_cast<size_t>(dayPart - 1)];
    const ClassValues x = PartOfYear(part);
    const auto always = [](int) { return true; };
    const auto outdoor = [&](int c) { return part.TempOfClass[c]; };

    DurationDiagram d;
    if (WeekdayHolidaySplit)
        d.dayTypeLead = dayType == 1 ? 7578 : 7579;
    if (DiagramType == -2) {
        d.yMin = 10;
        d.yMax = 45;
        d.labelStep = 10;
        d.unit = "[°C]";
        d.title = 1360;
        d.subtitleLead = dayPart == 1 ? 2675 : 2676;
        d.xCaption = dayPart == 1 ? 2677 : 2678;
        // The outdoor curve only where it reaches into the indoor range.
        d.curves.push_back(curveOf(
            part, x, outdoor, [&](int c) { return part.TempOfClass[c] > 10; }, kOutdoor, 2714));
        // Drawn 0.1 °C below its values, so it does not coincide with the mean curve where the two
        // are equal.
        d.curves.push_back(curveOf(
            part, x, [&](int c) { return run.IndoorTempSorted[c] - 0.1f; }, always, kSorted, 2710));
        d.curves.push_back(tableCurve(part, x, run.IndoorTemp, kBlack, 2711));
        return d;
    }
    if (DiagramType == 4) {
        // The flow of the weekday against its own scale, the flow share on the same height as 0..100 %.
        const DurationRunValues &weekday = runs[0][static_cast<size_t>(dayPart - 1)];
        const ClassRange r = rangeOf(part);
        float largest = 0;
        for (int c = r.first; c <= r.last; ++c)
            largest = std::max(largest, weekday.AirFlow[c]);
        float top = 1, step = 0.1f;
        if (largest > 0) {
            // The next power of ten strictly above the largest flow: 0.3 gives 1, and exactly 1
            // gives 10.
            top = static_cast<float>(
                std::pow(10.0, std::floor(std::log(static_cast<double>(largest)) / std::log(10.0)) + 1));
            step = top / 10;
            // The narrower fit is tried first, since a flow under a fifth of the top also passes
            // the test for half. With top 1, a flow of 0.15 gives 0.2 in steps of 0.1, and 0.3
            // gives 0.5 in steps of 0.1.
            if (largest <= 0.2f * top) {
                top *= 0.2f;
                step = top / 2;
            } else if (largest <= 0.5f * top) {
                top *= 0.5f;
                step = top / 5;
            }
        }
        d.yMin = 0;
        d.yMax = top;
        d.labelStep = step;
        d.unit = "[l/s.m²]";
        d.titleCaption = "Luftflöde [l/s.m²]";
        d.subtitleLead = dayPart == 1 ? 2675 : 2676;
        d.xCaption = 2680;
        d.curves.push_back(tableCurve(part, x, weekday.AirFlow, kDarkGreen));
        // Multiplying by the top puts a share of 1 at the upper edge whatever the flow scale; at
        // top 0.5 a share of 0.5 is drawn at 0.25.
        d.curves.push_back(curveOf(
            part, x, [&](int c) { return weekday.FlowShare[c] * top; }, always, kBlue));
        return d;
    }
    if (DiagramType > 0) {
        const ClassRange r = rangeOf(part);
        float largest = 0;
        for (int c = r.first; c <= r.last; ++c)
            largest = std::max({largest, run.HeatPower[c], run.CoolPower[c]});
        // A fixed top wins over the curves, and values above it are not cut here.
        const float top = powerAxisTop > 0 ? powerAxisTop : PowerAxisTop(largest);
        d.yMin = 0;
        d.yMax = top;
        d.labelStep = top / 4;
        d.unit = "[W/m²]";
        d.title = 2679;
        d.subtitleLead = dayPart == 1 ? 2675 : 2676;
        d.xCaption = 2680;
        // Only the building's own power diagram has curves; the other power kinds show their frame.
        if (DiagramType == 1) {
            d.curves.push_back(tableCurve(part, x, run.HeatPower, kRed));
            d.curves.push_back(tableCurve(part, x, run.CoolPower, kBlue));
        }
        return d;
    }
    temperatureFrame(d, DiagramType == 0, dayPart);
    if (DiagramType == 0) {
        // The climate-control diagram: temperatures, and the relative flow in a band at the top.
        d.curves.push_back(curveOf(part, x, outdoor, always, kOutdoor));
        d.curves.push_back(tableCurve(part, x, run.IndoorTemp, kBlack));
        // The band takes the top 5 degrees of the frame, 40 to 45: a share of 0.6 is drawn at 43.
        // The clamp keeps it from leaving the band.
        d.curves.push_back(curveOf(
            part, x, [&](int c) { return 40 + 5 * std::clamp(run.FlowShare[c], 0.0f, 1.0f); }, always,
            kBlue));
    } else if (DiagramType == -1) {
        d.curves.push_back(curveOf(part, x, outdoor, always, kOutdoor));
        d.curves.push_back(tableCurve(part, x, run.BalanceTemp, kDarkGreen));
        d.curves.push_back(tableCurve(part, x, run.IndoorTemp, kBlack));
    } else if (DiagramType == -3) {
        d.curves.push_back(curveOf(part, x, outdoor, always, kOutdoor));
        d.curves.push_back(tableCurve(part, x, run.IndoorTemp, kBlack));
    }
    return d;
}

} // namespace qel
