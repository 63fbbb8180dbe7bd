/*
 * Draws three small pictures of one horizon part by sweeping rays over an angle range.
 * DrawPartPreviews does the plan itself and uses fan for both ends, where ColF shades each ray;
 * the cross lines come last and lie over the rays.
 */
#include "shading/part_previews.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qel {

namespace {

// The previews' own pi.
constexpr double kPreviewPi = 3.1416;

double radians(double degrees) {
    return degrees * kPreviewPi / 180;
}

void prepare(Canvas &c) {
    c.scale(0, 0, 100, 100);
    c.cls();
    c.setDrawWidth(2);
}

// One ray per hundredth of a radian from a while it does not pass b; nothing when a > b.
void sweep(double a, double b, const std::function<void(double)> &ray) {
    // Equal ends still give one ray; 0 to 90 degrees gives 158.
    for (double x = a; x <= b; x += 0.01)
        ray(x);
}

void fan(Canvas &c, double lower, double upper, double opacityUpper, double opacityLower) {
    prepare(c);
    const double a = radians(lower);
    const double b = radians(upper);
    sweep(a, b, [&](double x) {
        c.line(20, 80, 20 + 80 * std::cos(x), 80 - 80 * std::sin(x),
               ColF(x, a, b, opacityUpper, opacityLower));
    });
    c.line(5, 80, 95, 80);
    c.line(20, 5, 20, 95);
}

} // namespace

RgbColor ColF(double x, double a1, double a2, double o2end, double o1end) {
    // Avoids dividing by zero for the single ray of an empty range.
    if (a1 == a2)
        return kBlack;
    const double t = (x - a1) / (a2 - a1);
    const double o = o1end + t * (o2end - o1end);
    // Limits opacities outside 0..1. An opacity of 0.25 gives 63.75 and so grey 191.
    const double v = std::clamp(255 * o, 0.0, 255.0);
    const int g = static_cast<int>(vb::roundHalfEven(255 - v));
    return rgbColor(g, g, g);
}

void DrawPartPreviews(Canvas &plan, Canvas &start, Canvas &stop, const std::array<double, 12> &v) {
    prepare(plan);
    // Angle 0 points up and 90 to the right, so directions run clockwise.
    sweep(radians(v[0]), radians(v[1]),
          [&](double x) { plan.line(50, 50, 50 + 40 * std::sin(x), 50 - 40 * std::cos(x), kBlack); });
    plan.line(5, 50, 95, 50);
    plan.line(50, 5, 50, 95);
    fan(start, v[4], v[2], v[10], v[6]);
    fan(stop, v[5], v[3], v[11], v[7]);
}

} // namespace qel
