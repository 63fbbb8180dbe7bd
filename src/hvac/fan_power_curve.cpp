/*
 * Turns the fan inputs into a drawable plot and the SFP at the test flow. DrawSfpCurve evaluates
 * GetSFP_foraflow at the test flow, then samples it across the flow range for the highest SFP;
 * only then can SfpAxisRange size the axes that grid, labels and curve are drawn against. A result
 * can be visible without a drawn plot: the test SFP was computed, but there was no range to draw.
 */
#include "hvac/fan_power_curve.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr RgbColor kMinorGrid = rgbColor(248, 248, 248);
constexpr RgbColor kMajorGrid = rgbColor(224, 224, 224);
constexpr RgbColor kRed = rgbColor(255, 0, 0);

struct Description {
    const char *first;
    const char *second;
};

// Kind 0 of a VAV system returns both exponents and puts the (X) at the one in force, 1.5 with
// speed control and 1 without. A kind outside 0 to 6 gives two empty lines.
Description describe(const SfpCurveInputs &in) {
    const bool checked = in.speedControl == 1;
    switch (in.kind) {
    case 0:
        if (in.systemType == 2)
            return {checked ? "(X) SFP varierar med flödet upphöjt till 1.5"
                            : "( ) SFP varierar med flödet upphöjt till 1.5",
                    checked ? "( ) SFP varierar med flödet upphöjt till 1"
                            : "(X) SFP varierar med flödet upphöjt till 1"};
        return {"SFP är konstant", ""};
    case 1:
        return {"SFP varierar linjärt", ""};
    case 2:
        return {"SFP varierar med flödet upphöjt till 1.5", ""};
    case 3:
        return {"SFP varierar med flödet upphöjt till 1", ""};
    case 4:
        return {"SFP varierar med flödet upphöjt till 1.5 ", "då flödet är större än 25% av dim flöde"};
    case 5:
        return {"SFP varierar med flödet upphöjt till 1 ", "då flödet är större än 25% av dim flöde"};
    case 6:
        return {"SFP är konstant", ""};
    default:
        return {"", ""};
    }
}

} // namespace

// p is the power of ten above m: 35 has the logarithm 1.54, so n is 2 and p is 100, and the loop
// stops at 40 with steps of 10 and 1. An exact power of ten moves on to the next decade, so 1
// gives an end of 2.
SfpAxis SfpAxisRange(double m) {
    const double n = std::floor(vb::Log10(m) + 1);
    const double p = std::pow(10.0, n);
    for (int i = 2; i <= 9; ++i) {
        // Rounding to Single first lets an m that came from a Single match its own tenth: 0.3 as a
        // Single lies just above the Double 0.3 and would otherwise be pushed on to 0.4.
        if (vb::toSingle(i * p / 10) >= m)
            return {vb::toSingle(i * p / 10), vb::toSingle(p / 10), vb::toSingle(p / 100)};
    }
    return {vb::toSingle(p), vb::toSingle(p), vb::toSingle(p / 10)};
}

SfpCurve DrawSfpCurve(const SfpCurveInputs &in, const NumberFormat &f,
                      const UnknownFanLawReport &reportUnknownLaw) {
    SfpCurve out;
    if (in.kind < 0 || in.sfpDesign == 0 || in.flowDesign == 0)
        return out;
    out.visible = true;
    bool reported = false;
    // One drawing evaluates the law many times; the flag lets only the first report through.
    const UnknownFanLawReport once = [&](std::int16_t law) {
        if (!reported && reportUnknownLaw)
            reportUnknownLaw(law);
        reported = true;
    };
    const auto sfp = [&](float q) {
        return GetSFP_foraflow(in.kind, in.systemType, in.sfpDesign, in.speedControl, in.flowDesign, q,
                               in.breakFlow, in.sfpLimit, once);
    };
    const float st = sfp(in.testFlow);
    out.testSfp = st;

    // The range stretches to the test flow when that lies beyond the design flow; samples are a
    // hundredth of the range apart.
    const float xm = std::fabs(std::max(in.flowDesign, in.testFlow));
    const float dx = vb::toSingle(xm / 100.0);
    double ym = in.sfpDesign;
    for (float x = dx; x <= xm; x = vb::toSingle(x + dx))
        ym = std::max(ym, static_cast<double>(sfp(x)));
    // A range that is not positive has no logarithm: the drawing ends, the previous picture stays.
    if (!(xm > 0) || !(ym > 0))
        return out;
    out.x = SfpAxisRange(xm);
    out.y = SfpAxisRange(ym);
    const double xMax = out.x.end, xs = out.x.step, yMax = out.y.end, ys = out.y.step;

    Plot &p = out.plot;
    p.drawn = true;
    p.left = -0.1 * xMax;
    p.top = 1.1 * yMax;
    p.right = 1.1 * xMax;
    p.bottom = -0.1 * yMax;
    p.box(p.left, p.top, p.right, p.bottom, kWhite);
    // The extra hundredth of a step keeps the last line when repeated adding lands slightly past
    // xMax.
    for (double x = 0; x <= xMax + xs / 100; x += xs / 10)
        p.line(x, yMax, x, 0, kMinorGrid);
    for (double y = 0; y <= yMax + ys / 100; y += ys / 10)
        p.line(xMax, y, 0, y, kMinorGrid);
    for (double x = 0; x <= xMax + xs / 100; x += xs) {
        p.line(x, yMax, x, -0.01 * yMax, kMajorGrid);
        p.text(x, 0, Format(x, "0.0", f), kBlack, TextAnchor::CentredBelow);
    }
    for (double y = 0; y <= yMax + ys / 100; y += ys) {
        p.line(xMax, y, -0.01 * xMax, y, kMajorGrid);
        p.text(0, y, Format(y, "0.0", f), kBlack, TextAnchor::LeftOfCentred);
    }
    p.text(0.05 * xMax, 1.05 * yMax, "[kW/(m³/s)]");
    p.text(0.75 * xMax, 0.05 * yMax, "[l/s.m2)]");

    const Description d = describe(in);
    out.description = {d.first, d.second};
    out.described = true;
    const bool flat = in.kind == 6 || (in.kind == 0 && in.systemType != 2);
    if (flat) {
        p.line(0, in.sfpDesign, in.flowDesign, in.sfpDesign, kBlack);
    } else if (in.kind == 1) {
        if (in.breakFlow > 0) {
            p.line(0, in.sfpLimit, in.breakFlow, in.sfpLimit, kBlack);
            p.line(in.breakFlow, in.sfpLimit, in.flowDesign, in.sfpDesign, kBlack);
        } else {
            p.line(0, 0, in.flowDesign, in.sfpDesign, kBlack);
        }
    } else {
        // The first sample only sets the starting point, so the trace begins one step above zero
        // flow.
        float previous = 0;
        bool first = true;
        for (float x = dx; x <= xm; x = vb::toSingle(x + dx)) {
            const float s = sfp(x);
            if (!first)
                p.line(x - dx, previous, x, s, kBlack);
            previous = s;
            first = false;
        }
    }
    if (in.testFlow > 0) {
        p.line(0, st, xMax, st, kRed);
        p.line(in.testFlow, 0, in.testFlow, yMax, kRed);
    }
    return out;
}

} // namespace qel
