// Spreading class values over the months, the hot-water months and the hot water of a class.
#include "results/hot_water_results.h"
#include "results/monthly_results.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace qel;
using qeltest::ResultFixture;

namespace {

// Components without indices take 0, 0; Transmission needs both, as in
// UnitKey::of(ComponentId::Transmission, 1, 6).
constexpr UnitKey kHeatBatt{ComponentId::HeatBatt, 0, 0};
constexpr UnitKey kLight{ComponentId::LightPart, 0, 0};

// The same month sets of day type 1 in both fixtures, and in them the same energies and powers of the
// components.
void expectSameMonths(ResultFixture &one, ResultFixture &other, std::initializer_list<ComponentId> ids) {
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // The slot is read instead of ResultatByMonth because the latter creates a missing set,
        // which would hide a month that only one fixture has.
        const ResultatRef &a = one.store->ResultatByMonthSlot(1, m);
        const ResultatRef &b = other.store->ResultatByMonthSlot(1, m);
        // ASSERT leaves this helper when only one side has a set, so the lines below never follow
        // a null pointer. The calling test goes on.
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (a == nullptr)
            continue;
        for (ComponentId id : ids) {
            // The comparison is exact: both ways of booking have to round alike, not just come
            // close.
            EXPECT_EQ(a->component(id).EneValues(), b->component(id).EneValues());
            EXPECT_EQ(a->component(id).EffValues(), b->component(id).EffValues());
        }
    }
}

} // namespace

TEST(MonthlyResults, AClassIsSpreadOverTheMonthsByItsShares) {
    ResultFixture f;
    f.classInMonths(-10, 100, {{1, 0.75f}, {12, 0.25f}});
    auto ctx = f.ctx();
    // Each booking adds power x hours x share to the month: January gets 2000 x 8 x 0.75 = 12000
    // and then 6000. The 100 hours of the class in the year do not enter.
    AddResultPart(ctx, kHeatBatt, 2000.0f, 8.0f, -10, 1);
    AddResultPart(ctx, kHeatBatt, 1000.0f, 8.0f, -10, 1);
    const FysikalClass &jan = f.store->ResultatByMonth(1, 1).HeatBatt();
    EXPECT_EQ(jan.Ene(1), 3000.0f * 8 * 0.75f);
    // The power is the largest single booking, neither the sum 3000 nor weighted by the share.
    EXPECT_EQ(jan.Eff(1), 2000.0f);
    EXPECT_EQ(f.store->ResultatByMonth(1, 12).HeatBatt().Ene(1), 3000.0f * 8 * 0.25f);
    // A month without the class is neither changed nor created.
    EXPECT_EQ(f.store->ResultatByMonthSlot(1, 6), nullptr);
    EXPECT_EQ(f.store->ResultatByMonthSlot(2, 1), nullptr);
}

TEST(MonthlyResults, TheMonthSetsOfTheCurrentDayTypeAreWritten) {
    ResultFixture f;
    f.classInMonths(0, 10, {{3, 1.0f}});
    // The day type of the run, not an argument of AddResultPart, chooses which month sets are
    // written.
    f.run->USERDAY_I = 2;
    auto ctx = f.ctx();
    AddResultPart(ctx, UnitKey::of(ComponentId::Transmission, 1, 6), 10.0f, 2.0f, 0, 2);
    EXPECT_EQ(f.store->ResultatByMonth(2, 3).Transmission(1, 6).Ene(2), 20.0f);
    EXPECT_EQ(f.store->ResultatByMonthSlot(1, 3), nullptr);
}

