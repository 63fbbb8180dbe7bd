// The hot-water model's class tables from the climate in use: the year parts, the duration curve and the
// power per class work on the site's hours until a run puts its own in their place.
#include "climate/climate_globals.h"
#include "startup/program_state.h"
#include "hotwater/hot_water_climate.h"
#include "hotwater/hot_water_globals.h"
#include "project/project_model.h"

#include "hot_water_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Four classes, -10, 0, 10 and 20 °C; day part 3650 h, night part 5110 h.
struct ClassHours {
    int c;
    float day, night;
};
constexpr ClassHours kSite[] = {{-20, 500, 1500}, {0, 1000, 1500}, {20, 1000, 1110}, {40, 1150, 1000}};

TEST(HotWaterClimate, SharesBoundsAndHoursFromTheClassHours) {
    PerTempClass<float> day{}, night{};
    for (const ClassHours &h : kSite) {
        day[h.c] = h.day;
        night[h.c] = h.night;
    }
    const HotWaterClimateTables t = HotWaterClimateFromHours(day, night);
    EXPECT_EQ(t.TempClassMin, -20);
    EXPECT_EQ(t.TempClassMax, 40);
    EXPECT_TRUE(t.yearClassesKnown());
    struct Case {
        int c;
        double share, cumulative; // % of 8760 h
    };
    const Case cases[] = {
        {-21, 0, 0},
        {-20, 2000 / 87.6, 2000 / 87.6},
        {-10, 0, 2000 / 87.6},
        {0, 2500 / 87.6, 4500 / 87.6},
        {20, 2110 / 87.6, 6610 / 87.6},
        {40, 2150 / 87.6, 100},
        {41, 0, 100},
        {100, 0, 100},
    };
    for (const Case &k : cases) {
        EXPECT_NEAR(t.ClassShare[k.c], k.share, 1E-4) << k.c;
        EXPECT_NEAR(t.ClassCumulativeShare[k.c], k.cumulative, 1E-4) << k.c;
    }
    EXPECT_EQ(t.TempClassEnergy[1][0], 1000);
    EXPECT_EQ(t.TempClassEnergy[2][0], 1500);
    EXPECT_EQ(t.TempClassEnergy[0][0], 2500);
    EXPECT_EQ(t.MonthClassHours[40][1], 1150);
    EXPECT_EQ(t.MonthClassHours[40][2], 1000);

    const HotWaterClimateTables none = HotWaterClimateFromHours({}, {});
    EXPECT_FALSE(none.yearClassesKnown());
    EXPECT_EQ(none.ClassCumulativeShare[100], 0);
}

class HotWaterSiteClimate : public ::testing::Test {
protected:
    ScopedProgramState scoped;
    void SetUp() override {
        ClimateTables &c = climate();
        for (const ClassHours &h : kSite) {
            c.TempLevelHours[1][1][h.c] = static_cast<std::int16_t>(h.day);
            c.TempLevelHours[2][1][h.c] = static_cast<std::int16_t>(h.night);
            // The smoothed levels are not the outdoor air.
            c.TempLevelHours[1][2][h.c + 2] = 99;
        }
        project().Qe_Totalyta = 1000;
        project().BuildingInfo(0) = 2;
    }
};

TEST_F(HotWaterSiteClimate, YearPartsDurationAndPowerFollowTheSite) {
    HotWater_Class h;
    h.SetStartupDefaults(); // summer from 14 °C, winter up to 0 °C
    h.ConsumeSort = 1;
    h.Consume = 20;
    const HotWaterResult &r = h.Calc(hotWaterSurroundings());

    // Year-part panel: only the 20 °C class is summer; -10 °C and 0 °C are winter.
    EXPECT_NEAR(h.SommerTempAndel, 2150 / 8760.0, 1E-6);
    EXPECT_NEAR(h.WinterTempAndel, 4500 / 8760.0, 1E-6);
    EXPECT_NEAR(h.SommerPart, 2150 / 8760.0 + (2110 / 8760.0) / 2, 1E-6);

    // Duration diagram: hours at or below each class.
    const HotWaterClimateTables &t = hotWaterClimate(hotWaterGlobals());
    EXPECT_NEAR(t.ClassCumulativeShare[20] * 87.6, 6610, 0.01);
    EXPECT_EQ(t.TempClassMin, -20);
    EXPECT_EQ(t.TempClassMax, 40);

    // Power per class: the classes' own hours, and a year of it is the year's energy per m².
    EXPECT_EQ(r.RunTime[0][1][-20], 500);
    EXPECT_EQ(r.RunTime[0][2][20], 1110);
    double wh = 0;
    for (const ClassHours &k : kSite)
        for (int w = 1; w <= 2; ++w)
            for (int j = 1; j <= 2; ++j)
                wh += static_cast<double>(h.HeatToHouse(w, j, k.c)) * h.RunTime(w, j, k.c);
    EXPECT_NEAR(wh, 20000.0, 1.0);
    EXPECT_GT(h.HeatToHouse(1, 1, -20), 0);
}

TEST_F(HotWaterSiteClimate, ARunsTablesStandUntilTheNextRun) {
    HotWaterGlobals &g = hotWaterGlobals();
    g.climate = hotwatertest::evenClimate();
    g.climateFromRun = true;
    EXPECT_EQ(hotWaterClimate(hotWaterGlobals()).TempClassMin, -40);
    g.climateFromRun = false;
    EXPECT_EQ(hotWaterClimate(hotWaterGlobals()).TempClassMin, -20);
    // A new climate shows at once.
    climate().TempLevelHours[2][1][-30] = 7;
    EXPECT_EQ(hotWaterClimate(hotWaterGlobals()).TempClassMin, -30);
}

} // namespace
