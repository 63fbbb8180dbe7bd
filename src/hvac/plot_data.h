#pragma once
// The editor's small diagrams as data: what a picture box shows, in the user coordinates the diagram
// sets, so that the window only replays it on its canvas and a test reads it back.
#include "common/canvas.h"
#include "common/number_locale.h"

#include <string>
#include <vector>

namespace qel {

// Where a text stands relative to its point.
enum class TextAnchor : int {
    TopLeft = 0,       // its top-left corner at the point
    CentredBelow = 1,  // centred on x, its top half a text height below y
    LeftOfCentred = 2, // starting 1.5 text widths left of x, centred vertically on y
};

struct PlotItem {
    enum class Kind : int { Line, FilledBox, Text };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's ends, a box's corners; a text's point is (x1, y1)
    RgbColor colour = kBlack;
    int width = 1; // pen width, pixels
    std::string text;
    TextAnchor anchor = TextAnchor::TopLeft;
};

struct Plot {
    // false: the picture is left as it was (nothing cleared, nothing drawn).
    bool drawn = false;
    // User scale: the top-left and bottom-right corners; top above bottom means y grows upwards.
    double left = 0, top = 0, right = 1, bottom = 1;
    std::vector<PlotItem> items; // in drawing order

    void line(double x1, double y1, double x2, double y2, RgbColor colour, int width = 1);
    void box(double x1, double y1, double x2, double y2, RgbColor colour);
    void text(double x, double y, std::string s, RgbColor colour = kBlack,
              TextAnchor anchor = TextAnchor::TopLeft);
    // The lines only, for tests and for finding a curve.
    std::vector<PlotItem> lines() const;
    std::vector<std::string> texts() const;
};

// Clears the canvas and replays the plot on it. A plot that is not drawn leaves the canvas alone.
void drawPlot(const Plot &plot, Canvas &canvas);

// A value's text by its size, as the diagrams label their axes: the plain text when it has no
// decimals, else "0.000E+" for exponent texts and 4, 3, 2, 1 or 0 decimals below 1, 10, 100, 1000 and
// above; the locale's decimal sign.
std::string AxisValueText(double x, const NumberFormat &format);

} // namespace qel
