// The balance sums, closing the balance of a run, and the loss energies and transmission units.
#include "results/balance_sums.h"
#include "results/energy_balance.h"
#include "results/loss_energies.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

using namespace qel;
using qeltest::ResultFixture;

namespace {

void setEne(FysikalClass &q, float e0, float e1, float e2) {
    q.setEne(0, e0);
    q.setEne(1, e1);
    q.setEne(2, e2);
}

// A year and twelve months whose gains and losses do not close: every month has heating 100 + 10m by
// day and 50 by night, lighting 20, and losses of walls, windows, roof, slab, ventilation and leakage
// that fall short; the year holds the months' sums plus an extra 10 % of heating.
void openBalance(ResultFixture &f) {
    ResultatClass &R = f.store->Resultat();
    auto book = [](ResultatClass &r, float scale, float heatDay) {
        setEne(r.HeatRad(), scale * (heatDay + 50), scale * heatDay, scale * 50);
        setEne(r.LightPart(), scale * 20, scale * 12, scale * 8);
        setEne(r.Transmission(1, 6), scale * 60, scale * 35, scale * 25);
        setEne(r.Transmission(1, 11), scale * 40, scale * 20, scale * 20);
        setEne(r.Transmission(1, 24), scale * 15, scale * 8, scale * 7);
        setEne(r.Transmission(1, 1), scale * 10, scale * 5, scale * 5);
        setEne(r.Vent(1), scale * 30, scale * 20, scale * 10);
        setEne(r.OfriVent(1), scale * 5, scale * 3, scale * 2);
    };
    double heatDaySum = 0.0;
    for (int m = 1; m <= 12; ++m) {
        book(f.store->ResultatByMonth(1, m), 1.0f, 100.0f + 10.0f * m);
        heatDaySum += 100.0 + 10.0 * m;
    }
    book(R, 12.0f, static_cast<float>(heatDaySum / 12.0));
    R.HeatRad().setEne(0, R.HeatRad().Ene(0) * 1.1f);
    R.HeatRad().setEne(1, R.HeatRad().Ene(1) * 1.1f);
}

} // namespace

TEST(BalanceSums, GainsAndLossesOfTheYearAndAMonth) {
    ResultFixture f;
    ResultatClass &R = f.store->Resultat();
    setEne(R.HeatBatt(), 60, 0, 0);
    setEne(R.SolarPart(), 40, 0, 0);
    setEne(R.CoolBatt(), 30, 0, 0);
    setEne(R.Transmission(1, 16), 70, 0, 0);
    setEne(R.Transmission(2, 16), 500, 0, 0); // the gained part never enters the year losses
    setEne(R.Transmission(1, 2), 500, 0, 0);  // a direction unit never enters any sum
    setEne(R.Transmission(0, 6), 500, 0, 0);
    EXPECT_EQ(SumBalanceGains(*f.store, 0), 100.0f);
    EXPECT_EQ(SumBalanceLosses(*f.store, 0), -100.0f);
    EXPECT_EQ(SumBalanceGains(*f.store, 3), 0.0f);

    ResultatClass &M = f.store->ResultatByMonth(1, 4);
    setEne(M.Transmission(2, 11), 8, 0, 0);
    setEne(M.Vent(2), 2, 0, 0);
    setEne(M.CoolMachWaterFree(), 3, 0, 0);
    EXPECT_EQ(SumBalanceTransVentMonth(*f.store, 1, 0, 4), 10.0f);
    EXPECT_EQ(SumBalanceLossesMonth(*f.store, 1, 0, 4), 7.0f);
    EXPECT_EQ(SumBalanceGainsMonth(*f.store, 1, 0, 5), 0.0f); // created empty on access
    EXPECT_THROW(SumBalanceGainsMonth(*f.store, 3, 0, 1), vb::SubscriptOutOfRange);
}

TEST(BalanceItems, NumberingAndSigns) {
    ResultFixture f;
    EXPECT_EQ(BalanceItemSign(0), 1);
    EXPECT_EQ(BalanceItemSign(7), 1);
    EXPECT_EQ(BalanceItemSign(8), -1);
    EXPECT_EQ(BalanceItemSign(17), -1);
    EXPECT_EQ(BalanceItemSign(18), 1);
    ResultatClass &R = f.store->Resultat();
    EXPECT_EQ(&BalancePartUnit(*f.store, 0), &R.Transmission(1, 1));
    EXPECT_EQ(&BalancePartUnit(*f.store, 18), &R.Transmission(1, 1));
    EXPECT_EQ(&BalancePartUnit(*f.store, 3), &R.SolarPart());
    EXPECT_EQ(&BalancePartUnit(*f.store, 13), &R.Transmission(1, 16));
    EXPECT_EQ(&BalancePartUnit(*f.store, 17), &R.OfriVent(1));
}

