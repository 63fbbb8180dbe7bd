// Combining result sets by time and by area weights, and the week result of the day types.
#include "results/multi_result.h"
#include "results/result_store.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::NumberTexts;

namespace {

// Each array gets its own multiple and each cell adds its index, so a mixed-up array or cell gives
// a wrong number. With eff 10 and ene 100, cell 1 holds 11, 21, 31, 101 and 201.
void setQuantity(FysikalClass &q, float eff, float ene) {
    for (int i = 0; i <= 2; ++i) {
        q.setEff(i, eff + i);
        q.setMaxeff(i, 2 * eff + i);
        q.setKostEff(i, 3 * eff + i);
        q.setEne(i, ene + i);
        q.setKostEne(i, 2 * ene + i);
    }
}

} // namespace

TEST(ResultCombination, AreaWeightsAddAllFiveArraysAgainstHandValues) {
    NumberTexts texts;
    ResultatClass T(texts), R1(texts), R2(texts), sum(texts);
    setQuantity(R1.HeatRad(), 10, 100);
    setQuantity(R2.HeatRad(), 20, 50);
    R1.HeatRad().setNamn("Radiator");
    R2.HeatRad().setNamn("Radiator");
    // Start the accumulator from the empty set, then add two buildings of 150 and 50 m².
    T.AddArea(sum, R1, 0);
    // T is both target and first operand, so the call has to work in place. The weight of 0 above
    // left T without figures; for Eff(1) these two calls make 150 * 11 = 1650, then 1650 + 50 * 21
    // = 2700.
    T.AddArea(T, R1, 150);
    T.AddArea(T, R2, 50);
    const FysikalClass &q = T.HeatRad();
    EXPECT_FLOAT_EQ(q.Eff(1), 150 * 11 + 50 * 21);
    EXPECT_FLOAT_EQ(q.Maxeff(2), 150 * 22 + 50 * 42);
    EXPECT_FLOAT_EQ(q.KostEff(0), 150 * 30 + 50 * 60);
    EXPECT_FLOAT_EQ(q.Ene(0), 150 * 100 + 50 * 50);
    EXPECT_FLOAT_EQ(q.KostEne(1), 150 * 201 + 50 * 101);
    EXPECT_EQ(q.Namn(), "Radiator*"); // a single "*" however often R is added
}

TEST(ResultCombination, TimeWeightsAddEnergiesAndKeepTheLargerPowers) {
    NumberTexts texts;
    ResultatClass T(texts), U(texts), V(texts), sum(texts);
    setQuantity(U.CoolBatt(), 10, 100);
    setQuantity(V.CoolBatt(), 30, 40);
    T.AddArea(sum, U, 0);
    // Energies are summed by weight: 0.75 * 101 + 0.25 * 41 = 86. Powers ignore the weight and
    // keep the larger value, so Eff(1) is the 31 of V and not a mean of 11 and 31.
    T.AddTime(T, U, 0.75);
    T.AddTime(T, V, 0.25);
    const FysikalClass &q = T.CoolBatt();
    EXPECT_FLOAT_EQ(q.Ene(1), 0.75f * 101 + 0.25f * 41);
    EXPECT_FLOAT_EQ(q.KostEne(2), 0.75f * 202 + 0.25f * 82);
    EXPECT_EQ(q.Eff(1), 31.0f);
    EXPECT_EQ(q.Maxeff(0), 60.0f);
    EXPECT_EQ(q.KostEff(2), 92.0f);
}

TEST(ResultCombination, AddUsesBothWeightsAndLeavesOutTheSolarCells) {
    NumberTexts texts;
    ResultatClass T(texts), a(texts), b(texts);
    setQuantity(a.FanPart(), 10, 100);
    setQuantity(b.FanPart(), 4, 10);
    setQuantity(b.SolCellPart(), 4, 10);
    // Energies take the product of both weights, 2 * 3 = 6, which gives 101 + 66 = 167; powers
    // take the second weight alone. Add passes over the solar cells, which AddTime below does
    // combine.
    T.Add(a, b, 2, 3);
    EXPECT_FLOAT_EQ(T.FanPart().Ene(1), 101 + 6 * 11);
    EXPECT_FLOAT_EQ(T.FanPart().Eff(1), 15); // the larger of 11 and 3 x 5
    EXPECT_EQ(T.SolCellPart().Ene(1), 0.0f);
    T.AddTime(a, b, 1);
    EXPECT_EQ(T.SolCellPart().Ene(1), 11.0f);
}

