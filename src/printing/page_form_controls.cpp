/*
 * Assembles page-form controls from shapes, lines and labels, and paints a pie chart pixel by
 * pixel into a picture. A control's elements carry names derived from its own, and the functions
 * that set or show it find them again by those names and the index, so a control has to be added
 * before it is changed. FinishFrames belongs last, once visibility is settled, since it only hides
 * elements and never brings one back. The pie does not touch the form.
 */
#include "printing/page_form_controls.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr double kBoxSide = 195;   // twips: 13 pixels
constexpr double kCaptionGap = 60; // twips between the box and the caption
constexpr RgbColor kGreyText = rgbColor(128, 128, 128);
constexpr double kPi = 3.14159265358979323846;

std::string part(const std::string &name, const char *suffix) {
    return name + suffix;
}

// Lines of a hatch inside the box, about 90 twips apart.
void hatchLines(PageForm &form, const std::string &name, int index, double left, double top, double width,
                double height, FillStyle hatch, RgbColor colour) {
    constexpr double gap = 90;
    const auto add = [&](double x1, double y1, double x2, double y2) {
        PageElement &l = form.addLine(part(name, "#hatch"), index, x1, y1, x2, y2);
        l.foreColor = colour;
    };
    const bool horizontal = hatch == FillStyle::HorizontalLine || hatch == FillStyle::Cross;
    const bool vertical = hatch == FillStyle::VerticalLine || hatch == FillStyle::Cross;
    if (horizontal)
        for (double y = top + gap / 2; y < top + height; y += gap)
            add(left, y, left + width, y);
    if (vertical)
        for (double x = left + gap / 2; x < left + width; x += gap)
            add(x, top, x, top + height);
    if (hatch == FillStyle::DownwardDiagonal) {
        // Lines from top left to bottom right: x - y = c, clipped to the box.
        for (double c = -height + gap / 2; c < width; c += gap) {
            // In a box of 195 by 195, c takes -150, -60, 30 and 120. For c = -150 the line runs
            // from (0, 150) to (45, 195), cut by the left and bottom sides; for c = 30 it runs
            // from (30, 0) to (195, 165), cut by the top and right.
            const double xa = std::max(0.0, c), ya = xa - c;
            const double xb = std::min(width, c + height), yb = xb - c;
            add(left + xa, top + ya, left + xb, top + yb);
        }
    }
}

} // namespace

void AddCheckBox(PageForm &form, const std::string &name, int index, double left, double top, double width,
                 double height, const std::string &caption, int tag) {
    const double boxTop = top + std::max(0.0, (height - kBoxSide) / 2);
    PageElement &box = form.addShape(part(name, "#box"), index, left, boxTop, kBoxSide, kBoxSide);
    box.fillColor = kWhite;
    form.addLine(part(name, "#tick1"), index, left + 45, boxTop + 45, left + kBoxSide - 45,
                 boxTop + kBoxSide - 45)
        .visible = false;
    form.addLine(part(name, "#tick2"), index, left + 45, boxTop + kBoxSide - 45, left + kBoxSide - 45,
                 boxTop + 45)
        .visible = false;
    const double captionLeft = left + kBoxSide + kCaptionGap;
    form.addLabel(name, index, captionLeft, top, std::max(0.0, left + width - captionLeft), height, caption,
                  tag);
}

void SetCheckBox(PageForm &form, const std::string &name, int index, bool visible, bool enabled,
                 bool ticked) {
    PageElement &label = form.at(name, index);
    label.visible = visible;
    label.foreColor = enabled ? kBlack : kGreyText;
    form.at(part(name, "#box"), index).visible = visible;
    form.at(part(name, "#box"), index).fillColor = enabled ? kWhite : rgbColor(212, 208, 200);
    for (const char *t : {"#tick1", "#tick2"}) {
        PageElement &l = form.at(part(name, t), index);
        l.visible = visible && ticked;
        l.foreColor = enabled ? kBlack : kGreyText;
        l.lineWidthTwips = 30;
    }
}

void AddOptionButton(PageForm &form, const std::string &name, int index, double left, double top,
                     double width, double height, const std::string &caption, int tag) {
    // The height counts as at most 255 here, so beside a tall caption the ring stays near the
    // first line: heights of 255 and 600 both put it 30 twips down.
    const double boxTop = top + std::max(0.0, (std::min(height, 255.0) - kBoxSide) / 2);
    PageElement &ring =
        form.addShape(part(name, "#ring"), index, left, boxTop, kBoxSide, kBoxSide, PageShapeKind::Circle);
    ring.fillColor = kWhite;
    PageElement &dot = form.addShape(part(name, "#dot"), index, left + 60, boxTop + 60, kBoxSide - 120,
                                     kBoxSide - 120, PageShapeKind::Circle);
    dot.fillColor = kBlack;
    dot.visible = false;
    const double captionLeft = left + kBoxSide + kCaptionGap;
    form.addLabel(name, index, captionLeft, top, std::max(0.0, left + width - captionLeft), height, caption,
                  tag);
}

void SetOptionButton(PageForm &form, const std::string &name, int index, bool chosen) {
    form.at(part(name, "#dot"), index).visible = chosen;
}

