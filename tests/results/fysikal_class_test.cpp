/*
 * Checks a quantity made of five groups of three singles and two names, where index 0 is the whole
 * day and 1 and 2 are its parts. The first tests cover setters, readers, copying and clearing, the
 * later ones accumulation and weighted combination. Two differences run through them: setters
 * ignore a bad index while the accumulating methods tested with one throw, and the energy setter
 * cuts at 1e12 while accumulation does not. Where a method can fail, the tests also fix what was
 * already stored by then. Tests share no state; filled supplies the known values behind many
 * expected numbers.
 */
#include "results/fysikal_class.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <iterator>
#include <limits>

using qel::FysikalClass;
using qel::FysikalRef;

namespace {

// Gives each of the fifteen values its own number, ten apart between groups and one apart within
// them. filled(1) has Eff 1 to 3, Maxeff 11 to 13, Ene 21 to 23, KostEff 31 to 33 and KostEne 41
// to 43. The whole day is deliberately not the sum of its parts (21 against 22 + 23), so a method
// that rebuilds it can be told from one that leaves it.
FysikalClass filled(float base) {
    FysikalClass q;
    for (int i = 0; i <= 2; ++i) {
        q.setEff(i, base + i);
        q.setMaxeff(i, base + 10 + i);
        q.setEne(i, base + 20 + i);
        q.setKostEff(i, base + 30 + i);
        q.setKostEne(i, base + 40 + i);
    }
    q.setNamn("long");
    q.setsNamn("short");
    return q;
}

// Compares the five value groups exactly, without a tolerance. The names are left out, so a test
// that cares about them must check them itself.
bool sameValues(const FysikalClass &a, const FysikalClass &b) {
    return a.EffValues() == b.EffValues() && a.MaxeffValues() == b.MaxeffValues() &&
           a.EneValues() == b.EneValues() && a.KostEffValues() == b.KostEffValues() &&
           a.KostEneValues() == b.KostEneValues();
}

} // namespace

// Other tests start from this state, for example when they compare with FysikalClass{} or expect
// an untouched day part to be 0.
TEST(FysikalClass, NewQuantityIsZeroAndUnnamed) {
    const FysikalClass q;
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(q.Eff(i), 0.0f);
        EXPECT_EQ(q.Maxeff(i), 0.0f);
        EXPECT_EQ(q.Ene(i), 0.0f);
        EXPECT_EQ(q.KostEff(i), 0.0f);
        EXPECT_EQ(q.KostEne(i), 0.0f);
    }
    EXPECT_EQ(q.Namn(), "");
    EXPECT_EQ(q.sNamn(), "");
}

TEST(FysikalClass, IndexOutsideTheDayPartsReadsZeroAndStoresNothing) {
    FysikalClass q = filled(1);
    const FysikalClass before = q;
    EXPECT_EQ(q.Eff(3), 0.0f);
    EXPECT_EQ(q.Eff(-1), 0.0f);
    EXPECT_EQ(q.Ene(2.4), 0.0f); // above 2 before rounding
    EXPECT_NO_THROW(q.setEne(5, 7.0));
    // Rounding would turn -0.4 into the valid index 0, so this shows that the lower bound, too, is
    // tested before rounding.
    EXPECT_NO_THROW(q.setEff(-0.4, 7.0));
    EXPECT_TRUE(sameValues(q, before));
}

TEST(FysikalClass, FractionalIndexRoundsHalfToEven) {
    FysikalClass q = filled(1);
    EXPECT_EQ(q.Eff(1.5), q.Eff(2));
    // Rounding halves upwards would give index 1 here and read 2 instead of 1; the 1.5 case alone
    // would not show the difference.
    EXPECT_EQ(q.Eff(0.5), q.Eff(0));
    // The setter must round as the reader does, or a value written at 1.5 would land in another
    // day part than the one read back.
    q.setEne(1.5, 99.0);
    EXPECT_EQ(q.Ene(2), 99.0f);
}

