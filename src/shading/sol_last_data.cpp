/*
 * Fills the solar-load tables with their defaults. The distinct rows of ten percentages, one per
 * latitude column, stand once as constants; kAssignment points from each direction, season and
 * storage class to one row for direct and one for diffuse radiation. FillSolLastTable walks that
 * table and copies the rows through SetSolLastRow into the day shares, whose index method checks
 * the ranges and finds the cell, and then sets the storage factors by class.
 */
#include "shading/sol_last_data.h"

#include "platform/vb.h"

namespace qel {

// Kind has weight 1, direction 2, season 12, class 24 and column 96. Kind 2, direction 1, season
// 2, class 3, column 9 gives 1 + 2 + 12 + 72 + 864 = 951; the largest indices give 959, the last
// of the 960 cells.
std::size_t SolLastDayShareTable::index(int kind, int direction, int season, int storageClass, int column) {
    if (kind < 1 || kind > 2 || direction < 0 || direction > 5 || season < 1 || season > 2 ||
        storageClass < 0 || storageClass > 3 || column < 0 || column > 9)
        throw vb::SubscriptOutOfRange();
    // The first index varies fastest, as the table is laid out in memory and read by the run.
    return static_cast<std::size_t>((kind - 1) + 2 * direction + 12 * (season - 1) + 24 * storageClass +
                                    96 * column);
}

std::int16_t &SolLastDayShareTable::at(int kind, int direction, int season, int storageClass, int column) {
    return cells_[index(kind, direction, season, storageClass, column)];
}

std::int16_t SolLastDayShareTable::at(int kind, int direction, int season, int storageClass,
                                      int column) const {
    return cells_[index(kind, direction, season, storageClass, column)];
}

void SetSolLastRow(SolLastDayShareTable &table, int kind, int direction, int season, int storageClass,
                   const std::array<std::int16_t, 10> &values) {
    // The other indices are the same for every column, so a bad one throws at column 0, before a
    // cell is changed.
    for (int column = 0; column < 10; ++column)
        table.at(kind, direction, season, storageClass, column) = values[static_cast<std::size_t>(column)];
}

namespace {

using Row = std::array<std::int16_t, 10>;

// The distinct default rows, latitude 0° to 90°.
constexpr Row A{97, 97, 97, 97, 96, 96, 95, 95, 94, 93};
constexpr Row B{88, 87, 87, 87, 87, 86, 86, 86, 85, 85};
// Shared by south, north and horizontal in summer for class 2, so a change here reaches all three.
constexpr Row C{75, 74, 73, 72, 70, 68, 65, 58, 49, 40};
constexpr Row D{64, 63, 63, 62, 62, 61, 63, 62, 61, 60};
constexpr Row E{64, 63, 63, 62, 62, 61, 57, 52, 45, 38};
constexpr Row F{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
constexpr Row G{85, 86, 87, 88, 89, 93, 100, 100, 100, 100};
constexpr Row H{68, 69, 70, 71, 72, 76, 85, 95, 100, 100};
constexpr Row I{76, 73, 70, 66, 62, 57, 50, 42, 33, 24};
constexpr Row J{90, 89, 88, 86, 83, 80, 75, 67, 58, 49};
constexpr Row K{84, 83, 83, 81, 79, 77, 73, 66, 59, 52};
constexpr Row L{78, 77, 77, 76, 75, 73, 70, 65, 60, 55};
// Equals K up to column 4, then rises to 100 from column 6 on; it is the diffuse winter row for
// east where K is the direct one.
constexpr Row M{84, 83, 83, 81, 79, 83, 100, 100, 100, 100};
constexpr Row N{78, 77, 77, 76, 75, 73, 100, 100, 100, 100};
constexpr Row O{100, 99, 98, 96, 94, 89, 83, 72, 61, 49};
constexpr Row P{77, 76, 74, 71, 65, 54, 49, 42, 34, 26};
constexpr Row Q{57, 56, 54, 52, 49, 46, 41, 35, 29, 22};
constexpr Row R{46, 45, 44, 42, 40, 37, 33, 28, 23, 17};
constexpr Row S{75, 76, 77, 78, 79, 83, 100, 100, 100, 100};
constexpr Row T{65, 66, 66, 67, 68, 68, 100, 100, 100, 100};
constexpr Row U{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Row V{93, 92, 90, 88, 86, 83, 78, 67, 54, 41};
constexpr Row W{0, 0, 25, 30, 35, 26, 17, 9, 6, 5};
constexpr Row X{84, 83, 82, 80, 78, 76, 72, 63, 52, 41};
constexpr Row Y{0, 11, 25, 27, 29, 24, 19, 13, 10, 9};
constexpr Row Z{0, 21, 24, 24, 23, 22, 20, 16, 14, 13};
constexpr Row AA{65, 64, 63, 63, 61, 60, 57, 52, 45, 38};
constexpr Row AB{93, 94, 95, 97, 100, 100, 100, 100, 100, 100};
constexpr Row AC{84, 86, 87, 88, 89, 93, 96, 100, 100, 100};

struct Pair {
    const Row *direct;
    const Row *diffuse;
};

// [direction 1..5][season 1..2][class 0..3]: the rows for direct and diffuse radiation.
constexpr Pair kAssignment[5][2][4] = {
    {{{&A, &A}, {&A, &A}, {&B, &C}, {&D, &E}}, {{&F, &F}, {&F, &F}, {&G, &G}, {&H, &H}}},       // south
    {{{&I, &I}, {&J, &J}, {&K, &K}, {&L, &L}}, {{&F, &F}, {&F, &F}, {&K, &M}, {&L, &N}}},       // east
    {{{&O, &O}, {&P, &P}, {&Q, &Q}, {&R, &R}}, {{&F, &F}, {&F, &F}, {&Q, &S}, {&R, &T}}},       // west
    {{{&U, &V}, {&W, &X}, {&Y, &C}, {&Z, &AA}}, {{&F, &F}, {&F, &F}, {&Y, &S}, {&Z, &T}}},      // north
    {{{&V, &V}, {&X, &X}, {&C, &C}, {&AA, &AA}}, {{&AB, &AB}, {&AC, &AC}, {&S, &S}, {&T, &T}}}, // horizontal
};

} // namespace

void FillSolLastTable(SolLastDayShareTable &dayShare, SolLastStorageTable &storage) {
    for (int direction = 1; direction <= 5; ++direction)
        for (int season = 1; season <= 2; ++season)
            for (int storageClass = 0; storageClass <= 3; ++storageClass) {
                // Direction and season count from 1, the table from 0: west in winter with class 2
                // is kAssignment[2][1][2], direct Q and diffuse S, so at 60 degrees the shares are
                // 41 and 100.
                const Pair &p = kAssignment[direction - 1][season - 1][storageClass];
                SetSolLastRow(dayShare, 1, direction, season, storageClass, *p.direct);
                SetSolLastRow(dayShare, 2, direction, season, storageClass, *p.diffuse);
            }
    constexpr float kStorageByClass[4] = {0.0f, 0.0f, 0.1f, 0.5f};
    // Unlike in the day shares, direction 0 is filled here too.
    for (int storageClass = 0; storageClass <= 3; ++storageClass)
        for (int direction = 0; direction <= 5; ++direction)
            storage.at(storageClass).at(direction) = kStorageByClass[storageClass];
}

} // namespace qel
