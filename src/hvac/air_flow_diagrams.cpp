/*
 * Turns flows and SFP inputs into lists of lines, boxes and texts, with no state kept between
 * calls. The day diagram lays a grey background, lets the system type choose the curves, and adds
 * the axes last. Its levels are percentages of whichever flow is the largest in the case at hand,
 * so the 100 % line can mean the maximum flow or a hygiene flow. The fan-power diagram first scans
 * the part-load curve for its range, since its scale, grid and captions all depend on that range.
 */
#include "hvac/air_flow_diagrams.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/interpolation.h"
#include "common/number_format.h"
#include "common/number_input.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

using rgb::kRed, rgb::kBlue, rgb::kSilver, rgb::kPaleGrey;
constexpr RgbColor kLightGreen = rgbColor(192, 255, 192);

// Both levels are percentages. The day part lies between x = 80 and 180, that is from 8 to 18
// o'clock, and the night level fills both ends.
void stepCurve(Plot &p, double night, double day, RgbColor c) {
    p.line(0, night, 80, night, c, 2);
    p.line(80, night, 80, day, c, 2);
    p.line(80, day, 180, day, c, 2);
    p.line(180, day, 180, night, c, 2);
    p.line(180, night, 240, night, c, 2);
}

// The branches ask which hygiene flows exceed the maximum flow, because the largest of the three
// must become 100 %. Green boxes mark the range the flow can vary in, blue lines the hygiene level
// and black lines the upper level.
void vav(Plot &p, const AirFlowDiagramInputs &in) {
    const double MAX = in.maxFlow, HD = in.hygieneDay, HN = in.hygieneNight;
    const auto pc = [](double a, double b) { return 100 * SafeDivideSmall(a, b); };
    const auto line = [&p](double x1, double y1, double x2, double y2, RgbColor c) {
        p.line(x1, y1, x2, y2, c, 2);
    };
    if (HD > MAX && HN > MAX && HD > HN) {
        stepCurve(p, pc(HN, HD), 100, kBlue);
    } else if (HD > MAX && HN > MAX) {
        // Equal hygiene flows also come here and give a flat curve at 100.
        stepCurve(p, 100, pc(HD, HN), kBlue);
    } else if (HD > MAX) {
        // The day's hygiene flow is 100 % here. With a maximum of 0.5, hygiene day 1.0 and night
        // 0.2, u is 50 and v is 20, so a running night fan varies between 20 and 50 %.
        const double u = pc(MAX, HD), v = pc(HN, HD);
        if (in.nightFan) {
            p.box(0, u, 80, v, kLightGreen);
            p.box(180, u, 240, v, kLightGreen);
        }
        line(0, v, 80, v, kBlue);
        if (in.nightFan)
            line(0, u, 80, u, kBlack);
        line(80, v, 80, 100, kBlue);
        if (in.nightFan)
            line(80, u, 80, 100, kBlack);
        line(80, 100, 180, 100, kBlack);
        line(180, 100, 180, v, kBlue);
        if (in.nightFan)
            line(180, 100, 180, u, kBlack);
        line(180, v, 240, v, kBlue);
        if (in.nightFan)
            line(180, u, 240, u, kBlack);
    } else if (HN > MAX) {
        // The mirrored case: the night's hygiene flow is 100 %, and the variable range lies in the
        // day part, between the hygiene day level v and the maximum flow u.
        const double u = pc(MAX, HN), v = pc(HD, HN);
        p.box(80, u, 180, v, kLightGreen);
        line(0, 100, 80, 100, kBlack);
        line(80, v, 80, 100, kBlue);
        line(80, u, 80, 100, kBlack);
        line(80, v, 180, v, kBlue);
        line(80, u, 180, u, kBlack);
        line(180, 100, 180, v, kBlue);
        line(180, 100, 180, u, kBlack);
        line(180, 100, 240, 100, kBlack);
    } else {
        // Neither hygiene flow exceeds the maximum flow, so that flow is 100 % and both shares
        // stay at or below it.
        const double d = pc(HD, MAX), n = pc(HN, MAX);
        p.box(80, 100, 180, d, kLightGreen);
        if (in.nightFan) {
            p.box(0, 100, 80, n, kLightGreen);
            p.box(180, 100, 240, n, kLightGreen);
            stepCurve(p, n, d, kBlue);
            line(0, 100, 240, 100, kBlack);
        } else {
            // With the fan off at night there is no range to show, only the hygiene night level n.
            line(0, n, 80, n, kBlack);
            line(80, 100, 80, d, kBlue);
            line(80, 100, 80, n, kBlack);
            line(80, d, 180, d, kBlue);
            line(80, 100, 180, 100, kBlack);
            line(180, 100, 180, d, kBlue);
            line(180, 100, 180, n, kBlack);
            line(180, n, 240, n, kBlack);
        }
    }
}

