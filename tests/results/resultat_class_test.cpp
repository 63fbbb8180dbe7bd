/*
 * Checks the set of result quantities: how it stores, names, shares, clears, copies and adds them.
 * A set owns its components through shared references and can be reached by typed getter, by key,
 * by name or by place in one table. The whole-set operations walk 146 of the 154 places in a fixed
 * order and leave out Vent 3 to 5, which come into being on first read. The tests fill sets with
 * one value, or with a value for each key, and then look at which values an operation changed and
 * which it left.
 */
#include "results/resultat_class.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qel;
using qeltest::NumberTexts;
using qeltest::RecordedMessages;

namespace {

// Every one of the 146 quantities that whole-set operations cover, in their order.
std::vector<UnitKey> coveredKeys() {
    // The order matters: an operation that meets an empty component stops there, and what precedes
    // it has already changed. The count is 26 single components, 36 of User and Exch, 3 more
    // single ones, 75 of Transmission and 3 each of Vent and OfriVent, 146 in all.
    std::vector<UnitKey> keys;
    for (int i = 0; i <= static_cast<int>(ComponentId::HeatHX); ++i)
        keys.push_back(UnitKey::of(static_cast<ComponentId>(i)));
    for (int i = 0; i <= 5; ++i)
        for (int k = 0; k <= 2; ++k) {
            keys.push_back(UnitKey::of(ComponentId::User, i, k));
            keys.push_back(UnitKey::of(ComponentId::Exch, i, k));
        }
    // These three come after User and Exch in the walk, although their places in the table come
    // before them.
    for (auto id : {ComponentId::HotWater, ComponentId::ExtraEl, ComponentId::ElTotal})
        keys.push_back(UnitKey::of(id));
    for (int k = 0; k <= 2; ++k)
        for (int u = 0; u <= 24; ++u)
            keys.push_back(UnitKey::of(ComponentId::Transmission, k, u));
    for (int v = 0; v <= 2; ++v)
        keys.push_back(UnitKey::of(ComponentId::Vent, v));
    for (int k = 0; k <= 2; ++k)
        keys.push_back(UnitKey::of(ComponentId::OfriVent, k));
    return keys;
}

// Sets all five value groups at all three indices, so a group that an operation skips still shows
// the fill value.
void fill(FysikalClass &q, float v) {
    for (int i = 0; i <= 2; ++i) {
        q.setEff(i, v);
        q.setMaxeff(i, v);
        q.setEne(i, v);
        q.setKostEff(i, v);
        q.setKostEne(i, v);
    }
}

// Reading Vent 3 to 5 here also creates them, which lets the tests see that whole-set operations
// pass them by.
void fillAll(ResultatClass &r, float v) {
    for (const UnitKey &key : coveredKeys())
        fill(r.get(key), v);
    for (int v3 = 3; v3 <= 5; ++v3)
        fill(r.Vent(v3), v);
}

} // namespace

TEST(ResultatClass, NewSetIsZeroAndCreatesVentThreeToFiveOnlyWhenRead) {
    NumberTexts texts;
    RecordedMessages messages;
    ResultatClass r(texts);
    EXPECT_EQ(coveredKeys().size(), 146u);
    for (const UnitKey &key : coveredKeys()) {
        ASSERT_NE(r.stored(key), nullptr);
        EXPECT_EQ(r.stored(key)->EneValues(), FysikalClass::Values{});
        EXPECT_EQ(r.stored(key)->MaxeffValues(), FysikalClass::Values{});
    }
    // Lookup by name does not create the missing object and gives null without a message. The
    // getter below creates it, and from then on both hand out the same object.
    EXPECT_EQ(r.Unit("Vent", 3, 0, messages), nullptr);
    FysikalClass &vent3 = r.Vent(3);
    EXPECT_EQ(vent3.Ene(0), 0.0f);
    EXPECT_EQ(vent3.Namn(), "");
    EXPECT_EQ(r.Unit("Vent", 3, 0, messages).get(), &vent3);
    EXPECT_TRUE(messages.asked().empty());
}

