/*
 * Paints a schedule in layers, each over the one before: bands and axes, grid, filled area, step
 * line. DrawShema settles the axis top first, because draw_axlar sets the scale from it and
 * draw_kurva draws in that scale. The refreshed averages are stored, not drawn.
 */
#include "common/canvas.h"
#include "common/services.h"
#include "loads/shema.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

constexpr RgbColor kSilver = rgbColor(0xC0, 0xC0, 0xC0);    // night bands
constexpr RgbColor kLightGrey = rgbColor(0xE0, 0xE0, 0xE0); // day band
constexpr RgbColor kGrey = rgbColor(0x80, 0x80, 0x80);      // grid
constexpr RgbColor kGreen = rgbColor(0, 0xFF, 0);           // area under the curve

} // namespace

void Shema::DrawShema(Canvas &surface, const Services &services) {
    SetMax();
    draw_axlar(surface);
    if (Vag.value != 0)
        CalcAverFan();
    else
        CalcAver();
    draw_kurva(surface, services);
}

void Shema::draw_axlar(Canvas &surface) {
    surface.cls();
    double top = MaxEVärde;
    double height = 0.999 * MaxEVärde;
    // With the automatic axis, a schedule whose levels are all 0 has a top of 0; using 0.001
    // instead gives the scale a height.
    if (std::fabs(MaxEVärde) < 0.001) {
        top = 0.001;
        height = 0.000999;
    }
    surface.scale(0, top, 1440, 0);
    surface.setDrawWidth(1);
    surface.box(0, 0, kDayStart, height, true, kSilver);
    surface.box(kDayStart, 0, kDayEnd, height, true, kLightGrey);
    surface.box(kDayEnd, 0, 1440, height, true, kSilver);
    surface.line(0, 0, 1440, 0, kBlack);
    surface.line(0, 0, 0, height, kBlack);
}

void Shema::draw_kurva(Canvas &surface, const Services &services) {
    try {
        surface.setDrawWidth(1);
        // The grid steps are summed in double precision: 0.1 nine times stays below 0.9 and draws the
        // ninth line.
        if (ScaleVärde == -1 || ScaleVärde == 1 || ScaleVärde == 5) {
            for (double v = 0.1; v <= 0.9; v += 0.1)
                surface.line(0, v * MaxEVärde, 1440, v * MaxEVärde, kGrey);
        } else if (ScaleVärde == 2) {
            // Eighths are exact in binary, so the sum ends on 0.875: a top of 20 gets seven lines,
            // 2.5 apart.
            for (double v = 0.125; v <= 0.88; v += 0.125)
                surface.line(0, v * MaxEVärde, 1440, v * MaxEVärde, kGrey);
        }
        const int last = Ntal == 32767 ? throw vb::Overflow() : Ntal + 1;
        for (int i = 1; i <= last; ++i)
            surface.box(Mat(i - 1, 0), 0, Mat(i, 0), Mat(i - 1, 1), true, kGreen);
        // A separate pass, so that no filled box covers the thicker line.
        surface.setDrawWidth(2);
        for (int i = 1; i <= last; ++i) {
            surface.line(Mat(i - 1, 0), Mat(i - 1, 1), Mat(i, 0), Mat(i - 1, 1), kBlack);
            // Draws the risers at rows 1 to Ntal - 1; the one at row Ntal comes only from the next
            // test, in the last round.
            if (i <= Ntal - 1)
                surface.line(Mat(i, 0), Mat(i - 1, 1), Mat(i, 0), Mat(i, 1), kBlack);
            if (i > 1)
                surface.line(Mat(i - 1, 0), Mat(i - 2, 1), Mat(i - 1, 0), Mat(i - 1, 1), kBlack);
        }
    } catch (const vb::RuntimeError &) {
        services.beep(0);
    }
}

} // namespace qel
