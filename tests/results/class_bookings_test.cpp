// Booking a pass into the class table and spreading it once per day type gives the month sets what
// booking every value one by one gives them.
#include "results/class_bookings.h"
#include "results/monthly_results.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace qel;
using qeltest::ResultFixture;

namespace {

// Each value stands for one pair of calls, a free function that books into the month sets and the
// ClassBookings method of the same meaning, so one script can drive both paths.
enum class Kind { Add, Max, Cost };

// One booking call held as data. The hours are read for Add alone; Max and Cost entries leave them
// out and get 0.
struct Booking {
    Kind kind;
    UnitKey key;
    int t;
    int dayPart;
    float value; // the power, or the price
    float hours = 0.0f;
};

// The path the table is measured against: each booking reaches the month sets at once, in script
// order, through the context's store.
void bookOneByOne(ResultContext &ctx, const std::vector<Booking> &script) {
    for (const Booking &b : script)
        switch (b.kind) {
        case Kind::Add:
            AddResultPart(ctx, b.key, b.value, b.hours, b.t, b.dayPart);
            break;
        case Kind::Max:
            SetResultMax(ctx, b.key, b.value, b.t, b.dayPart);
            break;
        case Kind::Cost:
            CalcResultCost(ctx, b.key, b.value, b.t, b.dayPart);
            break;
        }
}

// Same script, but nothing reaches a month set until spreadOverMonths is called with a context.
// The table is not cleared first, so a script adds to whatever bookings it already holds.
void bookInTable(ClassBookings &bookings, const std::vector<Booking> &script) {
    for (const Booking &b : script)
        switch (b.kind) {
        case Kind::Add:
            bookings.add(b.key, b.t, b.dayPart, b.value, b.hours);
            break;
        case Kind::Max:
            bookings.setMax(b.key, b.t, b.dayPart, b.value);
            break;
        case Kind::Cost:
            bookings.calcCost(b.key, b.t, b.dayPart, b.value);
            break;
        }
}

// One key for each place a result can be booked under. The indexed loops give 36 User and Exch
// keys, 75 for Transmission, 6 for Vent and 3 for OfriVent, 120 together; the remaining 29 of the
// 149 the first test asserts are single components.
std::vector<UnitKey> everyQuantity() {
    using C = ComponentId;
    std::vector<UnitKey> keys;
    for (std::size_t i = 0; i < kComponentCount; ++i)
        if (isSingleComponent(static_cast<C>(i)))
            keys.push_back(UnitKey::of(static_cast<C>(i)));
    for (C id : {C::User, C::Exch})
        for (int i = 0; i <= 5; ++i)
            for (int k = 0; k <= 2; ++k)
                keys.push_back(UnitKey::of(id, i, k));
    for (int k = 0; k <= 2; ++k)
        for (int u = 0; u <= 24; ++u)
            keys.push_back(UnitKey::of(C::Transmission, k, u));
    // Index 5 is the last one allowed: the range test below expects Vent 6 to throw, as it does
    // Transmission 3.
    for (int v = 0; v <= 5; ++v)
        keys.push_back(UnitKey::of(C::Vent, v));
    for (int k = 0; k <= 2; ++k)
        keys.push_back(UnitKey::of(C::OfriVent, k));
    return keys;
}

// The fixture's inputs with a store of the caller's choice, so that several stores are booked
// under the same climate, periods and options. The initialisers follow the field order of
// ResultContext and must change with it.
ResultContext contextOf(ResultFixture &f, ResultStore &store) {
    return {store, *f.run, *f.climate, *f.periods, *f.project, *f.hotWater, f.options};
}

// Every month set of the day type emptied, every quantity present (Vent 3 to 5 too) and given costs, so
// that the prices have something to multiply.
void startDayType(ResultStore &store, int d, const std::vector<UnitKey> &keys) {
    for (int m = 0; m <= 12; ++m) {
        ResultatClass &R = store.ResultatByMonth(d, m);
        R.SetNew();
        for (std::size_t i = 0; i < keys.size(); ++i)
            for (int p = 0; p <= 2; ++p) {
                FysikalClass &q = R.get(keys[i]);
                // The costs run from 1 to 5 here and from 2 to 8 below, never 0, so a price that
                // is lost or applied twice shows in the product. They vary with month, part and
                // quantity so that a value landing in the wrong place shows too.
                q.setKostEff(p, static_cast<double>(1 + (m + p + static_cast<int>(i)) % 5));
                q.setKostEne(p, static_cast<double>(2 + (m * p + static_cast<int>(i)) % 7));
            }
    }
}

// buildingYearFactor is read only where periods is true. A value under 1 selects the branch in
// which the building's own class hours replace the booked ones.
struct Scenario {
    const char *name;
    bool periods;             // monthly operating periods in use
    float buildingYearFactor; // the whole building's factor sum of the year
    int repeats;              // bookings of every cell
    bool earlierPass;         // the table held the bookings of an earlier pass first
};

} // namespace

