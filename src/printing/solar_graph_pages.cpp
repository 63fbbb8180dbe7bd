/*
 * Draws curves of solar radiation against outdoor temperature onto a print page. A page function
 * picks a list of boxes, and printBoxes hands them one by one to DrawSolarGraph, giving the user
 * interface a turn after each. DrawSolarGraph fetches the curve, lets its largest value among the
 * occurring classes choose the value axis, and maps graph units to page centimetres itself. The
 * graphs share one page canvas, so each puts back the pen and font it found.
 */
#include "printing/solar_graph_pages.h"

#include "platform/vb.h"
#include "printing/picture_placement.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

const std::array<const char *, 6> kDirectionNames{"Horisontellt", "Söder", "Öster",
                                                  "Väster",       "Norr",  "Summa alla väderstreck"};
constexpr RgbColor kGrey = rgbColor(192, 192, 192);
constexpr RgbColor kRed = rgbColor(255, 0, 0);

// The Single nearest to m times ten to the k.
float candidate(int m, int k) {
    // Computed in double and rounded to Single once, so 10 times 10^-2 compares equal to 0.1f.
    return static_cast<float>(m * std::pow(10.0, k));
}

// Keeps the page's pen and font and gives them back when the graph is done.
class PenKeeper {
public:
    explicit PenKeeper(Canvas &c)
        : c_(c), font_(c.fontName()), size_(c.fontSize()), fore_(c.foreColor()), width_(c.drawWidth()),
          fill_(c.fillStyle()) {}
    // Runs on an exception too, so whatever is drawn next does not inherit the graph's font or
    // pen.
    ~PenKeeper() {
        c_.setFontName(font_);
        c_.setFontSize(size_);
        c_.setForeColor(fore_);
        c_.setDrawWidth(width_);
        c_.setFillStyle(fill_);
    }

private:
    Canvas &c_;
    std::string font_;
    double size_;
    RgbColor fore_;
    int width_;
    FillStyle fill_;
};

void textAt(Canvas &c, double x, double y, const std::string &text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(text);
}

} // namespace

SolarPrintAxis SolarPrintAxisOf(float largest) {
    float top = largest;
    if (top < 0.1f)
        top = 0.1f;
    // A largest value of 130 passes 20, 50 and 100 and stops at 200 with step 100; 70 stops at 100
    // with step 10.
    for (int k = -2; k <= 37; ++k)
        for (int m : {2, 5, 10}) {
            const float c = candidate(m, k);
            // 0.02, 0.05 and 0.1 step by 0.01, 2 and 5 times a power of ten by that power, a power of
            // ten by its tenth: always the power of ten of the candidate's decade.
            if (!(c < top))
                return {c, candidate(1, k)};
        }
    // Reached only above 1E38, the last candidate; 5E38 would no longer fit a Single.
    return {top, candidate(1, 37)};
}

std::vector<SolarGraphBox> TenGraphBoxes() {
    std::vector<SolarGraphBox> boxes;
    // A height of 2500 twips is about 4.4 cm, so rows 4.5 cm apart just clear each other.
    for (int i = 0; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j)
            boxes.push_back({j + 1, i, 2.5 + 8.5 * (j - 1), 4.5 + 4.5 * i, 4500, 2500});
    return boxes;
}

std::vector<SolarGraphBox> TwoGraphBoxes(int direction) {
    return {{2, direction, 2.5, 4.5, 10000, 5000}, {3, direction, 2.5, 14.5, 10000, 5000}};
}

std::array<float, 201> SolarPrintCurve(const SolarGraphPageInputs &in, int kind, int direction) {
    SolarGraphChoice choice;
    choice.orientation = direction;
    // Any kind other than 2 gives the diffuse curve.
    choice.quantity = kind == 2 ? SolarQuantity::Direct : SolarQuantity::Diffuse;
    return *SolarGraphValues(in.source, choice, 1.0f, in.classMin, in.classMax);
}

