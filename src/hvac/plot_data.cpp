/*
 * Collects lines, filled boxes and texts in user coordinates and replays them on a canvas in the
 * order they were added. The append methods fill Plot::items, which drawPlot reads after clearing
 * the canvas and setting its scale; lines and texts return filtered copies. AxisValueText stands
 * apart and only formats a number.
 */
#include "hvac/plot_data.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

void Plot::line(double x1, double y1, double x2, double y2, RgbColor colour, int width) {
    items.push_back(PlotItem{PlotItem::Kind::Line, x1, y1, x2, y2, colour, width, {}, TextAnchor::TopLeft});
}

void Plot::box(double x1, double y1, double x2, double y2, RgbColor colour) {
    items.push_back(PlotItem{PlotItem::Kind::FilledBox, x1, y1, x2, y2, colour, 1, {}, TextAnchor::TopLeft});
}

void Plot::text(double x, double y, std::string s, RgbColor colour, TextAnchor anchor) {
    items.push_back(PlotItem{PlotItem::Kind::Text, x, y, x, y, colour, 1, std::move(s), anchor});
}

std::vector<PlotItem> Plot::lines() const {
    std::vector<PlotItem> out;
    for (const PlotItem &i : items)
        if (i.kind == PlotItem::Kind::Line)
            out.push_back(i);
    return out;
}

std::vector<std::string> Plot::texts() const {
    std::vector<std::string> out;
    for (const PlotItem &i : items)
        if (i.kind == PlotItem::Kind::Text)
            out.push_back(i.text);
    return out;
}

void drawPlot(const Plot &plot, Canvas &canvas) {
    if (!plot.drawn)
        return;
    canvas.cls();
    canvas.scale(plot.left, plot.top, plot.right, plot.bottom);
    for (const PlotItem &i : plot.items) {
        // Set for each item, so a wide line does not pass its width on to the next one.
        canvas.setDrawWidth(i.width);
        switch (i.kind) {
        case PlotItem::Kind::Line:
            canvas.line(i.x1, i.y1, i.x2, i.y2, i.colour);
            break;
        case PlotItem::Kind::FilledBox:
            canvas.box(i.x1, i.y1, i.x2, i.y2, true, i.colour);
            break;
        case PlotItem::Kind::Text: {
            const double w = canvas.textWidth(i.text);
            const double h = canvas.textHeight(i.text);
            // Gives the sign of "up" in user coordinates, so the anchors work for either direction
            // of the y axis.
            const double upwards = plot.top > plot.bottom ? 1 : -1;
            double x = i.x1, y = i.y1;
            if (i.anchor == TextAnchor::CentredBelow) {
                // Printing starts at the text's top-left corner. At point (20, 10) with a text 6
                // wide and 4 high and y growing upwards, it starts at (17, 8).
                x -= w / 2;
                y -= upwards * h / 2;
            } else if (i.anchor == TextAnchor::LeftOfCentred) {
                // The same text starts at (11, 12) and ends at x = 17, which leaves half a text
                // width free before the point.
                x -= 1.5 * w;
                y += upwards * h / 2;
            }
            canvas.setForeColor(i.colour);
            canvas.setCurrentX(x);
            canvas.setCurrentY(y);
            canvas.printText(i.text, false);
            break;
        }
        }
    }
}

std::string AxisValueText(double x, const NumberFormat &format) {
    // This text serves only for the tests on '.' and 'E'; the locale's sign is put in by the
    // returns below. A text without a point is returned unrounded, even if it has an exponent.
    const std::string plain = vb::CStr(x);
    if (plain.find('.') == std::string::npos)
        return vb::CStr(x, format.decimalSign);
    return FormatDecimalsByMagnitude(x, plain.find('E') != std::string::npos, format);
}

} // namespace qel
