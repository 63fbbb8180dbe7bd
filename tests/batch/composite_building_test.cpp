#include "batch/composite_building.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace qel;

// A layout row of an area zone (m² when sort is non-zero, else per cent) or of a time zone.
BatchFileEntry areaEntry(std::int16_t sort, float area) {
    BatchFileEntry e;
    e.AreaSort = sort;
    e.Area = area;
    return e;
}
BatchFileEntry timeEntry(std::int16_t sort, float time) {
    BatchFileEntry e;
    e.TimeSort = sort;
    e.Time = time;
    return e;
}

struct Layout {
    BoundedArray<BatchFileEntry, 0, 7, 0, 10> files;
    BatchLayout layout{2, 2, files};
};

TEST(CompositeBuilding, AreaAndTimeWeights) {
    Layout l;
    l.files(0, 0).TotArea = 900;
    l.files(0, 1) = areaEntry(1, 300); // m²
    l.files(0, 2) = areaEntry(0, 100); // the file's own area
    EXPECT_FLOAT_EQ(compositeAreaWeight(l.layout, 1, 555).w, 300.0f / 900);
    EXPECT_FLOAT_EQ(compositeAreaWeight(l.layout, 1, 555).floorArea, 900);
    EXPECT_FLOAT_EQ(compositeAreaWeight(l.layout, 2, 400).w, 400.0f / 900);
    EXPECT_FLOAT_EQ(compositeAreaWeight(l.layout, 2, 400).floorArea, 400);
    l.files(0, 2).Area = 40; // per cent of the total
    EXPECT_FLOAT_EQ(compositeAreaWeight(l.layout, 2, 400).w, 0.4f);
    EXPECT_FLOAT_EQ(compositeAreaWeight(l.layout, 2, 400).zoneArea, 360);
    l.layout.Qe_ZonAntalArea = 1;
    EXPECT_FLOAT_EQ(compositeAreaWeight(l.layout, 1, 555).w, 1);

    l.files(1, 0) = timeEntry(0, 5);
    l.files(2, 0) = timeEntry(1, 40);
    l.files(3, 0) = timeEntry(7, 99);
    EXPECT_FLOAT_EQ(compositeTimeWeight(l.layout, 1, 0), 5.0f / 7);
    EXPECT_FLOAT_EQ(compositeTimeWeight(l.layout, 2, 0), 0.4f);
    EXPECT_FLOAT_EQ(compositeTimeWeight(l.layout, 3, 0.4f), 0.4f);
    l.layout.Qe_ZonAntalTime = 1;
    EXPECT_FLOAT_EQ(compositeTimeWeight(l.layout, 1, 0), 1);
}

CaseEnergyParts zone(float el, float power, float other) {
    CaseEnergyParts e;
    e.lightAuxExtraFan = el;
    e.heatPower = power;
    e.unitsOther = other;
    e.floorArea = 1000;
    return e;
}

TEST(CompositeBuilding, EnergiesWeightedPowersTheLargest) {
    // Two time zones of 5 and 2 days, two area zones of 60 % and 40 % of 1000 m².
    Layout l;
    l.files(0, 0).TotArea = 1000;
    l.files(0, 1) = areaEntry(0, 60);
    l.files(0, 2) = areaEntry(0, 40);
    l.files(1, 0) = timeEntry(0, 5);
    l.files(2, 0) = timeEntry(0, 2);
    const CaseEnergyParts e = combineZones(l.layout, {zone(70000, 30, 1000), zone(35000, 20, 2000),
                                                      zone(14000, 50, 3000), zone(7000, 10, 4000)});
    // Per m²: 0.6 × 70 + 0.4 × 35 = 56 and 0.6 × 14 + 0.4 × 7 = 11.2; 5/7 × 56 + 2/7 × 11.2 = 43.2.
    EXPECT_NEAR(e.lightAuxExtraFan, 43200, 0.1);
    // Powers: 26 and 34 W/m², the larger.
    EXPECT_NEAR(e.heatPower, 34, 1e-4);
    // Units: 1400 and 3400 kWh by area, then 5/7 and 2/7 of them.
    EXPECT_NEAR(e.unitsOther, 1000 + 2.0 / 7 * 3400, 0.01);
    EXPECT_FLOAT_EQ(e.floorArea, 1000);
}

