// Booking a year of results: every component the flow calculation books, for all 201 outdoor-temperature
// classes and both day parts of a day type, spread over the months, then the day type's totals; once
// value by value, once through the class table that the months receive at the end of the day type.
#include "results/class_bookings.h"
#include "results/monthly_results.h"
#include "results/result_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// Counts the allocations made while a benchmark iteration runs, to show that booking allocates nothing.
long long g_allocations = 0;

} // namespace

// The replacements pair malloc with free; the compiler cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void *operator new(std::size_t size) {
    // Counts every allocation through this operator in the whole program, not just those of the
    // bookings, so the benchmarks use the difference between two readings.
    ++g_allocations;
    // malloc may return null for a size of zero, which would look like a failure here, so at least
    // one byte is asked for. operator new must never return null; it reports failure by throwing.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept {
    std::free(p);
}
// The compiler may call this form when it knows the size. It has to be replaced along with the
// plain one, because the memory comes from malloc in both cases.
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace qel;

class Texts : public UserTexts {
public:
    // Gives the number of the text in angle brackets, 12 as "<12>", so no language texts have to
    // be loaded.
    std::string Strings(std::int16_t n) const override {
        std::string text(1, '<');
        text += std::to_string(n);
        text += '>';
        return text;
    }
};

// Answers at once, OK to a message and nothing to an input box, so that no question can hold up a
// benchmark.
class Messages : public Prompt {
public:
    MsgResult ask(const MessageBoxRequest &) override { return MsgResult::OK; }
    std::optional<std::string> ask(const InputBoxRequest &) override { return std::nullopt; }
};

struct Year {
    // texts and messages stand before store because the store is constructed from them: members
    // are built in this order and destroyed in reverse.
    Texts texts;
    Messages messages;
    std::unique_ptr<ResultStore> store = std::make_unique<ResultStore>(texts, messages);
    std::unique_ptr<RunTableInputs> run = std::make_unique<RunTableInputs>();
    std::unique_ptr<ClimateHourInputs> climate = std::make_unique<ClimateHourInputs>();
    std::unique_ptr<OperatingPeriodInputs> periods = std::make_unique<OperatingPeriodInputs>();
    std::unique_ptr<ResultProjectInputs> project = std::make_unique<ResultProjectInputs>();
    std::unique_ptr<ResultHotWaterInputs> hotWater = std::make_unique<ResultHotWaterInputs>();
    ResultOptions options;
    FixedTable2<float, 0, 2, 0, 3> tariffs{};
    std::vector<UnitKey> booked;
    std::vector<UnitKey> maxima;
    std::vector<UnitKey> priced;

    Year() {
        // Every class occurs, in three neighbouring months.
        for (int t = kClassMin; t <= kClassMax; ++t) {
            climate->ClimateFileHours.at(0).at(t) = 40;
            // The remainder by 10 gives a first month from 1 to 10, so the two months after it
            // never pass 12. The first class goes to months 1 to 3, the tenth to 10 to 12, and the
            // eleventh starts again at 1. The three shares of a third add up to the whole class.
            const int m = 1 + (t - kClassMin) % 10;
            for (int k = 0; k < 3; ++k)
                climate->ClimateFileTable.at(m + k).at(t) = 1.0f / 3.0f;
        }
        using C = ComponentId;
        // 18 single components here and 27 for each of the two k values below make 72 keys to
        // book.
        for (C id : {C::HeatBatt, C::HeatHX, C::SecHeat, C::BuildingHeat, C::CoolBatt, C::CoolHX, C::CoolCh,
                     C::CoolMachDi, C::CoolMachEl, C::CoolMachWater, C::CoolMachWaterDi, C::CoolMachWaterEl,
                     C::CoolMachWaterFree, C::FanPart, C::LightPart, C::PersonPart, C::AuxPart, C::SolarPart})
            booked.push_back(UnitKey::of(id));
        for (int k = 1; k <= 2; ++k) {
            for (int u = 0; u <= 24; ++u)
                booked.push_back(UnitKey::of(C::Transmission, k, u));
            booked.push_back(UnitKey::of(C::OfriVent, k));
            booked.push_back(UnitKey::of(C::Vent, k));
        }
        // The peaks have a list of their own, 38 keys with the transmission parts below. CoolMach
        // is in it without being among the booked keys.
        for (C id : {C::BuildingHeat, C::HeatBatt, C::HeatHX, C::SecHeat, C::FanPart, C::CoolHX, C::CoolMach,
                     C::CoolMachDi, C::CoolMachEl, C::CoolBatt, C::CoolMachWater, C::CoolMachWaterDi,
                     C::CoolMachWaterEl})
            maxima.push_back(UnitKey::of(id));
        for (int u = 0; u <= 24; ++u)
            maxima.push_back(UnitKey::of(C::Transmission, 1, u));
        priced = {UnitKey::of(C::CoolMachDi), UnitKey::of(C::CoolMachEl)};
        tariffs.at(1).at(2) = 1.2f;
        tariffs.at(2).at(2) = 0.8f;
    }

    ResultContext ctx() { return {*store, *run, *climate, *periods, *project, *hotWater, options}; }

    // The same sets serve every iteration, so each pass starts by renewing the day type's own set
    // and its month sets 0 to 12.
    void startDayType() {
        R().SetNew();
        for (int m = 0; m <= 12; ++m)
            store->ResultatByMonth(run->USERDAY_I, m).SetNew();
    }

