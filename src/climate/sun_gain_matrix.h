#pragma once
// The sun data view's figures: the outdoor temperature an entry stands for, and the solar gains through
// each facade's windows from each compass direction, in W per m² floor area. Directions and facades run
// south, east, west, north (index 0..3).
#include <array>
#include <optional>
#include <string_view>

namespace qel::sunview {

// The temperature class of a typed entry: Int(2 v) for -50..50 °C, else 0.
int temperatureClassOfEntry(double value);

struct Facades {
    float floorArea = 0;
    std::array<float, 4> windowArea{};
    std::array<float, 4> solarFactor{};
    std::array<float, 4> glassShare{}; // per cent of the window area
    std::array<float, 4> facadeArea{};
};

// (compass j, facade f): the share of facade f's windows that faces compass direction j.
using ShareTable = std::array<std::array<float, 4>, 4>;

struct GainMatrix {
    // (compass j, facade f), W/m² floor, cut to three decimals.
    std::array<std::array<double, 4>, 4> direct{};
    std::array<std::array<double, 4>, 4> diffuse{};
    std::array<double, 4> rowSum{}; // per facade, from the cut values
    double total = 0;
};
// direct[j] and diffuse[j] (the latter with its ground-reflected part) per compass direction, W/m².
// Absent for a floor area of 0, where no gain per m² floor exists.
std::optional<GainMatrix> gainMatrix(const Facades &facades, const ShareTable &share,
                                     const std::array<float, 4> &direct, const std::array<float, 4> &diffuse);

// The area block's ratios, per cent; absent where the divisor is 0.
struct Ratios {
    std::array<std::optional<double>, 4> windowToFacade{};
    std::array<std::optional<double>, 4> windowToFloor{};
    std::optional<double> totalToFloor;
    std::optional<double> totalToFacade;
};
Ratios areaRatios(const Facades &facades);

// Int(x · 10^decimals) / 10^decimals: cut, never rounded up.
double cut(double x, int decimals);

} // namespace qel::sunview
