/*
 * Draws the scale along a diagram's horizontal axis, 0 to 100 diagram units wide, either in
 * percent or in hours of a period. The placement picks the heights of ticks, numbers and title,
 * and the scale code picks percent or a period and whether its whole length or its later part is
 * shown.
 */
#include "printing/hour_axis.h"

#include "platform/vb.h"

namespace qel {

namespace {

struct AxisHeights {
    double base = 0, shortTick = 0, tick500 = 0, tick1000 = 0, numbers = 0, title = 0;
};

// Ticks run from base to the given height. Placements 0 and 2 scale with the diagram's height G
// and differ only in the title. An unknown placement gives zeros, so its ticks have no length.
AxisHeights heightsOf(int placement, double G) {
    switch (placement) {
    case -1:
        return {0, -0.5, -1, -1.5, -2.5, -5};
    case 0:
        return {0, G / 80, G / 40, G / 30, G / 20, G / 10};
    case 1:
        return {10, 9.75, 9.5, 9.25, 9, 11};
    case 2:
        return {0, G / 80, G / 40, G / 30, G / 20, 100};
    default:
        return {};
    }
}

struct HourScale {
    double stepWidth = 0; // diagram units per 100 hours
    int first = 0, last = 0;
};

HourScale hourScaleOf(int code) {
    struct Period {
        int tens;
        double hours;
        int halfFirst, last;
    };
    // halfFirst and last count steps of 100 hours. Code 31 shows all 8760 hours at 10 / 8.76 =
    // 1.14 units a step; code 32 starts at 4000 hours with steps twice as wide.
    static constexpr Period kPeriods[] = {{1, 3650, 18, 35}, {2, 5110, 25, 51}, {3, 8760, 40, 87},
                                          {4, 1460, 7, 15},  {5, 1043, 5, 10},  {6, 2607, 10, 25}};
    for (const auto &p : kPeriods) {
        if (code == 10 * p.tens + 1)
            return {10 / (p.hours / 1000), 0, p.last};
        if (code == 10 * p.tens + 2)
            return {20 / (p.hours / 1000), p.halfFirst, p.last};
    }
    // With this empty scale the loop runs once and draws just the 0 mark at the left edge.
    return {};
}

bool isPercentScale(int code) {
    return code == 1 || code == 2;
}

} // namespace

void PrintPercentTable(DiagramTarget &target, int placement, int scaleCode, RgbColor colour) {
    AxisHeights h = heightsOf(placement, target.Effskala);
    std::string title = scaleCode > 10 ? target.notices.text(1757) : "[%]";
    PrintTextAt(target, kAlignTopCentre, 50, h.title, title);

    if (isPercentScale(scaleCode)) {
        for (int i = 0; i <= 10; ++i) {
            double x = 10.0 * i;
            DrawPageLine(target, x, h.base, x, h.shortTick, colour);
            DrawPageLine(target, x, h.base, x, h.tick1000, colour);
            PrintTextAt(target, kAlignTopCentre, x, h.numbers, vb::CStr(static_cast<std::int32_t>(10 * i)));
        }
        return;
    }

    HourScale s = hourScaleOf(scaleCode);
    for (int i = s.first; i <= s.last; ++i) {
        double x = (i - s.first) * s.stepWidth;
        // For code 32 step 83 lies at 98.2 and step 84 at 100.5, so the axis stops after 8300
        // hours.
        if (x > 100)
            break; // the later steps of a long period lie right of the diagram
        DrawPageLine(target, x, h.base, x, h.shortTick, colour);
        // Longer ticks are drawn over the shorter ones from the same base, so a multiple of 1000
        // hours shows the longest.
        if (i % 5 == 0)
            DrawPageLine(target, x, h.base, x, h.tick500, colour);
        if (i % 10 == 0) {
            DrawPageLine(target, x, h.base, x, h.tick1000, colour);
            PrintTextAt(target, kAlignTopCentre, x, h.numbers, vb::CStr(static_cast<std::int32_t>(100 * i)));
        }
    }
}

} // namespace qel
