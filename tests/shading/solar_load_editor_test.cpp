#include "shading/solar_load_editor.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

SolLastData defaults() {
    SolLastData d;
    FillSolLastTable(d.SolLastDayShare, d.SolLastArray);
    return d;
}

TEST(SolarLoadEditor, ShowsTheDefaultsOfADirectionAndClass) {
    SolarLoadEditor e(defaults());
    const auto rows = e.Rows(1, 0); // south, no storage
    for (int r = 0; r <= 3; ++r) {
        EXPECT_EQ(rows[r].summerDirect, 97) << r;
        EXPECT_EQ(rows[r].summerDiffuse, 97) << r;
    }
    EXPECT_EQ(rows[9].summerDirect, 93);
    for (const auto &row : rows) {
        EXPECT_EQ(row.winterDirect, 100);
        EXPECT_EQ(row.winterDiffuse, 100);
    }
    EXPECT_EQ(SolarLoadEditor::OldShareText(0, 1), "Orginal, solens del på dagtid = 83 %");
    EXPECT_FLOAT_EQ(e.StorageFactor(3, 2), 0.1f);
}

TEST(SolarLoadEditor, StorageClassAndHighlight) {
    const struct {
        float heaviness;
        int storageClass;
    } cases[] = {{250000, 1}, {300000, 2}, {1250000, 2}, {1250000.5f, 3}, {1300000, 3}};
    for (const auto &c : cases) {
        EXPECT_EQ(StorageClassOfHeaviness(c.heaviness), c.storageClass) << c.heaviness;
        EXPECT_EQ(SolarLoadEditor::HighlightedClass(0.5f, c.heaviness), c.storageClass) << c.heaviness;
        EXPECT_EQ(SolarLoadEditor::HighlightedClass(0.6f, c.heaviness), 0) << c.heaviness;
    }
}

TEST(SolarLoadEditor, EditsStayInTheCopiesUntilAccepted) {
    SolLastData live = defaults();
    const SolLastData before = live;
    SolarLoadEditor e(live);
    e.StoreCell(1, 2, 3, 1, 4, 97.5); // halves go to the even number
    e.StoreCell(2, 1, 3, 1, 5, 96.5);
    e.StoreCell(2, 1, 3, 1, 6, -12); // no limits
    EXPECT_THROW(e.StoreCell(2, 1, 3, 1, 7, 40000), vb::Overflow);
    EXPECT_EQ(e.Rows(3, 1)[4].winterDirect, 98);
    EXPECT_EQ(e.Rows(3, 1)[5].summerDiffuse, 96);
    EXPECT_EQ(e.Rows(3, 1)[6].summerDiffuse, -12);
    e.SetStorageFactor(2, 2, 0.3f);
    e.SameForAllDirections(2, 0.3f);
    for (int d = 0; d <= 5; ++d) {
        EXPECT_EQ(e.StorageFactor(d, 2), 0.3f) << d;
        EXPECT_EQ(e.StorageFactor(d, 3), 0.5f) << d;
    }
    EXPECT_TRUE(live.SolLastDayShare == before.SolLastDayShare); // cancel: nothing reaches the tables
    e.Accept(live);
    EXPECT_EQ(live.SolLastDayShare.at(1, 3, 2, 1, 4), 98);
    EXPECT_EQ(live.SolLastArray.at(2).at(0), 0.3f);

    e.LoadOld();
    for (const auto &row : e.Rows(5, 3))
        for (std::int16_t v : {row.summerDirect, row.summerDiffuse, row.winterDirect, row.winterDiffuse})
            EXPECT_EQ(v, 65);
    EXPECT_EQ(e.Working().SolLastDayShare.at(1, 0, 1, 0, 0), 80); // direction 0 takes the horizontal
    e.Reset();
    EXPECT_EQ(e.Rows(1, 0)[9].summerDirect, 93);
    EXPECT_EQ(e.Rows(5, 3)[0].summerDirect, 65);                  // row AA
    EXPECT_EQ(e.Working().SolLastDayShare.at(1, 0, 1, 0, 0), 80); // the defaults leave direction 0
    EXPECT_EQ(e.StorageFactor(0, 2), 0.1f);
}