// The two-speed fan's low level in percent: the base-unit boxes hold every flow, whatever unit the
// minimum field shows, so the share is formed as for every other level.
double minimumLevel(const AirFlowDiagramInputs &in) {
    return 100 * SafeDivideSmall(in.minFlow, in.maxFlow);
}

void cav(Plot &p, const AirFlowDiagramInputs &in) {
    const double MAX = in.maxFlow, HN = in.hygieneNight;
    const double h = 100 * SafeDivideSmall(HN, MAX);
    const auto line = [&p](double x1, double y1, double x2, double y2, RgbColor c) {
        p.line(x1, y1, x2, y2, c, 2);
    };
    // The night flow sets the 100 % level here, and the day is drawn as the maximum flow's share
    // of it; the fan options play no part.
    if (HN > in.percentBase) {
        const double day = 100 * SafeDivideSmall(MAX, HN);
        line(0, 100, 80, 100, kBlack);
        line(180, 100, 240, 100, kBlack);
        line(80, 100, 80, day, kBlack);
        line(80, day, 180, day, kBlack);
        line(180, 100, 180, day, kBlack);
        return;
    }
    if (in.nightFan) {
        if (!in.twoSpeed) {
            line(0, 100, 80, 100, kBlack);
            line(180, 100, 240, 100, kBlack);
        } else if (!in.nightOnlyLowFlow) {
            // The full flow's mark would have no length; only the low level is drawn.
            const double m = minimumLevel(in);
            line(0, m, 240, m, kBlue);
        } else {
            // The low speed runs only at night, with the full flow by day.
            stepCurve(p, minimumLevel(in), 100, kBlack);
        }
    } else if (in.activeNightCooling) {
        // Night cooling has two possible night levels: red at full flow while it cools, blue at
        // the hygiene level h otherwise.
        line(80, 100, 80, h, kBlue);
        line(180, 100, 180, h, kBlue);
        line(0, 100, 80, 100, kRed);
        line(180, 100, 240, 100, kRed);
        line(0, h, 80, h, kBlue);
        line(180, h, 240, h, kBlue);
    } else {
        line(80, 100, 80, h, kBlack);
        line(180, 100, 180, h, kBlack);
        line(0, h, 80, h, kBlack);
        line(180, h, 240, h, kBlack);
    }
    if (!in.twoSpeed)
        line(80, 100, 180, 100, kBlack);
}

} // namespace

Plot AirFlowDiagram(const AirFlowDiagramInputs &in) {
    Plot p;
    if (in.percentBase == 0)
        return p;
    p.drawn = true;
    p.left = -10;
    p.right = 250;
    p.top = 102;
    p.bottom = -2;
    p.box(0, 0, 80, 100, kSilver);
    p.box(80, 0, 180, 100, kPaleGrey);
    p.box(180, 0, 240, 100, kSilver);
    switch (in.systemType) {
    case 3: {
        // The larger hygiene flow is 100 %: day 0.4 and night 0.3 give levels of 100 and 75. The
        // equality test comes first, so two zero flows are drawn as a flat line and never divided.
        const double M = std::max(in.hygieneDay, in.hygieneNight);
        if (in.hygieneDay == in.hygieneNight)
            p.line(0, 100, 240, 100, kBlack, 2);
        else if (M != 0) // one flow negative and the other 0 leaves no level to show
            stepCurve(p, 100 * in.hygieneNight / M, 100 * in.hygieneDay / M, kBlack);
        break;
    }
    case 2:
        vav(p, in);
        break;
    case 1:
        cav(p, in);
        break;
    default:
        break;
    }
    p.line(0, -1, 240, -1, kBlack, 1);
    p.line(-1, 0, -1, 100, kBlack, 1);
    return p;
}

// The power is formed through the logarithm, so x must be above 0; callers use zeroFlowShare
// itself for zero flow. With Z = 0.2, N = 2 and x = 0.5 the share is 0.2 + 0.8 × 0.25 = 0.4, and
// at x = 1 it is 1 for any Z.
double FanPowerShare(double zeroFlowShare, double exponent, double x) {
    return zeroFlowShare + (1 - zeroFlowShare) * std::exp(exponent * vb::Log(x));
}

