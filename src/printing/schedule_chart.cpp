#include "printing/schedule_chart.h"

#include "platform/vb.h"
#include "printing/page_text.h"

namespace qel {

namespace {

constexpr RgbColor kChartBlack = 0;

// One chart's mapping, with the corner as PageX/PageY left it.
struct ChartMap {
    const PrinterProp &prints;
    double x0, y0, w, h, vmax;
    float x(double t) const { return ScheduleTimeToPageX(prints, t, x0, w); }
    float y(double v) const { return ScheduleLevelToPageY(prints, v, y0, h, vmax); }
};

} // namespace

float ScheduleTimeToPageX(const PrinterProp &prints, double t, double x0, double w) {
    double x = x0 + w / 11.5 + w * (t / 1440) / 1.15;
    return PageX(prints, x);
}

float ScheduleLevelToPageY(const PrinterProp &prints, double v, double y0, double h, double vmax) {
    double y = y0 + h - h / 11.5 - h * (v / vmax) / 1.15;
    return PageY(prints, y);
}

const Shema &ScheduleOfSlot(const ShemaGrupp &GS, int day, int kind, int period, int room) {
    const std::int16_t slot = GS.ExistShema(day, kind, period, room);
    const std::shared_ptr<Shema> &s = GS.slotSchedule(day, slot);
    if (slot == 0 || !s)
        throw vb::RuntimeError(91, "Object variable or With block variable not set");
    return *s;
}

void DrawScheduleChart(PrintJob &job, const Shema &s, int kind, double x0, double y0, double w, double h) {
    const PrinterProp &prints = job.prints();
    Canvas &c = job.pageCanvas();
    c.setDrawWidth(1);
    // The corner is clamped into the printable area and kept so for the rest of the chart.
    const float left = PageX(prints, x0), top = PageY(prints, y0);
    double x1 = x0 + w, y1 = y0 + h;
    c.box(left, top, PageX(prints, x1), PageY(prints, y1), false, kChartBlack);

    const float vmax = s.MaxEVärde;
    if (vmax == 0) {
        // No level scale: the axes span the plot area, nothing is plotted on them.
        const ChartMap unit{prints, x0, y0, w, h, 1};
        c.setDrawWidth(8);
        c.line(unit.x(0), unit.y(0), unit.x(0), unit.y(1), kChartBlack);
        c.line(unit.x(0), unit.y(0), unit.x(1440), unit.y(0), kChartBlack);
        return;
    }
    const ChartMap m{prints, x0, y0, w, h, vmax};
    for (double t : {480.0, 1080.0, 1440.0})
        c.line(m.x(t), m.y(0), m.x(t), m.y(vmax), kChartBlack);

    c.setDrawWidth(8);
    c.line(m.x(0), m.y(0), m.x(0), m.y(vmax), kChartBlack);
    c.line(m.x(0), m.y(0), m.x(1440), m.y(0), kChartBlack);
    for (int d = 0; d <= 24; ++d)
        c.line(m.x(60.0 * d), m.y(0), m.x(60.0 * d), m.y(-vmax / 100.0), kChartBlack);
    for (int d = 0; d <= 24; d += 3)
        c.line(m.x(60.0 * d), m.y(0), m.x(60.0 * d), m.y(-vmax / 33.0), kChartBlack);

    const auto levelTick = [&](double v) { c.line(m.x(0), m.y(v), m.x(-20), m.y(v), kChartBlack); };
    if (kind == 0) {
        levelTick(0);
        if (s.UppEVärde == 50)
            levelTick(vmax / 2.0);
        levelTick(vmax);
    } else {
        // A counted loop on a Single: the step is a Single and the sum may pass vmax before the sixth tick.
        // At most seven ticks, so a step that cannot move the sum (an infinite maximum) ends too.
        const float step = vb::toSingle(static_cast<double>(vmax) / 5);
        float v = 0;
        for (int n = 0; n < 7 && (step > 0 ? v <= vmax : v >= vmax); ++n) {
            levelTick(v);
            if (step == 0)
                break;
            v = vb::toSingle(static_cast<double>(v) + step);
        }
    }

    for (int i = 0; i <= s.Ntal; ++i) {
        const float level = s.Mat(i, 1);
        const float next = s.Mat(i + 1, 0);
        c.line(m.x(s.Mat(i, 0)), m.y(level), m.x(next), m.y(level), kChartBlack);
        if (i < s.Ntal)
            c.line(m.x(next), m.y(level), m.x(next), m.y(s.Mat(i + 1, 1)), kChartBlack);
    }
}

} // namespace qel
