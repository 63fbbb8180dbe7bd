/*
 * Computes solar gains per floor area for each pair of compass direction and facade, the area
 * ratios that go with them, and the class of a typed temperature. The functions share no state and
 * depend on their arguments alone.
 */
#include "climate/sun_gain_matrix.h"

#include <cmath>

namespace qel::sunview {

int temperatureClassOfEntry(double value) {
    // Floor, not truncation: -0.3 gives -0.6 and so class -1. NaN fails both comparisons and ends
    // as 0.
    if (value >= -50.0 && value <= 50.0)
        return static_cast<int>(std::floor(2.0 * value));
    return 0;
}

double cut(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale) / scale;
}

std::optional<GainMatrix> gainMatrix(const Facades &facades, const ShareTable &share,
                                     const std::array<float, 4> &direct,
                                     const std::array<float, 4> &diffuse) {
    if (facades.floorArea == 0 || !std::isfinite(facades.floorArea))
        return std::nullopt;
    GainMatrix m;
    for (size_t j = 0; j < 4; ++j)
        for (size_t f = 0; f < 4; ++f) {
            // Per cent to fraction is 10 / 1000, so v counts thousandths and floor cuts at three
            // decimals. With x 100, share 1, factor 0.5, window 10, glass 80 and floor 100, v is
            // 4000 and the gain 4.
            auto gain = [&](float x) {
                // The products in this order; the glass share is in per cent, hence 10 / 1000.
                const double v = static_cast<double>(x) * share[j][f] * facades.solarFactor[f] *
                                 facades.windowArea[f] * facades.glassShare[f] * 10.0 / facades.floorArea;
                return std::floor(v) / 1000.0;
            };
            m.direct[j][f] = gain(direct[j]);
            m.diffuse[j][f] = gain(diffuse[j]);
        }
    for (size_t f = 0; f < 4; ++f) {
        double s = 0;
        for (size_t j = 0; j < 4; ++j)
            s += m.direct[j][f] + m.diffuse[j][f];
        m.rowSum[f] = s;
        m.total += s;
    }
    return m;
}

Ratios areaRatios(const Facades &facades) {
    Ratios r;
    double windows = 0;
    double walls = 0;
    for (size_t i = 0; i < 4; ++i) {
        windows += facades.windowArea[i];
        walls += facades.facadeArea[i];
        if (facades.facadeArea[i] != 0)
            r.windowToFacade[i] = static_cast<double>(facades.windowArea[i]) / facades.facadeArea[i] * 100.0;
        if (facades.floorArea != 0)
            r.windowToFloor[i] = static_cast<double>(facades.windowArea[i]) / facades.floorArea * 100.0;
    }
    // The totals divide summed areas; they are not means of the single ratios.
    if (facades.floorArea != 0)
        r.totalToFloor = windows / facades.floorArea * 100.0;
    if (walls != 0)
        r.totalToFacade = windows / walls * 100.0;
    return r;
}

} // namespace qel::sunview
