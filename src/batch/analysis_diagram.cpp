/*
 * Draws the charts of a finished measure analysis onto a canvas in the chart's own units. The
 * investment diagram first finds axes that hold the whole path, then paints the grid, the interest
 * rate lines and the measure path in that order, so that later layers cover earlier ones. The
 * before/after charts share one routine that draws a stacked bar per case and picks energy or cost
 * by a flag. Case 0 is the start and positions count from 1, so the case and measure lists must
 * reach index N. Each drawing clears the canvas first and ends its document last.
 */
#include "batch/analysis_diagram.h"

#include "analysis/total_analys_class.h"
#include "batch/economics.h"
#include "common/canvas.h"
#include "common/format_pattern.h"
#include "common/number_format.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {
constexpr RgbColor kGrey = rgbColor(192, 192, 192);
constexpr RgbColor kBlue = rgbColor(128, 128, 255);
constexpr RgbColor kDarkRed = rgbColor(128, 0, 0);

// Places black text at a point in chart units. With onWhite the text gets an opaque background,
// which keeps it readable over lines; transparency is switched back on afterwards for the texts
// that follow.
void text(Canvas &c, bool show, double x, double y, const std::string &t, bool onWhite = false) {
    if (!show)
        return;
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.setForeColor(kBlack);
    c.setFontTransparent(!onWhite);
    c.printText(t, false);
    c.setFontTransparent(true);
}
} // namespace

// The eleven fixed rates fill indexes 0 to 10, so a required rate lands at index 11. drawRateLines
// recognises it by that index, so a change in the length of the list must be made there too.
std::vector<float> diagramRates(float requiredRate) {
    std::vector<float> r{1.0f, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90};
    if (requiredRate > 0)
        r.push_back(requiredRate);
    return r;
}