void DrawSolarGraph(Canvas &page, const SolarGraphBox &box, const SolarGraphPageInputs &in,
                    const NumberFormat &format) {
    // Checked before anything is drawn, since the direction later indexes the six names.
    if (box.direction < 0 || box.direction > 5)
        throw vb::RuntimeError(9, "Subscript out of range");
    const std::array<float, 201> curve = SolarPrintCurve(in, box.kind, box.direction);
    const auto at = [&](int n) { return curve[static_cast<size_t>(std::clamp(n, -100, 100) + 100)]; };
    // If no class lies between lo and hi, largest stays 0 and the graph is an empty grid up to
    // 0.1.
    const int lo = std::max(in.classMin, -100), hi = std::min(in.classMax, 100);
    float largest = 0;
    for (int n = lo; n <= hi; ++n)
        largest = std::max(largest, at(n));
    const SolarPrintAxis axis = SolarPrintAxisOf(largest);
    const float top = axis.top, step = axis.step;
    const SolarGraphRange range = SolarRangeOf(in.classMin, in.classMax);
    const double xmin = range.xmin, xmax = range.xmax;

    PenKeeper keep(page);
    // The graph's own scale, mapped into its box on the page: x from xmin - 7 at the left edge to xmax + 4
    // at the right one, y from 1.1 top at the upper edge to -0.1 top at the lower one.
    const double w = box.widthTwips / kTwipsPerCm, h = box.heightTwips / kTwipsPerCm;
    const double L = xmin - 7, R = xmax + 4, T = 1.1 * top, B = -0.1 * top;
    const auto X = [&](double x) { return box.left + (x - L) / (R - L) * w; };
    // T is mapped to the box's upper edge although it is the larger value, because page y grows
    // downwards. The zero line lands at 1.1/1.2, about 92 %, of the height, which leaves room
    // below it for the temperature labels.
    const auto Y = [&](double y) { return box.top + (y - T) / (B - T) * h; };
    const auto line = [&](double x1, double y1, double x2, double y2, RgbColor c) {
        page.line(X(x1), Y(y1), X(x2), Y(y2), c);
    };
    const auto text = [&](double x, double y, const std::string &t) { textAt(page, X(x), Y(y), t); };
    page.setFontName("Arial");
    const double W = box.widthTwips;
    page.setFontSize(W < 3000 ? 6 : W < 6000 ? 8 : W < 10000 ? 10 : 13);
    page.setDrawWidth(1);
    page.setFillStyle(FillStyle::Transparent);
    page.setForeColor(kBlack);
    page.box(X(L), Y(T), X(R), Y(B), true, kWhite);

    const std::string sign = format.decimalSign;
    // The half step of slack keeps the topmost grid line when j times step rounds to slightly more
    // than top.
    for (int j = 0; static_cast<float>(j) * step <= top + step / 2; ++j) {
        const float y = static_cast<float>(j) * step;
        line(xmin, y, xmax, y, kGrey);
        text(xmin - 5, y + 0.1 * step, vb::CStr(y, sign));
    }
    for (double x = xmin; x <= xmax; x += 10) {
        line(x, 0, x, top, kGrey);
        // Two classes make one degree: x = -20 is labelled -10, and grid lines lie 5 degrees
        // apart.
        const std::string t = vb::CStr(static_cast<float>(x / 2), sign);
        // Centres the label roughly, moving it left half a class per character.
        text(x - static_cast<double>(t.size()) / 2, -0.03 * top, t);
    }
    // Each segment joins a class to the one before it, so a single class draws no line.
    for (int n = lo + 1; n <= hi; ++n)
        line(n - 1, at(n - 1), n, at(n), kRed);
    page.setForeColor(kBlack);
    text(xmin + 2 * (xmax - xmin) / 3, 1.06 * top,
         box.kind == 2 ? "Direkt Solinstrålning" : "Diffus Solinstrålning");
    text(xmax - 18, 0.1 * top, "Utetemperatur [°C]");
    text(xmin + 1, 1.06 * top,
         std::string("Solinstrålning [W/m²]  ") + kDirectionNames[static_cast<size_t>(box.direction)] +
             " fasad");
}

namespace {

int printBoxes(PrintJob &job, const SolarGraphPageInputs &in, const std::vector<SolarGraphBox> &boxes) {
    YieldToUi(job);
    in.beep();
    Canvas &page = job.pageCanvas();
    for (const SolarGraphBox &b : boxes) {
        DrawSolarGraph(page, b, in, in.format);
        YieldToUi(job);
    }
    return 0;
}

} // namespace

int PrintSolarPage10(PrintJob &job, const SolarGraphPageInputs &in) {
    return printBoxes(job, in, TenGraphBoxes());
}

int PrintSolarPage2(PrintJob &job, const SolarGraphPageInputs &in, int direction) {
    return printBoxes(job, in, TwoGraphBoxes(direction));
}

} // namespace qel
