/*
 * Checks the table of peak powers per supply unit, both its figures and its layout positions.
 * BuildUnitPowerTable reads power by day type, unit, use, day part and temperature class from a
 * UnitPowerSource, here a map filled by each test. Each unit gives three use rows and a total, and
 * one sum row closes the table; text 0 is the label, 1 to 10 the figures and 11 the unit kW.
 */
#include "results/unit_power_table.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace qel {
namespace {

class FakePowers : public UnitPowerSource {
public:
    std::map<std::tuple<int, int, int, int, int>, float> cells;
    void set(int d, int u, int q, int p, int t, float v) { cells[{d, u, q, p, t}] = v; }
    float powerByUse(int d, int u, int q, int p, int t) const override {
        // A cell that was not set reads as zero, so a test lists only the cells that matter. The
        // lookup uses find, which leaves the map unchanged and so works in a const method.
        auto it = cells.find({d, u, q, p, t});
        return it == cells.end() ? 0.0f : it->second;
    }
};

TEST(UnitPowerTable, WithoutUnitsOnlyTheSumRow) {
    const UnitPowerTable t = BuildUnitPowerTable({}, FakePowers{});
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].top, 600);
    EXPECT_EQ(t.rows[0].texts[0], "Summa effekter");
    EXPECT_EQ(t.rows[0].texts[1], "0.0");
    // The line lies 70 above the sum row: 600 - 530 here, 1725 - 1655 with one unit.
    EXPECT_EQ(t.lineTop, 530);
    EXPECT_FALSE(t.wide);
    EXPECT_EQ(t.width, 7965);
    EXPECT_EQ(t.kwLeft, 6720);
}

TEST(UnitPowerTable, OneUnitsRowsAndTheirFigures) {
    FakePowers f;
    // Radiators peak at class -40 by day, ventilation at class 0; the sum of a class peaks where both
    // are large together, below the sum of the two peaks.
    f.set(1, 1, 4, 1, -40, 10);
    f.set(1, 1, 5, 1, -40, 2);
    f.set(1, 1, 4, 1, 0, 5);
    f.set(1, 1, 5, 1, 0, 8);
    f.set(1, 1, 6, 2, 0, 1.25f);
    f.set(1, 1, 4, 2, 10, -3); // negative inputs never show below zero
    UnitPowerInputs in;
    in.unitNames = {"Panna"};
    const UnitPowerTable t = BuildUnitPowerTable(in, f);
    ASSERT_EQ(t.rows.size(), 5u);
    const int tops[] = {650, 900, 1150, 1400, 1725};
    // The row number is 4 x unit + use, where use 0 is the total. The total is drawn after the
    // three uses, hence 5, 6, 7, 4; 0 is the sum row.
    const int rows[] = {5, 6, 7, 4, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.rows[i].top, tops[i]);
        EXPECT_EQ(t.rows[i].row, rows[i]);
    }
    EXPECT_EQ(t.lineTop, 1655);
    EXPECT_EQ(t.rows[0].texts[0], "Panna Radiatorer");
    EXPECT_EQ(t.rows[3].texts[0], "Panna Totalt");
    EXPECT_EQ(t.rows[0].texts[2], "10.0"); // day
    EXPECT_EQ(t.rows[0].texts[3], "0.0");  // night: only -3
    EXPECT_EQ(t.rows[1].texts[2], "8.0");
    EXPECT_EQ(t.rows[2].texts[3], "1.3");  // hot water by night, halves away from zero
    EXPECT_EQ(t.rows[3].texts[2], "13.0"); // max of the class sums (5 + 8), not 10 + 8
    EXPECT_EQ(t.rows[3].texts[1], "13.0");
    EXPECT_EQ(t.rows[4].texts[1], "13.0");
    EXPECT_EQ(t.rows[0].texts[11], "kW");
}

TEST(UnitPowerTable, DayTypeColumnsAndTheirLargerOf) {
    FakePowers f;
    f.set(1, 1, 4, 1, 0, 4);
    f.set(1, 1, 4, 2, 0, 6);
    f.set(2, 1, 4, 1, 0, 7);
    f.set(2, 1, 4, 2, 0, 3);
    UnitPowerInputs in;
    in.unitNames = {"VP"};
    in.hotWaterSplit = 1; // the hot-water switch alone gives the wide layout
    in.computed = {true, true};
    const UnitPowerTable t = BuildUnitPowerTable(in, f);
    EXPECT_TRUE(t.wide);
    EXPECT_EQ(t.width, 16215);
    EXPECT_EQ(t.kwLeft, 15000);
    const auto &r = t.rows[0].texts;
    // Figures 5 to 7 are day, night and the larger of them for day type 1 (4, 6, 6), and 8 to 10
    // the same for day type 2 (7, 3, 7). Figures 2 and 3 take the larger across the day types: 7
    // by day and 6 by night.
    const char *expected[] = {"7.0", "7.0", "6.0", "7.0", "4.0", "6.0", "6.0", "7.0", "3.0", "7.0"};
    for (int j = 1; j <= 10; ++j)
        EXPECT_EQ(r[j], expected[j - 1]) << j;
}

TEST(UnitPowerTable, StaleHolidayEntriesDoNotEnter) {
    FakePowers f;
    f.set(1, 1, 4, 1, 0, 4);
    f.set(2, 1, 4, 1, 0, 9); // left by an earlier run with holidays
    UnitPowerInputs in;
    // The computed flags stay at their defaults, so day type 2 must be skipped even though the
    // source holds 9 for it.
    in.unitNames = {"VP"};
    const UnitPowerTable t = BuildUnitPowerTable(in, f);
    EXPECT_EQ(t.rows[0].texts[1], "4.0");
    EXPECT_EQ(t.rows[0].texts[8], "0.0");
}

TEST(UnitPowerTable, AllTwentyFiveUnitsGetRowsAndTheSumAddsThem) {
    FakePowers f;
    UnitPowerInputs in;
    for (int u = 1; u <= 25; ++u) {
        in.unitNames.push_back("U" + std::to_string(u));
        f.set(1, u, 5, 2, 20, 1);
    }
    const UnitPowerTable t = BuildUnitPowerTable(in, f);
    // 25 units x 4 rows + 1 sum row.
    ASSERT_EQ(t.rows.size(), 101u);
    EXPECT_EQ(t.rows[99].row, 100); // unit 25, use 0
    EXPECT_EQ(t.rows[99].texts[0], "U25 Totalt");
    EXPECT_EQ(t.rows[100].texts[3], "25.0");
    EXPECT_EQ(t.rows[100].top, 1125 * 25 + 600);

    // The source still holds powers for units 4 to 25; the list of names alone decides how many
    // units appear: 1125 x 3 + 600 = 3975.
    in.unitNames.resize(3);
    EXPECT_EQ(BuildUnitPowerTable(in, f).rows.back().top, 3975);
}

TEST(UnitPowerTable, ColumnTemplates) {
    // Columns 4 and 11 are where kW stands in the narrow and the wide layout, so these must agree
    // with kwLeft in the tests above.
    EXPECT_EQ(UnitPowerColumnLefts()[4], 6720);
    EXPECT_EQ(UnitPowerColumnWidths()[0], 3135);
    EXPECT_EQ(UnitPowerColumnLefts()[11], 15000);
}

} // namespace
} // namespace qel