TEST(FysikalClass, EnergySetterLimitsOnlyLargePositiveEnergies) {
    FysikalClass q;
    q.setEne(1, 2.5e12);
    EXPECT_EQ(q.Ene(1), 1.0e12f);
    // The limit has no negative counterpart: -2.5e12 is stored whole, and so is a power of the
    // same size below.
    q.setEne(1, -2.5e12);
    EXPECT_EQ(q.Ene(1), -2.5e12f);
    q.setEff(1, 2.5e12);
    EXPECT_EQ(q.Eff(1), 2.5e12f);
}

TEST(FysikalClass, ValueBeyondSingleRangeIsAnOverflowAndChangesNothing) {
    FysikalClass q;
    q.setEff(1, 5.0);
    // The range is checked before the store, so the 5 set earlier survives the exception.
    EXPECT_THROW(q.setEff(1, 1e300), vb::Overflow);
    EXPECT_EQ(q.Eff(1), 5.0f);
    // The 1e12 limit does not touch negative energies, so this one is not cut to fit and overflows
    // like a power.
    EXPECT_THROW(q.setEne(1, -1e300), vb::Overflow);
}

TEST(FysikalClass, CopyKeepsAGrownEnergyWhileEqualAndGiveDataToLimitIt) {
    FysikalClass grown;
    grown.AddSimp(1.0e12f, 0); // accumulation writes directly, past the setter's limit
    grown.AddSimp(1.0e12f, 0);
    ASSERT_EQ(grown.Ene(0), 2.0e12f);

    FysikalClass copied;
    // CopyOf takes the stored energy as it is. Equal and GiveDataTo below bring 2e12 down to 1e12,
    // so they cannot stand in for CopyOf on accumulated quantities.
    copied.CopyOf(grown);
    EXPECT_EQ(copied.Ene(0), 2.0e12f);

    FysikalClass equal;
    equal.Equal(grown);
    EXPECT_EQ(equal.Ene(0), 1.0e12f);

    FysikalRef given;
    grown.GiveDataTo(given);
    // A fatal check, because the next line dereferences the reference.
    ASSERT_TRUE(given);
    EXPECT_EQ(given->Ene(0), 1.0e12f);
}

TEST(FysikalClass, GiveDataToAnEmptyReferenceCreatesAnEqualQuantity) {
    const FysikalClass source = filled(3);
    FysikalRef target;
    source.GiveDataTo(target);
    ASSERT_TRUE(target);
    // Full equality holds because these energies lie far below 1e12; a larger one would arrive
    // cut.
    EXPECT_TRUE(sameValues(*target, source));
    EXPECT_EQ(target->Namn(), "long");
    EXPECT_EQ(target->sNamn(), "short");
}

TEST(FysikalClass, EqualTakesOnlyPowerAndEnergy) {
    FysikalClass q = filled(1);
    const FysikalClass other = filled(100);
    q.Equal(other);
    EXPECT_EQ(q.EffValues(), other.EffValues());
    EXPECT_EQ(q.EneValues(), other.EneValues());
    // Maxeff and the costs stay the target's own: 11 and 43, where the other quantity has 110 and
    // 142.
    EXPECT_EQ(q.Maxeff(0), 11.0f);
    EXPECT_EQ(q.KostEne(2), 43.0f);
    EXPECT_EQ(q.Namn(), "long");
}

// The three operations clear different amounts. Zero resets powers and energies, ZeroEffect the
// powers but not the energies, and SetNew all five groups; the names checked after Zero and SetNew
// remain.
TEST(FysikalClass, ClearingKeepsWhatEachOperationLeaves) {
    FysikalClass zero = filled(1);
    zero.Zero();
    EXPECT_EQ(zero.EffValues(), FysikalClass::Values{});
    EXPECT_EQ(zero.EneValues(), FysikalClass::Values{});
    EXPECT_EQ(zero.Maxeff(1), 12.0f);
    EXPECT_EQ(zero.KostEff(1), 32.0f);
    EXPECT_EQ(zero.KostEne(1), 42.0f);
    EXPECT_EQ(zero.Namn(), "long");

    FysikalClass effect = filled(1);
    effect.ZeroEffect();
    EXPECT_EQ(effect.EffValues(), FysikalClass::Values{});
    EXPECT_EQ(effect.Ene(1), 22.0f);

    FysikalClass fresh = filled(1);
    fresh.SetNew();
    EXPECT_TRUE(sameValues(fresh, FysikalClass{}));
    EXPECT_EQ(fresh.sNamn(), "short");
}