// A set made where a used one lay, as the run's month sets are made anew: every value of every quantity
// is 0 without any emptying (the memory it takes held other values).
TEST(ResultatClass, ANewSetMadeWhereAUsedOneLayIsZero) {
    NumberTexts texts;
    // Each round drops a set full of 7s just before making the next, so that the new one can land
    // in memory with old contents.
    for (int round = 0; round < 3; ++round) {
        {
            ResultatRef used = ResultatClass::create(texts);
            fillAll(*used, 7.0f);
        }
        ResultatRef r = ResultatClass::create(texts);
        for (const UnitKey &key : coveredKeys()) {
            const FysikalClass &q = *r->stored(key);
            for (const FysikalClass::Values *v :
                 {&q.EffValues(), &q.MaxeffValues(), &q.EneValues(), &q.KostEffValues(), &q.KostEneValues()})
                for (float x : *v) {
                    ASSERT_EQ(x, 0.0f);
                    // -0.0 compares equal to 0.0, so the sign needs a check of its own.
                    ASSERT_FALSE(std::signbit(x));
                }
        }
    }
}

TEST(ResultatClass, GettersHandOutTheStoredObjectAndSettersShareIt) {
    NumberTexts texts;
    ResultatClass a(texts), b(texts);
    EXPECT_EQ(&a.HeatRad(), &a.HeatRad());
    // The setter stores the reference and makes no copy. Both sets then add into one object, 5 + 2
    // = 7.
    b.setComponent(ComponentId::HeatRad, a.componentRef(ComponentId::HeatRad));
    a.HeatRad().AddSimp(5.0f, 1);
    b.HeatRad().AddSimp(2.0f, 1);
    EXPECT_EQ(a.HeatRad().Ene(1), 7.0f);
    EXPECT_EQ(&a.HeatRad(), &b.HeatRad());
}

TEST(ResultatClass, ASharedComponentOutlivesTheSetThatMadeIt) {
    NumberTexts texts;
    FysikalRef kept;
    {
        ResultatClass r(texts);
        r.LightPart().setEne(1, 42.0);
        // The reference taken here keeps the component alive after its set is gone.
        kept = r.componentRef(ComponentId::LightPart);
    }
    EXPECT_EQ(kept->Ene(1), 42.0f);
}

