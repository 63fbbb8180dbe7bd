#pragma once
// The printed step chart of one schedule: the level over the 24 hours of a day inside a thin frame, with
// marker lines at 08:00, 18:00 and 24:00, hour ticks on the time axis and level ticks on the level axis.
// The chart carries no text; the pages print the schedule's name, averages and intervals beside it.
//
// The rectangle (x0, y0, w, h) is in layout centimetres. Inside it time t (minutes) lies at
// x0 + w/11.5 + w·(t/1440)/1.15 and level v at y0 + h − h/11.5 − h·(v/vmax)/1.15, vmax being the
// schedule's MaxEVärde; both pass through PageX/PageY, which clamp them into the printable area.
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "printing/print_job.h"
#include "settings/printer_prop.h"

namespace qel {

// The page x of time t (minutes) in the chart's rectangle.
float ScheduleTimeToPageX(const PrinterProp &prints, double t, double x0, double w);
// The page y of level v; vmax is the level drawn at the top of the plot.
float ScheduleLevelToPageY(const PrinterProp &prints, double v, double y0, double h, double vmax);

// The schedule of the slot (day type, kind, period, room type); vb::RuntimeError 91 when the slot holds
// none, a subscript error for a key outside the group's ranges.
const Shema &ScheduleOfSlot(const ShemaGrupp &GS, int day, int kind, int period, int room);

// Draws the chart of the schedule on the job's page canvas (the preview page while previewing, never the
// printer then). kind 0 is the fan schedule, whose level ticks follow its level step UppEVärde. A
// schedule whose maximum is 0 has no level scale: the frame and the two axes alone are drawn. Errors
// (a schedule row out of range) go to the caller; what was drawn stays. Leaves the line width at 8.
void DrawScheduleChart(PrintJob &job, const Shema &schedule, int kind, double x0, double y0, double w,
                       double h);

} // namespace qel
