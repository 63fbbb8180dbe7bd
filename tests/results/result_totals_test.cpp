// The totals of a day type, the component parts and the delivered-energy sums.
#include "results/component_parts.h"
#include "results/resultat_class.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::NumberTexts;

namespace {

// The bounds run from 1 to 2, so the day part's index is used directly and there is no entry for
// the whole day.
vb::OffsetArray<float, 1, 2> pair(float day, float night) {
    vb::OffsetArray<float, 1, 2> a;
    a.at(1) = day;
    a.at(2) = night;
    return a;
}

// Goes through the Ene setter, which caps a value at the energy limit; a test that needs larger
// values must use storeEne.
void setEne(FysikalClass &q, float e0, float e1, float e2) {
    q.setEne(0, e0);
    q.setEne(1, e1);
    q.setEne(2, e2);
}

} // namespace

// Sum1 overwrites the day parts' Maxeff with their Eff, even where the old maximum was larger: 900
// becomes 400. The whole day's Maxeff, index 0, stays as it was.
TEST(ResultTotals, Sum1TakesMaximaFromPowersAndPricesTheChillers) {
    NumberTexts texts;
    ResultatClass r(texts);
    r.BuildingHeat().setMaxeff(1, 900.0);
    r.BuildingHeat().setEff(1, 400.0);
    r.BuildingHeat().setEff(2, 300.0);
    r.BuildingHeat().setMaxeff(0, 77.0);
    r.CoolMachEl().setEff(1, 10.0);
    r.CoolMachEl().setEff(2, 20.0);
    FixedTable2<float, 0, 2, 0, 3> tariffs{};
    // Column 2 of the tariff table prices the chillers' power, one row for each day part: 10 * 1.5
    // = 15 and 20 * 0.5 = 10.
    tariffs.at(1).at(2) = 1.5f;
    tariffs.at(2).at(2) = 0.5f;
    r.Sum1(tariffs);
    EXPECT_EQ(r.BuildingHeat().Maxeff(1), 400.0f);
    EXPECT_EQ(r.BuildingHeat().Maxeff(2), 300.0f);
    EXPECT_EQ(r.BuildingHeat().Maxeff(0), 77.0f);
    EXPECT_EQ(r.CoolMachEl().KostEff(1), 15.0f);
    EXPECT_EQ(r.CoolMachEl().KostEff(2), 10.0f);
    EXPECT_EQ(r.CoolMachEl().Maxeff(2), 20.0f);

    // The first dimension ends at 1, so the lookup for day part 2 has no row and throws.
    const FixedTable2<float, 0, 1, 0, 3> tooSmall{};
    EXPECT_THROW(r.Sum1(tooSmall), vb::SubscriptOutOfRange);
}

TEST(ResultTotals, Sum2ScalesDayPartsToNominalHours) {
    NumberTexts texts;
    ResultatClass r(texts);
    // The whole day is set to 7, which is not the sum of its parts, so the test can see that Sum2
    // leaves it alone for these components.
    setEne(r.PersonPart(), 7, 10, 10);
    setEne(r.LightPart(), 7, 10, 10);
    setEne(r.HeatBatt(), 7, 10, 10);
    setEne(r.HeatRad(), 7, 10, 10);
    setEne(r.Transmission(1, 6), 0, 10, 10);
    setEne(r.Transmission(2, 6), 0, 1, 2);
    // The first pair scales the persons and the transmission, the second pair the lighting and the
    // heating battery. The radiators take neither.
    r.Sum2(1, pair(2, 3), pair(4, 5));
    EXPECT_EQ(r.PersonPart().EneValues(), (FysikalClass::Values{7, 20, 30}));
    EXPECT_EQ(r.LightPart().EneValues(), (FysikalClass::Values{7, 40, 50}));
    EXPECT_EQ(r.HeatBatt().EneValues(), (FysikalClass::Values{7, 40, 50}));
    EXPECT_EQ(r.HeatRad().EneValues(), (FysikalClass::Values{7, 10, 10}));
    // The parts are scaled before they are summed: 10 * 2 + 10 * 3 = 50. The other part gives 1 *
    // 2 + 2 * 3 = 8, and part 0 is their sum, 50 + 8 = 58.
    EXPECT_EQ(r.Transmission(1, 6).EneValues(), (FysikalClass::Values{50, 20, 30}));
    EXPECT_EQ(r.Transmission(0, 6).EneValues(), (FysikalClass::Values{58, 22, 36}));
}

