/*
 * Works out what is needed to draw a day course: axis limits, grid step, temperature classes,
 * table column and curve points. The functions hold no state and do not call each other; the axis
 * defaults and the class search read the run through the source passed in, the rest work on their
 * arguments alone.
 */
#include "results/day_course_axis.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

DayCourseAxis DayCourseAxisDefaults(const DayCourseSource &source, int dayType, int classMin, int classMax) {
    // The start values lie beyond real temperatures, so an empty class range ends with max -990
    // below min 980 and falls back to the default axis.
    float H = -999;
    float L = 999;
    for (int c = std::max(classMin, -100); c <= std::min(classMax, 100); ++c) {
        H = std::max(H, source.indoorTemp(dayType + 3, c));
        L = std::min(L, source.indoorTemp(dayType + 1, c));
    }
    DayCourseAxis axis;
    // A highest value of 23.4 gives 30, while exactly 30 gives 40, so the curve stays clear of the
    // edge.
    axis.max = 10 * vb::Int(H / 10 + 1);
    axis.min = 10 * vb::Int(L / 10 - 1);
    if (!(axis.max > axis.min))
        axis = DayCourseAxis{};
    return axis;
}

float DayCourseGridStep(float max, float min) {
    const float span = max - min;
    // The limits belong to the coarser step: a span of exactly 20 gets 5, and one of 40 gets 10.
    return span < 20 ? 1.0f : span < 40 ? 5.0f : 10.0f;
}

// The order sets the priority: a class whose own two temperatures enclose q wins over a gap
// between neighbouring classes. All comparisons are strict, so a q equal to a table value can slip
// through the first three searches; the last one then takes the first class with a higher column 1
// value.
std::optional<int> DayCourseClassOf(const DayCourseSource &source, float q) {
    auto U = [&](int i) { return source.tempOfClass(1, i); };
    auto L = [&](int i) { return source.tempOfClass(2, i); };
    for (int i = -100; i <= 100; ++i)
        if (L(i) < q && q < U(i))
            return i;
    for (int i = -100; i <= 99; ++i)
        if (U(i) < q && q < U(i + 1))
            return i;
    for (int i = -100; i <= 99; ++i)
        if (L(i) < q && q < L(i + 1))
            return i;
    for (int i = -100; i <= 100; ++i)
        if (q < U(i))
            return i;
    return std::nullopt;
}

std::vector<int> DayCourseStepClasses(float step1, float step2) {
    std::vector<int> classes;
    // Classes are half degrees, hence the doubling: -1.5 to 0 °C gives -3, -2, -1, 0. An end below
    // the start gives an empty list.
    float c = 2 * step1;
    const float last = std::min(2 * step2, 100.0f);
    // Below -100 the loop starts at the first class in the table, on the same half-degree grid.
    if (c < -100)
        c += std::ceil(-100 - c);
    for (; c <= last; c += 1)
        classes.push_back(static_cast<int>(vb::roundHalfEven(c)));
    return classes;
}

int DayCourseColumn(float x0, int period) {
    // The period matters only at hours 0 and 10, where the start time alone does not settle the
    // column.
    if (x0 == 0)
        return period == 2 ? 1 : period == 4 ? 3 : 0;
    if (x0 > 0 && x0 < 10)
        return 1;
    if (x0 == 10)
        return period == 1 || period == 3 ? 2 : 3;
    if (x0 > 10 && x0 < 24)
        return 3;
    return 0;
}

std::array<std::pair<float, float>, 11> DayCourseCurve(float x0, float lx, float a, float b, float k) {
    std::array<std::pair<float, float>, 11> points;
    for (int j = 0; j <= 10; ++j) {
        const float t = j / 10.0f;
        // The first point is exactly a, and b is approached but not reached for a finite positive
        // rate: from 20 towards 10 with k * lx = 1 the last point is about 13.7.
        points[j] = {x0 + lx * t, a + (b - a) * (1 - std::exp(-k * lx * t))};
    }
    return points;
}

} // namespace qel
