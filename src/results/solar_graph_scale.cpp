/*
 * Computes what the solar graph needs before anything is drawn: the values per temperature class,
 * a rounded value axis, a temperature range in tens, and the grid lines with their labels. The
 * functions keep no state; the scale and range results are passed on to SolarGridOf, which relies
 * on a power-of-ten step and on range ends that are multiples of 10.
 */
#include "results/solar_graph_scale.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

std::optional<std::array<float, 201>> SolarGraphValues(const SolarByDirectionSource &source,
                                                       const SolarGraphChoice &choice, float area,
                                                       int classMin, int classMax) {
    const bool divide = choice.perArea && choice.quantity == SolarQuantity::HeatInHouse;
    // Written as a negation so that a NaN area is refused along with zero and negative ones.
    if (divide && !(area > 0))
        return std::nullopt;
    // Must be 0..5; a larger number would read from the next block of six elements.
    const int o = choice.orientation;
    std::array<float, 201> V{};
    const int lo = std::max(classMin, -100);
    const int hi = std::min(classMax, 100);
    for (int i = lo; i <= hi; ++i) {
        auto sbd = [&](int k) { return source.solarByDirection(i, k); };
        float v = 0;
        switch (choice.quantity) {
        case SolarQuantity::HeatInHouse:
            // The day and night curves share one axis, so the larger of the two decides its
            // height.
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
        // Divided before the comparison below, because the stored neighbour is already per m².
        if (divide)
            v = v / area;
        // Above +5 °C the values do not fall; the first classes have no neighbour to compare with.
        if (i > 10 && v < V[i - 1 + 100])
            v = V[i - 1 + 100];
        // A held value carries on: 4, 3, 3.5 in classes 11 to 13 are stored as 4, 4, 4.
        V[i + 100] = v;
    }
    return V;
}

SolarGraphScale SolarScaleOf(float largest) {
    // The floor gives an all-zero graph a usable axis, with top 0.1 and step 0.01.
    const float top = std::max(largest, 0.1f);
    // Tries 2, 5 and 10 times each power of ten in rising order, so the first fit is the tightest:
    // 37 passes 20 and stops at 50 with step 10. The last end, 10^38, still fits a float.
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
    // Rounds down to a multiple of 10, so -37 gives -40; a class outside -100..100 keeps the
    // default end.
    for (int x = -100; x <= 100; x += 10)
        if (x <= classMin && classMin < x + 10) {
            r.xmin = x;
            break;
        }
    // Rounds up, so 23 gives 30, while an exact 30 stays 30.
    for (int x = -100; x <= 100; x += 10)
        if (x - 10 < classMax && classMax <= x) {
            r.xmax = x;
            break;
        }
    return r;
}

SolarGraphGrid SolarGridOf(const SolarGraphScale &scale, const SolarGraphRange &range,
                           std::string_view decimalSign) {
    SolarGraphGrid g;
    const float top = scale.top;
    const float S = scale.step;
    // The margins hold the value labels on the left, the legend above and the temperature labels
    // below.
    g.left = static_cast<float>(range.xmin - 7);
    g.right = static_cast<float>(range.xmax + 4);
    g.top = top + 0.1f * top;
    g.bottom = -0.1f * top;
    // Counted lines, so that the line at the top is not lost to the rounding of a running sum.
    // The step is a power of ten; its decimals keep the labels free of the Single's binary remainder.
    const int decimals =
        std::max(0, -static_cast<int>(vb::roundHalfEven(std::log10(static_cast<double>(S)))));
    // Ten white lines per step: top 50 with step 10 gives 51 lines, zero included, each rounded to
    // one decimal more than the step has.
    const int fine = static_cast<int>(vb::roundHalfEven(10 * top / S));
    for (int j = 0; j <= fine; ++j)
        g.fineY.push_back(static_cast<float>(vb::Round(j * static_cast<double>(S) / 10, decimals + 1)));
    // The half step absorbs rounding in the division: top 50 and step 10 give floor(5.5) = 5, so
    // lines at 0 to 50.
    const int major = static_cast<int>(std::floor((top + 0.5f * S) / S + 1e-4f));
    for (int j = 0; j <= major; ++j) {
        const float y = static_cast<float>(vb::Round(j * static_cast<double>(S), decimals));
        g.majorY.push_back(y);
        g.majorYLabels.push_back(vb::CStr(y, decimalSign));
    }
    for (int x = range.xmin; x <= range.xmax; x += 2)
        g.fineX.push_back(x);
    for (int x = range.xmin; x <= range.xmax; x += 10) {
        g.majorX.push_back(x);
        // A class is half a degree, so class -30 is labelled -15.
        g.majorXLabels.push_back(vb::CStr(x / 2.0, decimalSign));
    }
    return g;
}

const char *SolarAxisTitle(const SolarGraphChoice &choice) {
    // Only the heat in the house can be in plain watts; perArea has no effect on the title of the
    // other quantities.
    return choice.quantity == SolarQuantity::HeatInHouse && !choice.perArea ? "Solinstrålning [W]"
                                                                            : "Solinstrålning [W/m²]";
}

} // namespace qel