TEST(ResultTotals, Sum2WithoutSupplyAirClearsTheAirSideDayParts) {
    NumberTexts texts;
    // Systems 4 and 5 take the same branch, which zeroes power and energy of both day parts where
    // other systems scale them.
    for (double system : {4.0, 5.0}) {
        ResultatClass r(texts);
        for (FysikalClass *q : {&r.HeatBatt(), &r.CoolMachEl(), &r.CoolCh()}) {
            setEne(*q, 9, 10, 10);
            q->setEff(0, 8.0);
            q->setEff(1, 8.0);
        }
        setEne(r.Transmission(1, 2), 0, 10, 10);
        r.Sum2(system, pair(2, 3), pair(4, 5));
        // Index 0 is not cleared with the day parts and keeps its 9.
        EXPECT_EQ(r.HeatBatt().EneValues(), (FysikalClass::Values{9, 0, 0}));
        EXPECT_EQ(r.HeatBatt().EffValues(), (FysikalClass::Values{8, 0, 0}));
        EXPECT_EQ(r.CoolMachEl().EneValues(), (FysikalClass::Values{9, 0, 0}));
        // CoolCh is neither cleared nor scaled here, unlike the two components above.
        EXPECT_EQ(r.CoolCh().EneValues(), (FysikalClass::Values{9, 10, 10}));
        // Unit 2 is scaled like the others but gets no sum at index 0, whereas units 6 and 24 do.
        EXPECT_EQ(r.Transmission(1, 2).EneValues(), (FysikalClass::Values{0, 20, 30})); // no whole day
    }
}

TEST(ResultTotals, Sum2WithUnitFactorsOnlyFormsTheTransmissionParts) {
    NumberTexts texts;
    ResultatClass r(texts);
    setEne(r.SecHeat(), 1, 2, 3);
    setEne(r.Transmission(2, 24), 0, 2, 3);
    // With factors of 1 the scaling changes nothing, so what differs afterwards comes from the
    // summing alone: 2 + 3 = 5 for part 2, and part 0 equals it because part 1 is empty.
    r.Sum2(2, pair(1, 1), pair(1, 1));
    EXPECT_EQ(r.SecHeat().EneValues(), (FysikalClass::Values{1, 2, 3}));
    EXPECT_EQ(r.Transmission(2, 24).Ene(0), 5.0f);
    EXPECT_EQ(r.Transmission(0, 24).EneValues(), (FysikalClass::Values{5, 2, 3}));
}

TEST(ResultTotals, TransmissionAndSolarSums) {
    NumberTexts texts;
    ResultatClass r(texts);
    setEne(r.Vent(1), 0, 4, 6);
    setEne(r.Vent(2), 0, 1, 1);
    r.Vent(1).setKostEne(1, 3.0);
    // Vent 4 lies outside the pair that is summed and must keep its 9s.
    setEne(r.Vent(4), 9, 9, 9);
    r.OfriVent(1).setEff(1, 12.0);
    r.SetSumEne_Transmission();
    EXPECT_EQ(r.Vent(1).Ene(0), 10.0f);
    // The whole day's cost is summed within a part, 3 + 0, but the day parts' costs are not
    // carried over into Vent 0.
    EXPECT_EQ(r.Vent(1).KostEne(0), 3.0f);
    EXPECT_EQ(r.Vent(0).EneValues(), (FysikalClass::Values{12, 5, 7}));
    EXPECT_EQ(r.Vent(0).KostEne(1), 0.0f);
    EXPECT_EQ(r.OfriVent(0).Eff(1), 0.0f); // powers are not combined
    EXPECT_EQ(r.Vent(4).EneValues(), (FysikalClass::Values{9, 9, 9}));

    r.SolarPart().setEff(1, 6.0);
    r.SolarPart().setEff(2, 6.0);
    setEne(r.SolarPart(), 0, 1, 2);
    r.SetSumSolar();
    // Two powers of 6 give 6 and not 12, because powers are not added over the day parts; the
    // energies are, 1 + 2 = 3.
    EXPECT_EQ(r.SolarPart().Eff(0), 6.0f);
    EXPECT_EQ(r.SolarPart().Ene(0), 3.0f);
}

