/*
 * Computes the SFP at a flow by one of seven part-load laws. GetSFP_foraflow starts from the
 * design SFP, which stays the answer for the constant law, a non-VAV Standard system and an
 * unknown law; the other cases replace it before the final rounding to Single.
 */
#include "hvac/fan_power_by_flow.h"

#include "common/interpolation.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qel {

namespace {

// Written as the original computed powers, so the curve's values match to the last digit.
double power(double r, double p) {
    return std::exp(p * std::log(r));
}

} // namespace

std::string UnknownFanLawMessage(std::int16_t law) {
    return "Cant handle index in rutine GetSFP_foraflow index=" + std::to_string(law);
}

float GetSFP_foraflow(std::int16_t law, std::int16_t systemKind, float sfpDesign, std::int16_t speedControl,
                      float flowDesign, float q, float flowLow, float sfpLow,
                      const UnknownFanLawReport &reportUnknownLaw) {
    // Beyond this line q and fd are positive, which the logarithm in power and the divisions by fd
    // rely on.
    if (q <= 0 || flowDesign <= 0)
        return sfpDesign;
    const double sd = sfpDesign;
    const double sl = sfpLow;
    const double fd = flowDesign;
    double result = sd;
    switch (static_cast<FanPowerLaw>(law)) {
    case FanPowerLaw::Standard:
        if (systemKind == 2)
            result = speedControl == 1 ? sd * power(q / fd, 1.5) : sd * (q / fd);
        break;
    case FanPowerLaw::Linear:
        result = InterpolateClampGuarded(q, flowLow, fd, sl, sd);
        break;
    case FanPowerLaw::SpeedFromLow:
    case FanPowerLaw::VanesFromLow: {
        result = sl;
        // A break flow at or above the design flow has no span to rise over: the lowest SFP throughout.
        if (q > flowLow && fd > flowLow && sd > sl) {
            // With a break flow of 0.5, a design flow of 1.5 and SFP values of 1 and 2, q = 1
            // gives d = 0.5, hence 1.35 by law 2 and 1.5 by law 3.
            const double d = (q - flowLow) / (fd - flowLow);
            result = (sd - sl) * (law == 2 ? power(d, 1.5) : d) + sl;
        }
        break;
    }
    case FanPowerLaw::SpeedTypical:
    case FanPowerLaw::VanesTypical: {
        double addition = 0;
        if (q <= vb::toSingle(0.25 * fd)) {
            // x falls from 25/6 near zero flow to 0 at a quarter of the design flow, so before the
            // caps the addition shrinks from about 3.2 to 0.01 times sfpDesign.
            const double x = (0.25 * fd - q) * 100 / fd / 6;
            addition = std::min({sd * power(4, x) / 100, sl, 10000.0});
        }
        result = sd * (law == 4 ? power(q / fd, 1.5) : q / fd) + addition;
        break;
    }
    case FanPowerLaw::Constant:
        break;
    default:
        if (reportUnknownLaw)
            reportUnknownLaw(law);
        break;
    }
    return vb::toSingle(result);
}

} // namespace qel