// Every quantity, class and day part, with powers of both signs, random month shares and operating
// factors: both paths agree on every value of every month set and on the year totals. Powers and maxima
// are equal; an energy may differ by the rounding of n single-precision additions, measured against the
// same bookings with the powers' magnitudes (which no cancellation can shrink).
TEST(ClassBookings, SpreadingOnceAgreesWithBookingOneByOne) {
    const Scenario scenarios[] = {
        {"without operating periods", false, 12.0f, 1, false},
        {"operating periods, the building a full year", true, 12.0f, 1, false},
        {"operating periods, the building under one month", true, 0.5f, 1, false},
        {"every cell booked three times", false, 12.0f, 3, false},
        {"after an earlier pass", true, 7.5f, 2, true},
    };
    const std::vector<UnitKey> keys = everyQuantity();
    // The count guards the final check on the number of compared values, which uses 149 as a
    // literal. A new component or index has to change both.
    ASSERT_EQ(keys.size(), 149u);
    for (std::size_t n = 0; n < std::size(scenarios); ++n) {
        const Scenario &sc = scenarios[n];
        SCOPED_TRACE(sc.name);
        // A fixed seed per scenario makes a failure repeatable with the same standard library. The
        // draws are consumed in order, so adding or removing one changes all the random values
        // after it.
        std::mt19937 rng(static_cast<std::uint32_t>(20261217 + n));
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);

        ResultFixture f;
        // Day types 1 and 2 alternate over the scenarios, so a day type fixed by mistake in either
        // path would not pass.
        f.run->USERDAY_I = static_cast<std::int16_t>(1 + n % 2);
        const int d = f.run->USERDAY_I;
        for (int t = kClassMin; t <= kClassMax; ++t) {
            // About one class in ten is skipped here and gets neither hours nor shares from this
            // loop. The script below still books it, so both paths must agree on what such
            // bookings come to.
            const float r = unit(rng);
            // Some classes are absent, some have shares but no hours in the year.
            if (r < 0.1f)
                continue;
            f.climate->ClimateFileHours[0][t] = r < 0.2f ? 0 : static_cast<std::int16_t>(1 + 300 * unit(rng));
            // The remainder keeps the value within 1 to 12 even if the draw rounds up to 1.0.
            const int first = 1 + static_cast<int>(12 * unit(rng)) % 12;
            const int months = 1 + static_cast<int>(5 * unit(rng));
            // Months are three apart and wrap at the year's end: first = 2 gives months 3, 6, 9
            // and 12, and a fifth share lands on month 3 again and replaces the first. Each share
            // is at most 1 / months, so a class never hands out more than its whole.
            for (int k = 0; k < months; ++k)
                f.climate->ClimateFileTable[1 + (first + 3 * k) % 12][t] =
                    unit(rng) / static_cast<float>(months);
            for (int p = 0; p <= 2; ++p)
                f.run->MonthClassHours[p][t] = 200.0f * unit(rng);
        }
        if (sc.periods) {
            f.periods->MonthRunMode[1] = 1;
            // The first index is the column, the second the month. Some 15 percent of the factors
            // are 0, which brings in months where an addition gives no energy but still raises the
            // power.
            for (int c = 0; c <= 10; ++c)
                for (int m = 1; m <= 12; ++m)
                    f.periods->MonthRunFactor[c][m] = unit(rng) < 0.15f ? 0.0f : unit(rng);
            // The year's factor is set directly and is not the sum of the random month factors
            // above, so each scenario picks its branch whatever the draws were.
            f.periods->MonthRunFactor[0][0] = sc.buildingYearFactor;
        }

        std::vector<Booking> script;
        for (int t = kClassMin; t <= kClassMax; ++t)
            for (int p = 0; p <= 2; ++p)
                for (const UnitKey &key : keys)
                    for (int r = 0; r < sc.repeats; ++r) {
                        // One draw picks the kind: 60 percent additions, 20 percent maxima, 5
                        // percent prices, and 15 percent of the turns book nothing. Powers run
                        // from -500 to 1500; prices stay between 0.9 and 1.1 so that a product of
                        // many of them stays well within float range.
                        const float x = unit(rng);
                        if (x < 0.6f)
                            script.push_back({Kind::Add, key, t, p, 2000.0f * unit(rng) - 500.0f,
                                              f.run->MonthClassHours[p][t] * (0.5f + unit(rng))});
                        else if (x < 0.8f)
                            script.push_back({Kind::Max, key, t, p, 2000.0f * unit(rng) - 500.0f});
                        else if (x < 0.85f)
                            script.push_back({Kind::Cost, key, t, p, 0.9f + 0.2f * unit(rng)});
                        // else the cell is left out of this pass
                    }
        // An earlier pass books every cell, so that any of its bookings left behind would show.
        std::vector<Booking> earlier;
        for (int t = kClassMin; t <= kClassMax; ++t)
            for (int p = 0; p <= 2; ++p)
                for (const UnitKey &key : keys)
                    earlier.push_back({Kind::Add, key, t, p, 5000.0f, 100.0f});
        // The same bookings without their signs give the sum of the absolute terms. Where +1000
        // and -999 nearly cancel, the result is small but its rounding error is that of the large
        // terms, so the tolerance has to scale with this sum. Prices are positive already and do
        // not change.
        std::vector<Booking> magnitudes = script;
        for (Booking &b : magnitudes)
            b.value = std::fabs(b.value);

        ResultStore &oneByOne = *f.store;
        ResultStore table(f.texts, f.messages);
        ResultStore reference(f.texts, f.messages);
        // This has to come before any booking, since it empties the month sets. All three stores
        // start from the same costs.
        for (ResultStore *s : {&oneByOne, &table, &reference})
            startDayType(*s, d, keys);
        auto ctxOne = contextOf(f, oneByOne);
        auto ctxTable = contextOf(f, table);
        auto ctxReference = contextOf(f, reference);
        bookOneByOne(ctxOne, script);
        bookOneByOne(ctxReference, magnitudes);
        ClassBookings bookings;
        // The table is reused after clear(), which must drop the sums, maxima and marks of the
        // earlier pass: 5000 W in each cell is far above the script's largest power and would win
        // any maximum it survived into.
        if (sc.earlierPass) {
            bookInTable(bookings, earlier);
            bookings.clear();
        }
        bookInTable(bookings, script);
        bookings.spreadOverMonths(ctxTable);
        // A spread that succeeds leaves the table empty, ready for the next pass; the last test
        // shows that a failed one does not.
        EXPECT_TRUE(bookings.empty());

        for (ResultStore *s : {&oneByOne, &table, &reference})
            for (int m = 1; m <= 12; ++m) {
                ResultatClass &R = s->ResultatByMonth(d, m);
                // The sums derived from the booked values are formed in all three stores, so the
                // comparison below covers them as well, index 0 included.
                R.SetSumEne_Transmission();
                R.SetSumSolar();
                for (const UnitKey &key : keys)
                    R.get(key).SumEne();
            }

        // Each month value sums at most this many roundings (both day parts in index 0).
        const double tolerance = (2.0 * 201 * sc.repeats + 8) * std::ldexp(1.0, -24);
        int compared = 0;
        for (const UnitKey &key : keys)
            for (int p = 0; p <= 2; ++p) {
                // The year totals are added in double, so that they bring in no noticeable
                // rounding of their own.
                double yearOne = 0.0, yearTable = 0.0, yearReference = 0.0;
                for (int m = 1; m <= 12; ++m) {
                    FysikalClass &a = oneByOne.ResultatByMonth(d, m).get(key);
                    FysikalClass &b = table.ResultatByMonth(d, m).get(key);
                    FysikalClass &c = reference.ResultatByMonth(d, m).get(key);
                    const std::string where = std::string(unitName(key.id)) + "(" +
                                              std::to_string(key.index1) + "," + std::to_string(key.index2) +
                                              ") month " + std::to_string(m) + " part " + std::to_string(p);
                    // Exact equality is right here: a maximum picks one of the booked powers and
                    // does no arithmetic on it, so the order of the bookings cannot change its
                    // bits.
                    EXPECT_EQ(a.Eff(p), b.Eff(p)) << where;
                    EXPECT_EQ(a.Maxeff(p), b.Maxeff(p)) << where;
                    // The tolerance is relative. With one booking per cell it is 410 x 2^-24,
                    // about 2.4e-5 of the sum of magnitudes; with three it is 1214 x 2^-24, about
                    // 7.2e-5.
                    EXPECT_NEAR(a.Ene(p), b.Ene(p), tolerance * std::fabs(c.Ene(p))) << where;
                    EXPECT_NEAR(a.KostEff(p), b.KostEff(p), tolerance * std::fabs(c.KostEff(p))) << where;
                    EXPECT_NEAR(a.KostEne(p), b.KostEne(p), tolerance * std::fabs(c.KostEne(p))) << where;
                    yearOne += a.Ene(p);
                    yearTable += b.Ene(p);
                    yearReference += c.Ene(p);
                    // Counts the month energies that are not 0. The check after the loops wants
                    // more than 2682 of the 5364 places, so two stores that both stayed empty
                    // cannot pass.
                    compared += a.Ene(p) != 0.0f;
                }
                EXPECT_NEAR(yearOne, yearTable, tolerance * yearReference)
                    << unitName(key.id) << " part " << p;
            }
        // The comparison is not an empty one.
        EXPECT_GT(compared, 149 * 3 * 6);
    }
}

