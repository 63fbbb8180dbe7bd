/*
 * Scales the flow of a pressure test down to natural pressures. The test point fixes the
 * coefficient C for the whole building, the inverted law then gives one flow for wind and one for
 * wind plus stack, and each flow is spread over volume and areas. leakageTransfer afterwards
 * reduces the two air-change rates to rounded project values.
 */
#include "hvac/leakage_test.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

// A height of 10 m and 20 K give 4.35 Pa.
double stackPressure(double height, double deltaT) {
    return height * 0.0435 * deltaT / 2;
}

std::optional<LeakageTestResult> leakageFromPressureTest(const LeakageTestInput &in) {
    const double qCheck = in.flow + 0.00001;
    const double dp = in.testPressure;
    // Written as a negated "greater than" so that a NaN input is rejected too.
    if (!(dp > 0.001 && qCheck > 0.001)) {
        return std::nullopt;
    }
    const double a = in.envelopeArea == 0 ? 1 : in.envelopeArea;
    const double af = in.floorArea == 0 ? 1 : in.floorArea;
    const double v = in.volume == 0 ? 1 : in.volume;
    const double ps = stackPressure(in.height, in.deltaT);
    // n divides the resulting flow: 2 where the wind acts on half the envelope, 1 for the test
    // pressure, which thus gives back the test flow itself.
    double pw = 0, n = 2;
    switch (static_cast<WindChoice>(in.wind)) {
    case WindChoice::Windy:
        pw = 10;
        break;
    case WindChoice::Normal:
        pw = 5;
        break;
    case WindChoice::Own:
        pw = in.ownWindPressure;
        break;
    case WindChoice::TestPressure:
        pw = dp;
        n = 1;
        break;
    default:
        return std::nullopt;
    }
    // C must belong to the whole building in l/s, so flows per area are multiplied by the envelope
    // area and m³/h are divided by 3.6.
    double q = 0, c = 0;
    switch (static_cast<LeakageFlowUnit>(in.unit)) {
    case LeakageFlowUnit::LitresPerEnvelopeArea:
        q = in.flow + 0.00001;
        c = dp / std::pow(a * q, 1.5);
        break;
    case LeakageFlowUnit::CubicPerEnvelopeArea:
        q = in.flow / 3.6;
        c = dp / std::pow(a * q, 1.5);
        break;
    case LeakageFlowUnit::Litres:
        q = in.flow + 0.00001;
        c = dp / std::pow(q, 1.5);
        break;
    case LeakageFlowUnit::Cubic:
        q = in.flow / 3.6;
        c = dp / std::pow(q, 1.5);
        break;
    default:
        return std::nullopt;
    }
    // The law solved for the flow: 0.6 l/s at 50 Pa becomes 0.6 · (5 / 50)^(2/3) / 2, about 0.065
    // l/s, at 5 Pa.
    const double qw = std::pow(pw / c, 1 / 1.5) / n;
    const double qws = std::pow((pw + ps) / c, 1 / 1.5) / n;
    // A negative base under a fractional power gives NaN, which is how a negative area or a
    // negative pressure sum is caught here.
    if (!std::isfinite(c) || c == 0 || !std::isfinite(qw) || !std::isfinite(qws)) {
        return std::nullopt;
    }
    LeakageTestResult r;
    r.cubicMetres = in.unit == 1 || in.unit == 3;
    const double f = r.cubicMetres ? 3.6 : 1;
    auto column = [&](double flow) {
        return LeakageColumn{3.6 * flow / v, f * flow / a, f * flow / af, f * flow};
    };
    r.wind = column(qw);
    r.windAndStack = column(qws);
    // One infinite or NaN term makes the whole sum non-finite, so a single test covers the three
    // quotients.
    if (!std::isfinite(r.wind.airChanges + r.wind.perEnvelopeArea + r.wind.perFloorArea) ||
        !std::isfinite(r.windAndStack.airChanges + r.windAndStack.perEnvelopeArea +
                       r.windAndStack.perFloorArea)) {
        return std::nullopt;
    }
    return r;
}

LeakageTransfer leakageTransfer(const LeakageTestResult &r) {
    LeakageTransfer t;
    t.leaking = static_cast<float>(vb::roundHalfAwayFromZero(r.wind.airChanges, 2));
    t.leaking2 = static_cast<float>(vb::roundHalfAwayFromZero(r.windAndStack.airChanges, 2));
    // The factor is formed from the rounded rates, so it agrees with the figures shown: 0.10 and
    // 0.15 give about 11.2. At 0.01 or less it stays 0, which avoids dividing by almost nothing.
    if (std::fabs(t.leaking) > 0.01f) {
        t.factor = vb::toSingle((t.leaking2 / t.leaking - 1) / std::sqrt(20.0) * 100);
    }
    return t;
}

} // namespace qel
