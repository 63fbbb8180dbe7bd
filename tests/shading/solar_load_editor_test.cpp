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

} // namespace
} // namespace qel
