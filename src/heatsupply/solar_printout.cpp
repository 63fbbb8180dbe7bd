/*
 * Lays out the solar-collector page in two parts: a column of figures on the left, and two boxed
 * views of the collector on the right. collectorView works out each view as segments on a unit
 * circle, knowing nothing of paper; printSolarPage scales them to centimetres, moves them to the
 * box and picks width and colour from the outline flag. The canvas keeps font, draw width and
 * cursor between calls, so each text is placed before it is printed.
 */
#include "heatsupply/solar_printout.h"

#include "common/canvas.h"
#include "heatsupply/solar_figures.h"

#include <cmath>

namespace qel::heat {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Where the page's picture goes on the paper, cm.
constexpr double kLeft = 1.6, kTop = 5.0;
constexpr double kRowHeight = 0.6;
constexpr double kViewSize = 4.0; // cm, each view's square
constexpr RgbColor kHatching = rgbColor(128, 128, 255);

} // namespace

// The first segment is the collector itself, a diameter at the given angle. The rest lies on the
// side 90° further round, which is the side it faces: a plan at 0 has it towards the south, at 90
// towards the west.
std::vector<ViewSegment> collectorView(float angle, bool plan) {
    const double a = normaliseSolarAngle(angle);
    // Points on the unit circle, k steps of 4° from the collector's axis.
    auto px = [a](int k) { return std::cos((a + 4.0 * k) * kPi / 180.0); };
    auto py = [a](int k) { return std::sin((a + 4.0 * k) * kPi / 180.0); };
    std::vector<ViewSegment> v;
    v.push_back({px(0), py(0), -px(0), -py(0), true});
    if (plan) {
        // -px(-k) is the point opposite step -k, at a + 180 - 4k degrees, so a segment from step k
        // to it runs parallel to the axis. Here the ends stand at 40° and 140° from the axis, 0.64
        // out from the centre.
        v.push_back({px(10), py(10), -px(-10), -py(-10), true});
        v.push_back({px(1), py(1), px(10), py(10), false});
        v.push_back({-px(-1), -py(-1), -px(-10), -py(-10), false});
        // The midpoints of the chords at 40° and at 4°, joined by the middle hatching line.
        const double m1x = (px(10) - px(-10)) / 2, m1y = (py(10) - py(-10)) / 2;
        const double m2x = (px(1) - px(-1)) / 2, m2y = (py(1) - py(-1)) / 2;
        v.push_back({m1x, m1y, m2x, m2y, false});
        // A fifth of half of each chord, so four lines on either side of the middle divide the
        // half evenly. At angle 0 the steps are about 0.20 near the axis and 0.15 at the far edge.
        const double d1x = (px(1) - m2x) / 5, d1y = (py(1) - m2y) / 5;
        const double d2x = (px(10) - m1x) / 5, d2y = (py(10) - m1y) / 5;
        for (int k = 1; k <= 4; ++k) {
            v.push_back({k * d1x, k * d1y, m1x + k * d2x, m1y + k * d2y, false});
            v.push_back({-k * d1x, -k * d1y, m1x - k * d2x, m1y - k * d2y, false});
        }
    } else {
        // Chords 4°, 16°, 28° and 40° round from the axis, each parallel to it.
        for (int k : {1, 4, 7, 10})
            v.push_back({px(k), py(k), -px(-k), -py(-k), false});
    }
    return v;
}

void printSolarPage(Canvas &canvas, const SolarPrintPage &page) {
    canvas.setFontSize(10);
    canvas.setFontBold(false);
    canvas.setCurrentX(kLeft);
    canvas.setCurrentY(4.2);
    canvas.printText(page.unitName);

    double y = kTop;
    // Caption, value and unit share one line: only X is set between them, so the printing with
    // false must leave Y alone. The step in y comes last, ready for the next row.
    auto row = [&](const std::string &caption, const std::string &value, const std::string &unit) {
        canvas.setCurrentX(kLeft);
        canvas.setCurrentY(y);
        canvas.printText(caption, false);
        canvas.setCurrentX(kLeft + 7.0);
        canvas.printText(value, false);
        canvas.setCurrentX(kLeft + 9.0);
        canvas.printText(unit, false);
        y += kRowHeight;
    };
    for (const auto &[caption, value] : page.inputs)
        row(caption, value, "");
    // One blank line parts the inputs from the estimate: five inputs from 5.0 leave y at 8.0, and
    // the first estimate row stands at 8.6. Rows without a caption take no height.
    y += kRowHeight;
    for (size_t i = 0; i < page.rowCaption.size(); ++i)
        if (!page.rowCaption[i].empty())
            row(page.rowCaption[i], page.rowValue[i], page.rowUnit[i]);

    // The views, side by side to the right of the figures.
    auto view = [&](double left, double top, bool plan, float angle, const std::string &caption) {
        canvas.box(left, top, left + kViewSize, top + kViewSize, false, kBlack);
        // The circle's radius is 1.6 cm in a box of 4 cm, which keeps 0.4 cm free on every side.
        const double cx = left + kViewSize / 2, cy = top + kViewSize / 2, r = kViewSize * 0.4;
        for (const ViewSegment &s : collectorView(angle, plan)) {
            canvas.setDrawWidth(s.outline ? 2 : 1);
            // A plan view has north up; the side view's tilt grows upwards from the horizon.
            const double sign = plan ? 1 : -1;
            canvas.line(cx + r * s.x1, cy + sign * r * s.y1, cx + r * s.x2, cy + sign * r * s.y2,
                        s.outline ? kBlack : kHatching);
        }
        canvas.setDrawWidth(1);
        canvas.setCurrentX(left);
        canvas.setCurrentY(top + kViewSize + 0.2);
        canvas.printText(caption);
    };
    const double viewLeft = kLeft + 12.0;
    view(viewLeft, kTop, true, page.direction, page.fromAbove);
    canvas.setCurrentX(viewLeft + kViewSize / 2 - 0.3);
    canvas.setCurrentY(kTop - 0.5);
    canvas.printText(page.north, false);
    canvas.setCurrentX(viewLeft + kViewSize / 2 - 0.3);
    canvas.setCurrentY(kTop + kViewSize - 0.5);
    canvas.printText(page.south, false);
    // The 1.5 cm between the boxes holds the plan's caption, which starts 0.2 cm below its box.
    const double sideTop = kTop + kViewSize + 1.5;
    view(viewLeft, sideTop, false, page.inclination, page.fromSide);
    canvas.setCurrentX(viewLeft + 0.1);
    canvas.setCurrentY(sideTop + 0.1);
    canvas.printText(page.front, false);
    canvas.setCurrentX(viewLeft + kViewSize - 1.5);
    canvas.setCurrentY(sideTop + 0.1);
    canvas.printText(page.back, false);
}

} // namespace qel::heat
