// Booking into existing month sets allocates nothing: the run's inner loop stays free of the heap.
#include "results/class_bookings.h"
#include "results/gains_by_class.h"
#include "results/monthly_results.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
// While this is false, operator new leaves g_allocations alone, so the fixture and the test
// framework may allocate freely; the tests raise it just around the calls they measure.
bool g_counting = false;
long g_allocations = 0;
} // namespace

// The replacements pair malloc with free; the compiler cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void *operator new(std::size_t size) {
    if (g_counting)
        ++g_allocations;
    // malloc(0) may return null, which here would be taken for exhausted memory; asking for one
    // byte keeps a new of zero bytes returning a real pointer.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using namespace qel;

TEST(BookingAllocation, BookingIntoExistingMonthSetsAllocatesNothing) {
    qeltest::ResultFixture f;
    // Class t gets the value 1 in a single month's table: t = 0 gives 1 + 100 % 12 = month 5, so
    // neighbouring classes book into different months.
    for (int t = kClassMin; t <= kClassMax; ++t) {
        f.climate->ClimateFileHours.at(0).at(t) = 5;
        f.climate->ClimateFileTable.at(1 + (t + 100) % 12).at(t) = 1.0f;
    }
    auto ctx = f.ctx();
    // SetNew runs before counting starts, so whatever it allocates for months 0 to 12 stays out of
    // the count.
    for (int m = 0; m <= 12; ++m)
        f.store->ResultatByMonth(1, m).SetNew();
    const UnitKey keys[] = {UnitKey::of(ComponentId::HeatBatt), UnitKey::of(ComponentId::Transmission, 2, 17),
                            UnitKey::of(ComponentId::Vent, 1), UnitKey::of(ComponentId::LightPart)};
    g_allocations = 0;
    g_counting = true;
    for (int t = kClassMin; t <= kClassMax; ++t)
        for (int dayPart = 1; dayPart <= 2; ++dayPart)
            for (const UnitKey &key : keys) {
                AddResultPart(ctx, key, 3.0f, 2.0f, t, dayPart);
                SetResultMax(ctx, key, 3.0f, t, dayPart);
                CalcResultCost(ctx, key, 1.5f, t, dayPart);
            }
    f.store->Resultat().SetSumEne_Transmission();
    f.store->Resultat().Sum2(1, f.run->ClassHourScale, f.run->ClimateHourScale);
    // Counting stops before the expectations, since the test framework may allocate while it
    // evaluates them.
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    // 3 * 2 * 17 = 102 must have arrived in month 1, so a count of zero cannot come from bookings
    // that did nothing.
    EXPECT_EQ(f.store->ResultatByMonth(1, 1).HeatBatt().Ene(1), 3.0f * 2.0f * 17);
}

TEST(BookingAllocation, BookingIntoTheClassTableAndSpreadingAllocateNothing) {
    qeltest::ResultFixture f;
    for (int t = kClassMin; t <= kClassMax; ++t) {
        f.climate->ClimateFileHours.at(0).at(t) = 5;
        f.climate->ClimateFileTable.at(1 + (t + 100) % 12).at(t) = 1.0f;
    }
    auto ctx = f.ctx();
    for (int m = 0; m <= 12; ++m)
        f.store->ResultatByMonth(1, m).SetNew();
    const UnitKey keys[] = {UnitKey::of(ComponentId::HeatBatt), UnitKey::of(ComponentId::Transmission, 2, 17),
                            UnitKey::of(ComponentId::Vent, 1), UnitKey::of(ComponentId::LightPart)};
    ClassBookings bookings;
    g_allocations = 0;
    g_counting = true;
    // The second pass books into a cleared table, and the total expected below is the same 102 as
    // in the direct bookings above, so clear() has to drop the first pass, and do so without
    // allocating.
    for (int pass = 0; pass < 2; ++pass) {
        bookings.clear();
        for (int t = kClassMin; t <= kClassMax; ++t)
            for (int dayPart = 1; dayPart <= 2; ++dayPart)
                for (const UnitKey &key : keys) {
                    bookings.add(key, t, dayPart, 3.0f, 2.0f);
                    bookings.setMax(key, t, dayPart, 3.0f);
                    bookings.calcCost(key, t, dayPart, 1.5f);
                }
    }
    bookings.spreadOverMonths(ctx);
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_EQ(f.store->ResultatByMonth(1, 1).HeatBatt().Ene(1), 3.0f * 2.0f * 17);
}