namespace {

// The two quantities differ in their operating factor: the cases below show kLight scaled by
// factor column 1 and kHeatBatt by no column of its own.
constexpr UnitKey kHeatBatt{ComponentId::HeatBatt, 0, 0};
constexpr UnitKey kLight{ComponentId::LightPart, 0, 0};

// setup changes the inputs both paths share, prepare the contents of each store. check holds
// values worked by hand and runs on both stores, so an error common to both paths shows as well.
struct EdgeCase {
    const char *name;
    std::function<void(ResultFixture &)> setup;
    std::function<void(ResultStore &)> prepare; // on each store before the bookings
    std::vector<Booking> script;
    std::function<void(ResultStore &)> check;
};

} // namespace

TEST(ClassBookings, EdgeCasesGiveWhatBookingOneByOneGives) {
    const auto none = [](ResultStore &) {};
    const EdgeCase cases[] = {
        {"a month without the class is neither changed nor created",
         [](ResultFixture &f) {
             f.classInMonths(-10, 100, {{1, 0.75f}, {12, 0.25f}});
         },
         none,
         {{Kind::Add, kHeatBatt, -10, 1, 2000.0f, 8.0f}, {Kind::Add, kHeatBatt, -10, 1, 1000.0f, 8.0f}},
         [](ResultStore &s) {
             // The energies add up and the powers do not: 3000 W x 8 h x 0.75 is 18000 Wh, while
             // the power is the larger single booking, 2000. The shares are exact in binary, so
             // equality can be asked for.
             EXPECT_EQ(s.ResultatByMonth(1, 1).HeatBatt().Ene(1), 3000.0f * 8 * 0.75f);
             EXPECT_EQ(s.ResultatByMonth(1, 1).HeatBatt().Eff(1), 2000.0f);
             EXPECT_EQ(s.ResultatByMonth(1, 12).HeatBatt().Ene(1), 3000.0f * 8 * 0.25f);
             // The slot is asked for because it reports a missing month set as null.
             EXPECT_EQ(s.ResultatByMonthSlot(1, 6), nullptr);
             EXPECT_EQ(s.ResultatByMonthSlot(2, 1), nullptr);
         }},
        {"a class without hours in the year gives no maximum and no cost",
         [](ResultFixture &f) {
             // May has a share of the class but the class has no hours in the year. Neither
             // booking may count, and the month set must not even come into being.
             f.classInMonths(4, 0, {{5, 0.5f}});
         },
         none,
         {{Kind::Max, kHeatBatt, 4, 1, 900.0f}, {Kind::Cost, kHeatBatt, 4, 1, 3.0f}},
         [](ResultStore &s) { EXPECT_EQ(s.ResultatByMonthSlot(1, 5), nullptr); }},
        {"maxima keep the largest, prices multiply, classes of the year only",
         [](ResultFixture &f) {
             // Class 4 has a share in May but no hours, so its 900 W and its price of 10 must drop
             // out although both are the largest in the script.
             f.classInMonths(4, 0, {{5, 0.5f}});
             f.classInMonths(6, 30, {{5, 1.0f}});
         },
         [](ResultStore &s) {
             FysikalClass &may = s.ResultatByMonth(1, 5).HeatBatt();
             may.setKostEne(1, 2.0);
             may.setKostEff(1, 5.0);
         },
         {{Kind::Max, kHeatBatt, 4, 1, 900.0f},
          {Kind::Max, kHeatBatt, 6, 1, 700.0f},
          {Kind::Max, kHeatBatt, 6, 1, 300.0f},
          {Kind::Cost, kHeatBatt, 6, 1, 3.0f},
          {Kind::Cost, kHeatBatt, 4, 1, 10.0f},
          {Kind::Cost, kHeatBatt, 6, 1, 0.5f}},
         [](ResultStore &s) {
             FysikalClass &may = s.ResultatByMonth(1, 5).HeatBatt();
             EXPECT_EQ(may.Eff(1), 700.0f);
             EXPECT_EQ(may.Ene(1), 0.0f);
             // 2 x 3 x 0.5 is 3, and for the power cost 5 x 3 x 0.5 is 7.5. With class 4's price
             // of 10 they would be 30 and 75.
             EXPECT_EQ(may.KostEne(1), 3.0f);
             EXPECT_EQ(may.KostEff(1), 7.5f);
         }},
        {"a place only maxed keeps its energy, one only priced its energy and power",
         [](ResultFixture &f) {
             f.classInMonths(6, 30, {{5, 1.0f}});
         },
         [](ResultStore &s) {
             FysikalClass &heat = s.ResultatByMonth(1, 5).HeatBatt();
             // Values already in the month set, so that a spread which writes its empty sums or
             // -inf over them, instead of adding and comparing, would show.
             heat.setEne(1, 40.0);
             heat.setEff(1, 800.0);
             FysikalClass &light = s.ResultatByMonth(1, 5).LightPart();
             light.setEne(2, 25.0);
             light.setEff(2, 300.0);
             light.setKostEne(2, 2.0);
         },
         {{Kind::Max, kHeatBatt, 6, 1, 700.0f}, {Kind::Cost, kLight, 6, 2, 3.0f}},
         [](ResultStore &s) {
             const FysikalClass &heat = s.ResultatByMonth(1, 5).HeatBatt();
             EXPECT_EQ(heat.Ene(1), 40.0f);
             EXPECT_EQ(heat.Eff(1), 800.0f); // 700 is not above 800
             const FysikalClass &light = s.ResultatByMonth(1, 5).LightPart();
             EXPECT_EQ(light.Ene(2), 25.0f);
             EXPECT_EQ(light.Eff(2), 300.0f);
             EXPECT_EQ(light.KostEne(2), 6.0f);
         }},
        {"a month factor of 0 keeps the energy but raises the power",
         [](ResultFixture &f) {
             f.classInMonths(0, 20, {{3, 0.5f}, {4, 0.5f}});
             f.periods->MonthRunMode[1] = 1;
             for (int m = 0; m <= 12; ++m)
                 for (int c = 0; c <= 10; ++c)
                     f.periods->MonthRunFactor[c][m] = 1.0f;
             // This has to follow the loop, which starts at month 0 and has just written 1 to this
             // place.
             f.periods->MonthRunFactor[0][0] = 12.0f;
             f.periods->MonthRunFactor[1][3] = 0.0f;
         },
         none,
         {{Kind::Add, kLight, 0, 2, 100.0f, 10.0f}, {Kind::Add, kHeatBatt, 0, 2, 100.0f, 10.0f}},
         [](ResultStore &s) {
             // In March the factor 0 of column 1 wipes out kLight's energy but not its 100 W. In
             // April the factor is 1 and 100 W x 10 h x 0.5 gives 500 Wh.
             EXPECT_EQ(s.ResultatByMonth(1, 3).LightPart().Ene(2), 0.0f);
             EXPECT_EQ(s.ResultatByMonth(1, 3).LightPart().Eff(2), 100.0f);
             EXPECT_EQ(s.ResultatByMonth(1, 4).LightPart().Ene(2), 500.0f);
             EXPECT_EQ(s.ResultatByMonth(1, 3).HeatBatt().Ene(2), 500.0f); // no column: factor 1
         }},
        {"a building running under one month uses its own class hours",
         [](ResultFixture &f) {
             f.classInMonths(0, 20, {{2, 1.0f}});
             // The indices are day part and class. With a year factor under 1 these 40 hours stand
             // in for the hours given with each booking.
             f.run->MonthClassHours[1][0] = 40.0f;
             f.periods->MonthRunMode[1] = 1;
             f.periods->MonthRunFactor[0][0] = 0.5f;
             f.periods->MonthRunFactor[0][2] = 0.25f;
             f.periods->MonthRunFactor[1][2] = 0.5f;
         },
         none,
         {{Kind::Add, kHeatBatt, 0, 1, 10.0f, 999.0f},
          {Kind::Add, kHeatBatt, 0, 1, 10.0f, 1.0f},
          {Kind::Add, kLight, 0, 1, 10.0f, 3.0f}},
         [](ResultStore &s) {
             // The booked 999 and 1 hours have no effect: each booking gives 40 h x 0.25 x 10 W =
             // 100 Wh, 200 together. kLight also takes its column's 0.5 and gets 50.
             EXPECT_EQ(s.ResultatByMonth(1, 2).HeatBatt().Ene(1), 2 * 40.0f * 0.25f * 10.0f);
             EXPECT_EQ(s.ResultatByMonth(1, 2).LightPart().Ene(1), 40.0f * 0.25f * 0.5f * 10.0f);
         }},
    };
    for (const EdgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture f;
        c.setup(f);
        ResultStore table(f.texts, f.messages);
        c.prepare(*f.store);
        c.prepare(table);
        auto ctxOne = f.ctx();
        bookOneByOne(ctxOne, c.script);
        {
            // The hand-worked values are checked on this path first, so a failure tells whether
            // the expectation or the table is off.
            SCOPED_TRACE("one by one");
            c.check(*f.store);
        }
        ClassBookings bookings;
        bookInTable(bookings, c.script);
        auto ctxTable = contextOf(f, table);
        bookings.spreadOverMonths(ctxTable);
        {
            SCOPED_TRACE("class table");
            c.check(table);
        }
    }
}

