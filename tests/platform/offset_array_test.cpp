/*
 * Checks arrays whose index bounds are fixed at compile time, in one and in several dimensions,
 * and the helper that hands out such an array with zeroed cells. The tests write through an index
 * and read the same storage through data(), which pins down both the offset arithmetic and the
 * memory layout. Checked access has to throw a subscript error, while operator[] on the
 * one-dimensional array has to stop the process in builds without NDEBUG.
 */
#include "platform/offset_array.h"
#include "platform/zeroed_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Classes = vb::OffsetArray<float, -100, 100>;

// Satisfied when at() accepts a double, so the assertion below stops the build as soon as an
// implicit conversion from floating point slips in.
template <typename A>
concept IndexableByDouble = requires(A a, double d) {
    a.at(d);
};
static_assert(!IndexableByDouble<Classes>, "a Double index must be rounded by the caller first");
static_assert(Classes::size() == 201 && Classes::lower == -100 && Classes::upper == 100);

TEST(OffsetArray, IndexesFromLowerToUpperBound) {
    Classes a;
    EXPECT_EQ(a.at(-100), 0.0f); // value-initialised
    a.at(-100) = 1.5f;
    a.at(0) = 2.5f;
    a.at(100) = 3.5f;
    // The position in storage is the index minus the lower bound: -100 goes to 0, 0 to 100 and 100
    // to 200.
    EXPECT_EQ(a.data()[0], 1.5f);
    EXPECT_EQ(a.data()[100], 2.5f);
    EXPECT_EQ(a.data()[200], 3.5f);
    EXPECT_EQ(a[0], 2.5f);
    const Classes &c = a;
    EXPECT_EQ(c.at(std::int16_t{100}), 3.5f);
    EXPECT_EQ(c[-100], 1.5f);
}

TEST(OffsetArray, OutOfRangeIndexRaisesSubscriptOutOfRange) {
    vb::OffsetArray<int, 1, 50> cop; // e.g. a count read from a file indexes this
    const long long bad[] = {0, 51, -1, std::numeric_limits<long long>::min(),
                             std::numeric_limits<long long>::max()};
    for (long long i : bad)
        EXPECT_THROW(cop.at(i), vb::SubscriptOutOfRange) << i;
    EXPECT_THROW(cop.at(std::numeric_limits<std::uint64_t>::max()), vb::SubscriptOutOfRange);
    EXPECT_THROW(cop.at(std::int16_t{-32768}), vb::SubscriptOutOfRange);
    try {
        cop.at(51);
    } catch (const vb::RuntimeError &e) {
        // The error is caught through its base class here, so callers that handle RuntimeError by
        // number see 9 for a bad subscript.
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_NO_THROW(cop.at(1u));
    EXPECT_NO_THROW(cop.at(50));
}

TEST(OffsetArray, IteratesInIndexOrderAndCompares) {
    vb::OffsetArray<int, -2, 2> a;
    for (int i = -2; i <= 2; ++i)
        a.at(i) = i * 10;
    std::vector<int> seen(a.begin(), a.end());
    EXPECT_EQ(seen, (std::vector<int>{-20, -10, 0, 10, 20}));
    auto b = a;
    EXPECT_EQ(a, b);
    b.at(2) = 0;
    EXPECT_NE(a, b);
    b.fill(7);
    EXPECT_EQ(b.at(-2), 7);
    EXPECT_EQ(b.at(2), 7);
}

#ifndef NDEBUG
TEST(OffsetArrayDeathTest, UncheckedAccessAssertsInDebugBuilds) {
    vb::OffsetArray<int, 0, 4> a;
    EXPECT_DEATH(a[5] = 1, "");
}
#endif

TEST(BoundedArray, EveryDimensionKeepsItsOwnBounds) {
    vb::BoundedArray<int, 1, 2, -2, 5, 0, 3> a; // (1 To 2, -2 To 5, 0 To 3)
    static_assert(decltype(a)::rank() == 3 && decltype(a)::size() == 2 * 8 * 4);
    static_assert(decltype(a)::lowerBound(1) == -2 && decltype(a)::upperBound(2) == 3);
    a(1, -2, 0) = 1;
    a(2, 5, 3) = 2;
    a.at(1, -1, 0) = 3;
    EXPECT_EQ(a.data()[0], 1);
    EXPECT_EQ(a.data()[decltype(a)::size() - 1], 2);
    // The second dimension has 8 values and the third 4, so (1, -1, 0) lies at (0 * 8 + 1) * 4 + 0
    // = 4.
    EXPECT_EQ(a.data()[4], 3); // the last index varies fastest
    struct Bad {
        long long i, j, k;
    };
    // The rows step just outside one dimension at a time, low and then high, while the other two
    // indices stay valid.
    const Bad bad[] = {{0, 0, 0}, {3, 0, 0}, {1, -3, 0}, {1, 6, 0}, {1, 0, -1}, {1, 0, 4}};
    for (const auto &b : bad) {
        EXPECT_FALSE(a.contains(b.i, b.j, b.k));
        EXPECT_THROW(a(b.i, b.j, b.k), vb::SubscriptOutOfRange) << b.i << " " << b.j << " " << b.k;
    }
    // Converted to a signed type this value becomes -1, which lies within -2 To 5, so the bounds
    // check must compare before any such conversion.
    EXPECT_THROW(a(1, std::numeric_limits<std::uint64_t>::max(), 0), vb::SubscriptOutOfRange);
    EXPECT_TRUE(a.contains(2u, std::int16_t{5}, 3LL));
}

// The bits of every cell of a zeroed table, or-ed together, after a table of the same size was filled and
// dropped (so that an allocator handing back its cells would show through).
template <typename T, typename Bits, int Lo, int Hi> std::uint64_t bitsOfANewZeroedTable(T dirt) {
    using Table = vb::OffsetArray<T, Lo, Hi>;
    {
        vb::TablePtr<Table> dropped = vb::zeroedTable<Table>();
        dropped->fill(dirt);
    }
    const vb::TablePtr<Table> table = vb::zeroedTable<Table>();
    std::uint64_t bits = 0;
    // The bits are gathered instead of comparing values, because -0.0f equals 0.0f and a leftover
    // sign bit would go unnoticed.
    for (const T cell : *table)
        bits |= std::bit_cast<Bits>(cell);
    return bits;
}

TEST(ZeroedTable, HoldsZeroInEveryCellWhateverTheCellsHeldBefore) {
    // A table of a few cells, one of the size of the run's day-type power table (half a megabyte) and one
    // of whole numbers.
    EXPECT_EQ((bitsOfANewZeroedTable<float, std::uint32_t, -2, 2>(-3.5f)), 0u);
    EXPECT_EQ((bitsOfANewZeroedTable<float, std::uint32_t, 0, 2 * 26 * 6 * 2 * 201 - 1>(-0.0f)), 0u);
    EXPECT_EQ((bitsOfANewZeroedTable<std::int16_t, std::uint16_t, 1, 5000>(-1)), 0u);
}

} // namespace
