#pragma once
// Wind pressure on the surfaces of a building's envelope and the mean pressure inside it, from a
// reference wind speed, a terrain profile, the angles of the wind and the roof, and for every surface a
// form factor (pressure coefficient) and a share of the envelope area. Surfaces 1..4 are the facades
// (1 meets the wind at the angle of incidence, 2 opposite, 3 at +90°, 4 at -90°), 5 and 6 the two roof
// slopes, 7 the floor slab. Angles in degrees.
#include <array>
#include <cstdint>
#include <optional>

namespace qel {

// The angle brought into -180..180 (180 and -180 stay) by a remainder, so any size of angle ends.
float reduceAngle(float angle);

// Form factor of a facade met by the wind at the angle (0 = head-on). Not symmetric: -0.36 at 180,
// -0.2 at -180.
float wallFormFactor(float angle);

// Form factor of roof slope 1 (left) or 2 (right) at its pitch, for the wind direction against the
// ridge (beta, limited to -90..90).
float roofFormFactor(int part, float pitch, float beta);

// Terrain classes in list order: 0 the speed as entered at every height, then open country, country
// with windbreaks, built-up area and town, whose speed grows with the height.
inline constexpr int kTerrainClasses = 5;

struct WindPressureInput {
    double windSpeed = 5;  // m/s
    int terrain = 0;       // outside 0..4: no wind at any height
    double height = 8;     // m
    double points = 100;   // heights evaluated, evenly inside the building's height
    double incidence = 20; // angle of the wind on facade 1; any size
    double pitch1 = 45, pitch2 = 45;
    double ridgeWind = 20; // wind direction against the ridge
    bool automatic = true; // compute the form factors from the angles
    std::array<double, 7> formFactor{0.7, 0.5, 1.2, 0.6, 1.2, 0.6, -0.3}; // used when not automatic
    std::array<double, 7> areaShare{100, 100, 100, 100, 50, 50, 0};       // %
};

struct WindPressureResult {
    std::array<double, 7> formFactor{}; // as used: automatic ones rounded to two decimals, as shown
    std::array<double, 7> pressure{};   // mean pressure on each surface, Pa
    std::array<bool, 7> counted{};      // the surface has an area share (others show "-")
    double inside = 0;                  // mean pressure in the building, Pa (signed)
    double meanDifference = 0;          // mean pressure difference across the envelope, Pa
};

// None when there is no point to evaluate (fewer than 1) or the area shares add up to 0.
std::optional<WindPressureResult> calculateWindPressure(const WindPressureInput &in);

} // namespace qel