TEST(ResultatClass, ArrayIndicesOutOfRange) {
    NumberTexts texts;
    RecordedMessages messages;
    ResultatClass r(texts);
    // User and Exch answer a bad index with null, and their setter ignores it, while the same
    // index through Unit throws. Transmission, Vent and OfriVent throw directly.
    EXPECT_EQ(r.User(6, 0), nullptr);
    EXPECT_EQ(r.Exch(0, 3), nullptr);
    EXPECT_NO_THROW(r.setUser(6, 0, std::make_shared<FysikalClass>()));
    EXPECT_THROW(r.Unit("User", 6, 0, messages), vb::SubscriptOutOfRange);
    EXPECT_NO_THROW(r.Transmission(2, 24));
    EXPECT_THROW(r.Transmission(3, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(r.Transmission(0, 25), vb::SubscriptOutOfRange);
    // Vent runs from 0 to 5, so 6 is the first index to fail.
    EXPECT_THROW(r.Vent(6), vb::SubscriptOutOfRange);
    EXPECT_THROW(r.setOfriVent(3, nullptr), vb::SubscriptOutOfRange);
}

// A quantity's place in the table of all quantities: the 34 component slots, then User and Exch row by
// row, Transmission part by part, Vent and OfriVent.
TEST(ResultatClass, EachQuantityHasItsOwnPlaceInTheTableOfAllQuantities) {
    NumberTexts texts;
    ResultatClass r(texts);
    struct Case {
        UnitKey key;
        int place;
    };
    // User(i, k) stands at 34 + 3i + k, so (1, 2) is at 39. Exch starts at 52 by the same rule.
    // Transmission(k, u) stands at 70 + 25k + u, so (1, 3) is at 98. The six Vents start at 145
    // and OfriVent at 151.
    const Case cases[] = {
        {UnitKey::of(ComponentId::FanPart), 0},
        {UnitKey::of(ComponentId::HeatHX), 25},
        {UnitKey::of(ComponentId::HotWater), 28},
        {UnitKey::of(ComponentId::ElTotal), 30},
        {UnitKey::of(ComponentId::User, 0, 0), 34},
        {UnitKey::of(ComponentId::User, 1, 2), 39},
        {UnitKey::of(ComponentId::User, 5, 2), 51},
        {UnitKey::of(ComponentId::Exch, 0, 0), 52},
        {UnitKey::of(ComponentId::Exch, 2, 1), 59},
        {UnitKey::of(ComponentId::Transmission, 0, 0), 70},
        {UnitKey::of(ComponentId::Transmission, 1, 3), 98},
        {UnitKey::of(ComponentId::Transmission, 2, 24), 144},
        {UnitKey::of(ComponentId::Vent, 0), 145},
        {UnitKey::of(ComponentId::Vent, 2), 147},
        {UnitKey::of(ComponentId::OfriVent, 0), 151},
        {UnitKey::of(ComponentId::OfriVent, 2), 153},
    };
    for (const Case &c : cases) {
        ASSERT_NE(r.stored(c.key), nullptr) << c.place;
        // Compares addresses, so two quantities with equal values cannot be taken for each other.
        EXPECT_EQ(r.storedQuantity(c.place), r.stored(c.key)) << c.place;
    }
    // The arrays' own component slots hold nothing, nor Vent 3 to 5 before their first read.
    for (int place : {26, 27, 31, 32, 33, 148, 149, 150})
        EXPECT_EQ(r.storedQuantity(place), nullptr) << place;
    // The first read creates the object and also enters it in the table, at 145 + 5.
    FysikalClass &vent5 = r.Vent(5);
    EXPECT_EQ(r.storedQuantity(150), &vent5);
    // The last place is 153, that of OfriVent(2); adding a quantity moves this count and the
    // places behind it.
    EXPECT_EQ(kQuantityCount, 154);
}

TEST(ResultatClass, UnitFindsComponentsByTheirExactName) {
    NumberTexts texts;
    RecordedMessages messages;
    ResultatClass r(texts);
    // Single components ignore both indices, so even 999 and -1 find the radiators.
    EXPECT_EQ(r.Unit("HeatRad", 999, -1, messages).get(), &r.HeatRad());
    EXPECT_EQ(r.Unit("SolCell", 7, 7, messages).get(), &r.SolCellPart());
    EXPECT_EQ(r.Unit("Transmission", 1, 24, messages).get(), &r.Transmission(1, 24));
    EXPECT_EQ(r.Unit("Exch", 5, 2, messages).get(), r.Exch(5, 2));
    EXPECT_TRUE(messages.asked().empty());

    // Names are compared with case. An unknown one gives null and a message that quotes it, not an
    // exception.
    EXPECT_EQ(r.Unit("heatrad", 0, 0, messages), nullptr);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].text, "Cant understand Resultclass get unit call heatrad");

    // Holding the old component keeps its address in use. Without this the new object could be
    // created at the same address and the last comparison would fail by chance.
    const FysikalRef before = r.componentRef(ComponentId::HeatRad);
    r.setUnit("SolarPartX", 0, 0, std::make_shared<FysikalClass>(), messages);
    EXPECT_EQ(messages.asked().back().text, "Cant understand Resultclass set unit call SolarPartX");
    // Null is accepted and empties the slot. Lookup by name then reports null, but the getter
    // fills the slot again.
    r.setUnit("HeatRad", 0, 0, nullptr, messages);
    EXPECT_EQ(r.Unit("HeatRad", 0, 0, messages), nullptr);
    EXPECT_NE(&r.HeatRad(), before.get()); // the property creates a new one
}

