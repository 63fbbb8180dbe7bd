#pragma once
// The schedule editor's graph around the curve: the user scale of the picture, the level axis with its
// ticks and labels, and the time axis with hour ticks and labels. The curve itself is the schedule's own
// drawing (Shema::DrawShema), made on a surface laid over the data area.
#include "loads/shema.h"

#include <functional>
#include <string>

namespace qel {

// The data area in the picture's user coordinates: minutes 0..1440 across, levels 0..top upwards.
struct ScheduleGraphArea {
    double top = 0; // the level at the top of the data area (MaxEVärde)
};

// Draws the axes for a schedule whose level axis ends at top (above 0). A fan schedule (fan) labels its
// level axis with the fan states: Strings(2234), (2300), (2301) at 0, 0.5 and 1 when UppEVärde is 0.5,
// else Strings(2299) and (2302) at 0 and 1. A load schedule ticks by ScaleVärde (1: tenths, 2: quarters,
// 5: tenths with every second labelled; otherwise none), labelled with Format_Level in the services'
// number format.
ScheduleGraphArea drawScheduleGraphAxes(Canvas &c, const Shema &s, bool fan, float top,
                                        const std::function<std::string(int)> &Strings,
                                        const Services &services);

// The pattern panel's preview of a regular pattern, on a surface scaled from -100 to 1540 minutes across
// and half the level range beyond either level.
struct PatternPreview {
    double count = 0;
    double start = 0; // minutes
    double part1 = 0, part2 = 0;
    float level1 = 0, level2 = 0;
    std::string caption1, caption2;   // the level captions
    std::string part1Text, part2Text; // the part lengths as typed
};
enum class PreviewResult {
    Unchanged, // N is 0 or less: the preview keeps its last picture
    Hidden,    // both levels are equal: there is no pattern to show
    Drawn,
};
PreviewResult drawPatternPreview(Canvas &c, const PatternPreview &p);

} // namespace qel