TEST(FysikalClass, CopyingFromItselfChangesNothing) {
    FysikalClass q = filled(1);
    const FysikalClass before = q;
    // Source and target are the same object here, so an operation that cleared its target before
    // reading would lose the values.
    q.CopyOf(q);
    q.SetTo(q);
    q.SET_ONE(q);
    q.Equal(q);
    EXPECT_TRUE(sameValues(q, before));
    EXPECT_EQ(q.Namn(), "long");
}

TEST(FysikalClass, ACopyTakesBothNamesWhateverTheTargetWasCalled) {
    struct Case {
        const char *targetLong;
        const char *targetShort;
    };
    // The source is "long" / "short": the same names, other names, the two swapped, none, one alike.
    for (const Case c : {Case{"long", "short"}, Case{"other", "names"}, Case{"short", "long"}, Case{"", ""},
                         Case{"long", "shorter"}, Case{"lon", "short"}}) {
        SCOPED_TRACE(std::string(c.targetLong) + " / " + c.targetShort);
        // The target starts with other values than the source, so a copy that did nothing when the
        // names already match would fail in the first case.
        FysikalClass q = filled(9);
        q.setNamn(c.targetLong);
        q.setsNamn(c.targetShort);
        q.CopyOf(filled(1));
        EXPECT_TRUE(sameValues(q, filled(1)));
        EXPECT_EQ(q.Namn(), "long");
        EXPECT_EQ(q.sNamn(), "short");
    }
}

TEST(FysikalClass, RenameTakesBothNamesFromTheUserTexts) {
    qeltest::NumberTexts texts;
    FysikalClass q;
    // The first number selects the long name and the second the short one; the expected texts show
    // which number was looked up for which.
    q.Rename(1474, 1476, texts);
    EXPECT_EQ(q.Namn(), "<1474>");
    EXPECT_EQ(q.sNamn(), "<1476>");
}

// ---- Accumulation ----

TEST(FysikalClassAccumulation, AddSimpXBooksPowerTimesHoursIntoTheDayPartOnly) {
    FysikalClass q;
    q.AddSimpX(1500.0f, 10.0f, 1);
    EXPECT_EQ(q.Ene(1), 15000.0f);
    EXPECT_EQ(q.Eff(1), 1500.0f);
    EXPECT_EQ(q.Ene(0), 0.0f);
    EXPECT_EQ(q.Eff(0), 0.0f);
    // A second booking adds 1000 × 2 = 2000 to the energy, but the power stays at the larger 1500
    // instead of becoming 2500 or 1000. Index 0 is not updated by this method.
    q.AddSimpX(1000.0f, 2.0f, 1);
    EXPECT_EQ(q.Ene(1), 17000.0f);
    EXPECT_EQ(q.Eff(1), 1500.0f);
}

// Unlike the setters, which drop a bad index silently, these methods throw, so a caller must pass
// 0 to 2.
TEST(FysikalClassAccumulation, DayPartOutsideItsRangeIsASubscriptError) {
    FysikalClass q;
    EXPECT_THROW(q.AddSimpX(1.0f, 1.0f, 3), vb::SubscriptOutOfRange);
    EXPECT_THROW(q.SetMax(1.0f, -1), vb::SubscriptOutOfRange);
    EXPECT_THROW(q.CalcCost(1.0f, 3), vb::SubscriptOutOfRange);
    EXPECT_THROW(q.AddSimp(1.0f, 3), vb::SubscriptOutOfRange);
}

TEST(FysikalClassAccumulation, OverflowOfTheEnergyComesBeforeThePowerChanges) {
    FysikalClass q;
    // AddSimp bypasses the energy setter's limit, which is how the energy can reach FLT_MAX before
    // the next booking.
    q.AddSimp(FLT_MAX, 1);
    EXPECT_THROW(q.AddSimpX(5.0f, FLT_MAX, 1), vb::Overflow);
    // A power of 5 would be visible here if it were stored before the energy had been computed and
    // checked.
    EXPECT_EQ(q.Eff(1), 0.0f);
    EXPECT_EQ(q.Ene(1), FLT_MAX);
}