TEST(BalanceYear, ABalancedYearIsLeftAlone) {
    ResultFixture f;
    ResultatClass &R = f.store->Resultat();
    setEne(R.HeatRad(), 100, 60, 40);
    setEne(R.Transmission(1, 6), 100, 60, 40);
    auto ctx = f.ctx();
    BalanceYear(ctx);
    EXPECT_EQ(R.Transmission(1, 6).EneValues(), (FysikalClass::Values{100, 60, 40}));
}

TEST(BalanceYear, ClosesTheWholeDayAndTheDayParts) {
    ResultFixture f;
    openBalance(f);
    auto ctx = f.ctx();
    BalanceYear(ctx);
    EXPECT_NEAR(SumBalanceGains(*f.store, 0) + SumBalanceLosses(*f.store, 0), 0.0f, 0.01f);
    // The day parts close together: each gets half of their combined imbalance.
    const float B12 = SumBalanceGains(*f.store, 1) + SumBalanceLosses(*f.store, 1) +
                      SumBalanceGains(*f.store, 2) + SumBalanceLosses(*f.store, 2);
    EXPECT_NEAR(B12, 0.0f, 0.01f);
}

TEST(BalanceYear, AnItemAtOrBelowTheThresholdIsNeverChanged) {
    ResultFixture f;
    ResultatClass &R = f.store->Resultat();
    setEne(R.HeatRad(), 110, 55, 55);
    setEne(R.Transmission(1, 6), 100, 50, 50);
    setEne(R.Transmission(1, 11), 0.001f, 0.0005f, 0.0005f);
    auto ctx = f.ctx();
    BalanceYear(ctx);
    EXPECT_EQ(R.Transmission(1, 11).EneValues(), (FysikalClass::Values{0.001f, 0.0005f, 0.0005f}));
    // The small item keeps its share of the total: the other grows by 100 x 9.999 / 100.001.
    EXPECT_NEAR(R.Transmission(1, 6).Ene(0), 100.0 + 100.0 * 9.999 / 100.001, 1e-4);
}

TEST(BalanceYear, ACorrectionThatTakesAllOfAnItemLeavesNoDivisionByZero) {
    ResultFixture f;
    ResultatClass &R = f.store->Resultat();
    // Gains 0 against losses of 100: the single loss item is corrected to exactly 0.
    setEne(R.Transmission(1, 6), 100, 60, 40);
    auto ctx = f.ctx();
    EXPECT_NO_THROW(BalanceYear(ctx));
    EXPECT_EQ(R.Transmission(1, 6).EneValues(), FysikalClass::Values{});
}

TEST(BalanceMonths, MonthsAgreeWithTheYearAndEachMonthCloses) {
    ResultFixture f;
    openBalance(f);
    auto ctx = f.ctx();
    BalanceYear(ctx);
    BalanceMonths(ctx);
    ResultatClass &R = f.store->Resultat();
    // The gains of the months add up to the year's (agreement threshold 0.001, relative to sums ~2500).
    for (ComponentId id : {ComponentId::HeatRad, ComponentId::LightPart}) {
        double sum = 0.0;
        for (int m = 1; m <= 12; ++m)
            sum += f.store->ResultatByMonth(1, m).component(id).Ene(0);
        EXPECT_NEAR(sum, R.component(id).Ene(0), 0.01);
    }
    // Each month's balance closes within the month threshold.
    for (int m = 1; m <= 12; ++m)
        EXPECT_LE(
            std::fabs(SumBalanceGainsMonth(*f.store, 1, 0, m) + SumBalanceLossesMonth(*f.store, 1, 0, m)),
            0.01f)
            << m;
    // And with the year closed, the months' losses add up to the year's.
    double losses = 0.0;
    for (int m = 1; m <= 12; ++m)
        losses += SumBalanceLossesMonth(*f.store, 1, 0, m);
    EXPECT_NEAR(losses, SumBalanceLosses(*f.store, 0), 0.05);
}

TEST(BalanceMonths, AMonthImbalanceBelowItsThresholdIsNotCorrected) {
    ResultFixture f;
    for (int m = 1; m <= 12; ++m) {
        ResultatClass &M = f.store->ResultatByMonth(1, m);
        setEne(M.HeatRad(), 10.009f, 0, 0);
        setEne(M.Transmission(1, 6), 10.0f, 0, 0);
    }
    setEne(f.store->Resultat().HeatRad(), 12 * 10.009f, 0, 0);
    setEne(f.store->Resultat().Transmission(1, 6), 120.0f, 0, 0);
    auto ctx = f.ctx();
    BalanceMonths(ctx);
    EXPECT_EQ(f.store->ResultatByMonth(1, 3).Transmission(1, 6).Ene(0), 10.0f);
}