namespace {

const CaseFigures &caseAt(const AnalysisDiagramData &d, int i) {
    return d.cases[static_cast<std::size_t>(i)];
}

// The grid, the axis figures, the lines of the whole sequence's investment and saving, and the frame.
void drawGridAndAxes(Canvas &c, const AnalysisDiagramData &d, bool show, const AxisSteps &xs,
                     const AxisSteps &ys) {
    const int N = d.positions;
    const double XTop = xs.end, YTop = ys.end;
    const double size = c.fontSize();
    c.setDrawWidth(1);
    // The test of the step belongs to the loop condition because a step of 0 would never reach the
    // end.
    for (float x = 0; x <= xs.end && xs.minor > 0; x += xs.minor)
        c.line(x, 0, x, YTop, kGrey);
    for (float y = 0; y <= ys.end && ys.minor > 0; y += ys.minor)
        c.line(0, y, XTop, y, kGrey);
    c.setDrawWidth(2);
    for (float x = 0; x <= xs.end && xs.major > 0; x += xs.major) {
        c.line(x, -0.01 * YTop, x, YTop, kGrey);
        text(c, show, x - (size <= 12 ? 0.05 : 0.1) * XTop, -0.025 * YTop,
             Format(x, "### ### ### ##0", d.format));
    }
    float C = 0, B = 0;
    // Case 0 holds the whole sequence's saving after the analysis: the sums start at position 1.
    for (int i = 1; i <= N - 1; ++i)
        if (caseAt(d, i).IntRäntaTot >= 0) {
            C += caseAt(d, i).kostnad;
            B += caseAt(d, i).Besparing[0];
        }
    c.line(C, 0, C, YTop, kBlue);
    c.line(0, B, XTop, B, kBlue);
    text(c, show, 0.85 * XTop, -0.1 * YTop, "Investering [kr]");
    for (float y = 0; y <= ys.end && ys.major > 0; y += ys.major) {
        c.line(-0.01 * XTop, y, XTop, y, kGrey);
        const double x = size <= 12 ? -0.1 * XTop : size <= 18 ? -0.16 * XTop : -0.2 * XTop;
        const double dy = size <= 18 ? 0.02 * YTop : 0.03 * YTop;
        text(c, show, x, y + dy,
             Format(y, YTop >= 10 ? "### ### ### ##0" : "### ### ### ##0.00", d.format));
    }
    if (size <= 12)
        text(c, show, -0.005 * XTop, 1.05 * YTop, "Besparing [kr/år]");
    else
        text(c, show, -0.01 * XTop, 1.1 * YTop, "Besparing [kr/år]");
    c.setDrawWidth(1);
    c.line(0, 0, 0, YTop, kBlack);
    c.line(XTop, 0, XTop, YTop, kBlack);
    c.line(0, 0, XTop, 0, kBlack);
    c.line(0, YTop, XTop, YTop, kBlack);
}

// One line per interest rate: the saving a position's annuity buys, the last position drawn to the frame.
void drawRateLines(Canvas &c, const AnalysisDiagramData &d, bool show, double XTop, double YTop) {
    const int N = d.positions;
    const std::vector<float> rates = diagramRates(d.requiredRate);
    struct Line {
        double x2 = 0, y2 = 0, S = 0;
    };
    // Every rate keeps its own end point between positions, and the next segment starts there. A
    // segment is as high as the position's saving and as wide as that saving times the annuity
    // factor for its Brukstid, so a line bends where the lifetimes differ. S is the signed sum of
    // the savings.
    std::vector<Line> lines(rates.size());
    for (int i = 1; i <= N; ++i) {
        for (std::size_t q = 0; q < rates.size(); ++q) {
            Line &l = lines[q];
            const double x1 = l.x2, y1 = l.y2;
            const float r = rates[q];
            const double s = caseAt(d, i).Besparing[0];
            const double W = AnnuityFactor(r, caseAt(d, i).Brukstid) * s;
            l.S += s;
            double dx = W, dy = s;
            if (i == N) {
                // The last segment is stretched to the top of the frame. With y1 = 300, S = 400
                // and YTop = 500, k is 2, so the segment rises 200 instead of 100. If that would
                // pass the right side, m shrinks it: x1 = 0, k * W = 1600 and XTop = 1000 give m =
                // 0.625. The 1000 stands in where the divisor is close to zero.
                const double k = std::fabs(l.S - y1) > 0.0001 ? (YTop - y1) / (l.S - y1) : 1000;
                if (x1 + k * W > 1.001 * XTop) {
                    const double m = std::fabs(k * W) > 0.0001 ? (XTop - x1) / (k * W) : 1000;
                    dx = m * k * W;
                    dy = m * k * s;
                } else {
                    dx = k * W;
                    dy = k * s;
                }
            }
            // A position with a negative saving does not pull the line down, though S still falls.
            if (dy < 0)
                dy = 0;
            l.x2 = x1 + dx;
            l.y2 = y1 + dy;
            // Cuts the segment at the right frame and keeps its slope: from x1 = 800 to 1200 with
            // XTop = 1000, t is 0.5 and half the rise remains. A line already at the frame gets t
            // = 0 for a further step this wide and stays where it is.
            if (l.x2 > 1.001 * XTop) {
                const double t = (XTop - x1) / (l.x2 - x1);
                l.x2 = XTop;
                l.y2 = y1 + t * dy;
            }
            const bool required = d.requiredRate > 0 && q == 11;
            c.setDrawWidth(required ? 4 : 2);
            c.line(x1, y1, l.x2, l.y2, required ? kDarkRed : kGrey);
            if (i == N) {
                const std::string label = required ? "Krav " + Format(r, "0.0", d.format) + "%"
                                          : q == 0 ? Format(r, "0.0", d.format) + "%"
                                                   : Format(r, "0", d.format) + "%";
                text(c, show, l.x2, l.y2, label);
            }
        }
    }
}

// The measures in their order, with their internal rates, and the path through them.
void drawMeasurePath(Canvas &c, const AnalysisDiagramData &d, bool show, double XTop) {
    const int N = d.positions;
    double Cp = 0, Bp = 0;
    // The connecting path and its rings need a positive total saving and cost; the labels are
    // drawn regardless.
    const bool path = caseAt(d, N).BesparingTot[0] > 0 && caseAt(d, N).KostnadTot > 0;
    for (int i = 1; i <= N; ++i) {
        const int m = d.ValdÅtgärd[static_cast<std::size_t>(i)];
        const std::string label = Format(m, "0 ") + (d.name ? d.name(m) : std::string()) + "  (" +
                                  Format(caseAt(d, i).IntRäntaTot, "0.0", d.format) + "%)";
        text(c, show, Cp + caseAt(d, i).kostnad / 2 + XTop / 100, Bp + caseAt(d, i).Besparing[0] / 2, label,
             true);
        if (path)
            c.line(Cp, Bp, Cp + caseAt(d, i).kostnad, Bp + caseAt(d, i).Besparing[0], kDarkRed);
        Cp += caseAt(d, i).kostnad;
        Bp += caseAt(d, i).Besparing[0];
    }
    const double radius = XTop / 200;
    c.circle(0, 0, radius, true, kWhite);
    c.circle(0, 0, radius, false, kDarkRed);
    // The rings come in a second pass, after all segments, so that their white discs cover the
    // line ends. The sums are therefore built up again from zero.
    if (path) {
        double cx = 0, by = 0;
        for (int i = 1; i <= N; ++i) {
            cx += caseAt(d, i).kostnad;
            by += caseAt(d, i).Besparing[0];
            c.circle(cx, by, radius, true, kWhite);
            c.circle(cx, by, radius, false, kDarkRed);
        }
    }
}

} // namespace