TEST(ResultatClass, RenameNamesFromTheTextsAndLeavesTheUnnamed) {
    NumberTexts texts;
    ResultatClass r(texts);
    // The constructor has already named the components. NumberTexts shows a text's number in angle
    // brackets, so each name tells which text it came from.
    EXPECT_EQ(r.BuildingCool().Namn(), "<1497>");
    EXPECT_EQ(r.CoolNeed().Namn(), "<1497>");
    EXPECT_EQ(r.BuildingCool().sNamn(), "<1497>");
    // The cooling need shares its long name with the building's cooling but has a short name of
    // its own.
    EXPECT_EQ(r.CoolNeed().sNamn(), "<713>");
    EXPECT_EQ(r.SolCellPart().Namn(), "SolCeller");
    EXPECT_EQ(r.SolCellPart().sNamn(), "SolCeller");
    EXPECT_EQ(r.HotWater().sNamn(), "<2882>");
    EXPECT_EQ(r.User(3, 1)->Namn(), "<1546>");
    EXPECT_EQ(r.Exch(0, 0)->Namn(), "<1539>");
    for (ComponentId id : {ComponentId::CoolDistrict, ComponentId::CoolMachDi, ComponentId::CoolMachWaterDi})
        EXPECT_EQ(r.component(id).Namn(), "");
    EXPECT_EQ(r.Transmission(1, 6).Namn(), "");
    EXPECT_EQ(r.Vent(0).Namn(), "");
    EXPECT_EQ(r.OfriVent(2).sNamn(), "");
}

TEST(ResultatClass, RenameFollowsTheLanguage) {
    struct BarTexts : UserTexts {
        std::string Strings(std::int16_t n) const override { return "|" + std::to_string(n) + "|"; }
    } bars;
    NumberTexts texts;
    ResultatClass r(texts);
    // Replaces names that the constructor took from other texts. The solar cells have a fixed name
    // and keep it in every language.
    r.Rename(bars);
    EXPECT_EQ(r.FanPart().Namn(), "|1474|");
    EXPECT_EQ(r.SolCellPart().Namn(), "SolCeller");
}

TEST(ResultatClass, SetNewClearsWhatARunAddsUpAndNothingElse) {
    NumberTexts texts;
    ResultatClass r(texts);
    // With every value at 5, each one that SetNew clears shows as 0 and each one that it leaves
    // stays 5.
    fillAll(r, 5.0f);
    r.SetNew();
    // Maxeff and KostEff are never touched.
    for (const UnitKey &key : coveredKeys()) {
        EXPECT_EQ(r.get(key).MaxeffValues(), (FysikalClass::Values{5, 5, 5}));
        EXPECT_EQ(r.get(key).KostEffValues(), (FysikalClass::Values{5, 5, 5}));
    }
    const FysikalClass::Values five{5, 5, 5}, zero{};
    // These five components keep their power and energy through SetNew, so a caller that needs
    // them at zero must clear them some other way.
    for (ComponentId id : {ComponentId::TotalHeat, ComponentId::CoolTotal, ComponentId::BuildingCool,
                           ComponentId::CoolNeed, ComponentId::HeatRad}) {
        EXPECT_EQ(r.component(id).EneValues(), five);
        EXPECT_EQ(r.component(id).EffValues(), five);
    }
    EXPECT_EQ(r.User(2, 1)->EneValues(), five);
    EXPECT_EQ(r.Exch(2, 1)->EffValues(), five);
    for (int v = 2; v <= 5; ++v)
        EXPECT_EQ(r.Vent(v).EneValues(), five);
    EXPECT_EQ(r.FanPart().KostEneValues(), zero);
    // What is cleared differs by component: CoolCh loses its energy but keeps the energy cost, and
    // the leakage loses both but keeps its power.
    EXPECT_EQ(r.CoolCh().EneValues(), zero);
    EXPECT_EQ(r.CoolCh().KostEneValues(), five);
    EXPECT_EQ(r.OfriVent(0).EffValues(), five);
    EXPECT_EQ(r.OfriVent(0).EneValues(), zero);
    EXPECT_EQ(r.OfriVent(0).KostEneValues(), zero);
    EXPECT_EQ(r.Transmission(2, 17).EffValues(), zero);

    // Twice is once.
    fill(r.FanPart(), 1.0f);
    r.SetNew();
    const auto once = r.FanPart().EneValues();
    r.SetNew();
    EXPECT_EQ(r.FanPart().EneValues(), once);
}