    ResultatClass &R() { return store->Resultat(); }

    // The direct way: every value goes into the day type's set and, through AddResultPart, is
    // booked again with its class at once. For 72 keys, 201 classes and two day parts that is
    // 28,944 values in a call.
    void bookDayType() {
        ResultContext c = ctx();
        startDayType();
        for (int t = kClassMin; t <= kClassMax; ++t)
            for (int dayPart = 1; dayPart <= 2; ++dayPart) {
                const float hours = dayPart == 1 ? 18.0f : 25.0f;
                // The power grows with the class, from 10 at class 0 to 15 at class 50, so
                // successive classes book different values and the peaks have something to
                // compare.
                const float power = 10.0f + 0.1f * static_cast<float>(t);
                for (const UnitKey &key : booked) {
                    R().get(key).AddSimpX(power, hours, dayPart);
                    AddResultPart(c, key, power, hours, t, dayPart);
                }
                for (const UnitKey &key : maxima)
                    SetResultMax(c, key, power, t, dayPart);
                for (const UnitKey &key : priced)
                    CalcResultCost(c, key, 1.0f, t, dayPart);
            }
        finishDayType();
    }

    // The same bookings in each of the passes, of which the last one reaches the months.
    void bookDayTypeInTable(ClassBookings &bookings, int passes) {
        // Hours, powers and the order of the bookings match bookDayType. Keep the two alike, or
        // their times can no longer be compared.
        ResultContext c = ctx();
        for (int pass = 0; pass < passes; ++pass) {
            startDayType();
            // Emptied at the start of each pass, so the table ends up with the values of the last
            // pass alone. passes must be at least 1: with 0 nothing would be cleared, and the
            // spreading below would work on whatever the table held before.
            bookings.clear();
            for (int t = kClassMin; t <= kClassMax; ++t)
                for (int dayPart = 1; dayPart <= 2; ++dayPart) {
                    const float hours = dayPart == 1 ? 18.0f : 25.0f;
                    const float power = 10.0f + 0.1f * static_cast<float>(t);
                    for (const UnitKey &key : booked) {
                        R().get(key).AddSimpX(power, hours, dayPart);
                        bookings.add(key, t, dayPart, power, hours);
                    }
                    for (const UnitKey &key : maxima)
                        bookings.setMax(key, t, dayPart, power);
                    for (const UnitKey &key : priced)
                        bookings.calcCost(key, t, dayPart, 1.0f);
                }
        }
        // Stands after the loop, so the months are filled once however many passes there were.
        // With 8 passes 231,552 values are booked but spread only once.
        bookings.spreadOverMonths(c);
        finishDayType();
    }

    // Closes the day type for both ways of booking, so it must follow the last booking, and in the
    // table version the spreading as well. Month 0 is renewed in startDayType but gets no sums
    // here.
    void finishDayType() {
        const int d = run->USERDAY_I;
        // Within this function the local name hides the method R(); both stand for the same set.
        ResultatClass &R = store->Resultat();
        R.Sum1(tariffs);
        R.Sum2(1, run->ClassHourScale, run->ClimateHourScale);
        for (int m = 1; m <= 12; ++m) {
            store->ResultatByMonth(d, m).SetSumEne_Transmission();
            store->ResultatByMonth(d, m).SetSumSolar();
        }
        R.SetSumEne_Transmission();
        R.SetSumSolar();
    }
};

void BM_BookYearOfResults(benchmark::State &state) {
    Year year;
    year.bookDayType(); // the month sets exist from here on, as after a first run
    // Read after the first booking, so that building the Year and making the month sets are not
    // counted as allocations of the iterations.
    const long long before = g_allocations;
    for (auto _ : state) {
        year.bookDayType();
        benchmark::DoNotOptimize(year.store->ResultatByMonth(1, 6).HeatBatt().Ene(1));
    }
    state.counters["allocations/iter"] = benchmark::Counter(static_cast<double>(g_allocations - before) /
                                                            static_cast<double>(state.iterations()));
    state.counters["bookings/iter"] = static_cast<double>(201 * 2 * year.booked.size());
}
BENCHMARK(BM_BookYearOfResults)->Unit(benchmark::kMillisecond);

// The argument is the number of flow passes of the day type.
void BM_BookYearOfResultsInClassTable(benchmark::State &state) {
    Year year;
    // Kept outside the loop, so every iteration works on the same table, and the call before the
    // reading of the counter has already used it once.
    ClassBookings bookings;
    const int passes = static_cast<int>(state.range(0));
    year.bookDayTypeInTable(bookings, passes);
    const long long before = g_allocations;
    for (auto _ : state) {
        year.bookDayTypeInTable(bookings, passes);
        benchmark::DoNotOptimize(year.store->ResultatByMonth(1, 6).HeatBatt().Ene(1));
    }
    state.counters["allocations/iter"] = benchmark::Counter(static_cast<double>(g_allocations - before) /
                                                            static_cast<double>(state.iterations()));
    // Counts the values of all passes, so the figure for 8 passes is eight times that for one.
    state.counters["bookings/iter"] = static_cast<double>(passes * 201 * 2 * year.booked.size());
}
// One pass and eight show how the time grows when only the passes are repeated and the spreading
// is not. These times are in microseconds, those of the direct way in milliseconds.
BENCHMARK(BM_BookYearOfResultsInClassTable)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace
