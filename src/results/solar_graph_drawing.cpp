/*
 * Paints the solar graph from back to front: background, grid with labels, curves or stacked bars,
 * then legend and titles, so later strokes cover earlier ones. SolarGraphValues supplies one value
 * per class, the largest of them fixes the axis through SolarScaleOf, and SolarRangeOf and
 * SolarGridOf turn the class limits into coordinates. Nothing is kept between calls, and the run
 * must carry a source.
 */
#include "results/solar_graph_drawing.h"

#include <algorithm>
#include <string>

namespace qel {

namespace {

// The low byte is red and the high byte blue, so 0x0000FF is red and 0x00FFFF yellow.
constexpr RgbColor kBack = 0xE0E0E0, kFine = 0xFFFFFF, kMajor = 0xC0C0C0, kRed = 0x0000FF, kBlue = 0xFF0000,
                   kYellow = 0x00FFFF;

void textAt(Canvas &c, double x, double y, const std::string &text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(text);
}

} // namespace

bool DrawSolarGraph(Canvas &c, const SolarGraphRun &run, const SolarGraphChoice &choice,
                    std::string_view decimalSign) {
    c.cls();
    // The value array covers classes -100..100 only; the same clamped limits serve the values, the
    // axis and the curves.
    const int lo = std::max(run.classMin, -100), hi = std::min(run.classMax, 100);
    const auto values = SolarGraphValues(*run.source, choice, run.area, lo, hi);
    if (!values)
        return false;
    const auto V = [&values](int i) { return static_cast<double>((*values)[static_cast<size_t>(i + 100)]); };
    float largest = 0;
    for (int i = lo; i <= hi; ++i)
        largest = std::max(largest, (*values)[static_cast<size_t>(i + 100)]);
    const SolarGraphScale scale = SolarScaleOf(largest);
    const SolarGraphRange range = SolarRangeOf(lo, hi);
    const SolarGraphGrid g = SolarGridOf(scale, range, decimalSign);
    const double top = scale.top, S = scale.step, xmin = range.xmin, xmax = range.xmax;
    // Must precede the drawing: every coordinate below is in these units, with y growing upwards.
    c.scale(g.left, g.top, g.right, g.bottom);

    c.box(xmin, 0, xmax, top, true, kBack);
    for (float y : g.fineY)
        c.line(xmin, y, xmax, y, kFine);
    for (size_t j = 0; j < g.majorY.size(); ++j) {
        c.line(xmin, g.majorY[j], xmax, g.majorY[j], kMajor);
        textAt(c, xmin - 5, g.majorY[j] + 0.1 * S, g.majorYLabels[j]);
    }
    for (int x : g.fineX)
        c.line(x, 0, x, top, kFine);
    for (size_t j = 0; j < g.majorX.size(); ++j) {
        const double x = g.majorX[j];
        c.line(x, 0, x, top, kMajor);
        const std::string &t = g.majorXLabels[j];
        // Shifts left by half a unit per character to centre roughly: "-15" starts 1.5 classes
        // before its line.
        textAt(c, x - static_cast<double>(t.size()) / 2, -0.05 * top, t);
    }

    const int o = choice.orientation;
    // Elements come in blocks of six orientations: o day, 6 + o direct, 12 + o diffuse, 18 + o
    // night.
    const auto sbd = [&run](int i, int k) { return static_cast<double>(run.source->solarByDirection(i, k)); };
    const bool divide = choice.perArea && choice.quantity == SolarQuantity::HeatInHouse;
    // An area of 0 cannot reach this divisor, because SolarGraphValues has already returned no
    // value for it.
    const double per = divide ? run.area : 1;
    // Each step joins class i - 1 to i, so a single class draws no curve.
    for (int i = lo + 1; i <= hi; ++i) {
        switch (choice.quantity) {
        case SolarQuantity::HeatInHouse:
            c.line(i - 1, sbd(i - 1, o) / per, i, sbd(i, o) / per, kRed);
            c.line(i - 1, sbd(i - 1, 18 + o) / per, i, sbd(i, 18 + o) / per, kBlue);
            break;
        case SolarQuantity::Total:
            c.line(i - 1, V(i - 1), i, V(i), kRed);
            c.box(i - 1, 0, i, sbd(i, 12 + o), true, kMajor);
            // Stacked on the diffuse bar: diffuse 2 and direct 3 give grey 0..2 and yellow 2..5.
            c.box(i - 1, sbd(i, 12 + o), i, V(i), true, kYellow);
            break;
        default:
            c.line(i - 1, V(i - 1), i, V(i), kRed);
            break;
        }
    }

    const double P1 = xmin + (xmax - xmin) / 3, P2 = xmin + 2 * (xmax - xmin) / 3, yText = 1.06 * top;
    switch (choice.quantity) {
    case SolarQuantity::HeatInHouse:
        c.line(P1 - 5, 1.04 * top, P1 - 1, 1.04 * top, kRed);
        textAt(c, P1, yText, "Solinstrålning dagtid");
        c.line(P2 - 5, 1.04 * top, P2 - 1, 1.04 * top, kBlue);
        textAt(c, P2, yText, "Solinstrålning nattid");
        break;
    case SolarQuantity::Total:
        c.box(P1 - 5, 1.02 * top, P1 - 1, 1.06 * top, true, kYellow);
        textAt(c, P1, yText, "Direkt Solinstrålning");
        c.box(P2 - 5, 1.02 * top, P2 - 1, 1.06 * top, true, kMajor);
        textAt(c, P2, yText, "Diffus Solinstrålning");
        break;
    case SolarQuantity::Direct:
        textAt(c, P2, yText, "Direkt Solinstrålning");
        break;
    case SolarQuantity::Diffuse:
        textAt(c, P2, yText, "Diffus Solinstrålning");
        break;
    }
    textAt(c, xmax - 18, 0.1 * top, "Utetemperatur [°C]");
    textAt(c, xmin + 1, yText, SolarAxisTitle(choice));
    return true;
}

} // namespace qel