// Classes in which every row this pass booked was added to, some rows also given a maximum above or
// below the added powers, beside classes in which only some rows were added to; each class in one, two
// or three months. The month sets get the powers and energies booking one by one gives them.
TEST(ClassBookings, RowsAddedToInEveryClassTakeTheirMaximaWhereTheyHaveThem) {
    // The classes run from -12 to 12. With everyRowFrom at -12 all of them add to every row; with
    // -4 the classes -12 to -5 skip the odd rows, which then get a maximum alone.
    struct Case {
        const char *name;
        int everyRowFrom; // classes from here on add to every row; below it every other row only
        bool buildingHours;
    };
    const Case cases[] = {
        {"every class adds to every row", -12, false},
        {"some classes add to every other row only", -4, false},
        {"the building's own class hours", -12, true},
    };
    const std::vector<UnitKey> keys = everyQuantity();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture f;
        f.run->USERDAY_I = 1;
        for (int t = -12; t <= 12; ++t) {
            f.climate->ClimateFileHours[0][t] = 50;
            // One to three months, four apart, with shares 0.25, 0.5 and 0.75. Class -11 has two:
            // February with 0.25 and June with 0.5.
            const int months = 1 + (t + 12) % 3;
            for (int k = 0; k < months; ++k)
                f.climate->ClimateFileTable[1 + (t + 12 + 4 * k) % 12][t] = 0.25f * static_cast<float>(k + 1);
            // These hours differ from class to class and from the 4 hours in the script, so using
            // the wrong ones shows in the energies.
            for (int p = 0; p <= 2; ++p)
                f.run->MonthClassHours[p][t] = 10.0f + static_cast<float>(t + 12);
        }
        if (c.buildingHours) {
            f.periods->MonthRunMode[1] = 1;
            for (int col = 0; col <= 10; ++col)
                for (int m = 1; m <= 12; ++m)
                    f.periods->MonthRunFactor[col][m] = 1.0f;
            f.periods->MonthRunFactor[0][0] = 0.5f;
        }
        std::vector<Booking> script;
        for (int t = -12; t <= 12; ++t)
            for (int p = 0; p <= 2; ++p)
                for (std::size_t i = 0; i < keys.size(); ++i) {
                    // Powers run from 100 to 160 W in steps of 10 and shift with the class, so the
                    // largest power of a month comes from different classes for different rows.
                    const float power =
                        100.0f + static_cast<float>((i + static_cast<std::size_t>(t + 12)) % 7) * 10.0f;
                    // Odd rows below the limit are not added to and always get a maximum instead,
                    // so each row of each class has at least one booking.
                    const bool added = t >= c.everyRowFrom || i % 2 == 0;
                    if (added)
                        script.push_back({Kind::Add, keys[i], t, p, power, 4.0f});
                    // A third of the rows also get a maximum: above the added power, or below it.
                    if (i % 3 == 0 || !added)
                        script.push_back({Kind::Max, keys[i], t, p, power + (t % 2 == 0 ? 55.0f : -55.0f)});
                }
        ResultStore &oneByOne = *f.store;
        ResultStore table(f.texts, f.messages);
        for (ResultStore *s : {&oneByOne, &table})
            startDayType(*s, 1, keys);
        auto ctxOne = contextOf(f, oneByOne);
        auto ctxTable = contextOf(f, table);
        bookOneByOne(ctxOne, script);
        ClassBookings bookings;
        bookInTable(bookings, script);
        bookings.spreadOverMonths(ctxTable);

        int raised = 0;
        for (const UnitKey &key : keys)
            for (int m = 1; m <= 12; ++m)
                for (int p = 0; p <= 2; ++p) {
                    const FysikalClass &a = oneByOne.ResultatByMonth(1, m).get(key);
                    const FysikalClass &b = table.ResultatByMonth(1, m).get(key);
                    EXPECT_EQ(a.Eff(p), b.Eff(p)) << unitName(key.id) << " month " << m << " part " << p;
                    // Sums of at most nine positive energies: a few roundings apart.
                    EXPECT_NEAR(a.Ene(p), b.Ene(p), 1e-5 * std::fabs(a.Ene(p)))
                        << unitName(key.id) << " month " << m << " part " << p;
                    // An addition never exceeds 160 W, so a larger power must come from an even
                    // class's maximum, such as 110 + 55 = 165. This shows that the equality above
                    // also covered maxima that win.
                    raised += b.Eff(p) > 160.0f;
                }
        // Some month powers come from a maximum above every added power (at most 160 W).
        EXPECT_GT(raised, 0);
    }
}

