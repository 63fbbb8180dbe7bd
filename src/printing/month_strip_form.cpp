/*
 * Keeps a small strip of twelve month bars as form shapes and paints it into a pixel picture. The
 * constructor creates the bars without size, setBar places them in scale units, and
 * renderWithChildren turns the form's twips into pixels, filling the bars first and drawing the
 * border over them.
 */
#include "printing/month_strip_form.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qel {

namespace {

constexpr double kTwipsPerPixel = 15;

// The top byte is set to full opacity, so white becomes 0xFFFFFFFF.
std::uint32_t argbOf(RgbColor c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(redOf(c)) << 16) |
           (static_cast<std::uint32_t>(greenOf(c)) << 8) | static_cast<std::uint32_t>(blueOf(c));
}

} // namespace

MonthCutOffsPrint::MonthCutOffsPrint() {
    // The form is 6 by 1.5 cm in twips, which renders as 227 by 57 pixels.
    form_.width = 6 * 1440 / 2.54;
    form_.height = 1.5 * 1440 / 2.54;
    form_.backColor = kWhite;
    for (int m = 1; m <= 12; ++m) {
        PageElement &bar = form_.addShape("Shape_" + std::to_string(m), 0, 0, 0, 0, 0);
        bar.fillColor = kBarColor;
        bar.foreColor = kBarColor;
    }
}

void MonthCutOffsPrint::setBar(int shape, double left, double top, double width, double height) {
    PageElement &bar = form_.at("Shape_" + std::to_string(shape), 0);
    // Scales to the form's size: a left of half kScaleWidth lands in the middle of the form.
    const double fx = form_.width / kScaleWidth, fy = form_.height / kScaleHeight;
    bar.left = left * fx;
    bar.top = top * fy;
    bar.width = width * fx;
    bar.height = height * fy;
}

CanvasPicture MonthCutOffsPrint::renderWithChildren() {
    CanvasPicture p;
    p.width = static_cast<int>(std::lround(form_.width / kTwipsPerPixel));
    p.height = static_cast<int>(std::lround(form_.height / kTwipsPerPixel));
    p.argb.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0xFFFFFFFFu);
    auto fill = [&](double left, double top, double right, double bottom, std::uint32_t colour) {
        // Each edge is rounded by itself and the right and bottom ones are left out, so bars that
        // share an edge neither overlap nor leave a gap: an edge at 100 twips is pixel 7 for both.
        // Clamping cuts off what lies outside the picture and keeps the writes inside the array.
        const int x1 = std::clamp(static_cast<int>(std::lround(left / kTwipsPerPixel)), 0, p.width);
        const int x2 = std::clamp(static_cast<int>(std::lround(right / kTwipsPerPixel)), 0, p.width);
        const int y1 = std::clamp(static_cast<int>(std::lround(top / kTwipsPerPixel)), 0, p.height);
        const int y2 = std::clamp(static_cast<int>(std::lround(bottom / kTwipsPerPixel)), 0, p.height);
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                p.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + x] = colour;
    };
    // Later shapes paint over earlier ones, and a bar still without size fills nothing.
    for (const PageElement &e : form_.elements)
        if (e.visible && e.fillColor)
            fill(e.left, e.top, e.left + e.width, e.top + e.height, argbOf(*e.fillColor));
    const std::uint32_t black = argbOf(kBlack);
    for (int x = 0; x < p.width; ++x) {
        p.argb[static_cast<std::size_t>(x)] = black;
        p.argb[static_cast<std::size_t>(p.height - 1) * static_cast<std::size_t>(p.width) + x] = black;
    }
    for (int y = 0; y < p.height; ++y) {
        p.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width)] = black;
        p.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + p.width - 1] = black;
    }
    return p;
}

} // namespace qel