// The open balance closed for the year, and class hours in first..last: 10 h and a quarter more class by
// class by day, 14 h by night.
void closedYearWithClassHours(ResultFixture &f, int first, int last) {
    openBalance(f);
    auto ctx = f.ctx();
    BalanceYear(ctx);
    for (int t = first; t <= last; ++t) {
        f.run->TempClassEnergy.at(1).at(t) = 10.0f + static_cast<float>(t - first) / 4.0f;
        f.run->TempClassEnergy.at(2).at(t) = 14.0f;
    }
}

TEST(BalancePartsByClass, ClassTablesSumBackToTheYearItems) {
    ResultFixture f;
    closedYearWithClassHours(f, -20, 20);
    auto ctx = f.ctx();
    auto &hours = f.run->TempClassEnergy;
    auto &parts = f.run->TempClassPartEnergy;
    for (int t = -20; t <= 20; ++t) {
        for (int p = 0; p <= 2; ++p) {
            parts.at(p).at(1).at(t) = 0.5f - 0.01f * static_cast<float>(t); // heating falls with warmth
            parts.at(p).at(7).at(t) = 0.02f;
            parts.at(p).at(11).at(t) = -0.3f + 0.005f * static_cast<float>(t);
            parts.at(p).at(16).at(t) = -0.1f;
        }
    }
    BalancePartsByClass(ctx);
    for (int t = -20; t <= 20; ++t)
        EXPECT_EQ(hours.at(0).at(t), hours.at(1).at(t) + hours.at(2).at(t));
    for (int p = 0; p <= 2; ++p)
        for (int n : {1, 7, 11, 16}) {
            double sum = 0.0;
            for (int t = kClassMin; t <= kClassMax; ++t)
                sum += static_cast<double>(parts.at(p).at(n).at(t)) * hours.at(p).at(t);
            const double year = BalanceItemSign(n) * BalancePartUnit(*f.store, n).Ene(p);
            EXPECT_NEAR(sum, year, 1e-4 * std::fabs(year)) << "day part " << p << ", item " << n;
        }
    // An item without class values gets its energy in the extra slot, over 18 times the hours.
    double dayHours = 0.0;
    for (int t = -20; t <= 20; ++t)
        dayHours += hours.at(1).at(t);
    EXPECT_NEAR(parts.at(1).at(17).at(101), f.store->Resultat().OfriVent(1).Ene(1) / (18.0 * dayHours), 1e-6);
}

TEST(BalancePartsByClass, ADayPartWithoutHoursLeavesTheExtraSlotAtZero) {
    ResultFixture f;
    setEne(f.store->Resultat().HeatRad(), 100, 100, 0);
    auto ctx = f.ctx();
    EXPECT_NO_THROW(BalancePartsByClass(ctx));
    EXPECT_EQ(f.run->TempClassPartEnergy.at(1).at(1).at(101), 0.0f);
}

TEST(BalancePartsByClass, AScaleThatOverflowsStopsAtItsClassWithTheClassesBeforeItScaled) {
    // Day part 1, item 1: class sum 1e30 - 1e30 + 1 = 1 against the year's 1e10, so the scale 1e10 takes
    // class 0's 1e30 beyond a Single.
    ResultFixture f;
    auto &hours = f.run->TempClassEnergy;
    auto &parts = f.run->TempClassPartEnergy;
    for (int t = 0; t <= 2; ++t)
        hours.at(1).at(t) = 1.0f;
    parts.at(1).at(1).at(-1) = 2e-20f; // no hours: outside the sum, but scaled with the row
    parts.at(1).at(1).at(0) = 1e30f;
    parts.at(1).at(1).at(1) = -1e30f;
    parts.at(1).at(1).at(2) = 1.0f;
    BalancePartUnit(*f.store, 1).setEne(1, 1e10);
    auto ctx = f.ctx();
    EXPECT_THROW(BalancePartsByClass(ctx), vb::Overflow);
    EXPECT_EQ(parts.at(1).at(1).at(-1), static_cast<float>(static_cast<double>(2e-20f) * 1e10));
    EXPECT_EQ(parts.at(1).at(1).at(0), 1e30f);
    EXPECT_EQ(parts.at(1).at(1).at(1), -1e30f);
    EXPECT_EQ(parts.at(1).at(1).at(2), 1.0f);
}

