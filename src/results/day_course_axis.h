#pragma once
// The day course at an outdoor temperature: the default limits of its temperature axis, the grid step,
// the class of a real outdoor temperature, the classes a stepping draws, the table column of a period and
// the points of a period's curve.
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace qel {

// What the axis and the class search read of the last run, by class -100..100.
class DayCourseSource {
public:
    virtual ~DayCourseSource() = default;
    // IndoorTempTable(column 0..9, class), °C.
    virtual float indoorTemp(int column, int tempClass) const = 0;
    // TempOfClass(column 1..2, class), °C.
    virtual float tempOfClass(int column, int tempClass) const = 0;
};

struct DayCourseAxis {
    float max = 30;
    float min = 10;
};
// The next multiples of ten beyond the highest upper (column d + 3) and the lowest lower (column d + 1)
// indoor temperature over the classes that occur; 10..30 °C when that leaves no range.
DayCourseAxis DayCourseAxisDefaults(const DayCourseSource &source, int dayType, int classMin, int classMax);

// Grid lines every 1, 5 or 10 K by the span.
float DayCourseGridStep(float max, float min);

// The class of a real outdoor temperature q, by the four searches over TempOfClass; none when none finds.
std::optional<int> DayCourseClassOf(const DayCourseSource &source, float q);

// The classes a stepping from step1 to step2 °C draws, each half degree, within -100..100.
std::vector<int> DayCourseStepClasses(float step1, float step2);

// The table column 0..3 of period q (1..4) that starts at x0 hours.
int DayCourseColumn(float x0, int period);

// The eleven points of a period's approach from a towards b with rate k over lx hours from x0.
std::array<std::pair<float, float>, 11> DayCourseCurve(float x0, float lx, float a, float b, float k);

} // namespace qel