void AddFrame(PageForm &form, const std::string &name, int index, double left, double top, double width,
              double height, const std::string &caption, int tag) {
    // The outline starts half of the caption's 200 twips down, so it runs through the middle of
    // the caption, while its bottom stays at top + height.
    form.addShape(part(name, "#edge"), index, left, top + 100, width, std::max(0.0, height - 100));
    PageElement &c =
        form.addLabel(name, index, left + 90, top, std::max(0.0, width - 180), 200, caption, tag);
    c.backColor = kWhite;
}

void ShowFrame(PageForm &form, const std::string &name, int index, bool visible) {
    form.at(name, index).visible = visible;
    form.at(part(name, "#edge"), index).visible = visible;
}

void FinishFrames(PageForm &form) {
    for (const PageElement &edge : form.elements) {
        const std::string &n = edge.name;
        // The length test comes first because n.size() - 5 would wrap round for a shorter name.
        if (n.size() < 5 || n.compare(n.size() - 5, 5, "#edge") != 0)
            continue;
        const bool shown = edge.visible;
        // Takes back the 100 twips AddFrame left above the outline, so the area is the whole frame
        // as it was placed.
        const double l = edge.left, t = edge.top - 100, r = edge.left + edge.width,
                     b = edge.top + edge.height;
        const std::string frameName = n.substr(0, n.size() - 5);
        for (PageElement &e : form.elements) {
            if (&e == &edge || (e.name == frameName && e.index == edge.index))
                continue;
            // An element is judged by one point, its top left corner or a line's first end. The
            // comparisons below are strict, so an element starting exactly on the border is left
            // as it is.
            const double x = e.kind == PageElementKind::Line ? e.x1 : e.left;
            const double y = e.kind == PageElementKind::Line ? e.y1 : e.top;
            if (!shown && x > l && x < r && y > t && y < b)
                e.visible = false;
        }
        // The caption's white background covers the edge only under its text (about 80 twips a character).
        PageElement &caption = form.at(frameName, edge.index);
        caption.width = std::min(edge.width - 180, 80.0 * static_cast<double>(caption.caption.size()) + 60);
    }
}

void AddSwatch(PageForm &form, const std::string &name, int index, double left, double top, double width,
               double height, RgbColor fill, FillStyle hatch, RgbColor pattern) {
    PageElement &box = form.addShape(name, index, left, top, width, height);
    box.fillColor = fill;
    hatchLines(form, name, index, left, top, width, height, hatch, pattern);
}

void ShowSwatch(PageForm &form, const std::string &name, int index, bool visible) {
    const std::string hatch = part(name, "#hatch");
    // The hatch lines share one name and index and their number varies, so they are found by a
    // scan of the elements, not by a lookup.
    for (PageElement &e : form.elements)
        if (e.index == index && (e.name == name || e.name == hatch))
            e.visible = visible;
}

CanvasPicture PiePicture(const std::vector<double> &values, const std::vector<RgbColor> &colors,
                         double startAngle, int width, int height, int topSkip) {
    CanvasPicture p;
    // At least one pixel each way keeps the upper bound of the clamp below from falling under its
    // lower bound of 0.
    p.width = std::max(width, 1);
    p.height = std::max(height, 1);
    p.argb.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), 0xFFFFFFFFu);
    double sum = 0;
    for (double v : values)
        sum += std::max(0.0, v);
    const int skip = std::clamp(topSkip, 0, p.height - 1);
    // A picture 100 wide and 120 high with 20 rows skipped has its centre at (50, 70) and a radius
    // of 48; the 2 pixels left over keep the black edge clear of the border.
    const double cx = p.width / 2.0, cy = skip + (p.height - skip) / 2.0;
    const double r = std::min(p.width, p.height - skip) / 2.0 - 2;
    const auto argbOf = [](RgbColor c) {
        return 0xFF000000u | (static_cast<uint32_t>(redOf(c)) << 16) |
               (static_cast<uint32_t>(greenOf(c)) << 8) | static_cast<uint32_t>(blueOf(c));
    };
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const double dx = x + 0.5 - cx, dy = cy - (y + 0.5);
            const double d = std::hypot(dx, dy);
            if (d > r + 0.5)
                continue;
            uint32_t &px =
                p.argb[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)];
            // The edge is the band half a pixel either side of r. Leaving here when the sum is 0
            // also keeps the division by sum below from being reached.
            if (d > r - 0.5 || sum <= 0) {
                if (d > r - 0.5)
                    px = 0xFF000000u;
                continue;
            }
            // The angle from the start, anticlockwise, 0 to 360.
            double a = std::atan2(dy, dx) * 180 / kPi - startAngle;
            // The inner fmod keeps the sign: -390 becomes -30, then 330 after adding 360. The
            // outer one brings values that were already positive back under 360.
            a = std::fmod(std::fmod(a, 360.0) + 360.0, 360.0);
            double from = 0;
            for (size_t i = 0; i < values.size(); ++i) {
                // Values 1 and 3 span 90 and 270 degrees: at 200 the first test fails, from
                // becomes 90 and the second slice is taken. The last slice also takes an angle
                // that rounding leaves beyond the sum of the spans.
                const double span = 360.0 * std::max(0.0, values[i]) / sum;
                if (a < from + span || i + 1 == values.size()) {
                    px = argbOf(i < colors.size() ? colors[i] : kWhite);
                    break;
                }
                from += span;
            }
        }
    return p;
}

} // namespace qel