TEST(ResultatClass, SetNewXKeepsTheValuesARunLeftInSolarHotWaterAndElectricity) {
    NumberTexts texts;
    ResultatClass r(texts);
    fillAll(r, 5.0f);
    // Differs from SetNew in what it spares: solar heat, hot water and the electricity totals keep
    // power and energy here.
    r.SetNewX();
    const FysikalClass::Values five{5, 5, 5}, zero{};
    for (ComponentId id :
         {ComponentId::SolarPart, ComponentId::HotWater, ComponentId::ElTotal, ComponentId::ExtraEl}) {
        EXPECT_EQ(r.component(id).EneValues(), five);
        EXPECT_EQ(r.component(id).EffValues(), five);
    }
    // The solar cells are split: the power stays and the energy is cleared.
    EXPECT_EQ(r.SolCellPart().EffValues(), five);
    EXPECT_EQ(r.SolCellPart().EneValues(), zero);
    EXPECT_EQ(r.HeatBatt().EneValues(), zero);
}

TEST(ResultatClass, ResetClearsAllCoveredValuesButNotVentThreeToFive) {
    NumberTexts texts;
    ResultatClass r(texts);
    fillAll(r, 5.0f);
    // Reset also clears Maxeff and KostEff, which SetNew leaves alone. Names are not values and
    // survive.
    r.Reset();
    for (const UnitKey &key : coveredKeys()) {
        EXPECT_EQ(r.get(key).MaxeffValues(), FysikalClass::Values{});
        EXPECT_EQ(r.get(key).KostEffValues(), FysikalClass::Values{});
    }
    EXPECT_EQ(r.Vent(4).Ene(1), 5.0f);
    EXPECT_EQ(r.FanPart().Namn(), "<1474>");
}

TEST(ResultatClass, AnEmptyComponentStopsAWholeSetOperationThere) {
    NumberTexts texts;
    ResultatClass r(texts);
    fillAll(r, 5.0f);
    // An emptied slot in the middle of the walk. Nothing is rolled back after the throw, so a
    // caller that catches it holds a set that is partly zeroed.
    r.setTransmission(1, 10, nullptr);
    EXPECT_THROW(r.Zero(), ObjectNotSet);
    // Everything before Transmission(1, 10) was zeroed, nothing after it.
    EXPECT_EQ(r.FanPart().Ene(1), 0.0f);
    EXPECT_EQ(r.User(5, 2)->Ene(1), 0.0f);
    EXPECT_EQ(r.ElTotal().Ene(1), 0.0f);
    EXPECT_EQ(r.Transmission(0, 24).Ene(1), 0.0f);
    EXPECT_EQ(r.Transmission(1, 9).Ene(1), 0.0f);
    EXPECT_EQ(r.Transmission(1, 11).Ene(1), 5.0f);
    EXPECT_EQ(r.OfriVent(2).Ene(1), 5.0f);
    EXPECT_THROW(r.SetNew(), ObjectNotSet);
}