TEST(MonthlyResults, MaximaAndCostsOnlyForClassesThatOccurInTheYear) {
    ResultFixture f;
    f.classInMonths(4, 0, {{5, 0.5f}}); // a share but no hours in the year
    f.classInMonths(6, 30, {{5, 1.0f}});
    auto ctx = f.ctx();
    // Class 4 has a share in May but 0 hours in the year, so neither call may touch May or create
    // its set.
    SetResultMax(ctx, kHeatBatt, 700.0f, 4, 1);
    CalcResultCost(ctx, kHeatBatt, 3.0f, 4, 1);
    EXPECT_EQ(f.store->ResultatByMonthSlot(1, 5), nullptr);

    // This call creates the May set, so it has to come after the check that the slot is still
    // empty.
    FysikalClass &may = f.store->ResultatByMonth(1, 5).HeatBatt();
    may.setKostEne(1, 2.0);
    may.setKostEff(1, 5.0);
    SetResultMax(ctx, kHeatBatt, 700.0f, 6, 1);
    // A smaller power after a larger one leaves the maximum at 700.
    SetResultMax(ctx, kHeatBatt, 300.0f, 6, 1);
    // Both costs already stored are multiplied by the 3: 2 becomes 6 and 5 becomes 15.
    CalcResultCost(ctx, kHeatBatt, 3.0f, 6, 1);
    EXPECT_EQ(may.Eff(1), 700.0f);
    EXPECT_EQ(may.KostEne(1), 6.0f);
    EXPECT_EQ(may.KostEff(1), 15.0f);
}

TEST(MonthlyResults, ComponentsByNameAndUnknownNames) {
    ResultFixture f;
    f.classInMonths(0, 10, {{2, 1.0f}});
    auto ctx = f.ctx();
    AddResultPart(ctx, "Transmission", 5.0f, 1.0f, 0, 1, 1, 11);
    EXPECT_EQ(f.store->ResultatByMonth(1, 2).Transmission(1, 11).Ene(1), 5.0f);
    // A known name with an index outside its range fails as a subscript and writes no message,
    // which is why one message is counted below.
    EXPECT_THROW(AddResultPart(ctx, "Transmission", 5.0f, 1.0f, 0, 1, 3, 0), vb::SubscriptOutOfRange);
    // An unknown name first writes a message with that name in it and then throws.
    EXPECT_THROW(AddResultPart(ctx, "HeatBat", 5.0f, 1.0f, 0, 1, 0, 0), ObjectNotSet);
    // ASSERT, because the next line reads element 0.
    ASSERT_EQ(f.messages.asked().size(), 1u);
    EXPECT_EQ(f.messages.asked()[0].text, "Cant understand Resultclass get unit call HeatBat");
    EXPECT_THROW(SetResultMax(ctx, "Nothing", 5.0f, 0, 1, 0, 0), ObjectNotSet);
}