TEST(SolarLoadEditor, WindowShares) {
    // (area, solar factor, glass share %) of south, east, west, north and the roof windows.
    const auto shares =
        WindowSolarShares({{{10, 0.5f, 80}, {5, 0.5f, 80}, {5, 0.5f, 80}, {0, 0.5f, 80}, {0, 0, 0}}});
    EXPECT_NEAR(shares[1], 0.5, 1e-5);
    EXPECT_NEAR(shares[2], 0.25, 1e-5);
    EXPECT_EQ(shares[4], 0);
    const auto none = WindowSolarShares({});
    for (float s : none)
        EXPECT_EQ(s, 0);
}

TEST(SolarEnergySums, TheWarmestAndTheColdestFifthOfTheHours) {
    // Ten hours in each of the classes -2..2, day part 1 only; the radiation is T + 10 (direct) or 1
    // (diffuse).
    auto hours = [](int part, int k) { return part == 1 && k >= -2 && k <= 2 ? 10.0f : 0.0f; };
    auto temp = [](int, int k) { return k / 2.0f; };
    auto factor = [](int kind, float T) { return kind == 1 ? T + 10 : 1.0f; };
    const std::array<double, 4> sums = SolarEnergySums(hours, temp, factor);
    // 50 hours: a fifth is 10, passed only once class 1 is counted as well.
    EXPECT_DOUBLE_EQ(sums[0], (11 + 10.5) * 10); // classes 2 and 1
    EXPECT_DOUBLE_EQ(sums[1], 20);
    EXPECT_DOUBLE_EQ(sums[2], (9 + 9.5) * 10); // classes -2 and -1
    EXPECT_DOUBLE_EQ(sums[3], 20);
    // The night hours count with the night's temperature.
    auto both = [](int, int k) { return k == 0 ? 5.0f : 0.0f; };
    auto nightWarmer = [](int part, int) { return part == 2 ? 4.0f : 0.0f; };
    EXPECT_DOUBLE_EQ(SolarEnergySums(both, nightWarmer, factor)[0], 10 * 5 + 14 * 5);
    // No hours at all: nothing.
    EXPECT_EQ(SolarEnergySums([](int, int) { return 0.0f; }, temp, factor), (std::array<double, 4>{}));
}

TEST(SunPathAid, DeclinationAndTheDayParts) {
    const struct {
        int day;
        float degrees;
    } cases[] = {{180, 23.26f}, {172, 23.44f}, {1, -23.08f}, {355, -23.47f}};
    for (const auto &c : cases)
        EXPECT_NEAR(AidDeclination(c.day), c.degrees, 0.015) << c.day;

    // Midsummer at 80 degrees: the sun never sets, so every step counts; 8:00 and 18:00 are day.
    const SunPathAidResult r = SunPathAid(172, 80);
    double day = 0, night = 0;
    for (int i = 0; i <= 239; ++i) {
        ASSERT_GT(r.height[static_cast<size_t>(i)], 0) << i;
        (80 <= i && i <= 180 ? day : night) += r.height[static_cast<size_t>(i)];
    }
    EXPECT_EQ(r.height[240], 0);
    EXPECT_NEAR(r.daySum, day, 1e-9);
    EXPECT_NEAR(r.nightSum, night, 1e-9);
    EXPECT_NEAR(r.azimuth[120], 0, 1e-3); // south at noon
    EXPECT_LT(r.azimuth[60], 0);          // east in the morning
    // Midwinter at 80 degrees: polar night, nothing to sum.
    const SunPathAidResult dark = SunPathAid(355, 80);
    EXPECT_EQ(dark.daySum + dark.nightSum, 0);
    EXPECT_NEAR(WinterShareFromSummer(0.5f, 0.6f), 0.8f, 1e-6);
    EXPECT_EQ(WinterShareFromSummer(1, 0.3f), 1);
    EXPECT_NEAR(WinterShareFromSummer(0, 0.3f), 0.3f, 1e-6);
}

} // namespace
} // namespace qel