// The ventilation's pair (Vent 1 lost, Vent 2 gained) into Vent 0, by hand: each part's whole day, the
// combined day parts (the Ene setter's limit applies to them) and the combined whole day. An overflow
// stops where it arises, what came before it stored; the transmission parts and the leakage come first.
TEST(ResultTotals, TheCombinedPartsByCase) {
    using V = FysikalClass::Values;
    // One such value fits a Single, but two add up to 4e38, above its largest value of about
    // 3.4e38.
    const float big = 2.0e38f;
    const float limit = static_cast<float>(FysikalClass::kEnergyLimit); // 999999995904
    // The 9s are old whole-day values. They are replaced when the sum succeeds and remain where
    // the overflow stops it. In the fourth case the combined whole day is limit + limit, not 3e38,
    // since it is formed from the day parts after the setter has capped them.
    const struct {
        const char *name;
        V lost, gained;
        bool overflows;
        V lostAfter, gainedAfter, combinedAfter;
    } cases[] = {
        {"plain sums", {9, 4, 6}, {9, 1, 1}, false, {10, 4, 6}, {2, 1, 1}, {12, 5, 7}},
        {"negative parts", {9, -4, 6}, {9, 1, -8}, false, {2, -4, 6}, {-7, 1, -8}, {-5, -3, -2}},
        {"a combined day part above the limit",
         {9, 6e11f, 1},
         {9, 6e11f, 1},
         false,
         {6e11f + 1, 6e11f, 1},
         {6e11f + 1, 6e11f, 1},
         {limit, limit, 2}},
        {"every sum a Single, though not all of them together",
         {9, 1.5e38f, 0},
         {9, 0, 1.5e38f},
         false,
         {1.5e38f, 1.5e38f, 0},
         {1.5e38f, 0, 1.5e38f},
         {limit + limit, limit, limit}},
        {"the lost part's whole day", {9, big, big}, {9, 1, 1}, true, {9, big, big}, {9, 1, 1}, {5, 5, 5}},
        {"a combined day part",
         {9, big, 1},
         {9, big, 1},
         true,
         {big + 1, big, 1},
         {big + 1, big, 1},
         {5, 5, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NumberTexts texts;
        ResultatClass r(texts);
        setEne(r.OfriVent(1), 0, 1, 2);
        setEne(r.OfriVent(2), 0, 3, 4);
        // The 5s show whether the combined part was written at all before an overflow.
        setEne(r.Vent(0), 5, 5, 5);
        // Stored as they are: the parts may hold what the Ene setter would not store.
        for (int i = 0; i <= 2; ++i) {
            r.Vent(1).storeEne(i, c.lost[static_cast<std::size_t>(i)]);
            r.Vent(2).storeEne(i, c.gained[static_cast<std::size_t>(i)]);
        }
        // The combined part gets costs of its own, 1 and 0.5, so its whole day must come to 1.5.
        // Adding the two parts' costs would give 5.
        r.Vent(1).setKostEne(1, 3.0);
        r.Vent(2).setKostEne(2, 2.0);
        r.Vent(0).setKostEne(1, 1.0);
        r.Vent(0).setKostEne(2, 0.5);
        if (c.overflows)
            EXPECT_THROW(r.SetSumEne_Transmission(), vb::Overflow);
        else
            r.SetSumEne_Transmission();
        // The leakage pair is summed before the ventilation, so its result is stored even in the
        // cases that throw: 3 + 7 = 10 for the whole day.
        EXPECT_EQ(r.OfriVent(0).EneValues(), (V{10, 4, 6}));
        EXPECT_EQ(r.Vent(1).EneValues(), c.lostAfter);
        EXPECT_EQ(r.Vent(2).EneValues(), c.gainedAfter);
        EXPECT_EQ(r.Vent(0).EneValues(), c.combinedAfter);
        // The costs of energy: each part's whole day from its own day parts, once the energies passed.
        const bool passed = !c.overflows;
        // A whole day that no longer holds the old 9 shows that this part's energy sum passed. Its
        // cost was then stored too, even if the combined part overflowed later.
        EXPECT_EQ(r.Vent(1).KostEne(0), passed || c.lostAfter[0] != c.lost[0] ? 3.0f : 0.0f);
        EXPECT_EQ(r.Vent(0).KostEne(0), passed ? 1.5f : 0.0f);
    }
}

TEST(ComponentParts, SetAndCombine) {
    FysikalClass q;
    q.setKostEne(1, 4.0);
    // The arguments are the two powers and then the two energies. Index 0 gets the larger power,
    // 5, and the sum of the energies, 2 + 4 = 6. Costs are left alone.
    SetComponentParts(q, 5, 3, 2, 4);
    EXPECT_EQ(q.EffValues(), (FysikalClass::Values{5, 5, 3}));
    EXPECT_EQ(q.MaxeffValues(), (FysikalClass::Values{5, 5, 3}));
    EXPECT_EQ(q.EneValues(), (FysikalClass::Values{6, 2, 4}));
    EXPECT_EQ(q.KostEne(1), 4.0f);
    // A second call replaces the values; the earlier maximum of 5 does not survive.
    SetComponentParts(q, 0, 0, 0, 0);
    EXPECT_EQ(q.EneValues(), FysikalClass::Values{});
    EXPECT_EQ(q.MaxeffValues(), FysikalClass::Values{});

    // The stale 99 must not take part in the maximum: index 0 is formed anew from the day parts, 2
    // and 0.
    q.setEff(0, 99.0);
    q.setEff(1, 2.0);
    q.setEne(1, 1.0);
    q.setEne(2, 2.0);
    CombineComponentParts(q);
    EXPECT_EQ(q.Eff(0), 2.0f);
    EXPECT_EQ(q.Ene(0), 3.0f);
}

TEST(DeliveredEnergy, MonthsAndYearTotals) {
    qeltest::ResultFixture f;
    auto ctx = f.ctx();
    ResultatClass &R = f.store->Resultat();
    setEne(R.LightPart(), 120, 80, 40);
    // These 55s must not reach the year, whose hot water comes from the yearly figure below.
    setEne(R.HotWater(), 55, 55, 55);
    for (int m = 1; m <= 12; ++m) {
        ResultatClass &M = f.store->ResultatByMonth(1, m);
        setEne(M.LightPart(), 10, 6, 4);
        setEne(M.FanPart(), 1, 1, 0);
        setEne(M.HeatRad(), 2, 1, 1);
        setEne(M.CoolBatt(), 3, 3, 0);
    }
    f.hotWater->QVV.Ene.at(0) = 0.0365f; // 36.5 Wh a year, 0.1 a day
    SumDeliveredEnergy(ctx);
    // Month 0 holds the year. Its components are copied from the overall result, while its totals
    // are added up from the twelve months.
    ResultatClass &Y = f.store->ResultatByMonth(1, 0);
    EXPECT_EQ(Y.LightPart().EneValues(), (FysikalClass::Values{120, 80, 40}));
    EXPECT_EQ(f.store->ResultatByMonth(1, 4).ElTotal().EneValues(), (FysikalClass::Values{11, 7, 4}));
    // 12 months of 10 + 1. The year's own lighting alone would give 120, so this value proves that
    // the months were summed.
    EXPECT_EQ(Y.ElTotal().Ene(0), 132.0f);
    EXPECT_EQ(Y.CoolTotal().Ene(1), 36.0f);
    // Hot water reaches each month's heat total but the year keeps its own hot-water value.
    const float aprilHotWater = f.store->ResultatByMonth(1, 4).HotWater().Ene(0);
    EXPECT_NEAR(aprilHotWater, 36.5 * 30 / 365, 1e-4);
    // The months' radiators give 2, and April's share of the hot water, 36.5 * 30 / 365 = 3, comes
    // on top.
    EXPECT_FLOAT_EQ(f.store->ResultatByMonth(1, 4).TotalHeat().Ene(0), 2 + aprilHotWater);
    EXPECT_NEAR(Y.HotWater().Ene(0), 36.5, 1e-4);
}

TEST(DeliveredEnergy, EmptyMonthsGiveZeroTotalsAndTheCopiedYear) {
    qeltest::ResultFixture f;
    auto ctx = f.ctx();
    setEne(f.store->Resultat().HeatBatt(), 3, 1, 2);
    SumDeliveredEnergy(ctx);
    ResultatClass &Y = f.store->ResultatByMonth(1, 0);
    EXPECT_EQ(Y.HeatBatt().EneValues(), (FysikalClass::Values{3, 1, 2}));
    EXPECT_EQ(Y.ElTotal().EneValues(), FysikalClass::Values{});
    // The copied battery heat of 3 does not enter the year's heat total, because the total is
    // built from the months and they are empty.
    EXPECT_EQ(Y.TotalHeat().EneValues(), FysikalClass::Values{});
}