TEST(ClassBookings, ClassDayPartOrQuantityOutOfRange) {
    // Each entry breaks one limit: classes run from -100 to 100, day parts from 0 to 2, and the
    // last two have a first index one too high.
    const struct {
        UnitKey key;
        int t;
        int dayPart;
    } bad[] = {
        {kHeatBatt, 101, 1},
        {kHeatBatt, -101, 1},
        {kHeatBatt, 0, 3},
        {kHeatBatt, 0, -1},
        {UnitKey{ComponentId::Transmission, 3, 0}, 0, 1},
        {UnitKey{ComponentId::Vent, 6, 0}, 0, 1},
    };
    ClassBookings bookings;
    for (const auto &b : bad) {
        EXPECT_THROW(bookings.add(b.key, b.t, b.dayPart, 1.0f, 1.0f), vb::SubscriptOutOfRange);
        EXPECT_THROW(bookings.setMax(b.key, b.t, b.dayPart, 1.0f), vb::SubscriptOutOfRange);
        EXPECT_THROW(bookings.calcCost(b.key, b.t, b.dayPart, 1.0f), vb::SubscriptOutOfRange);
    }
    // The range check comes before anything is recorded, so a refused booking leaves no trace in
    // the table.
    EXPECT_TRUE(bookings.empty());
}