// Told that the rows hold 0 outside the classes first..last, the balance by class leaves those classes
// out of its sums and its scaling: the tables come out bit for bit as when it walks every class, and each
// cell that changed lies in a row and classes it names.
TEST(BalancePartsByClass, TheClassesHeldGiveTheSameTablesAsEveryClassAndNameWhatChanged) {
    struct Case {
        const char *name;
        int first, last;  // the classes the parts hold
        int valuesFirst;  // the classes given values: valuesFirst..last
        bool heatReverse; // the heating's class values of the wrong sign: a negative scale
    };
    const Case cases[] = {
        {"the classes with values", -20, 20, -20, false},
        {"a wider span than the values", -30, 25, -20, false},
        {"a negative scale", -20, 20, -20, true},
        {"the span's ends at the table's ends", -100, 100, -100, true},
        {"no class held", 1, 0, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto make = [&c](ResultFixture &f) {
            closedYearWithClassHours(f, kClassMin, kClassMax);
            auto &parts = f.run->TempClassPartEnergy;
            for (int t = c.valuesFirst; t <= c.last; ++t)
                for (int p = 0; p <= 2; ++p) {
                    const float heat = 0.5f - 0.01f * static_cast<float>(t);
                    parts.at(p).at(1).at(t) = c.heatReverse ? -heat : heat;
                    parts.at(p).at(7).at(t) = 0.02f;
                    parts.at(p).at(11).at(t) = -0.3f + 0.005f * static_cast<float>(t);
                    parts.at(p).at(16).at(t) = -0.1f;
                    parts.at(p).at(19).at(t) = 3.0f; // not an item: never changed
                }
        };
        ResultFixture every;
        make(every);
        auto everyCtx = every.ctx();
        BalancePartsByClass(everyCtx);

        ResultFixture held;
        make(held);
        const auto before = std::make_unique<RunTableInputs>(*held.run);
        auto heldCtx = held.ctx();
        const BalancedClassParts changed = BalancePartsByClass(heldCtx, c.first, c.last);

        EXPECT_EQ(std::memcmp(&held.run->TempClassPartEnergy, &every.run->TempClassPartEnergy,
                              sizeof held.run->TempClassPartEnergy),
                  0);
        EXPECT_EQ(std::memcmp(&held.run->TempClassEnergy, &every.run->TempClassEnergy,
                              sizeof held.run->TempClassEnergy),
                  0);
        int unnamed = 0;
        for (int p = 0; p <= 2; ++p)
            for (int j = 0; j <= 20; ++j)
                for (int t = kClassMin; t <= 101; ++t) {
                    const float was = before->TempClassPartEnergy.at(p).at(j).at(t);
                    const float now = held.run->TempClassPartEnergy.at(p).at(j).at(t);
                    if (std::memcmp(&was, &now, sizeof now) == 0)
                        continue;
                    const std::uint32_t bit = j <= 17 ? 1u << j : 0u;
                    const bool named = (changed.whole[p] & bit) != 0 ||
                                       ((changed.scaled[p] & bit) != 0 && t >= c.first && t <= c.last) ||
                                       ((changed.extra[p] & bit) != 0 && t == 101);
                    if (!named && ++unnamed <= 5)
                        ADD_FAILURE() << "day part " << p << " row " << j << " class " << t << " changed";
                }
        EXPECT_EQ(unnamed, 0);
        if (c.heatReverse) {
            EXPECT_NE(changed.whole[1] & (1u << 1), 0u);
        }
    }
}

// Each scaled part is its value times the year's item over the row's hour-weighted sum, the sum taken
// in double class by class from the lowest: worked out here cell by cell, over spans whose classes come
// in fours and not, with classes without hours among them and a part of its own in every row.
TEST(BalancePartsByClass, EachPartIsScaledByTheYearOverItsHourWeightedSum) {
    struct Case {
        const char *name;
        int first, last;
    };
    const Case cases[] = {{"classes in fours with hourless ones", -20, 23},
                          {"a span not in fours", -3, 2},
                          {"one class", 6, 6},
                          {"the whole table", -100, 100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture f;
        auto &hours = f.run->TempClassEnergy;
        auto &parts = f.run->TempClassPartEnergy;
        for (int t = c.first; t <= c.last; ++t) {
            hours.at(1).at(t) = t % 7 == 0 ? 0.0f : 3.0f + 0.25f * static_cast<float>(t + 100);
            hours.at(2).at(t) = t % 5 == 0 ? 0.0f : 11.0f - 0.01f * static_cast<float>(t);
            for (int p = 0; p <= 2; ++p)
                for (int j = 1; j <= 17; ++j)
                    parts.at(p).at(j).at(t) =
                        static_cast<float>(BalanceItemSign(j)) *
                        (0.1f + 0.01f * static_cast<float>(j) + 0.003f * static_cast<float>(t + 100) +
                         0.07f * static_cast<float>(p));
        }
        for (int p = 0; p <= 2; ++p)
            for (int n = 1; n <= 17; ++n)
                BalancePartUnit(*f.store, n).setEne(p, 1000.0 + 10.0 * n + 5.0 * p);
        const auto before = std::make_unique<RunTableInputs>(*f.run);
        auto ctx = f.ctx();
        BalancePartsByClass(ctx, c.first, c.last);
        int wrong = 0;
        for (int p = 0; p <= 2; ++p)
            for (int j = 1; j <= 17; ++j) {
                double sum = 0.0;
                for (int t = c.first; t <= c.last; ++t) {
                    const float h = p == 0 ? hours.at(1).at(t) + hours.at(2).at(t) : hours.at(p).at(t);
                    if (h > 0.0f)
                        sum += static_cast<double>(before->TempClassPartEnergy.at(p).at(j).at(t)) * h;
                }
                const float year =
                    static_cast<float>(BalanceItemSign(j)) * BalancePartUnit(*f.store, j).Ene(p);
                const double scale = static_cast<double>(year) / sum;
                for (int t = c.first; t <= c.last; ++t) {
                    const float want =
                        static_cast<float>(before->TempClassPartEnergy.at(p).at(j).at(t) * scale);
                    const float got = parts.at(p).at(j).at(t);
                    if (std::memcmp(&want, &got, sizeof got) != 0 && ++wrong <= 5)
                        ADD_FAILURE() << "day part " << p << " row " << j << " class " << t << ": " << got
                                      << ", not " << want;
                }
            }
        EXPECT_EQ(wrong, 0);
    }
}

// ---- Loss energies and transmission units ----

TEST(LossEnergies, WeekMeanOfYearMonthsAndClasses) {
    ResultFixture f;
    auto ctx = f.ctx();
    ResultatClass &R = f.store->Resultat();
    setEne(R.Vent(1), 700, 350, 350);
    setEne(R.OfriVent(1), 70, 0, 70);
    setEne(R.Transmission(1, 24), 7, 7, 0);
    setEne(R.Transmission(2, 24), 7, 7, 0); // part 2 is not averaged
    setEne(f.store->ResultatByMonth(1, 5).Transmission(1, 3), 14, 0, 14);
    f.run->TempClassPartEnergy.at(2).at(19).at(-7) = 7.0f;
    f.run->USERDAY_I = 1;
    StoreLossEnergies(ctx);

    setEne(R.Vent(1), 0, 0, 0);
    setEne(R.OfriVent(1), 0, 0, 0);
    setEne(R.Transmission(1, 24), 0, 0, 0);
    setEne(R.Transmission(2, 24), 0, 0, 0);
    setEne(f.store->ResultatByMonth(2, 5).Transmission(1, 3), 7, 0, 7);
    f.run->TempClassPartEnergy.at(2).at(19).at(-7) = 0.0f;
    f.run->USERDAY_I = 2;
    AverageLossEnergies(ctx);
    EXPECT_EQ(R.Vent(1).EneValues(), (FysikalClass::Values{500, 250, 250}));
    EXPECT_EQ(R.OfriVent(1).Ene(2), 50.0f);
    EXPECT_EQ(R.Transmission(1, 24).Ene(1), 5.0f);
    EXPECT_EQ(R.Transmission(2, 24).Ene(1), 0.0f);
    EXPECT_EQ(f.store->ResultatByMonth(2, 5).Transmission(1, 3).Ene(2), 12.0f); // (2 x 7 + 5 x 14) / 7
    EXPECT_EQ(f.run->TempClassPartEnergy.at(2).at(19).at(-7), 5.0f);
}

TEST(LossEnergies, TheWeekFollowsTheProjectsDaysPerWeek) {
    ResultFixture f;
    f.project->DayTypeFactor.at(1) = 6.0f;
    f.project->DayTypeFactor.at(2) = 1.0f;
    auto ctx = f.ctx();
    ResultatClass &R = f.store->Resultat();
    setEne(R.Transmission(1, 2), 700, 0, 0);
    f.run->USERDAY_I = 1;
    StoreLossEnergies(ctx);
    setEne(R.Transmission(1, 2), 0, 0, 0);
    f.run->USERDAY_I = 2;
    AverageLossEnergies(ctx);
    EXPECT_EQ(R.Transmission(1, 2).Ene(0), 600.0f);
}

TEST(DistributeTransmission, YearGroupsFollowTheirCorrectedTotals) {
    ResultFixture f;
    ResultatClass &R = f.store->Resultat();
    for (int u = 7; u <= 10; ++u)
        setEne(R.Transmission(1, u), 0.00002f, 0, 0); // below the year threshold together
    setEne(R.Transmission(1, 11), 4, 0, 0);
    setEne(R.Transmission(1, 2), 0.0005f, 0, 0); // 0.0005 alone: scaled
    setEne(R.Transmission(1, 6), 10, 0, 0);
    setEne(R.Transmission(1, 22), 10, 0, 0);
    setEne(R.Transmission(1, 23), 30, 0, 0);
    setEne(R.Transmission(1, 24), 80, 0, 0);
    auto ctx = f.ctx();
    DistributeTransmissionYear(ctx);
    EXPECT_NEAR(R.Transmission(1, 2).Ene(0), 10.0f, 1e-4);
    EXPECT_EQ(R.Transmission(1, 8).Ene(0), 0.00002f);
    EXPECT_FLOAT_EQ(R.Transmission(1, 23).Ene(0), 60.0f);
}

TEST(DistributeTransmission, ByFacadeRebuildsDirectionSumsAndTheGrandTotal) {
    ResultFixture f;
    f.project->All_Direction_NetArea_UA.at(2) = 5.0f;
    ResultatClass &R = f.store->Resultat();
    for (int k = 1; k <= 2; ++k) {
        for (int u = 2; u <= 5; ++u)
            setEne(R.Transmission(k, u), 1, 1, 0);
        setEne(R.Transmission(k, 6), 8, 8, 0);
        setEne(R.Transmission(k, 11), 12, 12, 0); // windows split evenly
        setEne(R.Transmission(k, 16), 0.0004f, 0, 0);
        setEne(R.Transmission(k, 24), 6, 6, 0);
        setEne(R.Transmission(k, 1), 3, 3, 0);
    }
    DistributeTransmissionByFacade(R, *f.project);
    for (int k = 1; k <= 2; ++k)
        for (int p = 0; p <= 2; ++p) {
            for (int dir = 0; dir <= 3; ++dir)
                EXPECT_FLOAT_EQ(R.Transmission(k, 17 + dir).Ene(p), R.Transmission(k, 2 + dir).Ene(p) +
                                                                        R.Transmission(k, 7 + dir).Ene(p) +
                                                                        R.Transmission(k, 12 + dir).Ene(p));
            EXPECT_FLOAT_EQ(R.Transmission(k, 0).Ene(p), R.Transmission(k, 21).Ene(p) +
                                                             R.Transmission(k, 24).Ene(p) +
                                                             R.Transmission(k, 1).Ene(p));
        }
    EXPECT_EQ(R.Transmission(1, 3).Ene(0), 2.0f);
    EXPECT_EQ(R.Transmission(2, 9).Ene(1), 3.0f);
    EXPECT_FLOAT_EQ(R.Transmission(1, 17).Ene(0), 2.0f + 3.0f + 0.0001f);
    EXPECT_FLOAT_EQ(R.Transmission(1, 0).Ene(0), 8.0f + 12.0f + 0.0004f + 6.0f + 3.0f);
}

// A facade group whose parts hold (next to) nothing gets its total split evenly, but only while some facade
// has a UA: without one the parts are 0. Hand values for both.
TEST(DistributeTransmission, AnEmptyFacadeGroupIsSplitEvenlyOnlyWhenTheFacadesHaveAUA) {
    for (const float ua : {0.0f, 2.5f}) {
        SCOPED_TRACE(ua);
        ResultFixture f;
        f.project->All_Direction_NetArea_UA.at(3) = ua;
        ResultatClass &R = f.store->Resultat();
        setEne(R.Transmission(1, 11), 12, 4, 8);
        setEne(R.Transmission(1, 8), 0.0002f, 0, 0);
        setEne(R.Transmission(1, 2), 1, 0, 0);
        setEne(R.Transmission(1, 6), 3, 0, 0);
        DistributeTransmissionByFacade(R, *f.project);
        const float each[3] = {ua == 0.0f ? 0.0f : 3.0f, ua == 0.0f ? 0.0f : 1.0f, ua == 0.0f ? 0.0f : 2.0f};
        for (int p = 0; p <= 2; ++p) {
            SCOPED_TRACE(p);
            for (int u = 7; u <= 10; ++u)
                EXPECT_EQ(R.Transmission(1, u).Ene(p), each[p]);
            EXPECT_EQ(R.Transmission(1, 2).Ene(p), p == 0 ? 3.0f : 0.0f);
            EXPECT_EQ(R.Transmission(1, 17).Ene(p), (p == 0 ? 3.0f : 0.0f) + each[p]);
            EXPECT_EQ(R.Transmission(1, 21).Ene(p), (p == 0 ? 3.0f : 0.0f) + 4.0f * each[p]);
        }
    }
}

// A sum that passes the energy limit is stored as the limit, as the Ene setter stores it, and the sums
// after it add the limit: the facades' 2.8E12 Wh become 1E12 in part 21, which part 1's -1E12 cancels.
TEST(DistributeTransmission, ASumBeyondTheEnergyLimitIsStoredAsTheLimit) {
    ResultFixture f;
    ResultatClass &R = f.store->Resultat();
    const float limit = static_cast<float>(FysikalClass::kEnergyLimit);
    for (int u = 2; u <= 15; ++u)
        setEne(R.Transmission(1, u), 1, 0, 0);
    setEne(R.Transmission(1, 6), limit, 0, 0);
    setEne(R.Transmission(1, 11), 9e11f, 0, 0);
    setEne(R.Transmission(1, 16), 9e11f, 0, 0);
    setEne(R.Transmission(1, 1), -1e12f, 0, 0);
    DistributeTransmissionByFacade(R, *f.project);
    const float walls = limit / 4.0f;  // each of the four, from the group's total
    const float others = 9e11f / 4.0f; // windows and the third group
    for (int dir = 0; dir <= 3; ++dir) {
        EXPECT_EQ(R.Transmission(1, 2 + dir).Ene(0), walls);
        EXPECT_EQ(R.Transmission(1, 7 + dir).Ene(0), others);
        EXPECT_EQ(R.Transmission(1, 17 + dir).Ene(0), walls + others + others); // 7E11, below the limit
    }
    EXPECT_EQ(R.Transmission(1, 21).Ene(0), limit);
    EXPECT_EQ(R.Transmission(1, 0).Ene(0), 0.0f);
}

// An overflow stops the spread where it happens: day part by day part, the gained set after the lost one.
// Every day part and set holds a window total of 12 (so each window 3, each direction 3, part 21 and the
// grand total 12); two walls of -3E38 in one of them overflow its wall sum before anything of it is set.
TEST(DistributeTransmission, AnOverflowLeavesTheDayPartsAndSetsBeforeItSpreadAndTheRestAsTheyWere) {
    struct Case {
        int p, k; // where the walls overflow
    };
    for (const Case c : {Case{1, 1}, Case{0, 2}, Case{2, 2}}) {
        SCOPED_TRACE(testing::Message() << "day part " << c.p << ", set " << c.k);
        ResultFixture f;
        f.project->All_Direction_NetArea_UA.at(1) = 1.0f;
        ResultatClass &R = f.store->Resultat();
        for (int k = 1; k <= 2; ++k)
            setEne(R.Transmission(k, 11), 12, 12, 12);
        R.Transmission(c.k, 2).setEne(c.p, -3e38);
        R.Transmission(c.k, 3).setEne(c.p, -3e38);
        EXPECT_THROW(DistributeTransmissionByFacade(R, *f.project), vb::Overflow);
        for (int p = 0; p <= 2; ++p)
            for (int k = 1; k <= 2; ++k) {
                const bool spread = p < c.p || (p == c.p && k < c.k);
                SCOPED_TRACE(testing::Message() << "day part " << p << ", set " << k);
                EXPECT_EQ(R.Transmission(k, 8).Ene(p), spread ? 3.0f : 0.0f);
                EXPECT_EQ(R.Transmission(k, 19).Ene(p), spread ? 3.0f : 0.0f);
                EXPECT_EQ(R.Transmission(k, 0).Ene(p), spread ? 12.0f : 0.0f);
                EXPECT_EQ(R.Transmission(k, 2).Ene(p), p == c.p && k == c.k ? -3e38f : 0.0f);
            }
    }
}

// Each day part takes its own way: the whole day's walls and roof are scaled to their totals, the day's
// and the night's hold next to nothing (sums below 0.001, not 0) and get their totals split evenly. The
// windows and doors are scaled in every day part; both sets alike, but for the gained set's whole-day walls,
// which are negative.
TEST(DistributeTransmission, EachDayPartIsScaledOrSplitOnItsOwn) {
    ResultFixture f;
    f.project->All_Direction_NetArea_UA.at(4) = 2.0f;
    ResultatClass &R = f.store->Resultat();
    for (int k = 1; k <= 2; ++k) {
        setEne(R.Transmission(k, 2), 1, 0.0001f, 0.0001f);
        setEne(R.Transmission(k, 3), 2, 0.0001f, 0);
        setEne(R.Transmission(k, 4), 3, 0.0001f, 0);
        setEne(R.Transmission(k, 5), 4, 0.0001f, 0.0001f);
        setEne(R.Transmission(k, 6), 20, 8, 4);
        for (int u = 7; u <= 10; ++u)
            setEne(R.Transmission(k, u), 1, 1, 1);
        setEne(R.Transmission(k, 11), 4, 4, 4);
        for (int u = 12; u <= 15; ++u)
            setEne(R.Transmission(k, u), 1, 1, 1);
        setEne(R.Transmission(k, 16), 8, 8, 8);
        setEne(R.Transmission(k, 22), 10, 0.0001f, 0.0004f);
        setEne(R.Transmission(k, 23), 30, 0.0002f, 0);
        setEne(R.Transmission(k, 24), 80, 6, 2);
    }
    for (int u = 2; u <= 6; ++u)
        R.Transmission(2, u).setEne(0, -R.Transmission(2, u).Ene(0));
    DistributeTransmissionByFacade(R, *f.project);
    const float walls[3][4] = {{2, 4, 6, 8}, {2, 2, 2, 2}, {1, 1, 1, 1}};
    const float roof[3][2] = {{20, 60}, {3, 3}, {1, 1}};
    for (int k = 1; k <= 2; ++k)
        for (int p = 0; p <= 2; ++p) {
            SCOPED_TRACE(testing::Message() << "set " << k << ", day part " << p);
            const float sign = k == 2 && p == 0 ? -1.0f : 1.0f;
            for (int dir = 0; dir <= 3; ++dir) {
                EXPECT_EQ(R.Transmission(k, 2 + dir).Ene(p), sign * walls[p][dir]);
                EXPECT_EQ(R.Transmission(k, 7 + dir).Ene(p), 1.0f);
                EXPECT_EQ(R.Transmission(k, 12 + dir).Ene(p), 2.0f);
                EXPECT_EQ(R.Transmission(k, 17 + dir).Ene(p), sign * walls[p][dir] + 3.0f);
            }
            EXPECT_EQ(R.Transmission(k, 22).Ene(p), roof[p][0]);
            EXPECT_EQ(R.Transmission(k, 23).Ene(p), roof[p][1]);
            EXPECT_EQ(R.Transmission(k, 0).Ene(p),
                      R.Transmission(k, 6).Ene(p) + 12.0f + R.Transmission(k, 24).Ene(p));
        }
}

// A set may hold one object in two places: the spread then reads what it wrote there a step before, unit
// by unit and day part by day part. Walls of 1 to a total of 8 (10 in the gained set, whose last three are
// 1 too): the shared wall is scaled twice.
TEST(DistributeTransmission, APartInTwoPlacesTakesBothSteps) {
    struct Case {
        const char *name;
        int k2, u2;              // the second place of wall 2 of the lost set
        float wall2, wall3, all; // then in the lost set, and its facades' sum
    };
    // In the set: wall 2 becomes 2 x 1, then wall 3 (the same) 2 x 2. Across the sets: 2 x 1 in the lost
    // set, whose sums take it, then 10 / (2 + 3) x 2 in the gained one.
    const Case cases[] = {{"in the set", 1, 3, 4.0f, 4.0f, 12.0f},
                          {"across the sets", 2, 2, 4.0f, 2.0f, 8.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture f;
        ResultatClass &R = f.store->Resultat();
        for (int k = 1; k <= 2; ++k) {
            for (int u = 2; u <= 5; ++u)
                setEne(R.Transmission(k, u), 1, 1, 1);
            setEne(R.Transmission(k, 6), k == 1 ? 8.0f : 10.0f, k == 1 ? 8.0f : 10.0f, k == 1 ? 8.0f : 10.0f);
        }
        R.setTransmission(c.k2, c.u2, R.ref(UnitKey::of(ComponentId::Transmission, 1, 2)));
        DistributeTransmissionByFacade(R, *f.project);
        for (int p = 0; p <= 2; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(R.Transmission(1, 2).Ene(p), c.wall2);
            EXPECT_EQ(R.Transmission(1, 3).Ene(p), c.wall3);
            EXPECT_EQ(R.Transmission(1, 4).Ene(p), 2.0f);
            EXPECT_EQ(R.Transmission(1, 21).Ene(p), c.all);
        }
    }
}