TEST(CompositeBuilding, TwoZonesOfAFileEachAreTwiceTheFileInEveryKind) {
    // Two zones of 1000 m² each in a building of 2000 m², each zone the same 1000 m² file.
    Layout l;
    l.layout.Qe_ZonAntalTime = 1;
    l.files(0, 0).TotArea = 2000;
    l.files(0, 1) = areaEntry(1, 1000);
    l.files(0, 2) = areaEntry(1, 1000);
    CaseEnergyParts z = zone(34312, 30, 22796);
    z.unitsElectric = 1500;
    z.unitsAllYear = 24296;
    z.cooling = 800;
    z.coolingMachines = 300;
    z.solarCells = 2000;
    const CaseEnergyParts e = combineZones(l.layout, {z, z});
    EXPECT_NEAR(e.lightAuxExtraFan, 2 * 34312, 0.1);
    EXPECT_NEAR(e.unitsOther, 2 * 22796, 0.1);
    EXPECT_NEAR(e.unitsElectric, 2 * 1500, 0.1);
    EXPECT_NEAR(e.unitsAllYear, 2 * 24296, 0.1);
    EXPECT_NEAR(e.cooling, 2 * 800, 0.1);
    EXPECT_NEAR(e.coolingMachines, 2 * 300, 0.1);
    EXPECT_NEAR(e.solarCells, 2 * 2000, 0.1);
    EXPECT_NEAR(e.heatPower, 30, 1e-4); // W/m²: the same building twice
    EXPECT_FLOAT_EQ(e.floorArea, 2000);
}

// Zones whose image is one byte (the zone's number) followed by the measures applied.
class ZoneDouble final : public CaseEngine {
public:
    CaseOutcome run(const CaseRequest &r) const override {
        CaseOutcome o;
        auto b = std::make_shared<std::vector<std::uint8_t>>(*r.start);
        for (std::int16_t m : r.measures)
            b->push_back(static_cast<std::uint8_t>(m));
        o.building = b;
        o.energy = zone(1000.0f * (*b)[0] - 100.0f * static_cast<float>(b->size()), 10, 0);
        o.calculated = true;
        return o;
    }
};

TEST(CompositeBuilding, EveryZoneGetsTheMeasuresAndAMissingFileIsNamed) {
    Layout l;
    l.layout.Qe_ZonAntalTime = 1;
    l.layout.Qe_ZonAntalArea = 2;
    l.files(0, 0).TotArea = 1000;
    l.files(0, 1) = areaEntry(0, 50);
    l.files(0, 2) = areaEntry(0, 50);
    l.files(1, 1).Filname = "a.qel";
    l.files(1, 2).Filname = "b.qel";
    const std::map<std::string, std::uint8_t> files{{"a.qel", 10}};
    auto read = [&files](const std::string &path) -> WorkingCopy {
        auto it = files.find(path);
        return it == files.end() ? nullptr : std::make_shared<const std::vector<std::uint8_t>>(1, it->second);
    };
    WorkingCopy start;
    std::string error;
    EXPECT_FALSE(compositeStart(l.layout, read, start, error));
    EXPECT_NE(error.find("b.qel"), std::string::npos);
    EXPECT_EQ(start, nullptr);

    l.files(1, 2).Filname = "a.qel";
    ASSERT_TRUE(compositeStart(l.layout, read, start, error));
    ZoneDouble zones;
    const CompositeCaseEngine engine(zones, l.layout, {});
    const CaseOutcome o = engine.run({start, {4, 7}});
    ASSERT_TRUE(o.calculated);
    const std::vector<WorkingCopy> built = zonesOf(o.building);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(*built[0], (std::vector<std::uint8_t>{10, 4, 7}));
    EXPECT_EQ(*built[1], (std::vector<std::uint8_t>{10, 4, 7}));
    // Each zone 10000 - 300 kWh on its 1000 m², half the building each: 9700 kWh.
    EXPECT_NEAR(o.energy.lightAuxExtraFan, 9700, 0.01);
}

} // namespace