// The case list must hold at least case 0, since the axis totals are read before N is tested. With
// no positions the grid alone is drawn, and the document is still ended.
void DrawTotalAnalysisDiagram(DrawO &c, const AnalysisDiagramData &d, bool show, float magnification) {
    const int N = d.positions;
    // The axes reach what is drawn: the sequence's totals, and the path through the positions, whose
    // saving may pass the end's when a later position costs more than it saves. Kronor a year, as the
    // positions hold them.
    float investment = caseAt(d, N).KostnadTot, saving = caseAt(d, N).BesparingTot[0];
    float C = 0, B = 0;
    for (int i = 1; i <= N; ++i) {
        C += caseAt(d, i).kostnad;
        B += caseAt(d, i).Besparing[0];
        // The largest running sum counts, not just the end. Savings of 50 and then -20 finish at
        // 30, but the path peaks at 50.
        investment = std::max(investment, C);
        saving = std::max(saving, B);
    }
    const AxisSteps xs = AxisScaleSteps(investment);
    const AxisSteps ys = AxisScaleSteps(saving);
    const double XTop = xs.end, YTop = ys.end, M = magnification;
    c.cls();
    // The top bound is given before the bottom one, so y grows upwards. The margins, a fifth at
    // the left and bottom and a tenth at the right and top, hold the axis texts.
    c.scale(-0.2 * XTop / M, 1.1 * YTop / M, 1.1 * XTop / M, -0.2 * YTop / M);
    c.box(-0.2 * XTop, -0.2 * YTop, 1.1 * XTop, 1.1 * YTop, true, kWhite);

    drawGridAndAxes(c, d, show, xs, ys);
    c.setDrawWidth(2);
    if (N < 1) {
        c.endDoc();
        return;
    }

    drawRateLines(c, d, show, XTop, YTop);
    c.setDrawWidth(2);
    drawMeasurePath(c, d, show, XTop);
    c.endDoc();
}

// P is the power of ten above the value, and the top becomes 0.2, 0.5 or 1 times P, the first that
// exceeds it. For 340, P is 1000 and 200 is too low, so the top is 500 with steps of 100 and 10.
// For 1500 the top is 2000 with steps of 1000 and 100. Values near zero get fixed steps, since the
// logarithm of 0 is not finite.
AxisSteps BeforeAfterAxisRange(float v) {
    if (std::fabs(v) < 0.0001f)
        return {1, 0.1f, 0.01f};
    const float P = static_cast<float>(
        std::pow(10.0, std::floor(std::log(std::fabs(static_cast<double>(v))) / std::log(10.0) + 1)));
    AxisSteps a;
    if (0.2f * P > v) {
        a.end = 0.2f * P;
        a.major = a.end / 2;
    } else if (0.5f * P > v) {
        a.end = 0.5f * P;
        a.major = a.end / 5;
    } else {
        a.end = P;
        a.major = P / 10;
    }
    a.minor = a.major / 10;
    return a;
}