TEST(FysikalClassAccumulation, InitMaxRaisesToTheCalculatedPowerOrClampsAtZero) {
    FysikalClass q;
    q.setEff(1, -10.0);
    q.InitMax(1, 0, -5.0);
    EXPECT_EQ(q.Eff(1), -5.0f);
    q.setEff(1, -10.0);
    // With 0 as the fourth argument the result ends at 0; the same call without it leaves -5.
    q.InitMax(1, 0, -5.0, 0);
    EXPECT_EQ(q.Eff(1), 0.0f);
    q.setEff(1, -10.0);
    // Both the second argument and the day part are checked before anything is written, so the
    // power is still -10 after the two failures.
    EXPECT_THROW(q.InitMax(1, 101, -5.0), vb::SubscriptOutOfRange);
    EXPECT_THROW(q.InitMax(3, 0, -5.0), vb::SubscriptOutOfRange);
    EXPECT_EQ(q.Eff(1), -10.0f);
}

TEST(FysikalClassAccumulation, SetMinLiftsSmallValuesButNotLargeNegativeOnesNorMaxeff) {
    FysikalClass q;
    q.setEff(1, -1e-11);
    q.setEne(2, -5.0);
    // A plain maximum would also raise the -5. Here 0 and -1e-11 become 1e-10 while -5 stays.
    q.SetMin(1e-10f);
    EXPECT_EQ(q.Eff(0), 1e-10f);
    EXPECT_EQ(q.Eff(1), 1e-10f);
    EXPECT_EQ(q.Ene(2), -5.0f);
    EXPECT_EQ(q.Maxeff(0), 0.0f);
}

TEST(FysikalClassAccumulation, AddOneTimeAddsWeightedEnergiesAndRunsTheNamesTogether) {
    FysikalClass q = filled(1);
    const FysikalClass in = filled(5);
    q.AddOneTime(in, 0.5f);
    EXPECT_EQ(q.Ene(0), 21.0f + 0.5f * 25.0f);
    EXPECT_EQ(q.KostEne(2), 43.0f + 0.5f * 47.0f);
    // The weight applies to energies and energy costs, not to powers: 6 and 17 are the larger
    // values of each pair as they stand, where weighting would have given 2 + 0.5 × 6 = 5 for the
    // first.
    EXPECT_EQ(q.Eff(1), 6.0f);
    EXPECT_EQ(q.Maxeff(2), 17.0f);
    EXPECT_EQ(q.Namn(), "longlong");
    EXPECT_EQ(q.sNamn(), "shortshort");
}

// AddOne keeps the larger of each power and each power cost: the added one only where it is larger, so
// that a value that is not a number is kept where it was and never taken, and -0 stays against +0. Each
// day part gets another case, so that a value taken from the wrong place shows; the rest is untouched.
TEST(FysikalClassAccumulation, AddOneKeepsTheLargerPowerAndPowerCostOfEachDayPart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char *name;
        float mine, theirs, kept;
    } cases[] = {
        {"larger added", 1, 2, 2},
        {"smaller added", 5, -4, 5},
        {"added not a number", 3, nan, 3},
        {"own not a number", nan, 6, nan},
        {"-0 against +0", -0.0f, 0.0f, -0.0f},
        {"+0 against -0", 0.0f, -0.0f, 0.0f},
    };
    const int n = static_cast<int>(std::size(cases));
    // Six cases over six positions: each shift moves every case one place on, so after six rounds
    // every position has met every case once.
    for (int shift = 0; shift < n; ++shift) {
        SCOPED_TRACE(shift);
        FysikalClass q = filled(100);
        FysikalClass in = filled(200);
        // The six values in the order power 0..2, power cost 0..2, each its own case.
        const auto at = [&](int v) { return cases[(v + shift) % n]; };
        for (int v = 0; v < 6; ++v) {
            if (v < 3) {
                q.setEff(v, at(v).mine);
                in.setEff(v, at(v).theirs);
            } else {
                q.setKostEff(v - 3, at(v).mine);
                in.setKostEff(v - 3, at(v).theirs);
            }
        }
        q.AddOne(in);
        for (int v = 0; v < 6; ++v) {
            const float got = v < 3 ? q.Eff(v) : q.KostEff(v - 3);
            const float want = at(v).kept;
            // Comparing bytes tells -0 from +0 and lets a NaN match itself; == on floats does
            // neither.
            EXPECT_TRUE(std::memcmp(&got, &want, sizeof got) == 0)
                << at(v).name << " at " << v << ": " << got;
        }
        EXPECT_EQ(q.MaxeffValues(), (FysikalClass::Values{110, 111, 112}));
        // The whole day is the sum of the new parts, 382 + 384 = 766, and not 140 + 240 = 380 from
        // the two old whole-day values.
        EXPECT_EQ(q.KostEneValues(), (FysikalClass::Values{(141 + 241) + (142 + 242), 141 + 241, 142 + 242}));
        EXPECT_EQ(q.Namn(), "long");
    }
    // The powers and their costs lie side by side, as AddOne takes them.
    const FysikalClass q;
    // The 3 is the length of the power group, so a member placed between the two groups makes this
    // fail.
    EXPECT_EQ(q.EffValues().data() + 3, q.KostEffValues().data());
}