namespace {

MeasureAreas zoneAreas(float floor, float wall, float window, float roof, float slab) {
    MeasureAreas m;
    m.Totalyta = floor;
    m.wall = {wall, 2 * wall, 0, 0};
    m.window = {window, 0, 0, 0};
    m.roof = roof;
    m.slab = slab;
    return m;
}

TEST(CompositeBuilding, TheAreasTheCostsPerSquareMetreAreTakenFrom) {
    // Zone 1 stands for 600 m² of its file's 300 (twice its areas), zone 2 for 40 % of 1000 m² from a file
    // of 200 (twice as well), zone 3 for its file's own 250 (once).
    Layout l;
    l.layout.Qe_ZonAntalArea = 3;
    l.files(0, 0).TotArea = 1000;
    l.files(0, 1) = areaEntry(1, 600);
    l.files(0, 2) = areaEntry(0, 40);
    l.files(0, 3) = areaEntry(0, 100);
    const std::vector<MeasureAreas> zones{zoneAreas(300, 100, 10, 150, 160), zoneAreas(200, 50, 5, 80, 90),
                                          zoneAreas(250, 20, 1, 30, 40),
                                          // the second time zone's files are not read for areas
                                          zoneAreas(999, 999, 999, 999, 999)};
    std::vector<MeasureAreas> calculated = zones;
    calculated[0].lastHotWater = 10; // stands for 600 m²
    calculated[1].lastHotWater = 20; // 400 m²
    calculated[2].lastHotWater = 40; // 250 m²
    calculated[0].lastElectricity = 30;
    const MeasureAreas m = compositeAreas(l.layout, calculated);
    EXPECT_FLOAT_EQ(m.lastHotWater, (600 * 10 + 400 * 20 + 250 * 40) / 1250.0f);
    EXPECT_FLOAT_EQ(m.lastElectricity, 600 * 30 / 1250.0f);
    EXPECT_FLOAT_EQ(m.Totalyta, 1000);
    EXPECT_FLOAT_EQ(m.wall[0], 2 * 100 + 2 * 50 + 20);
    EXPECT_FLOAT_EQ(m.wall[1], 2 * 200 + 2 * 100 + 40);
    EXPECT_FLOAT_EQ(m.window[0], 2 * 10 + 2 * 5 + 1);
    EXPECT_FLOAT_EQ(m.roof, 2 * 150 + 2 * 80 + 30);
    EXPECT_FLOAT_EQ(m.slab, 2 * 160 + 2 * 90 + 40);

    // One area zone: the file's own areas.
    l.layout.Qe_ZonAntalArea = 1;
    const MeasureAreas one = compositeAreas(l.layout, zones);
    EXPECT_FLOAT_EQ(one.Totalyta, 300);
    EXPECT_FLOAT_EQ(one.roof, 150);
    EXPECT_FLOAT_EQ(one.window[0], 10);
}

} // namespace

namespace {

// A zone whose solar measure takes as many m² as the last result it is sized on gives, the engine's own
// building's (1000) when it is given none.
class SizedOnTheLastResult final : public CaseEngine {
public:
    CaseOutcome run(const CaseRequest &r) const override {
        CaseOutcome o;
        o.building = r.start;
        o.solarAreaUsed = r.zoneLast ? r.zoneLast->hotWater : 1000.0f;
        o.calculated = true;
        return o;
    }
};

TEST(CompositeBuilding, EachZonesMeasuresAreSizedOnTheZonesOwnLastResult) {
    Layout l;
    l.layout.Qe_ZonAntalTime = 1;
    l.layout.Qe_ZonAntalArea = 2;
    l.files(0, 0).TotArea = 1000;
    l.files(0, 1) = areaEntry(0, 50);
    l.files(0, 2) = areaEntry(0, 50);
    l.files(1, 1).Filname = "a.qel";
    l.files(1, 2).Filname = "b.qel";
    auto read = [](const std::string &path) -> WorkingCopy {
        return std::make_shared<const std::vector<std::uint8_t>>(1, path == "a.qel" ? 1 : 2);
    };
    WorkingCopy start;
    std::string error;
    ASSERT_TRUE(compositeStart(l.layout, read, start, error)) << error;
    // Each file is 500 m² and stands for 500: its own figures once.
    std::vector<MeasureAreas> areas(2);
    areas[0].Totalyta = areas[1].Totalyta = 500;
    areas[0].lastHotWater = 10;
    areas[1].lastHotWater = 20;
    SizedOnTheLastResult zones;
    const CompositeCaseEngine engine(zones, l.layout, areas);
    const CaseOutcome o = engine.run({start, {1}});
    ASSERT_TRUE(o.calculated);
    EXPECT_FLOAT_EQ(o.solarAreaUsed, 10 + 20);
}

} // namespace
