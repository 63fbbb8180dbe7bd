/*
 * Fills the default day share and storage factor tables and compares them with expected values.
 * Selected rows are read across all ten latitude columns, then separate tests cover the cells that
 * filling leaves alone, the storage factors per class, and the index limits of the share table.
 */
#include "shading/sol_last_data.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using qel::SolLastDayShareTable;

struct RowCase {
    int kind, direction, season, storageClass;
    // Whole percentages, one per 10 degrees of latitude from 0 to 90. In the north summer diffuse
    // row, 83 belongs to 50 degrees and 78 to 60.
    std::array<std::int16_t, 10> expected;
};

class DefaultRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(DefaultRows, HoldTheirLatitudeColumns) {
    SolLastDayShareTable table;
    qel::SolLastStorageTable storage{};
    qel::FillSolLastTable(table, storage);
    const RowCase &c = GetParam();
    for (int column = 0; column < 10; ++column)
        EXPECT_EQ(table.at(c.kind, c.direction, c.season, c.storageClass, column), c.expected[column])
            << "column " << column;
}

// A few hand-picked cells of the assignment, where direct and diffuse differ and the roof rows.
INSTANTIATE_TEST_SUITE_P(
    SolLast, DefaultRows,
    ::testing::Values(
        RowCase{1, 1, 1, 2, {88, 87, 87, 87, 87, 86, 86, 86, 85, 85}},       // south summer normal, direct B
        RowCase{2, 1, 1, 2, {75, 74, 73, 72, 70, 68, 65, 58, 49, 40}},       // same, diffuse C
        RowCase{2, 2, 2, 3, {78, 77, 77, 76, 75, 73, 100, 100, 100, 100}},   // east winter heavy, N
        RowCase{1, 4, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                 // north summer none, U
        RowCase{2, 4, 1, 0, {93, 92, 90, 88, 86, 83, 78, 67, 54, 41}},       // its diffuse, V
        RowCase{1, 5, 2, 1, {84, 86, 87, 88, 89, 93, 96, 100, 100, 100}},    // roof winter light, AC
        RowCase{2, 3, 2, 3, {65, 66, 66, 67, 68, 68, 100, 100, 100, 100}})); // west winter heavy, T

TEST(SolLast, DirectionZeroIsLeftAsItIsAndStorageFactorsFollowTheClass) {
    SolLastDayShareTable table;
    // A marker no fill may overwrite: direction 0 has no default shares.
    table.at(1, 0, 1, 0, 0) = 42;
    qel::SolLastStorageTable storage{};
    qel::FillSolLastTable(table, storage);
    EXPECT_EQ(table.at(1, 0, 1, 0, 0), 42);
    EXPECT_EQ(table.at(2, 0, 2, 3, 9), 0);
    // Unlike the shares, the storage factors are filled for direction 0 too, and depend on the
    // class alone.
    for (int direction = 0; direction <= 5; ++direction) {
        EXPECT_EQ(storage.at(0).at(direction), 0.0f);
        EXPECT_EQ(storage.at(1).at(direction), 0.0f);
        EXPECT_EQ(storage.at(2).at(direction), 0.1f);
        EXPECT_EQ(storage.at(3).at(direction), 0.5f);
    }
}

TEST(SolLast, IndexesOutsideTheTableAreRefused) {
    SolLastDayShareTable table;
    // Each call puts one index just outside its range and keeps the others valid, so a throw
    // points to that index. Kind starts at 1, whereas direction 0 is valid.
    EXPECT_THROW(table.at(0, 1, 1, 0, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(table.at(1, 6, 1, 0, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(table.at(1, 1, 3, 0, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(table.at(1, 1, 1, 4, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(table.at(1, 1, 1, 0, 10), vb::SubscriptOutOfRange);
}

} // namespace