FanPowerDiagram DrawFanPowerDiagram(const FanPowerDiagramInputs &in, const NumberFormat &f) {
    FanPowerDiagram out;
    const double S = in.sfp, Z = in.zeroFlowShare, N = in.exponent, Q = in.flows[0];
    // l/s m² times kW/(m³/s) is already W/m², so no factor is needed: a flow of 1 at SFP 2 gives 2
    // W/m² at full flow.
    const auto P = [&](double x) { return Q * S * FanPowerShare(Z, N, x); };
    double pMax = Q * S, pMin = Q * S * Z;
    // The end values alone do not bound the curve: with Z above 1 the power falls as the flow
    // rises, and the scan then moves both limits.
    for (int i = 1; i <= 100; ++i) {
        const double v = P(i / 100.0);
        pMax = std::max(pMax, v);
        pMin = std::min(pMin, v);
    }
    // A flat curve, as with Z = 1, would give an axis without height. A constant 2 W/m² is spread
    // to 1.8 and 2.2 before the rounding.
    if (std::fabs(pMax - pMin) < 1e-6) {
        pMax *= 1.1;
        pMin *= 0.9;
    }
    pMax = RoundToNiceValue(pMax, "MAX");
    pMin = RoundToNiceValue(pMin, "MIN");
    const double R = pMax - pMin;
    out.cleared = true;
    // Written as a negation so that a NaN range stops here as well as a zero or negative one.
    if (!(0.05 * R > 0))
        return out;
    Plot &p = out.plot;
    p.drawn = true;
    p.left = -5;
    p.right = 105;
    p.top = pMax + 0.05 * R;
    p.bottom = pMin - 0.05 * R;
    p.box(-4, pMin - 0.04 * R, 104, pMax + 0.04 * R, kWhite);
    const double mid = (pMax + pMin) / 2;
    p.line(0, pMax, 100, pMax, kSilver);
    p.line(0, mid, 100, mid, kSilver);
    p.line(0, pMin, 100, pMin, kSilver);
    p.line(0, pMax, 0, pMin, kSilver);
    p.line(0, pMin, 0, pMin + 0.04 * R, kSilver);
    p.text(-2, pMin + 0.2 * R, "0");
    for (int x = 0; x <= 100; x += 10)
        p.line(x, pMin, x, pMin + 0.04 * R, kSilver);
    // No value stands before the caption: only the blank and the caption show.
    p.text(60, pMin + 0.2 * R, " " + in.flowCaption);
    p.text(-5, pMin + 0.06 * R, AxisValueText(pMin, f));
    p.text(-5, mid + 0.06 * R, AxisValueText(mid, f));
    p.text(-5, pMax + 0.06 * R, AxisValueText(pMax, f) + " [W/m²]");
    // The curve starts from the zero-flow power directly, because the law cannot be evaluated
    // through the logarithm at 0.
    double prev = Q * S * Z;
    for (int i = 1; i <= 100; ++i) {
        const double v = P(i / 100.0);
        p.line(i - 1, prev, i, v, kBlack);
        prev = v;
    }
    for (int k = 0; k < 2; ++k) {
        if (!in.ownHygieneSfp[static_cast<std::size_t>(k)])
            continue;
        const double q = in.flows[static_cast<std::size_t>(k) + 1];
        // This leaves the whole function: the curve drawn so far is kept, but sharesSet stays
        // false and the caller leaves its share texts alone.
        if (Q == 0) // the hygiene line has no place without a maximum flow
            return out;
        // A hygiene flow of 0.4 with a maximum of 0.8 stands at x = 50; with an own SFP of 1.5 its
        // power line lies at 0.6 W/m².
        const double x = 100 * q / Q;
        const double y = in.hygieneSfp[static_cast<std::size_t>(k)] * q;
        p.line(x, pMin, x, pMax, kSilver);
        p.line(0, y, x, y, kSilver);
    }
    // With S = 2, Z = 0.2 and N = 2 the texts are 0.8, 0.5, 0.4 and 0.4.
    out.sfpAtShares = {Format(S * FanPowerShare(Z, N, 0.5), "0.0", f),
                       Format(S * FanPowerShare(Z, N, 0.25), "0.0", f),
                       Format(S * FanPowerShare(Z, N, 0.1), "0.0", f), Format(S * Z, "0.0", f)};
    out.sharesSet = true;
    return out;
}

} // namespace qel