TEST(MonthlyResults, ClassOrDayPartOutOfRange) {
    ResultFixture f;
    auto ctx = f.ctx();
    EXPECT_THROW(AddResultPart(ctx, kHeatBatt, 1.0f, 1.0f, 101, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(AddResultPart(ctx, kHeatBatt, 1.0f, 1.0f, 0, 3), vb::SubscriptOutOfRange);
    // A class without hours is passed over by SetResultMax, but a class number outside the range
    // throws before that matters.
    EXPECT_THROW(SetResultMax(ctx, kHeatBatt, 1.0f, -101, 1), vb::SubscriptOutOfRange);
}

TEST(MonthlyResults, OperatingPeriodsOfTheComponentWeightTheEnergyNotThePower) {
    ResultFixture f;
    f.classInMonths(2, 10, {{1, 0.5f}, {2, 0.5f}});
    // The factors take effect only with the run mode on. The first index of MonthRunFactor is the
    // column of a kind of component, here 1 for lighting, and the second is the month.
    f.periods->MonthRunMode.at(1) = 1;
    f.periods->MonthRunFactor.at(1).at(1) = 0.0f; // no lighting in January
    f.periods->MonthRunFactor.at(1).at(2) = 0.5f;
    auto ctx = f.ctx();
    AddResultPart(ctx, kLight, 100.0f, 4.0f, 2, 1);
    EXPECT_EQ(f.store->ResultatByMonth(1, 1).LightPart().Ene(1), 0.0f);
    // The factor 0 removes January's energy, yet the power is still recorded.
    EXPECT_EQ(f.store->ResultatByMonth(1, 1).LightPart().Eff(1), 100.0f);
    // Share and factor both weight the energy: 100 x 4 x 0.5 x 0.5 = 100.
    EXPECT_EQ(f.store->ResultatByMonth(1, 2).LightPart().Ene(1), 100.0f * 4 * 0.5f * 0.5f);
}

TEST(MonthlyResults, PeriodsInUseWithoutAColumnGiveTheSameResultAsWithoutPeriods) {
    ResultFixture with, without;
    for (ResultFixture *f : {&with, &without})
        f->classInMonths(-3, 10, {{1, 0.3f}, {7, 0.7f}});
    with.periods->MonthRunMode.at(1) = 1;
    // July's 0 would wipe out the 0.7 share if the lighting column were applied to heating by
    // mistake.
    with.periods->MonthRunFactor.at(1).at(7) = 0.0f; // lighting only; heating has no column
    auto a = with.ctx();
    auto b = without.ctx();
    AddResultPart(a, kHeatBatt, 123.0f, 9.0f, -3, 2);
    AddResultPart(b, kHeatBatt, 123.0f, 9.0f, -3, 2);
    for (int m : {1, 7})
        EXPECT_EQ(with.store->ResultatByMonth(1, m).HeatBatt().Ene(2),
                  without.store->ResultatByMonth(1, m).HeatBatt().Ene(2));
}

TEST(MonthlyResults, BelowOneMonthOfOperationTheClassHoursReplaceTheCallersHours) {
    ResultFixture f;
    f.classInMonths(0, 10, {{4, 1.0f}});
    f.periods->MonthRunMode.at(1) = 1;
    for (int m = 0; m <= 12; ++m)
        f.periods->MonthRunFactor.at(0).at(m) = 0.0f;
    f.periods->MonthRunFactor.at(0).at(4) = 0.5f;
    // Slot 0 holds the total over the months, 0.5 here. Being below 1, it makes the class hours
    // count instead of the hours passed in.
    f.periods->MonthRunFactor.at(0).at(0) = 0.5f;
    f.run->MonthClassHours.at(1).at(0) = 6.0f;
    auto ctx = f.ctx();
    // The 1000 hours here and the 1 hour in the next call must give the same: 10 x 6 x 0.5 = 30
    // each, 60 together.
    AddResultPart(ctx, kHeatBatt, 10.0f, 1000.0f, 0, 1);
    AddResultPart(ctx, kHeatBatt, 10.0f, 1.0f, 0, 1);
    EXPECT_EQ(f.store->ResultatByMonth(1, 4).HeatBatt().Ene(1), 2 * 10.0f * 6.0f * 0.5f);
}

// ---- Hot water ----

TEST(HotWaterMonths, EvenDistributionAddsUpToTheYear) {
    ResultFixture f;
    f.hotWater->QVV.Ene.at(0) = 3.65f;
    f.hotWater->HotWaterFord = 40.0f;
    f.hotWater->QVV.Eff.at(1) = 5.0f;
    f.hotWater->QVV.Eff.at(2) = 7.0f;
    auto ctx = f.ctx();
    SetHotWaterMonthResults(ctx);
    // Month 0 holds the year, with index 0 for both day parts together.
    const FysikalClass &year = f.store->ResultatByMonth(1, 0).HotWater();
    // The power of the whole is the larger of 5 and 7, not their sum.
    EXPECT_EQ(year.Eff(0), 7.0f);
    double sum = 0.0;
    for (int m = 1; m <= 12; ++m) {
        const FysikalClass &month = f.store->ResultatByMonth(1, m).HotWater();
        // A month takes its days out of 365, so January holds 31 / 365 of the year. The tolerance
        // is for single precision.
        EXPECT_NEAR(month.Ene(1), year.Ene(1) * DaysInMonth(m) / 365.0, 1e-3);
        // The months get no power, although the year has one.
        EXPECT_EQ(month.Eff(1), 0.0f);
        sum += month.Ene(0);
    }
    EXPECT_NEAR(sum, year.Ene(0), 1e-2);
}

TEST(HotWaterMonths, MonthlyFactorsAndNoOperatingDays) {
    ResultFixture f;
    f.hotWater->QVV.Ene.at(0) = 3.65f;
    f.hotWater->HotWaterFord = 100.0f;
    f.hotWater->HotWaterDistOption = 1;
    // Only January is doubled. The months are not scaled back to the year afterwards, so February
    // keeps its plain share.
    f.hotWater->HotWaterMonthFactor.at(1) = 2.0f;
    // Column 5 is hot water. No operating days at all must not bring the monthly energies to 0 or
    // lead to a division by 0.
    for (int m = 1; m <= 12; ++m)
        f.periods->MonthRunFactor.at(5).at(m) = 0.0f;
    auto ctx = f.ctx();
    SetHotWaterMonthResults(ctx);
    // Days / 365 of the year, scaled by the month's factor.
    EXPECT_NEAR(f.store->ResultatByMonth(1, 1).HotWater().Ene(1), 3650.0 * 2 * 31 / 365, 1e-2);
    EXPECT_NEAR(f.store->ResultatByMonth(1, 2).HotWater().Ene(1), 3650.0 * 28 / 365, 1e-2);
}

TEST(HotWaterOfAClass, MonthlyPeriodsWithFullFactorsChangeNothing) {
    ResultFixture f;
    f.classInMonths(5, 10, {{1, 0.25f}, {2, 0.75f}});
    const float plain = AddHotWaterForClass(f.ctx(), 1, 5, 3.0);
    f.periods->MonthRunMode.at(1) = 1;
    EXPECT_FLOAT_EQ(AddHotWaterForClass(f.ctx(), 1, 5, 3.0), plain);
    f.periods->MonthRunFactor.at(5).at(2) = 0.0f;
    // With February's factor at 0 only January's quarter of 3 x 10 hours is left, 7.5.
    EXPECT_FLOAT_EQ(AddHotWaterForClass(f.ctx(), 1, 5, 3.0), 0.25f * 30.0f);
}

TEST(HotWaterOfAClass, TheModelsClassValueOfTheDayType) {
    ResultFixture f;
    // With this menu choice the value comes from the class table, and the 99 passed in below is
    // ignored.
    f.hotWater->Menu = 1;
    f.hotWater->HotWaterClassTable.at(7).at(2).at(-4) = 12.0f; // day type 2
    f.run->USERDAY_I = 2;
    f.classInMonths(-4, 10, {{1, 0.5f}, {2, 0.5f}});
    // Without monthly periods the model's value itself, not 0.
    EXPECT_EQ(AddHotWaterForClass(f.ctx(), 2, -4, 99.0), 12.0f);
    f.periods->MonthRunMode.at(1) = 1;
    f.periods->MonthRunFactor.at(5).at(1) = 0.5f;
    // January counts half its share, 0.5 x 0.5 x 12 = 3, and February all of it, 6: together 9.
    // The 10 hours of the class do not multiply the table value.
    EXPECT_FLOAT_EQ(AddHotWaterForClass(f.ctx(), 2, -4, 99.0), 0.5f * 0.5f * 12 + 0.5f * 12);
    f.run->USERDAY_I = 3;
    // The table is indexed by the day type, so day type 3 throws.
    EXPECT_THROW(AddHotWaterForClass(f.ctx(), 2, -4, 99.0), vb::SubscriptOutOfRange);
}

TEST(MonthlyResults, BookingsOfOneComponentInARowAddUpPerMonth) {
    // Hand values: class -4 in January (share 0.5) and March (0.25), class 2 in March only (1.0).
    struct Booking {
        float power;
        float hours;
        int t;
        int dayPart;
    };
    // The classes alternate between -4 and 2, and the day part changes too, so nothing kept from
    // one booking may be used for another class or day part.
    const Booking bookings[] = {{100.0f, 4.0f, -4, 1},
                                {40.0f, 2.0f, 2, 1},
                                {300.0f, 8.0f, -4, 1},
                                {20.0f, 10.0f, 2, 2},
                                {-50.0f, 4.0f, -4, 2}};
    ResultFixture f;
    f.classInMonths(-4, 100, {{1, 0.5f}, {3, 0.25f}});
    f.classInMonths(2, 50, {{3, 1.0f}});
    auto ctx = f.ctx();
    MonthComponentBookings book(ctx, kLight);
    for (const Booking &b : bookings)
        book.add(b.power, b.hours, b.t, b.dayPart);
    const FysikalClass &jan = f.store->ResultatByMonth(1, 1).LightPart();
    const FysikalClass &mar = f.store->ResultatByMonth(1, 3).LightPart();
    EXPECT_EQ(jan.Ene(1), 100.0f * 4 * 0.5f + 300.0f * 8 * 0.5f);
    EXPECT_EQ(jan.Eff(1), 300.0f);
    EXPECT_EQ(jan.Ene(2), -50.0f * 4 * 0.5f);
    // March collects both classes: 100 from the first booking, 80 from class 2 and 600 from the
    // third, 780 together.
    EXPECT_EQ(mar.Ene(1), 100.0f * 4 * 0.25f + 40.0f * 2 + 300.0f * 8 * 0.25f);
    EXPECT_EQ(mar.Ene(2), 20.0f * 10 + -50.0f * 4 * 0.25f);
    // The later -50 does not replace 20, because the maximum goes by signed value, not by size.
    EXPECT_EQ(mar.Eff(2), 20.0f);
    EXPECT_EQ(f.store->ResultatByMonthSlot(1, 2), nullptr);
    EXPECT_THROW(book.add(1.0f, 1.0f, 101, 1), vb::SubscriptOutOfRange);
}

// A row of bookings of one component gives what booking each by AddResultPart gives, also where a month's
// weight leaves single precision (the months before it are booked, then the overflow) and where a share
// is not a number.
TEST(MonthlyResults, BookingsInARowFailAsBookingOneByOneFails) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char *name;
        std::vector<std::pair<int, float>> shares; // of class 3
        float hours;
        // Overflow is judged on hours x share of a single month: -4 x 1e38 is outside single
        // precision, while 0.6 x 3e38 = 1.8e38 fits although two such months together would not.
        // Infinite hours and a share that is no number count as overflow too.
        bool overflows;
    } cases[] = {
        {"shares of a year", {{2, 0.5f}, {7, 0.25f}, {11, 0.25f}}, 6.0f, false},
        {"a later month's weight too large, in a month without the class",
         {{2, 0.5f}, {7, -4.0f}},
         1.0e38f,
         true},
        {"hours beyond any weight", {{2, 0.5f}}, std::numeric_limits<float>::infinity(), true},
        {"a share that is no number, in a month after the class's first", {{2, 0.5f}, {9, nan}}, 6.0f, true},
        {"no hours", {{2, 0.5f}, {7, 0.5f}}, 0.0f, false},
        {"every month's weight a Single, though not all shares' weight together",
         {{2, 0.6f}, {7, 0.6f}},
         3.0e38f,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture one;
        ResultFixture row;
        for (ResultFixture *f : {&one, &row})
            f->classInMonths(3, 100, c.shares);
        auto oneCtx = one.ctx();
        auto rowCtx = row.ctx();
        MonthComponentBookings book(rowCtx, kLight);
        // The second round books on the same object after a failure as well: it has to fail again,
        // not go on with something half prepared by the first.
        for (int k = 0; k < 2; ++k) {
            // Powers this small keep the energies far inside single precision, so an overflow can
            // only come from the weight.
            const float power = k == 0 ? 0.001f : 0.002f;
            if (c.overflows) {
                EXPECT_THROW(AddResultPart(oneCtx, kLight, power, c.hours, 3, 1), vb::Overflow);
                EXPECT_THROW(book.add(power, c.hours, 3, 1), vb::Overflow);
            } else {
                AddResultPart(oneCtx, kLight, power, c.hours, 3, 1);
                book.add(power, c.hours, 3, 1);
            }
        }
        // Also compared after an overflow, since the months before the failing one stay booked and
        // both ways must leave the same part behind.
        expectSameMonths(one, row, {ComponentId::LightPart});
    }
    // Hand values of the first case: February holds half of 500 W and 1.5 W over 6 hours.
    ResultFixture f;
    f.classInMonths(3, 100, {{2, 0.5f}, {7, 0.25f}});
    auto ctx = f.ctx();
    MonthComponentBookings book(ctx, kLight);
    book.add(500.0f, 6.0f, 3, 1);
    book.add(1.5f, 6.0f, 3, 1);
    // 500 x 6 x 0.5 = 1500 and 1.5 x 6 x 0.5 = 4.5; these sums are exact in single precision.
    EXPECT_EQ(f.store->ResultatByMonth(1, 2).LightPart().Ene(1), 1500.0f + 4.5f);
    EXPECT_EQ(f.store->ResultatByMonth(1, 7).LightPart().Ene(1), 750.0f + 2.25f);
    EXPECT_EQ(f.store->ResultatByMonth(1, 7).LightPart().Eff(1), 500.0f);
}

// Two bookings in turn on one class table are what booking the first, running what lies between and then
// booking the second give: also where either booking fails (what came before it done), where the class is
// out of range, where the operating periods weight the months and where the weights are left to be checked
// month by month.
TEST(MonthlyResults, TwoBookingsInTurnAreTheBookingsOneAfterTheOther) {
    constexpr UnitKey kPerson{ComponentId::PersonPart, 0, 0};
    constexpr UnitKey kSolar{ComponentId::SolarPart, 0, 0};
    const float huge = 3.0e38f;
    const struct {
        const char *name;
        std::vector<std::pair<int, float>> shares;
        int t;
        float powerA, powerB, hours;
        bool periods;
        // The kind of failure expected, as the text that the lambda below returns for it.
        const char *error;
        // Tells whether the step between the bookings is reached: it is when the second booking
        // fails, but not when the first one does or the class is out of range.
        bool betweenRuns;
    } cases[] = {
        {"both booked", {{2, 0.5f}, {7, 0.25f}}, 3, 100.0f, 40.0f, 6.0f, false, "", true},
        {"the second overflows", {{2, 0.5f}, {7, 0.25f}}, 3, 100.0f, huge, 6.0f, false, "overflow", true},
        {"the first overflows", {{2, 0.5f}, {7, 0.25f}}, 3, huge, 40.0f, 6.0f, false, "overflow", false},
        {"a class out of range", {{2, 0.5f}}, 101, 100.0f, 40.0f, 6.0f, false, "subscript", false},
        {"operating periods", {{2, 0.5f}, {7, 0.25f}}, 3, 100.0f, 40.0f, 6.0f, true, "", true},
        {"weights left to each month", {{2, 0.6f}, {7, 0.6f}}, 3, 1.0e-3f, 2.0e-3f, huge, false, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture one;
        ResultFixture both;
        for (ResultFixture *f : {&one, &both}) {
            f->classInMonths(3, 100, c.shares);
            if (c.periods) {
                f->periods->MonthRunMode.at(1) = 1;
                // The factor is set in the persons' column alone, while both books share one class
                // table.
                f->periods->MonthRunFactor.at(2).at(7) = 0.5f; // persons half of July
            }
        }
        auto oneCtx = one.ctx();
        auto bothCtx = both.ctx();
        // One table per fixture, shared by its two books and empty at the start. A table belongs
        // to the classes and shares of its own fixture, so the two fixtures do not share one.
        MonthComponentBookings::ClassMonthsTable oneTable{};
        MonthComponentBookings::ClassMonthsTable bothTable{};
        MonthComponentBookings onePerson(oneCtx, kPerson, oneTable);
        MonthComponentBookings oneSolar(oneCtx, kSolar, oneTable);
        MonthComponentBookings person(bothCtx, kPerson, bothTable);
        MonthComponentBookings solar(bothCtx, kSolar, bothTable);
        // Turns the two expected exceptions into texts that can be compared. Any other exception
        // passes through and fails the test.
        const auto failure = [](auto &&book) -> std::string {
            try {
                book();
            } catch (const vb::Overflow &) {
                return "overflow";
            } catch (const vb::SubscriptOutOfRange &) {
                return "subscript";
            }
            return "";
        };
        bool oneBetween = false;
        bool between = false;
        // The reference: two separate add calls, with the flag set at the point where addInTurn
        // has to call its function.
        EXPECT_EQ(failure([&] {
                      onePerson.add(c.powerA, c.hours, c.t, 1);
                      oneBetween = true;
                      oneSolar.add(c.powerB, c.hours, c.t, 1);
                  }),
                  c.error);
        EXPECT_EQ(failure([&] {
                      // With the second power 3e38 and the weight 6 x 0.5 = 3 the energy overflows
                      // in the second book, after the first is booked and the function has run.
                      MonthComponentBookings::addInTurn(person, c.powerA, solar, c.powerB, c.hours, c.t, 1,
                                                        [&] { between = true; });
                  }),
                  c.error);
        EXPECT_EQ(oneBetween, c.betweenRuns);
        EXPECT_EQ(between, c.betweenRuns);
        // After a failure this checks that the first component's finished months are kept and the
        // second's are the same as with separate calls.
        expectSameMonths(one, both, {ComponentId::PersonPart, ComponentId::SolarPart});
    }
    // Hand values of the first case: February holds half of 6 hours, July a quarter.
    ResultFixture f;
    f.classInMonths(3, 100, {{2, 0.5f}, {7, 0.25f}});
    auto ctx = f.ctx();
    MonthComponentBookings::ClassMonthsTable table{};
    MonthComponentBookings person(ctx, kPerson, table);
    MonthComponentBookings solar(ctx, kSolar, table);
    MonthComponentBookings::addInTurn(person, 100.0f, solar, 40.0f, 6.0f, 3, 1, [] {});
    // The second call finds class 3 already in the table, so this also covers reuse of its month
    // weights.
    MonthComponentBookings::addInTurn(person, 10.0f, solar, 50.0f, 6.0f, 3, 1, [] {});
    // Persons in February: 100 x 6 x 0.5 = 300, then 10 x 6 x 0.5 = 30.
    EXPECT_EQ(f.store->ResultatByMonth(1, 2).PersonPart().Ene(1), 300.0f + 30.0f);
    EXPECT_EQ(f.store->ResultatByMonth(1, 2).SolarPart().Ene(1), 120.0f + 150.0f);
    EXPECT_EQ(f.store->ResultatByMonth(1, 7).PersonPart().Ene(1), 150.0f + 15.0f);
    // The powers follow their own component: the second booking raises solar from 40 to 50, while
    // the persons' 10 leaves 100 standing.
    EXPECT_EQ(f.store->ResultatByMonth(1, 7).SolarPart().Eff(1), 50.0f);
    EXPECT_EQ(f.store->ResultatByMonth(1, 7).PersonPart().Eff(1), 100.0f);
}