TEST(FysikalClassAccumulation, AddOneRebuildsTheWholeDayFromTheParts) {
    FysikalClass q;
    FysikalClass in;
    // This whole-day value must be ignored: the result is 1 + 2 = 3, not 100 or 103.
    in.setEne(0, 100.0);
    in.setEne(1, 1.0);
    in.setEne(2, 2.0);
    q.AddOne(in);
    EXPECT_EQ(q.EneValues(), (FysikalClass::Values{3.0f, 1.0f, 2.0f}));
}

// AddOne keeps the larger powers and adds energies and costs, each day part and the whole day rebuilt;
// an overflow stops at the value where it arose, the values before it stored. Hand values.
TEST(FysikalClassAccumulation, AddOneStopsAnOverflowWhereItArises) {
    using V = FysikalClass::Values;
    // Doubling it gives 6e38, beyond the largest single of about 3.4e38.
    const float big = 3.0e38f;
    const float h = 4.5e37f; // four of them are a Single, eight are not
    const struct {
        const char *name;
        V ene, kostEne; // of the quantity added to; the other adds the same
        bool overflows;
        // After an overflow these show the order of the sums: part 1, part 2, whole day, first for
        // the energies and then for the costs. In the case of the whole day's energy both parts
        // reach 2e38 and are stored, their total of 4e38 fails, and so the whole day keeps 0 and
        // no cost has changed.
        V eneAfter, kostEneAfter;
    } cases[] = {
        {"plain sums", {0, 1, 2}, {0, 4, 8}, false, {6, 2, 4}, {24, 8, 16}},
        {"sums whose totals together leave single precision",
         {0, h, h},
         {0, h, h},
         false,
         {4 * h, 2 * h, 2 * h},
         {4 * h, 2 * h, 2 * h}},
        {"the day part's energy", {0, big, 1}, {0, 1, 1}, true, {0, big, 1}, {0, 1, 1}},
        {"the whole day's energy only",
         {0, 1.0e38f, 1.0e38f},
         {0, 1, 1},
         true,
         {0, 2.0e38f, 2.0e38f},
         {0, 1, 1}},
        {"the night part's cost", {0, 1, 1}, {0, 1, big}, true, {4, 2, 2}, {0, 2, big}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FysikalClass q;
        FysikalClass in;
        for (FysikalClass *x : {&q, &in})
            for (int i = 0; i <= 2; ++i) {
                x->storeEne(i, c.ene[static_cast<std::size_t>(i)]); // beyond the setter's limit too
                // The cost setter has no 1e12 limit, so big arrives whole through it.
                x->setKostEne(i, c.kostEne[static_cast<std::size_t>(i)]);
            }
        q.setEff(1, -5.0);
        in.setEff(1, -2.0);
        q.setKostEff(2, 7.0);
        in.setKostEff(2, 3.0);
        if (c.overflows)
            EXPECT_THROW(q.AddOne(in), vb::Overflow);
        else
            q.AddOne(in);
        EXPECT_EQ(q.EneValues(), c.eneAfter);
        EXPECT_EQ(q.KostEneValues(), c.kostEneAfter);
        // The powers are taken before any sum.
        EXPECT_EQ(q.EffValues(), (V{0, -2, 0}));
        EXPECT_EQ(q.KostEffValues(), (V{0, 0, 7}));
    }
}

TEST(FysikalClassAccumulation, AddSimpMonthWithoutCountedDaysClearsTheMonthAndNegativePowers) {
    FysikalClass q;
    q.setEff(1, -3.0);
    q.setEne(1, 7.0);
    FysikalClass month;
    month.setEff(1, 9.0);
    month.setEne(1, 280.0);
    // With zero days nothing of the month is taken over: the energy stays 7 and the 9 is not
    // adopted as power. The call still changes its argument, so the month's values are gone
    // afterwards.
    q.AddSimpMonth(month, 0.0f, 2);
    EXPECT_EQ(q.Eff(1), 0.0f);
    EXPECT_EQ(q.Ene(1), 7.0f);
    EXPECT_EQ(month.EffValues(), FysikalClass::Values{});
    EXPECT_EQ(month.EneValues(), FysikalClass::Values{});
}

TEST(FysikalClassAccumulation, CombinationsReadBeforeTheyWriteSoTheTargetMayBeAnOperand) {
    FysikalClass t = filled(1);
    const FysikalClass r = filled(2);
    t.AddArea(t, r, 2.0);
    EXPECT_EQ(t.Ene(1), 22.0f + 2.0f * 23.0f);
    EXPECT_EQ(t.Eff(0), 1.0f + 2.0f * 2.0f);
    EXPECT_EQ(t.Namn(), "long*");
    // Target and both operands are one object. Ene(1) is 68 before and must be 136 after, which
    // needs the operands read before the result is written.
    t.AddTime(t, t, 1.0);
    EXPECT_EQ(t.Namn(), "long**");
    EXPECT_EQ(t.Ene(1), 2.0f * (22.0f + 46.0f));
}

TEST(FysikalClassAccumulation, ZeroWeightsCopyTheFirstOperandAndRenameAfterTheSecond) {
    const FysikalClass a = filled(1);
    FysikalClass b = filled(50);
    // Different names on the second operand show that the result takes its values from a but its
    // names from b.
    b.setNamn("B");
    b.setsNamn("b");
    struct Case {
        const char *what;
        // Lambdas without captures convert to this pointer, so methods with different parameters
        // can run through one loop.
        void (*combine)(FysikalClass &, const FysikalClass &, const FysikalClass &);
    };
    const Case cases[] = {
        {"AddTime time 0",
         [](FysikalClass &t, const FysikalClass &x, const FysikalClass &y) { t.AddTime(x, y, 0); }},
        {"AddArea area 0",
         [](FysikalClass &t, const FysikalClass &x, const FysikalClass &y) { t.AddArea(x, y, 0); }},
        {"Add area 0",
         [](FysikalClass &t, const FysikalClass &x, const FysikalClass &y) { t.Add(x, y, 2, 0); }},
    };
    for (const Case &c : cases) {
        FysikalClass t;
        c.combine(t, a, b);
        EXPECT_TRUE(sameValues(t, a)) << c.what;
        EXPECT_EQ(t.Namn(), "B*") << c.what;
        EXPECT_EQ(t.sNamn(), "b*") << c.what;
    }
}

TEST(FysikalClassAccumulation, AddWithTimeZeroKeepsTheFirstEnergiesAndScalesThePowers) {
    const FysikalClass a = filled(1);
    const FysikalClass b = filled(2);
    FysikalClass t;
    t.Add(a, b, 0, 3);
    EXPECT_EQ(t.EneValues(), a.EneValues());
    // The expected 9 is b's power 3 times the area 3; a's power 2 is not added, which would give
    // 11.
    EXPECT_EQ(t.Eff(1), 3.0f * 3.0f);
}

TEST(FysikalClassAccumulation, OmittedWeightsCountAsOne) {
    const FysikalClass a = filled(1);
    const FysikalClass b = filled(2);
    FysikalClass t1, t2, t3, t4;
    // If an omitted weight counted as 0, the result would be a copy of a and differ from the call
    // with 1.
    t1.AddTime(a, b);
    t2.AddTime(a, b, 1);
    t3.Add(a, b);
    t4.Add(a, b, 1, 1);
    EXPECT_TRUE(sameValues(t1, t2));
    EXPECT_TRUE(sameValues(t3, t4));
}