// The marks carry over from call to call, so the bars must be labelled in rising order of S with
// the same vector. If measure 3 is followed by a group of 1 and 4, the labels read "Efter åtgärd
// 3" and then "Efter åtgärder 1, 3 och 4", sorted by number rather than by the order applied.
std::string BeforeAfterBarLabel(const TotalAnalysClass &a, const std::vector<std::int16_t> &ValdÅtgärd, int S,
                                std::vector<std::int16_t> &marks) {
    if (S == 0)
        return "Före åtgärder";
    const int n = a.AntalÅtgärder;
    if (marks.size() < static_cast<std::size_t>(n + 1))
        marks.resize(static_cast<std::size_t>(n + 1), 0);
    const int sel = ValdÅtgärd[static_cast<std::size_t>(S)];
    if (sel >= 1 && sel <= n) {
        marks[static_cast<std::size_t>(sel)] = 1;
        // A combination group is applied whole at its position.
        if (const int g = a.Åtgärd[static_cast<std::size_t>(sel)]->KombinationsIndex; g != 0)
            for (int j = 1; j <= n; ++j)
                if (a.Åtgärd[static_cast<std::size_t>(j)]->KombinationsIndex == g)
                    marks[static_cast<std::size_t>(j)] = 1;
    }
    std::vector<int> numbers;
    for (int j = 1; j <= n && numbers.size() < 255; ++j)
        if (marks[static_cast<std::size_t>(j)] == 1)
            numbers.push_back(j);
    if (numbers.empty())
        return "Inga åtgärder";
    if (numbers.size() == 1)
        return "Efter åtgärd " + std::to_string(numbers[0]);
    std::string t = "Efter åtgärder " + std::to_string(numbers[0]);
    for (std::size_t i = 1; i + 1 < numbers.size(); ++i)
        t += ", " + std::to_string(numbers[i]);
    return t + " och " + std::to_string(numbers.back());
}

