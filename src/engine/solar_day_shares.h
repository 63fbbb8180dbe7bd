#pragma once
// The share of absorbed solar heat that warms the building during the day hours (8:00 to 18:00) rather
// than later, by radiation kind and direction, for the site's latitude, the building's heat storage and
// its internal shading; the window gain step splits every gain into day and night by it. Also the
// per-direction day factors shown by the solar-gain form (they take no part in the calculation).
//
// Directions: 0 roof, 1 south, 2 east, 3 west, 4 north, 5 horizontal (the table entry that feeds 0).
// Kind 1 direct, 2 diffuse radiation. Season 1 summer, 2 winter.
#include "common/bounded_array.h"

#include <cstdint>

namespace qel {

// % of absorbed solar heat that loads the day: (kind, direction, season, storage class 0..3, latitude
// column 0..9 for 0°..90°). Storage class 0 radiation onto negligible mass, 1 light, 2 medium, 3 heavy.
using SolarDayShareTableArray = BoundedArray<std::int16_t, 1, 2, 0, 5, 1, 2, 0, 3, 0, 9>;
// The table at the site's latitude, still in %: (kind, direction, season, storage class).
using SolarDayShareLatArray = BoundedArray<float, 1, 2, 0, 5, 1, 2, 0, 3>;
// Share 0..1 that loads the day: (kind, direction, 1 summer, 2 winter, 0 winter minus summer).
using SolarDayShareArray = BoundedArray<float, 1, 2, 0, 5, 0, 2>;
// Share of the radiation that falls on internal shading, per direction 0..5.
using InternalShadeArray = BoundedArray<float, 0, 5>;

// What the step leaves; the project file carries all three. SolarDayShare(k, 0, 0) is never written.
struct SolarDayShares {
    SolarDayShareLatArray SolarDayShareLat;
    SolarDayShareArray SolarDayShare;
    BoundedArray<float, 0, 5> SunPositions;
};

// latitudeDeg: the site's latitude, degrees north; at or below 0 the 0° column applies, above 90° the 90°
// value. Lv_MaxStoreEffekt: the building's heat storage (heaviness).
void CalcSunPositions(const SolarDayShareTableArray &SolarDayShareTable, float latitudeDeg,
                      float Lv_MaxStoreEffekt, const InternalShadeArray &InternalShadeByDirection,
                      SolarDayShares &out);

} // namespace qel
