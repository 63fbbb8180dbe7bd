// The default day shares as the run reads them: storage class from the heaviness, latitude columns.
#include "engine/solar_day_shares.h"
#include "shading/sol_last_data.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

SolarDayShareTableArray defaults() {
    SolLastDayShareTable table;
    SolLastStorageTable storage{};
    FillSolLastTable(table, storage);
    SolarDayShareTableArray out;
    for (int k = 1; k <= 2; ++k)
        for (int d = 0; d <= 5; ++d)
            for (int s = 1; s <= 2; ++s)
                for (int c = 0; c <= 3; ++c)
                    for (int col = 0; col <= 9; ++col)
                        out(k, d, s, c, col) = table.at(k, d, s, c, col);
    return out;
}

float share(float latitude, float heaviness, float internalShade, int kind, int direction, int season) {
    InternalShadeArray E;
    E.fill(internalShade);
    SolarDayShares out{};
    CalcSunPositions(defaults(), latitude, heaviness, E, out);
    return out.SolarDayShare(kind, direction, season);
}

TEST(DefaultDayShares, TheHeavinessChoosesTheStorageClass) {
    // Direct radiation on the south facade in summer at 60°: light row A 95, normal B 86, heavy D 63.
    const struct {
        float heaviness, expected;
    } cases[] = {
        {299999, 0.95f},  {300000, 0.86f},    {1250000, 0.86f}, {1250000.5f, 0.63f},
        {4000000, 0.63f}, {4000000.5f, 0.5f}, {9e6f, 0.5f},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(share(60, c.heaviness, 0, 1, 1, 1), c.expected, 1e-6) << c.heaviness;
}

TEST(DefaultDayShares, LatitudeColumnsAndInternalShading) {
    // Diffuse radiation on the north facade in summer: class 0 is row V (93 at 0° to 41 at 90°), the
    // normal class row C (75 at 0° to 40 at 90°).
    const struct {
        float latitude, internalShade, expected;
    } cases[] = {
        {55, 1, 0.805f}, {80, 1, 0.54f}, {95, 1, 0.41f}, {0, 1, 0.93f},      {55, 0, 0.665f},
        {80, 0, 0.49f},  {95, 0, 0.40f}, {0, 0, 0.75f},  {55, 0.5f, 0.735f},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(share(c.latitude, 500000, c.internalShade, 2, 4, 1), c.expected, 1e-6)
            << c.latitude << " " << c.internalShade;
    // North, direct, summer, no storage is 0 at every latitude (row U).
    for (float latitude : {5.0f, 45.0f, 89.0f})
        EXPECT_EQ(share(latitude, 500000, 1, 1, 4, 1), 0) << latitude;
}

} // namespace
} // namespace qel