namespace {

constexpr RgbColor kMinorGrey = rgbColor(224, 224, 224);

// UTF-8: the number of characters, and the first n of them.
std::size_t charCount(const std::string &s) {
    std::size_t n = 0;
    for (unsigned char ch : s)
        n += (ch & 0xC0) != 0x80;
    return n;
}
std::string firstChars(const std::string &s, std::size_t n) {
    std::size_t bytes = 0, chars = 0;
    while (bytes < s.size()) {
        if ((static_cast<unsigned char>(s[bytes]) & 0xC0) != 0x80) {
            // Stops only at the first byte of the next character, so the last one kept has all its
            // bytes.
            if (chars == n)
                break;
            ++chars;
        }
        ++bytes;
    }
    return s.substr(0, bytes);
}

void drawBeforeAfter(Canvas &c, const BeforeAfterData &d, bool show, float M, bool cost) {
    const auto value = [&](int k, int S) {
        const CaseFigures &f = d.cases[static_cast<std::size_t>(S)];
        return cost ? f.DriftKostnad[static_cast<std::size_t>(k)]
                    : f.EnergiResult[static_cast<std::size_t>(k)];
    };
    // The axis is set by the total before any measure, and all bars are drawn against it.
    const AxisSteps ax = BeforeAfterAxisRange(value(0, 0));
    const double Top = ax.end;
    c.cls();
    c.scale(-5 / M, 1.1 * Top / M, 102 / M, -0.2 * Top / M);
    c.box(-5, 1.1 * Top, 102, -0.2 * Top, true, kWhite);
    c.line(0, 0, 0, Top, kBlack);
    c.line(100, 0, 100, Top, kBlack);
    for (float y = 0; y <= ax.end; y += ax.minor)
        c.line(0, y, 100, y, kMinorGrey);
    for (float y = 0; y <= ax.end; y += ax.major) {
        c.line(0, y, 100, y, kBlack);
        if (show) {
            const std::string t = Format(y / 1000, "0");
            text(c, true, -0.4 - c.textWidth(t), y + c.textHeight(t) / 2, t);
        }
    }
    if (show) {
        const std::string title = cost ? "Driftkostnad [Kkr/år]" : "Energiförbrukning [MWh/år]";
        text(c, true, 0, Top + 2 * c.textHeight(title), title);
    }
    const int N = d.positions;
    // The width of 100 is shared by N + 1 bars. Three positions give 25 each: the first bar spans
    // 2.5 to 22.5, and its label has a room of 20.
    const float BW = 100.0f / static_cast<float>(N + 1);
    std::vector<std::int16_t> marks;
    for (int S = 0; S <= N; ++S) {
        const double x1 = S * BW + BW / 10, x2 = (S + 1) * BW - BW / 10;
        c.line(S * BW, 0, S * BW, -Top / 100, kBlack);
        const std::string label = BeforeAfterBarLabel(d.analysis, d.ValdÅtgärd, S, marks);
        if (show) {
            const float room = 0.8f * BW;
            const double W = c.textWidth(label), H = c.textHeight(label);
            // A label that fits is centred on one line. If not even its first four characters fit,
            // the bar number replaces it; otherwise it is wrapped.
            if (room >= W) {
                text(c, true, x1 + (room - W) / 2, -0.025 * Top, label);
            } else if (c.textWidth(firstChars(label, 4)) > room) {
                text(c, true, x1, -0.025 * Top, std::to_string(S));
            } else {
                // Lines are broken between characters, never inside one.
                std::string R = label;
                std::size_t i = 4;
                for (int k = 1; !R.empty(); ++k) {
                    // Each line grows from the previous line's length over its own text.
                    std::string part = firstChars(R, i);
                    while (c.textWidth(part) <= room && i < charCount(R)) {
                        ++i;
                        part = firstChars(R, i);
                    }
                    std::string line;
                    if (c.textWidth(R) <= room) {
                        line = R;
                        R.clear();
                    } else {
                        // The growth above stopped one character too far, hence the step back. At
                        // least one character is taken, so R shrinks on each turn and the loop
                        // ends.
                        i = std::max<std::size_t>(i - 1, 1);
                        line = firstChars(R, i);
                        R = R.substr(line.size());
                    }
                    text(c, true, x1, -0.025 * Top - (k - 1) * H, line);
                }
            }
        }
        const double E1 = value(1, S), E2 = value(2, S), E3 = value(3, S);
        // The grey box is drawn first and slightly wider than the coloured ones, which leaves it
        // showing as an edge. Kinds 1, 2 and 3 are then stacked in green, red and blue, each
        // starting where the one below ends.
        c.box(x1, 0, x2 + 0.5, value(0, S), true, kGrey);
        c.box(x1 + 0.1, 0, x2 + 0.4, E1, true, rgbColor(0, 255, 0));
        c.box(x1 + 0.1, E1, x2 + 0.4, E1 + E2, true, rgbColor(255, 0, 0));
        if (E3 > 0)
            c.box(x1 + 0.1, E1 + E2, x2 + 0.4, E1 + E2 + E3, true, rgbColor(0, 0, 255));
    }
    c.line(100, 0, 100, -Top / 100, kBlack);
    c.endDoc();
}

} // namespace

void DrawEnergyBeforeAfter(DrawO &canvas, const BeforeAfterData &d, bool showTexts, float magnification) {
    drawBeforeAfter(canvas, d, showTexts, magnification, false);
}

void DrawCostBeforeAfter(DrawO &canvas, const BeforeAfterData &d, bool showTexts, float magnification) {
    drawBeforeAfter(canvas, d, showTexts, magnification, true);
}

} // namespace qel