TEST(ResultCombination, NeverTouchesTransmissionVentOrOfriVent) {
    NumberTexts texts;
    ResultatClass T(texts), a(texts), b(texts);
    // Only b gets values here, so a 0 in T after all five calls shows that none of them copied or
    // added these three quantities.
    setQuantity(b.Transmission(1, 6), 1, 1);
    setQuantity(b.Vent(1), 1, 1);
    setQuantity(b.OfriVent(2), 1, 1);
    T.AddTime(a, b);
    T.AddArea(a, b, 3);
    T.Add(a, b, 2, 2);
    T.SetResultat(b);
    T.SET_ALL(b);
    EXPECT_EQ(T.Transmission(1, 6).Ene(1), 0.0f);
    EXPECT_EQ(T.Vent(1).Eff(1), 0.0f);
    EXPECT_EQ(T.OfriVent(2).Ene(2), 0.0f);
}

TEST(ResultCombination, SetResultatCopiesValuesAndNamesAndMayCopyItself) {
    NumberTexts texts;
    ResultatClass T(texts), s(texts);
    setQuantity(*s.User(2, 1), 7, 70);
    s.User(2, 1)->setNamn("persons");
    T.SetResultat(s);
    EXPECT_EQ(T.User(2, 1)->Ene(1), 71.0f);
    EXPECT_EQ(T.User(2, 1)->Namn(), "persons");
    // The pointers must differ: the values are copied into T's own object, so a later change to s
    // does not reach T.
    EXPECT_NE(T.User(2, 1), s.User(2, 1));
    T.SetResultat(T);
    EXPECT_EQ(T.User(2, 1)->Ene(1), 71.0f);
}

// The run's result takes the week's figures run after run; its names stay its own while the week's gain
// a "*" at every combination.
TEST(ResultCombination, TheRunResultTakesTheWeeksFiguresUnderItsOwnNames) {
    NumberTexts texts;
    ResultatClass R(texts);
    MultiResult week(texts);
    const std::string name = R.HeatRad().Namn(), shortName = R.HeatRad().sNamn();
    ASSERT_FALSE(name.empty());
    for (int run = 0; run < 3; ++run) {
        // Without Zero the week would go on adding to the pass before. R holds the week's figures
        // by then, so each pass also sets its radiator values anew for both day types.
        week.res().Zero();
        setQuantity(R.HeatRad(), 14, 700);
        week.AddResult2(R, 5.0f / 7);
        setQuantity(R.HeatRad(), 7, 350);
        week.AddResult2(R, 2.0f / 7);
        R.SetFiguresOf(week.res());
        // 5/7 * 701 + 2/7 * 351 = 601, while the power is the larger of 15 and 8, untouched by the
        // weights.
        EXPECT_FLOAT_EQ(R.HeatRad().Ene(1), 5.0f / 7 * 701 + 2.0f / 7 * 351) << run;
        EXPECT_FLOAT_EQ(R.HeatRad().Eff(1), 15) << run;
        EXPECT_EQ(R.HeatRad().Namn(), name) << run;
        EXPECT_EQ(R.HeatRad().sNamn(), shortName) << run;
        // One "*" even after six additions, because the name is taken from R each time and R's own
        // name never gains one.
        EXPECT_EQ(week.res().HeatRad().Namn(), name + "*") << run;
    }
}

TEST(ResultCombination, AnEmptyTargetComponentStopsTheCombination) {
    NumberTexts texts;
    ResultatClass T(texts), a(texts), b(texts);
    setQuantity(b.CoolDistrict(), 1, 1);
    setQuantity(b.HotWater(), 1, 1);
    // The components are combined one after another and nothing is undone when the empty one
    // throws. CoolDistrict already holds 1 + 1 = 2 while HotWater is still 0, so after the
    // exception the target is only partly filled.
    T.setComponent(ComponentId::SecHeat, nullptr);
    EXPECT_THROW(T.AddTime(a, b), ObjectNotSet);
    EXPECT_EQ(T.CoolDistrict().Ene(1), 2.0f); // combined before the empty one
    EXPECT_EQ(T.HotWater().Ene(1), 0.0f);     // not reached
}

// ---- Week result ----

