/*
 * Draws leakage against outdoor temperature on a canvas, in two styles that share the square-root
 * growth from 20 °C. Both set the canvas scale to axis units first, so later coordinates are
 * degrees and rates. DrawLeakage derives growth and axis from a pair of rates, while DrawLeaking
 * is given the growth and also marks two measurements.
 */
#include "hvac/leakage_diagrams.h"

#include "common/canvas.h"
#include "common/format_pattern.h"
#include "common/number_format.h"
#include "hvac/leakage_list.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

void textAt(Canvas &c, double x, double y, const std::string &text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(text, false);
}

} // namespace

bool DrawLeakage(Canvas &c, float a, float b, const NumberFormat &format) {
    // An unusable pair still clears the canvas, so no earlier curve stays beside the false result.
    if (!validLeakagePair(a, b)) {
        c.cls();
        return false;
    }
    const double k = leakageGrowth(a, b);
    const auto L = [a, k](double x) { return a * (1 + k * std::sqrt(std::fabs(20 - x)) / 100); };
    // Of the temperatures drawn, -30 lies farthest from 20, so a growing curve has its highest
    // value there.
    const LeakageAxis axis = leakageAxis(L(-30));
    const double M = axis.top, s = axis.step;
    c.cls();
    c.scale(-40, 1.2 * M, 50, -0.2 * M);
    c.box(-40, 1.2 * M, 50, -0.2 * M, true, kWhite);
    const RgbColor light = rgbColor(224, 224, 224);
    // The grid steps are counted, so that the last line lands on the top however s adds up.
    for (int i = 0; i * s <= M * (1 + 1e-9); ++i)
        c.line(-30, i * s, 40, i * s, light);
    for (int x = -30; x <= 40; x += 10)
        c.line(x, 0, x, M, light);
    c.line(-30, 0, 40, 0);
    for (int x = -30; x <= 40; x += 10)
        textAt(c, x, -0.05 * M, std::to_string(x));
    c.line(0, 0, 0, M, kBlack);
    const RgbColor grey = rgbColor(192, 192, 192);
    // Rounding to two digits makes the labels even: with s = 0.1 the lines lie at 0, 0.4999 and
    // 0.9998 and read 0, 0.5 and 1.
    for (double f : {0.0, 4.999, 9.998}) {
        const double y = f * s;
        c.line(-30, y, 40, y, grey);
        textAt(c, 3, y + 0.1 * M, vb::CStr(RoundSignificant(y, 2), format.decimalSign));
    }
    // Steps of five degrees from -30 hit 20 exactly, where the curve has its sharp turn.
    for (int x = -30; x < 40; x += 5)
        c.line(x, L(x), x + 5, L(x + 5));
    return true;
}

std::string FormatByMagnitude(double v, const NumberFormat &format) {
    const std::string plain = vb::CStr(v, format.decimalSign);
    // A whole number without exponent is shown as it is; the rest get their decimals by size.
    if (plain.find(format.decimalSign) == std::string::npos && plain.find('E') == std::string::npos)
        return plain;
    return FormatDecimalsByMagnitude(v, plain.find('E') != std::string::npos, format);
}

void DrawLeaking(Canvas &c, float L0, float k, const LeakageMeasurement &m1, const LeakageMeasurement &m2,
                 const std::string &unit, const NumberFormat &format) {
    const auto L = [L0, k](double x) {
        return std::fabs(L0 * (1 + static_cast<double>(k) * std::sqrt(std::fabs(20 - x)) / 100));
    };
    double top = 0, bottom = 99999;
    for (int x = -25; x <= 25; ++x) {
        top = std::max(top, L(x));
        bottom = std::min(bottom, L(x));
    }
    // A flat curve is widened by a tenth each way, as the scale needs some height.
    if (std::fabs(top - bottom) < 0.000001) {
        top *= 1.1;
        bottom *= 0.9;
    }
    top = RoundToNiceValue(top, "MAX");
    bottom = RoundToNiceValue(bottom, "MIN");
    if (bottom < 0.1)
        bottom = 0;
    const double r = top - bottom;
    c.cls();
    // Without height, or with a NaN, the picture stays cleared and nothing is scaled.
    if (!(r > 0))
        return;
    c.scale(-30, top + 0.05 * r, 30, bottom - 0.05 * r);
    c.box(-29, bottom - 0.04 * r, 29, top + 0.04 * r, true, kWhite);
    const RgbColor grey = rgbColor(192, 192, 192);
    const double middle = (bottom + top) / 2;
    for (double y : {top, middle, bottom})
        c.line(-25, y, 25, y, grey);
    c.line(0, top, 0, bottom, grey);
    c.line(-25, bottom, -25, bottom + 0.04 * r, grey);
    c.line(25, bottom, 25, bottom + 0.04 * r, grey);
    c.setForeColor(kBlack);
    textAt(c, -27, bottom + 0.2 * r, "-25°C");
    textAt(c, 20, bottom + 0.2 * r, "+25°C");
    for (double y : {bottom, middle, top})
        textAt(c, -5, y + 0.06 * r, FormatByMagnitude(y, format) + unit);
    // Counting whole tenths avoids adding up rounding errors, and the fine step follows the steep
    // bend near 20 °C.
    for (int i = -250; i < 250; ++i)
        c.line(i / 10.0, L(i / 10.0), (i + 1) / 10.0, L((i + 1) / 10.0), kBlack);
    c.line(-25, L0, 25, L0, grey);
    textAt(c, -20, L0 + 0.06 * r, FormatByMagnitude(L0, format) + unit);
    const struct {
        const LeakageMeasurement &m;
        RgbColor colour;
    } marks[] = {{m1, rgbColor(255, 0, 0)}, {m2, rgbColor(0, 0, 255)}};
    for (const auto &[m, colour] : marks) {
        // Moves the measurement to 20 °C inside while keeping its temperature difference: 5 °C
        // outside and 22 °C inside are marked at 3 °C.
        const double x = m.outdoor + (20 - m.indoor);
        c.line(x, bottom, x, top, colour);
        c.line(x - 2, m.rate, x + 2, m.rate, colour);
    }
}

} // namespace qel
