#pragma once
// Small fixtures of the hot-water tests.
#include "hotwater/hot_water_surroundings.h"

namespace hotwatertest {

// A building of the given floor area (m²), type (2 dwellings) and number of flats, with or without the
// climate's classes.
inline qel::HotWaterSurroundings building(float area, std::int16_t type = 2, std::int16_t flats = 0,
                                          const qel::HotWaterClimateTables *climate = nullptr) {
    qel::HotWaterSurroundings env;
    env.Qe_Totalyta = area;
    env.BuildingType = type;
    env.ApartmentCount = flats;
    env.climate = climate;
    return env;
}

// Every class from -20 °C to 30 °C equally often: 101 classes, the year's hours and the day parts' hours
// shared evenly.
inline qel::HotWaterClimateTables evenClimate() {
    qel::HotWaterClimateTables t;
    t.TempClassMin = -40;
    t.TempClassMax = 60;
    const int n = 101;
    double sum = 0;
    for (int c = qel::kHotWaterClassMin; c <= qel::kHotWaterClassMax; ++c) {
        if (c >= -40 && c <= 60) {
            t.ClassShare[c] = static_cast<float>(100.0 / n);
            sum += 100.0 / n;
            t.TempClassEnergy[0][c] = static_cast<float>(8760.0 / n);
            t.TempClassEnergy[1][c] = static_cast<float>(3650.0 / n);
            t.TempClassEnergy[2][c] = static_cast<float>(5110.0 / n);
            t.MonthClassHours[c][1] = static_cast<float>(c + 50);
            t.MonthClassHours[c][2] = 10;
        }
        t.ClassCumulativeShare[c] = c > 60 ? 100.0f : static_cast<float>(sum);
    }
    return t;
}

} // namespace hotwatertest