TEST(WeekResult, DayTypesWeightedByTheirDaysPerWeek) {
    qeltest::ResultFixture f;
    MultiResult &week = f.store->WeekResult();
    // Two calls give the same object, so what is added through one reference is seen through the
    // other.
    EXPECT_EQ(&week, &f.store->WeekResult());
    EXPECT_EQ(week.Name, "Result");
    ResultatClass W(f.texts), V(f.texts);
    setQuantity(W.LightPart(), -5, 700);
    setQuantity(V.LightPart(), -8, 140);
    W.LightPart().setNamn("light");
    week.res().SetNew();
    // The fourth argument is the day type, which picks the days per week: 5 of 7 for type 1, 2 of
    // 7 for type 2. Ene(1) becomes 500.71 + 40.29 = 541.
    week.AddResult(W, 1, 1, 1, f.project->DayTypeFactor);
    week.AddResult(V, 1, 1, 2, f.project->DayTypeFactor);
    const FysikalClass &q = week.res().LightPart();
    EXPECT_NEAR(q.Ene(1), 5.0 / 7 * 701 + 2.0 / 7 * 141, 1e-3);
    EXPECT_NEAR(q.Ene(0), 5.0 / 7 * 700 + 2.0 / 7 * 140, 1e-3);
    EXPECT_EQ(q.Eff(1), -7.0f);     // the peak of W's -4 and V's -7: a cooling peak is negative
    EXPECT_EQ(q.Namn(), "<1481>*"); // the last day type's name and one "*"
}

TEST(WeekResult, OtherDayTypesUseTheHolidayWeightAndTheResultStaysOneObject) {
    qeltest::ResultFixture f;
    MultiResult &week = f.store->WeekResult();
    ResultatClass *res = &week.res();
    ResultatClass V(f.texts);
    setQuantity(V.HeatRad(), 0, 70);
    // Types 0 and 3 each get the holiday's 2/7, so the sum is 2 * 2/7 * 70 = 40.
    for (std::int16_t day : {0, 3})
        week.AddResult(V, 0, 0, day, f.project->DayTypeFactor);
    EXPECT_NEAR(week.res().HeatRad().Ene(0), 2 * 2.0 / 7 * 70, 1e-4);
    EXPECT_EQ(&week.res(), res);
}

TEST(WeekResult, SetFactWritesTheWeekShareAsText) {
    NumberTexts texts;
    MultiResult week(texts);
    vb::OffsetArray<float, 0, 3> days;
    days.at(1) = 5;
    days.at(2) = 2;
    week.SetFact(3, days);
    EXPECT_EQ(week.Fact, "");
    week.SetFact(1, days);
    // 5 / 7 is written with 15 decimals, and reading it back comes within 1e-13 of 5 days. The
    // point is the default decimal sign; the third argument replaces it.
    EXPECT_EQ(week.Fact, "0.714285714285714");
    EXPECT_NEAR(vb::Val(week.Fact) * 7, 5.0, 1e-13);
    week.SetFact(2, days, ",");
    EXPECT_EQ(week.Fact, "0,285714285714286");
}

TEST(WeekResult, SummerAndWinterFactorsFollowTheHoursAtOrBelowAClass) {
    NumberTexts texts;
    MultiResult week(texts);
    FixedTable2<float, 0, 2, kClassMin, kClassMax> hours{};
    hours.at(1).at(0) = 10;
    hours.at(2).at(0) = 14;
    // All 24 hours lie in class 0. Below it the share is 0, and the summer factor (0 - 0.2) / 0.6
    // is held at 0; from class 0 on the share is 1, and (1 - 0.2) / 0.6 = 1.33 is held at 1.
    // Second index 1 is summer and 2 is winter, which is the rest up to 1.
    week.SET_SomWintFac(hours);
    EXPECT_EQ(week.SomWintFac(-1, 1), 0.0f);
    EXPECT_EQ(week.SomWintFac(-1, 2), 1.0f);
    EXPECT_EQ(week.SomWintFac(0, 1), 1.0f);
    EXPECT_EQ(week.SomWintFac(100, 2), 0.0f);
    EXPECT_THROW(week.SomWintFac(-101, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(week.SomWintFac(0, 0), vb::SubscriptOutOfRange);

    // Half the hours at or below class 0: (0.5 - 0.2) / 0.6 summer.
    hours.at(1).at(0) = 12;
    // The 14 hours from above must go, or 26 of 38 hours would lie at or below class 0 and not 12
    // of 24.
    hours.at(2).at(0) = 0;
    hours.at(1).at(10) = 12;
    week.SET_SomWintFac(hours);
    EXPECT_FLOAT_EQ(week.SomWintFac(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(week.SomWintFac(0, 1) + week.SomWintFac(0, 2), 1.0f);

    // A month without hours fails before any factor changes.
    const FixedTable2<float, 0, 2, kClassMin, kClassMax> none{};
    EXPECT_THROW(week.SET_SomWintFac(none), vb::RuntimeError);
    EXPECT_FLOAT_EQ(week.SomWintFac(0, 1), 0.5f);
}