// A failing spread changes no month set and keeps the bookings, so the run's error leaves the last
// state intact and a mended store can take the same bookings.
TEST(ClassBookings, AFailedSpreadChangesNothing) {
    const struct {
        const char *name;
        Booking failing;
        bool missingQuantity; // else an overflow
        bool inFebruary;      // January takes every booking, February fails
    } cases[] = {
        {"a quantity the month set does not hold",
         {Kind::Add, UnitKey::of(ComponentId::Vent, 4), 0, 1, 5.0f, 2.0f},
         true,
         false},
        {"an energy beyond single precision", {Kind::Add, kLight, 0, 1, 3.0e38f, 10.0f}, false, false},
        {"an invalid power",
         {Kind::Add, kLight, 0, 1, std::numeric_limits<float>::quiet_NaN(), 1.0f},
         false,
         false},
        {"a quantity only the second month lacks",
         {Kind::Add, UnitKey::of(ComponentId::Vent, 4), 0, 1, 5.0f, 2.0f},
         true,
         true},
        // 1e37 W x 10 h x 0.5 = 5e37 Wh: beside February's 3e38 Wh beyond single precision (3.4e38).
        {"an energy beyond single precision in the second month only",
         {Kind::Add, kLight, 0, 1, 1.0e37f, 10.0f},
         false,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture f;
        f.classInMonths(0, 10, {{1, 0.5f}, {2, 0.5f}});
        ResultatClass &jan = f.store->ResultatByMonth(1, 1); // Vent 3 to 5 are not there yet
        if (c.inFebruary) {
            // January gets Vent 4 and February does not, so the failure comes at the second month,
            // when January's values have to be taken back.
            jan.Vent(4);
            f.store->ResultatByMonth(1, 2).LightPart().storeEne(1, 3.0e38f); // above the setter's limit
        }
        auto ctx = f.ctx();
        ClassBookings bookings;
        // Two valid bookings go in beside the failing one. Their quantity is where a spread that
        // stopped halfway would leave its traces.
        bookings.add(kHeatBatt, 0, 1, 100.0f, 4.0f);
        bookings.calcCost(kHeatBatt, 0, 1, 2.0f);
        bookInTable(bookings, {c.failing});
        // A price that was applied and not undone would turn this 3 into 6.
        jan.HeatBatt().setKostEne(1, 3.0);
        if (c.missingQuantity)
            EXPECT_THROW(bookings.spreadOverMonths(ctx), ObjectNotSet);
        else
            EXPECT_THROW(bookings.spreadOverMonths(ctx), vb::Overflow);
        EXPECT_EQ(jan.HeatBatt().Ene(1), 0.0f);
        EXPECT_EQ(jan.HeatBatt().Eff(1), 0.0f);
        EXPECT_EQ(jan.HeatBatt().KostEne(1), 3.0f);
        // January's month set took the failing quantity's booking too, and gave it back.
        FysikalClass *failing = jan.stored(c.failing.key);
        // Looked at only in the February cases: elsewhere January may not hold the failing
        // quantity at all, and stored() may then have nothing to give. The assertion on null ends
        // the test before the pointer is used.
        if (c.inFebruary) {
            ASSERT_NE(failing, nullptr);
            EXPECT_EQ(failing->Ene(1), 0.0f);
            EXPECT_EQ(failing->Eff(1), 0.0f);
            EXPECT_EQ(f.store->ResultatByMonth(1, 2).HeatBatt().Ene(1), 0.0f);
            EXPECT_EQ(f.store->ResultatByMonth(1, 2).LightPart().Ene(1), 3.0e38f);
        }
        // The bookings outlive the failure, which is what allows the second attempt below without
        // booking anything again.
        EXPECT_FALSE(bookings.empty());
        if (c.missingQuantity) {
            jan.Vent(4);
            f.store->ResultatByMonth(1, 2).Vent(4);
            bookings.spreadOverMonths(ctx);
            // The retry counts each booking once: 100 W x 4 h x 0.5 is 200 Wh, the cost 3 x 2 is
            // 6, and Vent 4 gets 5 W x 2 h x 0.5 = 5 Wh. Leftovers of the first attempt would make
            // these larger.
            EXPECT_EQ(jan.HeatBatt().Ene(1), 200.0f);
            EXPECT_EQ(jan.HeatBatt().KostEne(1), 6.0f);
            EXPECT_EQ(jan.Vent(4).Ene(1), 5.0f);
        }
    }
}
