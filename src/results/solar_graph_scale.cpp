#include "results/solar_graph_scale.h"

#include <algorithm>
#include <cmath>

namespace qel {

std::optional<std::array<float, 201>> SolarGraphValues(const SolarByDirectionSource &source,
                                                       const SolarGraphChoice &choice, float area,
                                                       int classMin, int classMax) {
    const bool divide = choice.perArea && choice.quantity == SolarQuantity::HeatInHouse;
    if (divide && !(area > 0))
        return std::nullopt;
    const int o = choice.orientation;
    std::array<float, 201> V{};
    const int lo = std::max(classMin, -100);
    const int hi = std::min(classMax, 100);
    for (int i = lo; i <= hi; ++i) {
        auto sbd = [&](int k) { return source.solarByDirection(i, k); };
        float v = 0;
        switch (choice.quantity) {
        case SolarQuantity::HeatInHouse:
            v = std::max(sbd(o), sbd(18 + o));
            break;
        case SolarQuantity::Total:
            v = sbd(12 + o) + sbd(6 + o);
            break;
        case SolarQuantity::Direct:
            v = sbd(6 + o);
            break;
        case SolarQuantity::Diffuse:
            v = sbd(12 + o);
            break;
        }
        if (divide)
            v = v / area;
        // Above +5 °C the values do not fall; the first classes have no neighbour to compare with.
        if (i > 10 && v < V[i - 1 + 100])
            v = V[i - 1 + 100];
        V[i + 100] = v;
    }
    return V;
}

SolarGraphScale SolarScaleOf(float largest) {
    const float top = std::max(largest, 0.1f);
    for (int k = -2; k <= 37; ++k) {
        const float p = static_cast<float>(std::pow(10.0, k));
        const float ends[3] = {static_cast<float>(2 * std::pow(10.0, k)),
                               static_cast<float>(5 * std::pow(10.0, k)),
                               static_cast<float>(std::pow(10.0, k + 1))};
        for (float end : ends)
            if (top <= end)
                return {end, p};
    }
    return {top, static_cast<float>(std::pow(10.0, 37))};
}

SolarGraphRange SolarRangeOf(int classMin, int classMax) {
    SolarGraphRange r;
    for (int x = -100; x <= 100; x += 10)
        if (x <= classMin && classMin < x + 10) {
            r.xmin = x;
            break;
        }
    for (int x = -100; x <= 100; x += 10)
        if (x - 10 < classMax && classMax <= x) {
            r.xmax = x;
            break;
        }
    return r;
}

const char *SolarAxisTitle(const SolarGraphChoice &choice) {
    return choice.quantity == SolarQuantity::HeatInHouse && !choice.perArea ? "Solinstrålning [W]"
                                                                            : "Solinstrålning [W/m²]";
}

} // namespace qel