TEST(ResultatClass, ComponentWiseOperationsCoverAllButVentThreeToFive) {
    NumberTexts texts;
    ResultatClass r(texts), source(texts);
    fillAll(source, 2.0f);
    fillAll(r, 1.0f);
    r.CopyOf(source);
    for (const UnitKey &key : coveredKeys())
        EXPECT_EQ(r.get(key).EneValues(), (FysikalClass::Values{2, 2, 2}));
    EXPECT_EQ(r.Vent(4).Ene(1), 1.0f);
    // A copy shares nothing with its source.
    source.HeatRad().setEne(1, 9.0);
    EXPECT_EQ(r.HeatRad().Ene(1), 2.0f);

    r.AddOne(r); // the source may be the set itself
    // The day parts double from 2 to 4, and the whole day is formed anew from them, 4 + 4 = 8, not
    // 2 + 2.
    EXPECT_EQ(r.HeatRad().EneValues(), (FysikalClass::Values{8, 4, 4}));
    r.MultiplyEnergy(0.5f);
    EXPECT_EQ(r.Transmission(2, 3).EneValues(), (FysikalClass::Values{4, 2, 2}));
    r.ZeroEffect();
    EXPECT_EQ(r.OfriVent(1).EffValues(), FysikalClass::Values{});
    // Vent 5 still has the 1 it was filled with, as ZeroEffect does not visit it.
    EXPECT_EQ(r.Vent(5).Eff(1), 1.0f);
}

// Each quantity takes its own source quantity: powers and power costs the larger, the day parts'
// energies and energy costs added and their sums the whole day; Maxeff stays. Every quantity starts from
// values of its own, so that a quantity paired with another's shows.
TEST(ResultatClass, AddOneAddsEachQuantityOfTheSourceIntoTheSameQuantity) {
    NumberTexts texts;
    ResultatClass r(texts), source(texts);
    const std::vector<UnitKey> keys = coveredKeys();
    for (std::size_t n = 0; n < keys.size(); ++n) {
        // The key's position n goes into nearly every value, so a result can be traced back to its
        // pair. The source's power rises with n and the set's own falls: at index 0 the own one is
        // larger up to n = 66 (134 against 132) and the source's from 67 on (134 against 133), so
        // both outcomes of the maximum occur.
        const auto x = static_cast<double>(n);
        FysikalClass &mine = r.get(keys[n]);
        FysikalClass &theirs = source.get(keys[n]);
        for (int i = 0; i <= 2; ++i) {
            theirs.setEff(i, 2 * x + i);
            theirs.setKostEff(i, 300 - x + i);
            theirs.setEne(i, 4 * x + i);
            theirs.setKostEne(i, x + 10 * i);
            theirs.setMaxeff(i, 7);
            mine.setEff(i, 200 - x);
            mine.setKostEff(i, x);
            mine.setEne(i, 1000 + x);
            mine.setKostEne(i, 2 * x);
            mine.setMaxeff(i, 3);
        }
    }
    fill(r.Vent(4), 1.0f);
    fill(source.Vent(4), 2.0f);
    r.AddOne(source);
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const auto x = static_cast<float>(n);
        const FysikalClass &q = r.get(keys[n]);
        SCOPED_TRACE(n);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(q.Eff(i), std::max(200 - x, 2 * x + static_cast<float>(i)));
            EXPECT_EQ(q.KostEff(i), std::max(x, 300 - x + static_cast<float>(i)));
            EXPECT_EQ(q.Maxeff(i), 3.0f);
        }
        EXPECT_EQ(q.EneValues(),
                  (FysikalClass::Values{2000 + 10 * x + 3, 1000 + 5 * x + 1, 1000 + 5 * x + 2}));
        EXPECT_EQ(q.KostEneValues(), (FysikalClass::Values{6 * x + 30, 3 * x + 10, 3 * x + 20}));
    }
    EXPECT_EQ(r.Vent(4).EneValues(), (FysikalClass::Values{1, 1, 1}));
}

TEST(ResultatClass, CopyFromASourceWithAnEmptyComponentCreatesItThereFirst) {
    NumberTexts texts;
    ResultatClass r(texts), source(texts);
    // Values other than zero in the target show that the empty component was copied as zeros and
    // not skipped.
    fill(r.CoolCh(), 3.0f);
    source.setComponent(ComponentId::CoolCh, nullptr);
    // CopyOf changes its source here: the missing component is created in it and then copied. The
    // operations that clear a set throw in the same situation.
    r.CopyOf(source);
    EXPECT_NE(source.stored(UnitKey::of(ComponentId::CoolCh)), nullptr);
    EXPECT_EQ(r.CoolCh().EneValues(), FysikalClass::Values{});
}
