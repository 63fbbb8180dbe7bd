// The closing work of the flow calculation: a class's energies and maximum powers into the run result
// and the month sets, cooling powers and costs, per-class tables, the heat supply of a class, and the
// close of a day type.
#include "engine/flow_class_results.h"

#include "results/monthly_results.h"

#include "../heatsupply/heat_test_support.h"
#include "flow_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

using namespace qel;
using qeltest::ResultFixture;
using C = ComponentId;

namespace {

constexpr float kAir = 1.2156f; // W/m² per l/s·m² and K

// The powers of a class that the balance step leaves: every envelope part and air path has its own.
void fillEnvelope(EnvelopePowers &e, int t) {
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i) {
            for (int p = 0; p <= 24; ++p)
                e.TransmissionPower(j, i, p) = 0.1f * static_cast<float>(p + 1) * static_cast<float>(j + i) +
                                               0.01f * static_cast<float>(t);
            e.LeakagePower(j, i) = 0.3f * static_cast<float>(j) + 0.2f * static_cast<float>(i);
            e.VentPower(j, i) =
                1.7f * static_cast<float>(j) + 0.4f * static_cast<float>(i) + 0.05f * static_cast<float>(t);
        }
}

void fillGains(InternalGainPowers &g, int t) {
    for (int d = 1; d <= 2; ++d) {
        // Class 0 has the largest gains, so a booking of its day part would show in the month maxima.
        const float s = static_cast<float>(d) + 0.1f * static_cast<float>(t) + (t == 0 ? 10.0f : 0.0f);
        g.FanPower[d] = 1.0f * s;
        g.LightPower[d] = 2.0f * s;
        g.PersonPower[d] = 3.0f * s;
        g.AuxPower[d] = 4.0f * s;
        g.SolarPower[d] = 5.0f * s;
    }
}

std::vector<UnitKey> classEnergyQuantities() {
    std::vector<UnitKey> keys;
    for (int j = 1; j <= 2; ++j) {
        for (int p = 0; p <= 24; ++p)
            keys.push_back(UnitKey::of(C::Transmission, j, p));
        keys.push_back(UnitKey::of(C::OfriVent, j));
        keys.push_back(UnitKey::of(C::Vent, j));
    }
    for (C id : {C::FanPart, C::LightPart, C::PersonPart, C::AuxPart, C::SolarPart})
        keys.push_back(UnitKey::of(id));
    return keys;
}

} // namespace

// ---- Class energies into the run result ----

TEST(ClassEnergies, TheEnvelopeIsBookedInTheNightPassForBothDayParts) {
    qeltest::FlowFixture f;
    EnvelopePowers e{};
    e.TransmissionPower(1, 1, 6) = 3.0f;
    e.TransmissionPower(2, 2, 24) = 1.5f;
    e.LeakagePower(1, 1) = 0.5f;
    e.LeakagePower(1, 2) = 0.7f;
    e.VentPower(1, 2) = 2.0f;
    e.VentPower(2, 1) = 0.25f;
    InternalGainPowers g{};
    g.FanPower[1] = 1.0f;
    g.FanPower[2] = 2.0f;
    g.SolarPower[1] = 4.0f;
    auto table = std::make_unique<ClassPartEnergyTable>();
    ClassPartEnergyTable &E = *table;
    ClassEnergyInputs in{1, -6, {}};
    in.hours[1] = 4.0f;
    in.hours[2] = 6.0f;

    ClassEnergiesIntoResult(in, e, g, E, f.booking);
    ResultatClass &R = *f.resultat;
    EXPECT_EQ(R.Transmission(1, 6).Ene(1), 0.0f); // not before the night pass
    EXPECT_EQ(R.OfriVent(1).Ene(1), 0.0f);
    EXPECT_FLOAT_EQ(R.FanPart().Ene(1), 4.0f);
    EXPECT_FLOAT_EQ(R.SolarPart().Ene(1), 16.0f);

    in.d = 2;
    ClassEnergiesIntoResult(in, e, g, E, f.booking);
    struct Case {
        const char *what;
        float energy, expected;
    };
    const Case cases[] = {
        {"transmission leaving, day", R.Transmission(1, 6).Ene(1), 12.0f},
        {"transmission entering, night", R.Transmission(2, 24).Ene(2), 9.0f},
        {"nothing at the other index", R.Transmission(2, 6).Ene(1), 0.0f},
        {"leakage, day", R.OfriVent(1).Ene(1), 2.0f},
        {"leakage, night", R.OfriVent(1).Ene(2), 4.2f},
        {"ventilation leaving, night", R.Vent(1).Ene(2), 12.0f},
        {"ventilation entering, day", R.Vent(2).Ene(1), 1.0f},
        {"fans, night", R.FanPart().Ene(2), 12.0f},
        {"fans, day kept", R.FanPart().Ene(1), 4.0f},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.energy, c.expected, 1e-5f) << c.what;
}

// An energy that grows past the Ene setter's limit of 1.0E12 Wh is stored as the limit, an infinite one
// is the overflow error; below the limit the sum is kept as a Single.
TEST(ClassEnergies, AnEnergyBeyondTheSettersLimitIsStoredAsTheLimit) {
    struct Case {
        const char *what;
        float before;   // the envelope part's day energy before the class
        float power;    // W/m² over 4 hours
        float expected; // 0 for the overflow error
    };
    const float big = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"below the limit", 1000.0f, 2.5f, 1010.0f},
        {"just below the limit", 9.99999e11f, 0.0f, 9.99999e11f},
        {"past the limit", 9.99999e11f, 1.0e9f, 1.0e12f},
        {"far past the limit, negative stays", -2.0e12f, 1.0f, -2.0e12f + 4.0f},
        {"the largest Singles, clamped", big, big, 1.0e12f},
        {"an infinite power", 0.0f, std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (const Case &c : cases) {
        qeltest::FlowFixture f;
        EnvelopePowers e{};
        e.TransmissionPower(1, 1, 3) = c.power;
        InternalGainPowers g{};
        auto table = std::make_unique<ClassPartEnergyTable>();
        ResultatClass &R = *f.resultat;
        R.Transmission(1, 3).setEne(1, c.before);
        ClassEnergyInputs in{2, 5, {}};
        in.hours[1] = 4.0f;
        in.hours[2] = 6.0f;
        if (c.expected == 0.0f) {
            EXPECT_THROW(ClassEnergiesIntoResult(in, e, g, *table, f.booking), vb::Overflow) << c.what;
            continue;
        }
        ClassEnergiesIntoResult(in, e, g, *table, f.booking);
        EXPECT_EQ(R.Transmission(1, 3).Ene(1), c.expected) << c.what;
    }
}

// The call's held envelope energies take the result's as they were, add the classes as Singles one by
// one (each sum rounded before the next class) and give them back; while held the result reads them as
// not a number, so a reader in between would show.
TEST(ClassEnergies, HeldEnvelopeEnergiesAddTheClassesAsSinglesAndAreGivenBack) {
    struct Case {
        const char *what;
        int j, p;     // set and place (25 the leakage, 26 the ventilation)
        float before; // the day energy before the first class, Wh
        float power;  // W/m² of every class, day part 1
    };
    const Case cases[] = {
        {"a transmission part", 1, 7, 1000.0f, 2.5f},
        {"large energy, small growth", 2, 24, 1.0e8f, 0.3f},
        {"the last part before the leakage", 1, 24, -50.0f, 1.25f},
        {"leakage", 2, HeldEnvelopeEnergies::kLeakage, 7.0f, 0.7f},
        {"ventilation", 1, HeldEnvelopeEnergies::kVent, 1.0e8f, 1.1f},
    };
    constexpr int kClasses = 6;
    const float hours = 4.0f;
    qeltest::FlowFixture f;
    ResultatClass &R = *f.resultat;
    const auto quantity = [&](int j, int p) -> FysikalClass & {
        if (p == HeldEnvelopeEnergies::kLeakage)
            return R.OfriVent(j);
        if (p == HeldEnvelopeEnergies::kVent)
            return R.Vent(j);
        return R.Transmission(j, p);
    };
    EnvelopePowers e{};
    for (const Case &c : cases) {
        quantity(c.j, c.p).setEne(1, c.before);
        if (c.p == HeldEnvelopeEnergies::kLeakage)
            e.LeakagePower(c.j, 1) = c.power;
        else if (c.p == HeldEnvelopeEnergies::kVent)
            e.VentPower(c.j, 1) = c.power;
        else
            e.TransmissionPower(c.j, 1, c.p) = c.power;
    }
    InternalGainPowers g{};
    auto table = std::make_unique<ClassPartEnergyTable>();
    HeldEnvelopeEnergies held;
    held.take(R);
    ASSERT_TRUE(held.holds());
    for (int t = 0; t < kClasses; ++t) {
        ClassEnergyInputs in{2, t, {}};
        in.hours[1] = hours;
        in.held = &held;
        ClassEnergiesIntoResult(in, e, g, *table, f.booking);
    }
    for (const Case &c : cases)
        EXPECT_TRUE(std::isnan(quantity(c.j, c.p).Ene(1))) << c.what << ": read while held";
    held.giveBack();
    for (const Case &c : cases) {
        float expected = c.before;
        for (int t = 0; t < kClasses; ++t)
            expected =
                static_cast<float>(static_cast<double>(expected) + static_cast<double>(c.power) * hours);
        EXPECT_EQ(quantity(c.j, c.p).Ene(1), expected) << c.what;
        EXPECT_EQ(quantity(c.j, c.p).Ene(2), 0.0f) << c.what << ": night part";
    }
    // 1.2 Wh is less than half the Singles' spacing of 8 at 1.0E8: rounded class by class nothing stays.
    EXPECT_EQ(quantity(2, 24).Ene(1), 1.0e8f) << "each class rounded on its own";
    EXPECT_EQ(R.Transmission(1, 6).Ene(1), 0.0f) << "a place without power";
}

// A class that fails part way leaves the places before the failing one grown and the rest as the class
// before left them, once given back; the failing class's other bookings never start.
TEST(ClassEnergies, HeldEnergiesOfAFailingClassAreGivenBackAsTheSetterLeavesThem) {
    qeltest::FlowFixture f;
    ResultatClass &R = *f.resultat;
    EnvelopePowers e{};
    for (int p = 0; p <= 24; ++p)
        e.TransmissionPower(1, 1, p) = 1.0f;
    e.LeakagePower(1, 1) = 1.0f;
    InternalGainPowers g{};
    auto table = std::make_unique<ClassPartEnergyTable>();
    HeldEnvelopeEnergies held;
    held.take(R);
    ClassEnergyInputs in{2, 3, {}};
    in.hours[1] = 2.0f;
    in.held = &held;
    ClassEnergiesIntoResult(in, e, g, *table, f.booking);
    e.TransmissionPower(1, 1, 10) = std::numeric_limits<float>::infinity();
    in.t = 4;
    EXPECT_THROW(ClassEnergiesIntoResult(in, e, g, *table, f.booking), vb::Overflow);
    held.giveBack();
    for (int p = 0; p <= 24; ++p)
        EXPECT_EQ(R.Transmission(1, p).Ene(1), p < 10 ? 4.0f : 2.0f) << p;
    EXPECT_EQ(R.OfriVent(1).Ene(1), 2.0f) << "not reached in the failing class";
}

// Both paths of a held row's growth store what each place's Double sum rounds to, and nothing at all when
// one sum lies beyond the setter's limit or is not a number, wherever in the row it lies.
TEST(ClassEnergies, BothPathsOfAHeldRowsGrowthAgreeWithThePlaceByPlaceSum) {
    constexpr int n = HeldEnvelopeEnergies::kRowSize;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const double limit = FysikalClass::kEnergyLimit;
    constexpr float kBelow = 1.0e12f;
    struct Case {
        const char *what;
        int place;    // the place with its own energy and power, -1 none
        float energy; // its energy before
        float power;  // its power
        float hours;
        bool grows;
    };
    const Case cases[] = {
        {"ordinary powers", -1, 0, 0, 3.5f, true},
        {"no hours", -1, 0, 0, 0.0f, true},
        {"a sum rounding to the Single below", 5, 16777216.0f, 0.25f, 2.0f, true},
        {"exactly the limit", 26, kBelow, 1024.0f, 4.0f, true},
        {"just beyond the limit, first place", 0, kBelow, 1025.0f, 4.0f, false},
        {"beyond the limit, last block", 24, kBelow, 4097.0f, 1.0f, false},
        {"beyond the negative limit, the ventilation", 26, -kBelow, -4097.0f, 1.0f, false},
        {"a power that is no number", 13, 0, kNaN, 1.0f, false},
        {"infinite hours", -1, 0, 0, std::numeric_limits<float>::infinity(), false},
    };
    ASSERT_EQ(limit - static_cast<double>(kBelow), 4096.0) << "the Single next below the limit";
    for (const Case &c : cases)
        for (HeldRowGrowth grow : {portableHeldRowGrowth(), heldRowGrowth()}) {
            alignas(32) float e[n], P[n];
            for (int k = 0; k < n; ++k) {
                e[k] = 100.0f * static_cast<float>(k) - 900.0f;
                P[k] = 0.37f * static_cast<float>(k + 1);
            }
            // The place no quantity has grows by 0 from 0.
            e[n - 1] = 0;
            P[n - 1] = 0;
            if (c.place >= 0) {
                e[c.place] = c.energy;
                P[c.place] = c.power;
            }
            float before[n];
            std::copy_n(e, n, before);
            ASSERT_EQ(grow(e, P, P[HeldEnvelopeEnergies::kLeakage], P[HeldEnvelopeEnergies::kVent], c.hours),
                      c.grows)
                << c.what;
            for (int k = 0; k < n; ++k) {
                const double sum = static_cast<double>(before[k]) + static_cast<double>(P[k]) * c.hours;
                const float expected = c.grows ? static_cast<float>(sum) : before[k];
                EXPECT_EQ(std::bit_cast<std::uint32_t>(e[k]), std::bit_cast<std::uint32_t>(expected))
                    << c.what << ", place " << k;
            }
        }
}

// Two envelope places that are one object (a result set may share its quantities) take both growths.
TEST(ClassEnergies, EnvelopePlacesThatAreOneObjectTakeBothGrowths) {
    qeltest::FlowFixture f;
    ResultatClass &R = *f.resultat;
    const auto shared = std::make_shared<FysikalClass>();
    R.setTransmission(1, 3, shared);
    R.setTransmission(1, 4, shared);
    EnvelopePowers e{};
    e.TransmissionPower(1, 1, 3) = 1.0f;
    e.TransmissionPower(1, 1, 4) = 2.0f;
    InternalGainPowers g{};
    auto table = std::make_unique<ClassPartEnergyTable>();
    HeldEnvelopeEnergies held;
    held.take(R);
    EXPECT_FALSE(held.holds());
    for (int t = 0; t < 2; ++t) {
        ClassEnergyInputs in{2, t, {}};
        in.hours[1] = 4.0f;
        in.held = &held;
        ClassEnergiesIntoResult(in, e, g, *table, f.booking);
    }
    held.giveBack();
    EXPECT_EQ(shared->Ene(1), 24.0f);
}

TEST(ClassEnergies, TheNightPassFormsTheDayMeanOfTheBalanceParts) {
    qeltest::FlowFixture f;
    EnvelopePowers e{};
    InternalGainPowers g{};
    auto table = std::make_unique<ClassPartEnergyTable>();
    ClassPartEnergyTable &E = *table;
    struct Case {
        int k;
        float day, night, mean; // 10 hours of day, 14 of night
    };
    const Case cases[] = {{1, 24, 0, 10}, {7, 0, 12, 7}, {17, -2.4f, 2.4f, 0.4f}, {18, 3, 3, 3}};
    for (const Case &c : cases) {
        E(1, c.k, 20) = c.day;
        E(2, c.k, 20) = c.night;
    }
    E(1, 19, 20) = 99.0f; // only parts 1 to 18
    ClassEnergiesIntoResult({2, 20, {}}, e, g, E, f.booking);
    for (const Case &c : cases)
        EXPECT_NEAR(E(0, c.k, 20), c.mean, 1e-6f) << c.k;
    EXPECT_EQ(E(0, 19, 20), 0.0f);
    EXPECT_EQ(E(0, 1, 21), 0.0f); // a class not visited
}

// A balance part that is no number overflows its day mean; the means of the parts before it are stored,
// those after it are not.
TEST(ClassEnergies, ADayMeanThatIsNoNumberOverflowsAfterThePartsBeforeIt) {
    qeltest::FlowFixture f;
    EnvelopePowers e{};
    InternalGainPowers g{};
    auto table = std::make_unique<ClassPartEnergyTable>();
    ClassPartEnergyTable &E = *table;
    for (int k = 1; k <= 18; ++k) {
        E(1, k, 3) = 12.0f;
        E(2, k, 3) = 24.0f;
        E(0, k, 3) = -1.0f;
    }
    E(2, 6, 3) = std::numeric_limits<float>::infinity();
    EXPECT_THROW(ClassEnergiesIntoResult({2, 3, {}}, e, g, E, f.booking), vb::Overflow);
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(E(0, k, 3), k < 6 ? 19.0f : -1.0f) << k; // (24 x 14 + 12 x 10) / 24
}

// Booking every class into the class table and spreading once per day type gives the month sets what
// booking each value one by one gives them.
TEST(ClassEnergies, BookingPerClassAndSpreadingOnceAgreesWithBookingOneByOne) {
    ResultFixture once, oneByOne;
    const int first = -4, last = 5;
    for (ResultFixture *r : {&once, &oneByOne}) {
        for (int t = first; t <= last; ++t) {
            const float a = 0.1f * static_cast<float>(t - first + 1);
            r->classInMonths(t, 100, {{1, a / (1 + a)}, {3, 0.5f / (1 + a)}, {12, 0.5f / (1 + a)}});
        }
        r->run->USERDAY_I = 1;
        for (int m = 1; m <= 12; ++m)
            r->store->ResultatByMonth(1, m);
    }
    auto bookingTable = std::make_unique<ClassBookings>();
    ClassBookings &bookings = *bookingTable;
    FlowBooking booking{once.store->Resultat(), bookings};
    auto table = std::make_unique<ClassPartEnergyTable>();
    ClassPartEnergyTable &E = *table;
    ResultContext direct = oneByOne.ctx();
    std::vector<UnitKey> keys = classEnergyQuantities();

    for (int t = first; t <= last; ++t) {
        EnvelopePowers e{};
        InternalGainPowers g{};
        fillEnvelope(e, t);
        fillGains(g, t);
        ClassEnergyInputs in{1, t, {}};
        // Class 0 has no day hours: its day gains reach no month, its envelope still does.
        in.hours[1] = t == 0 ? 0.0f : 3.0f + 0.25f * static_cast<float>(t);
        in.hours[2] = 7.5f - 0.5f * static_cast<float>(t);
        for (int d = 1; d <= 2; ++d) {
            in.d = d;
            ClassEnergiesIntoResult(in, e, g, E, booking);
            // The same bookings, one by one.
            if (d == 2)
                for (int i = 1; i <= 2; ++i)
                    for (int j = 1; j <= 2; ++j) {
                        for (int p = 0; p <= 24; ++p)
                            AddResultPart(direct, UnitKey::of(C::Transmission, j, p),
                                          e.TransmissionPower(j, i, p), in.hours[i], t, i);
                        AddResultPart(direct, UnitKey::of(C::OfriVent, j), e.LeakagePower(j, i), in.hours[i],
                                      t, i);
                        AddResultPart(direct, UnitKey::of(C::Vent, j), e.VentPower(j, i), in.hours[i], t, i);
                    }
            if (in.hours[d] > 1e-6f) {
                const float powers[] = {g.FanPower[d], g.LightPower[d], g.PersonPower[d], g.AuxPower[d],
                                        g.SolarPower[d]};
                const C ids[] = {C::FanPart, C::LightPart, C::PersonPart, C::AuxPart, C::SolarPart};
                for (int k = 0; k < 5; ++k)
                    AddResultPart(direct, UnitKey::of(ids[k]), powers[k], in.hours[d], t, d);
            }
        }
    }
    ResultContext spread = once.ctx();
    bookings.spreadOverMonths(spread);

    const int bookingsPerValue = last - first + 1;
    const double tolerance = bookingsPerValue * std::ldexp(1.0, -24);
    for (int m = 1; m <= 12; ++m)
        for (const UnitKey &k : keys)
            for (int d = 1; d <= 2; ++d) {
                const FysikalClass &a = once.store->ResultatByMonth(1, m).get(k);
                const FysikalClass &b = oneByOne.store->ResultatByMonth(1, m).get(k);
                EXPECT_NEAR(a.Ene(d), b.Ene(d), tolerance * std::fabs(b.Ene(d)) + 1e-30)
                    << m << " " << unitName(k.id) << " " << k.index1 << "," << k.index2 << " d" << d;
                EXPECT_EQ(a.Eff(d), b.Eff(d)) << m << " " << unitName(k.id) << " d" << d;
            }
}

// ---- Maximum powers ----

TEST(DayPartMaxPowers, HeatersTakeTheirStageDifferencesAndKeepNoNegativeMaximum) {
    struct Case {
        const char *what;
        float room, t2, t1, step, flow;
        float coil, recovery, secondary; // W/m², the maxima of the run
    };
    const Case cases[] = {
        {"no air flow", 20, 15, 5, 22, 0, 0, 0, 0},
        {"every stage heats", 20, 15, 5, 22, 2, 5 * 2 * kAir, 10 * 2 * kAir, 2 * 2 * kAir},
        {"the coil cools", 14, 15, 5, 14, 2, 0, 10 * 2 * kAir, 0},
    };
    for (const Case &c : cases) {
        qeltest::FlowFixture f;
        EnvelopePowers e{};
        float A = 0, B = 0;
        DayPartMaxPowers({1, 0, 0, c.t1, c.t2, c.room, c.step, c.flow, 0, 0, 0, 0}, e, f.booking, A, B);
        ResultatClass &R = *f.resultat;
        EXPECT_NEAR(R.HeatBatt().Eff(1), c.coil, 1e-4f) << c.what;
        EXPECT_NEAR(R.HeatHX().Eff(1), c.recovery, 1e-4f) << c.what;
        EXPECT_NEAR(R.SecHeat().Eff(1), c.secondary, 1e-4f) << c.what;
    }
}

TEST(DayPartMaxPowers, TransmissionMaximaStayUnderTheHeatLeaving) {
    ResultFixture r;
    r.classInMonths(-10, 100, {{1, 1.0f}});
    for (int m = 1; m <= 12; ++m)
        r.store->ResultatByMonth(1, m);
    auto bookings = std::make_unique<ClassBookings>();
    ResultatClass &R = r.store->Resultat();
    FlowBooking booking{R, *bookings};
    EnvelopePowers e{};
    e.TransmissionPower(1, 2, 6) = 7.0f;
    e.TransmissionPower(2, 2, 6) = 1.0f; // heat entering has no maximum
    e.TransmissionPower(1, 2, 24) = -2.0f;
    R.Transmission(1, 24).setEff(2, -5.0); // no zero clamp: a negative maximum rises, but stays negative
    float A = 0, B = 0;
    DayPartMaxPowers({2, -10, -5, 0, 0, 0, 0, 0, 20, 1, 0, 0}, e, booking, A, B);
    ResultContext ctx = r.ctx();
    bookings->spreadOverMonths(ctx);
    ResultatClass &jan = r.store->ResultatByMonth(1, 1);
    for (ResultatClass *set : {&R, &jan}) {
        EXPECT_EQ(set->Transmission(1, 6).Eff(2), 7.0f);
        EXPECT_EQ(set->Transmission(2, 6).Eff(2), 0.0f);
        EXPECT_EQ(set->Transmission(1, 6).Eff(1), 0.0f);
    }
    EXPECT_EQ(R.Transmission(1, 24).Eff(2), -2.0f);
}

// The maxima of the heat leaving rise to a larger power only: a power that is not a number, or a zero of
// the other sign, leaves a maximum as it is, and so does a maximum that is not a number. Held by the call
// (and read as not a number meanwhile) they end where they end without.
TEST(DayPartMaxPowers, HeldMaximaRiseAsTheQuantitiesOwnDo) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int p;
        float before;
        std::vector<float> powers; // of the classes in turn
        float expected;
    };
    const Case cases[] = {
        {0, 1.0f, {3.0f, 2.0f, 5.0f}, 5.0f},
        {3, -5.0f, {-2.0f, -7.0f}, -2.0f},
        {5, -0.0f, {0.0f}, -0.0f},
        {7, 4.0f, {nan, 6.0f, nan}, 6.0f},
        {11, nan, {3.0f}, nan},
        {24, 2.0f, {nan, 2.5f, 1.0f}, 2.5f},
        {23, 0.0f, {-1.0f, -0.0f}, 0.0f},
    };
    for (bool held : {false, true}) {
        qeltest::FlowFixture f;
        ResultatClass &R = *f.resultat;
        for (const Case &c : cases)
            R.Transmission(1, c.p).setEff(2, c.before);
        HeldEnvelopeEnergies energies;
        if (held)
            energies.take(R);
        for (std::size_t n = 0; n < 3; ++n) {
            EnvelopePowers e{};
            for (const Case &c : cases)
                e.TransmissionPower(1, 2, c.p) = n < c.powers.size() ? c.powers[n] : -100.0f;
            MaxPowerInputs in{2, static_cast<int>(n),       -5, 0, 0, 0, 0, 0, 20, 1, 0,
                              0, held ? &energies : nullptr};
            float A = 0, B = 0;
            DayPartMaxPowers(in, e, f.booking, A, B);
        }
        if (held) {
            EXPECT_TRUE(std::isnan(R.Transmission(1, 0).Eff(2))) << "read while held";
            energies.giveBack();
        }
        for (const Case &c : cases) {
            const float got = R.Transmission(1, c.p).Eff(2);
            if (std::isnan(c.expected))
                EXPECT_TRUE(std::isnan(got)) << c.p << (held ? " held" : "");
            else
                EXPECT_TRUE(got == c.expected && std::signbit(got) == std::signbit(c.expected))
                    << c.p << (held ? " held" : "") << ": " << got;
        }
        EXPECT_EQ(R.Transmission(1, 9).Eff(2), 0.0f) << "a part whose classes left no heat";
    }
}

TEST(DayPartMaxPowers, TheLargestCoolingNeedIsKept) {
    qeltest::FlowFixture f;
    EnvelopePowers e{};
    float A = 0, B = 0;
    struct Case {
        int t;
        float balance, loss;
        float coolCh, A, B; // after the class
    };
    const Case cases[] = {
        {40, 18, 2, -4, 4, 4}, // 20 °C outdoors, 2 K above the balance temperature
        {20, 18, 2, -4, 0, 4}, // below it: no need, the largest stays
        {44, 18, 1, -4, 4, 4}, // 22 °C, a smaller loss factor: the same need
        {50, 18, 1.5, -10.5f, 10.5f, 10.5f},
    };
    for (const Case &c : cases) {
        DayPartMaxPowers({1, c.t, static_cast<float>(c.t) / 2, 0, 0, 0, 0, 0, c.balance, c.loss, 3, 0.5f}, e,
                         f.booking, A, B);
        EXPECT_FLOAT_EQ(f.resultat->CoolCh().Eff(1), c.coolCh) << c.t;
        EXPECT_FLOAT_EQ(A, c.A) << c.t;
        EXPECT_FLOAT_EQ(B, c.B) << c.t;
    }
    EXPECT_FLOAT_EQ(f.resultat->FanPart().Eff(1), 1.5f);
}

// ---- Cooling powers, chillers and costs ----

namespace {

CoolingPowerInputs coolingCase() {
    CoolingPowerInputs in{};
    in.d = 1;
    in.t = 60;
    in.Qe_Systemval = 1;
    in.CoolCoilInTemp = 25;
    in.InAirTemp_Room = 15;
    in.ReturnTemp_Room = 24;
    in.AirFlow = 2;
    in.OutdoorTemp = 30;
    in.TempClassModeInt = 70;
    in.Bl_AC = -1;
    in.Bl_ACnight = 0;
    in.Qe_CoolRegen = 0;
    in.Qe_CoolFactor = 3;
    in.Qe_Verkningsgrad = 60;
    in.Qe_FreeCoolTemp = 2;
    in.HygienFlow = 1;
    in.ChillerPrice = 0.5f;
    return in;
}

} // namespace

TEST(CoolingPowers, ChillersByCoolingFactorAndRecovery) {
    struct Case {
        const char *what;
        float coilIn, factor;
        std::int16_t AC, regen;
        float drop;                               // K over the coil afterwards
        float recovery, batt, mach, el, district; // W/m² maxima
        float priceEl, priceDistrict;             // KostEff
    };
    const float coil = 2 * 10 * kAir;
    const Case cases[] = {
        {"electric chiller", 25, 3, -1, 0, 10, 0, coil, coil, coil / 3, 0, 0.5f * coil / 3, 0},
        {"district cooling", 25, 1, -1, 0, 10, 0, coil, coil, 0, coil, 0, 0.5f * coil},
        {"factor 0 counts as 0.01: no chiller", 25, 0, -1, 0, 10, 0, coil, 0, 0, 0, 0, 0},
        {"factor at the limit", 25, 0.01f, -1, 0, 10, 0, coil, 0, 0, 0, 0, 0},
        {"the coil does not cool", 14, 3, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0},
        {"cooling switched off", 25, 3, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0},
        {"cold recovery first", 25, 3, -1, -1, 6.4f, 6 * 0.7f * 2 * kAir, 2 * 6.4f * kAir, 2 * 6.4f * kAir,
         2 * 6.4f * kAir / 3, 0, 0.5f * 2 * 6.4f * kAir / 3, 0},
    };
    for (const Case &c : cases) {
        qeltest::FlowFixture f;
        CoolingPowerInputs in = coolingCase();
        in.CoolCoilInTemp = c.coilIn;
        in.Qe_CoolFactor = c.factor;
        in.Bl_AC = c.AC;
        in.Qe_CoolRegen = c.regen;
        float drop = 0;
        CoolingPowersAndCosts(in, drop, f.booking);
        ResultatClass &R = *f.resultat;
        EXPECT_NEAR(drop, c.drop, 1e-5f) << c.what;
        EXPECT_NEAR(R.CoolHX().Eff(1), c.recovery, 1e-4f) << c.what;
        EXPECT_NEAR(R.CoolBatt().Eff(1), c.batt, 1e-4f) << c.what;
        EXPECT_NEAR(R.CoolMach().Eff(1), c.mach, 1e-4f) << c.what;
        EXPECT_NEAR(R.CoolMachEl().Eff(1), c.el, 1e-4f) << c.what;
        EXPECT_NEAR(R.CoolMachDi().Eff(1), c.district, 1e-4f) << c.what;
        EXPECT_NEAR(R.CoolMachEl().KostEff(1), c.priceEl, 1e-4f) << c.what;
        EXPECT_NEAR(R.CoolMachDi().KostEff(1), c.priceDistrict, 1e-4f) << c.what;
    }
}

TEST(CoolingPowers, WaterBorneCoolingTakesTheBuildingsNeedLessTheHygienicAir) {
    struct Case {
        const char *what;
        std::int16_t system;
        int d;
        std::int16_t night;
        float freeCool, factor;
        float water, waterEl, waterDistrict;
    };
    const float need = 40.0f - (24 - 15) * 1 * kAir; // largest need less the hygienic air's cooling
    const Case cases[] = {
        {"chiller", 3, 1, 0, 2, 3, need, need / 3, 0},
        {"district", 3, 1, 0, 2, 1, need, 0, need},
        {"other system type", 1, 1, 0, 2, 3, 0, 0, 0},
        {"night without night cooling", 3, 2, 0, 2, 3, 0, 0, 0},
        {"night with night cooling", 3, 2, -1, 2, 3, need, need / 3, 0},
        {"supply not below the outdoor air", 3, 1, 0, -15, 3, 0, 0, 0},
    };
    for (const Case &c : cases) {
        qeltest::FlowFixture f;
        f.resultat->CoolCh().setEff(c.d, -40.0);
        CoolingPowerInputs in = coolingCase();
        in.CoolCoilInTemp = 10; // no coil cooling: only the water side
        in.Qe_Systemval = c.system;
        in.d = c.d;
        in.Bl_ACnight = c.night;
        in.Qe_FreeCoolTemp = c.freeCool;
        in.Qe_CoolFactor = c.factor;
        float drop = 0;
        CoolingPowersAndCosts(in, drop, f.booking);
        ResultatClass &R = *f.resultat;
        EXPECT_NEAR(R.CoolMachWater().Eff(c.d), c.water, 1e-4f) << c.what;
        EXPECT_NEAR(R.CoolMachWaterEl().Eff(c.d), c.waterEl, 1e-4f) << c.what;
        EXPECT_NEAR(R.CoolMachWaterDi().Eff(c.d), c.waterDistrict, 1e-4f) << c.what;
    }
}

TEST(CoolingPowers, SystemTypeThreeWithoutNightCoolingEndsTheNightAtZero) {
    qeltest::FlowFixture f;
    ResultatClass &R = *f.resultat;
    const C chillers[] = {C::CoolMach,      C::CoolMachEl,      C::CoolMachDi,
                          C::CoolMachWater, C::CoolMachWaterEl, C::CoolMachWaterDi};
    for (C id : chillers) {
        R.component(id).setEff(1, 5.0);
        R.component(id).setEff(2, 5.0);
    }
    CoolingPowerInputs in = coolingCase();
    in.Qe_Systemval = 3;
    in.d = 2;
    float drop = 0;
    CoolingPowersAndCosts(in, drop, f.booking);
    for (C id : chillers) {
        EXPECT_EQ(R.component(id).Eff(2), 0.0f) << unitName(id);
        EXPECT_EQ(R.component(id).Eff(1), 5.0f) << unitName(id);
    }
    EXPECT_NEAR(R.CoolBatt().Eff(2), 2 * 10 * kAir, 1e-4f); // the coil's own maximum stays
}

// ---- Per-class heat tables, flow statistics and temperature sums ----

namespace {

struct HeatTableFixture {
    std::unique_ptr<MonthClassTable<float>> shares = std::make_unique<MonthClassTable<float>>();
    DayPartFlowValues locals{};
    std::unique_ptr<FlowClassResultState> state = std::make_unique<FlowClassResultState>();
    std::unique_ptr<FlowFrameTables> frame = std::make_unique<FlowFrameTables>();
    AverageFlowTable flows{};
    MonthTempRecords months{};
    DiagnosticSink diagnostics;

    ClassHeatTableInputs inputs(int d, int t) {
        return {1,   d,   t,    -80,  60, 5,  2,      static_cast<float>(t) / 2, static_cast<float>(t) / 2,
                -99, -99, 1.5f, 0.5f, {}, 21, *shares};
    }
    void run(const ClassHeatTableInputs &in) {
        ClassHeatTables(in, locals, *state, *frame, flows, months, diagnostics);
    }
};

} // namespace

TEST(ClassHeatTables, EdgeClassesFillTheTablesFlatToTheEnds) {
    HeatTableFixture h;
    h.locals.DayPartHeat(1, 1) = 5;
    h.locals.DayPartHeat(1, 2) = 2;
    h.run(h.inputs(1, -80));
    EXPECT_EQ(h.locals.DayPartHeat(1, 3), 1.5f); // the day's hot water
    for (int c : {-100, -81, -80}) {
        EXPECT_EQ(h.state->TempClassHeat1(1, c), 1.5f) << c;
        EXPECT_EQ(h.state->TempClassHeat2(1, c), 5.0f) << c;
        EXPECT_EQ(h.state->TempClassHeat3(1, c), 2.0f) << c;
    }
    EXPECT_EQ(h.state->TempClassHeat2(1, -79), 0.0f);
    EXPECT_EQ(h.state->TempClassHeat2(2, -100), 0.0f); // the other day part

    h.locals.DayPartHeat(2, 1) = 7;
    h.run(h.inputs(2, 60));
    for (int c : {60, 61, 100})
        EXPECT_EQ(h.state->TempClassHeat2(2, c), 7.0f) << c;
    EXPECT_EQ(h.state->TempClassHeat1(2, 100), 0.5f); // the night's hot water
    EXPECT_EQ(h.state->TempClassHeat2(2, 59), 0.0f);
}

TEST(ClassHeatTables, FlowStatisticsCountTheirConditions) {
    struct Case {
        const char *what;
        float outdoor, balance, indoorMin; // the class is at 5 °C
        bool cold, belowBalance, belowIndoorMin;
    };
    const Case cases[] = {
        {"exactly 10 °C is not cold", 10, -99, -99, false, false, false},
        {"just below 10 °C", 9.99f, -99, -99, true, false, false},
        {"below the balance temperature", 12, 6, -99, false, true, false},
        {"at the balance temperature", 12, 5, -99, false, false, false},
        {"below the lowest indoor temperature", 12, -99, 20, false, false, true},
    };
    for (const Case &c : cases) {
        HeatTableFixture h;
        ClassHeatTableInputs in = h.inputs(1, 10);
        in.OutdoorTemp = c.outdoor;
        in.BalansTemp = c.balance;
        in.InDoorTempMin = c.indoorMin;
        h.run(in);
        const auto &B = h.frame->BbrResult;
        const bool seen[] = {c.cold, c.belowBalance, c.belowIndoorMin};
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(B[3 * (n - 1)], seen[n - 1] ? 10.0f : 0.0f) << c.what << n; // flow 2 x 5 h
            EXPECT_EQ(B[3 * (n - 1) + 1], seen[n - 1] ? 5.0f : 0.0f) << c.what << n;
            EXPECT_EQ(h.flows(1, 1, n), seen[n - 1] ? 10.0f : 0.0f) << c.what << n;
            EXPECT_EQ(h.flows(1, 0, n), seen[n - 1] ? 5.0f : 0.0f) << c.what << n;
        }
        EXPECT_EQ(h.flows(1, 1, 0), 10.0f) << c.what; // all hours
        EXPECT_EQ(h.flows(1, 0, 0), 5.0f) << c.what;
    }
}

TEST(ClassHeatTables, MonthlySumsWeighTheClassByItsMonthShares) {
    HeatTableFixture h;
    h.shares->at(1).at(10) = 0.25f;
    h.shares->at(2).at(10) = 0.75f;
    ClassHeatTableInputs in = h.inputs(2, 10);
    in.OutdoorTemp = 3;
    in.temps = {1, 2, 3, 4, 5, 6, 7};
    h.run(in);
    const MonthTempRecord &jan = h.months.at(1);
    EXPECT_EQ(jan.at(0, 2), 0.25f);
    EXPECT_EQ(jan.at(1, 2), 21 * 0.25f); // room
    EXPECT_EQ(jan.at(2, 2), 5 * 0.25f);  // class
    EXPECT_EQ(jan.at(3, 2), 3 * 0.25f);  // outdoor
    EXPECT_EQ(jan.at(0, 1), 0.0f);       // the other day part
    EXPECT_EQ(h.months.at(2).at(1, 2), 21 * 0.75f);
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(h.state->SupplyTempStore(1, k, 2, 10), static_cast<float>(k + 1)) << k;

    // A class in no month adds nothing to the months, but still to the flow statistics.
    h.run(h.inputs(2, 11));
    EXPECT_EQ(h.months.at(1).at(0, 2), 0.25f);
    EXPECT_EQ(h.flows(2, 0, 0), 10.0f);
}

// Each class's four month sums are rounded to Singles on their own, from Double products of the share; a
// sum beyond the Singles' range overflows after the sums before it were stored and leaves the rest.
TEST(ClassHeatTables, MonthSumsAreRoundedClassByClassAndOverflowInTheirOrder) {
    struct Case {
        const char *what;
        float start[4]; // the sums of day part 1 before
        float room, outdoor;
        bool overflows;
        int stored; // the groups stored when it overflows
    };
    const float big = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"shares and temperatures that do not round evenly",
         {0.1f, 2.3f, -4.7f, 1e7f},
         21.3f,
         -3.7f,
         false,
         4},
        {"the hours' sum no number",
         {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
         20.0f,
         1.0f,
         true,
         0},
        {"the room's sum beyond the range", {0, big, 0, 0}, 1.0e38f, 1.0f, true, 1},
        {"the class temperature's sum infinite",
         {0, 0, -std::numeric_limits<float>::infinity(), 0},
         20.0f,
         1.0f,
         true,
         2},
        {"the outdoor sum beyond the range", {0, 0, 0, big}, 20.0f, 1.0e38f, true, 3},
    };
    const float shares[] = {0.1f, 0.37f, 0.0f, 1.0f / 3};
    for (const Case &c : cases) {
        HeatTableFixture h;
        for (int m = 1; m <= 4; ++m)
            h.shares->at(m).at(-7) = shares[m - 1];
        for (int m = 1; m <= 4; ++m)
            for (int k = 0; k <= 3; ++k)
                h.months.at(m).at(k, 1) = c.start[k];
        ClassHeatTableInputs in = h.inputs(1, -7); // class temperature -3.5
        in.ReturnTemp_Room = c.room;
        in.OutdoorTemp = c.outdoor;
        const double by[4] = {1.0, c.room, -3.5, c.outdoor};
        if (c.overflows) {
            EXPECT_THROW(h.run(in), vb::Overflow) << c.what;
            // Month 1 fails: the groups before the failing one grown, the others as they were.
            for (int k = 0; k <= 3; ++k) {
                const float grown = static_cast<float>(static_cast<double>(c.start[k]) + by[k] * shares[0]);
                EXPECT_EQ(std::bit_cast<std::uint32_t>(h.months.at(1).at(k, 1)),
                          std::bit_cast<std::uint32_t>(k < c.stored ? grown : c.start[k]))
                    << c.what << " " << k;
            }
            continue;
        }
        for (int n = 0; n < 3; ++n)
            h.run(in);
        for (int m = 1; m <= 4; ++m)
            for (int k = 0; k <= 3; ++k) {
                float expected = c.start[k];
                if (shares[m - 1] != 0)
                    for (int n = 0; n < 3; ++n)
                        expected = static_cast<float>(static_cast<double>(expected) + by[k] * shares[m - 1]);
                EXPECT_EQ(h.months.at(m).at(k, 1), expected) << c.what << " month " << m << " group " << k;
                EXPECT_EQ(h.months.at(m).at(k, 2), 0.0f) << "the other day part";
            }
    }
}

// A temperature that is no number overflows the month sums, also for a class that reaches no month.
TEST(ClassHeatTables, ATemperatureThatIsNoNumberOverflowsAlsoWithoutMonthHours) {
    for (const float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        for (const float share : {0.25f, 0.0f}) {
            HeatTableFixture h;
            h.shares->at(1).at(10) = share;
            ClassHeatTableInputs in = h.inputs(1, 10);
            in.ReturnTemp_Room = bad;
            EXPECT_THROW(h.run(in), vb::Overflow) << bad << " share " << share;
        }
}

TEST(ClassHeatTables, NegativeRadiatorHeatIsKeptAndToldOncePerRun) {
    HeatTableFixture h;
    h.locals.DayPartHeat(1, 1) = -0.5f;
    h.run(h.inputs(1, 0));
    h.locals.DayPartHeat(2, 1) = -0.25f;
    h.run(h.inputs(2, 0));
    h.run(h.inputs(1, 1));
    EXPECT_EQ(h.state->TempClassHeat2(1, 0), -0.5f);
    EXPECT_EQ(h.state->TempClassHeat2(2, 0), -0.25f);
    ASSERT_EQ(h.diagnostics.messages().size(), 1u);
    EXPECT_EQ(h.diagnostics.messages()[0].severity, Severity::Warning);
}

// ---- Heat supply and solar cells of a class ----

TEST(ClassHeatSupply, UncoveredHeatAboveTheLimitMarksTheCallIncomplete) {
    struct Case {
        float need; // kW, all of it radiator heat by day
        std::int16_t incomplete;
    };
    const Case cases[] = {{0, 0}, {1e-5f, 0}, {2e-5f, 1}, {3, 1}};
    for (const Case &c : cases) {
        qeltest::FlowFixture f;
        heat::Primärenergi supply; // no unit in use
        auto run = heattest::plainRun();
        auto table = std::make_unique<ClassPartEnergyTable>();
        ClassPartEnergyTable &E = *table;
        auto cells = std::make_unique<UnitClassEnergyTable>();
        f.locals.DayPartHeat(1, 1) = c.need;
        FlowCallValues call;
        ClassHeatSupply({0, 1, 100, {}}, supply, *run, f.locals, E, *cells, f.booking, call);
        EXPECT_EQ(call.HeatIncomplete, c.incomplete) << c.need;
        EXPECT_EQ(f.locals.DayPartHeat(1, 1), c.need) << c.need; // what no unit covered
    }
}

TEST(ClassHeatSupply, SolarCellsCoverTheBuildingsElectricityByTheirOwnUseRule) {
    heattest::FixedSun sun;
    sun.value[0][heat::kDirect] = 600;
    struct Case {
        const char *what;
        std::int16_t ownUseRule; // Solarcell_1
        float use;               // W/m² per day part, fans alone
        double day, night;       // shares of the production, or of the use
        bool ofUse;
    };
    const Case cases[] = {
        {"fixed shares", 1, 1e-3f, 0.75, 0.25, false},
        {"own use, production far above the use", 0, 1e-3f, 1.0, 0.1, true},
        {"own use, no use", 0, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        qeltest::FlowFixture f;
        auto run = heattest::plainRun();
        run->in.solar = &sun;
        heat::Primärenergi supply;
        supply.UnitNr = 1;
        auto cells = std::make_unique<heat::PrimärEnergiUnits>();
        cells->Heater_Nr = 14;
        cells->SolarArea = 10;
        cells->SolarEfficiencyDirect = 0.15f;
        cells->Solarcell_1 = c.ownUseRule;
        cells->Right();
        supply.Unit(1, std::move(cells));
        auto table = std::make_unique<ClassPartEnergyTable>();
        ClassPartEnergyTable &E = *table;
        E(1, 5, 20) = c.use;
        E(2, 5, 20) = c.use;
        auto unitCells = std::make_unique<UnitClassEnergyTable>();
        FlowCallValues call;
        ClassHeatSupplyInputs in{20, 1, 100, {}};
        in.MonthClassHours[1] = 10;
        in.MonthClassHours[2] = 14;
        f.resultat->SolCellPart().setEne(1, 1.0); // added to
        ClassHeatSupply(in, supply, *run, f.locals, E, *unitCells, f.booking, call);
        const double P = supply.Solarcell(1) / 100.0 * (10 + 14);
        ASSERT_GT(P, 0.1) << c.what;
        const double dayBase = c.ofUse ? c.use * 10.0 : P;
        EXPECT_NEAR(call.SolarCellDay, c.day * dayBase, 1e-6 * P) << c.what;
        EXPECT_NEAR(call.SolarCellNight, c.night * P, 1e-6 * P) << c.what;
        EXPECT_NEAR(f.resultat->SolCellPart().Ene(1), 1 + c.day * dayBase, 1e-6 * P) << c.what;
        EXPECT_NEAR(f.resultat->SolCellPart().Ene(2), c.night * P, 1e-6 * P) << c.what;
    }
}

// ---- Closing a day type ----

namespace {

struct CloseFixture {
    ResultFixture r;
    std::unique_ptr<FlowFrameTables> frame = std::make_unique<FlowFrameTables>();
    std::unique_ptr<FlowClassResultState> state = std::make_unique<FlowClassResultState>();
    MonthTempRecords months{};
    heat::Primärenergi supply;
    std::unique_ptr<ClassBookings> bookings = std::make_unique<ClassBookings>();
    vb::BoundedArray<float, 1, 2, 1, 3> tariffs{};
    DiagnosticSink diagnostics;
    FlowCallValues call;

    CloseFixture() {
        r.run->TempClassMin.fill(-10);
        r.run->TempClassMax.fill(10);
        for (int m = 1; m <= 12; ++m)
            r.store->ResultatByMonth(1, m);
    }
    void close(std::int16_t U = 1) {
        r.run->USERDAY_I = U;
        for (int m = 1; m <= 12; ++m)
            r.store->ResultatByMonth(U, m);
        ResultContext ctx = r.ctx();
        CloseDayTypeFlowCalc({0, 1, tariffs}, call, *frame, *state, months, supply, *bookings, ctx,
                             diagnostics);
    }
    void addCellUnit(int u, std::int16_t capToUse) {
        supply.UnitNr = static_cast<std::int16_t>(u);
        auto cells = std::make_unique<heat::PrimärEnergiUnits>();
        cells->Heater_Nr = 14;
        cells->Solarcell_2 = capToUse;
        supply.Unit(u, std::move(cells));
    }
};

} // namespace

TEST(CloseDayType, MeanFlowsOfTheThreeConditions) {
    struct Case {
        float flowHours, hours, mean;
    };
    const Case cases[] = {{20, 10, 2}, {0, 0, 0}, {7.5f, 3, 2.5f}};
    CloseFixture f;
    for (int i = 0; i < 3; ++i) {
        f.frame->BbrResult[3 * i] = cases[i].flowHours;
        f.frame->BbrResult[3 * i + 1] = cases[i].hours;
    }
    f.close();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(f.frame->BbrResult[3 * i], cases[i].mean, 1e-6f) << i;
        EXPECT_EQ(f.frame->BbrResult[3 * i + 1], cases[i].hours) << i;
    }
}

TEST(CloseDayType, SolarCellsAreCappedAtTheBuildingsElectricityWhenAUnitSaysSo) {
    struct Case {
        const char *what;
        std::vector<std::int16_t> units; // Solarcell_2 of each solar-cell unit
        float total, day, night;
        std::int16_t present;
    };
    const Case cases[] = {
        {"capped", {1}, 6000, 4000, 2000, 1},
        {"not capped", {0}, 9000, 6000, 3000, 1},
        {"capped by two units", {1, 1}, 6000, 4000, 2000, 1},
        {"no solar-cell unit", {}, 9000, 6000, 3000, 0},
    };
    for (const Case &c : cases) {
        CloseFixture f;
        int u = 0;
        for (std::int16_t cap : c.units)
            f.addCellUnit(++u, cap);
        ResultatClass &R = f.r.store->Resultat();
        R.SolCellPart().setEne(1, 6000.0);
        R.SolCellPart().setEne(2, 3000.0);
        R.LightPart().setEne(1, 3500.0);
        R.FanPart().setEne(2, 1500.0);
        R.AuxPart().setEne(1, 600.0);
        R.ExtraEl().setEne(2, 400.0);
        f.close();
        EXPECT_NEAR(R.SolCellPart().Ene(0), c.total, 1e-2f) << c.what;
        EXPECT_NEAR(R.SolCellPart().Ene(1), c.day, 1e-2f) << c.what;
        EXPECT_NEAR(R.SolCellPart().Ene(2), c.night, 1e-2f) << c.what;
        EXPECT_EQ(f.state->SolarCellsPresent, c.present) << c.what;
    }
}

TEST(CloseDayType, UncoveredHeatClearsOkCalcAndIsTold) {
    for (std::int16_t incomplete : {0, 1}) {
        CloseFixture f;
        f.call.HeatIncomplete = incomplete;
        f.close();
        EXPECT_EQ(f.supply.OkCalc, incomplete ? 0 : -1);
        ASSERT_EQ(f.diagnostics.messages().size(), incomplete ? 1u : 0u);
        if (incomplete) {
            EXPECT_EQ(f.diagnostics.messages()[0].pieces.at(0).textNo, 7478);
        }
    }
}

// The weekday keeps the heat supply's energies and the per-unit class values; the holiday starts from
// them and stores nothing.
TEST(CloseDayType, TheWeekdayStoresWhatTheHolidayStartsFrom) {
    CloseFixture f;
    f.supply.UnitNr = 2;
    f.supply.Energy(1, 1, 2, 1, 11.0f);
    f.supply.Energy(2, 3, 3, 2, 23.0f);
    f.supply.Energy(1, 1, 1, 3, 99.0f); // beyond the list
    setUnitClassEnergies(f.frame->UnitClassEnergy, 1, -10, {1, 2, 3});
    setUnitClassEnergies(f.frame->UnitClassEnergy, 2, 10, {4, 5, 6});
    setUnitClassEnergies(f.frame->UnitClassEnergy, 2, 11, {7, 8, 9}); // beyond the classes of the day type
    setUnitClassEnergies(f.frame->UnitClassEnergy, 3, 0, {7, 8, 9});  // beyond the list
    f.close(1);
    EXPECT_EQ(f.frame->WeekdayUnitEnergy(1, 1, 2, 1), 11.0f);
    EXPECT_EQ(f.frame->WeekdayUnitEnergy(2, 3, 3, 2), 23.0f);
    EXPECT_EQ(f.frame->WeekdayUnitEnergy(1, 1, 1, 3), 0.0f);
    for (int u = 1; u <= 2; ++u) // the totals the heat supply formed at the close included
        for (int a = 0; a <= 2; ++a)
            for (int b = 0; b <= 3; ++b)
                for (int c = 0; c <= 3; ++c)
                    EXPECT_EQ(f.frame->WeekdayUnitEnergy(a, b, c, u), f.supply.Energy(a, b, c, u));
    EXPECT_EQ(unitClassEnergies(f.frame->UnitClassEnergyWeekday, 1, -10), (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(unitClassEnergies(f.frame->UnitClassEnergyWeekday, 2, 10), (std::array<float, 3>{4, 5, 6}));
    EXPECT_EQ(unitClassEnergies(f.frame->UnitClassEnergyWeekday, 2, 11), (std::array<float, 3>{}));
    EXPECT_EQ(unitClassEnergies(f.frame->UnitClassEnergyWeekday, 3, 0), (std::array<float, 3>{}));

    f.supply.Energy(1, 1, 2, 1, 50.0f);
    setUnitClassEnergies(f.frame->UnitClassEnergy, 1, -10, {0, 0, 0});
    f.close(2);
    EXPECT_EQ(f.frame->WeekdayUnitEnergy(1, 1, 2, 1), 11.0f);
    EXPECT_EQ(unitClassEnergies(f.frame->UnitClassEnergyWeekday, 1, -10), (std::array<float, 3>{1, 2, 3}));
}

TEST(CloseDayType, TheMonthSetsReceiveTheCallsBookingsBeforeTheirSums) {
    CloseFixture f;
    f.r.classInMonths(4, 100, {{1, 0.5f}, {2, 0.5f}});
    ResultatClass &R = f.r.store->Resultat();
    FlowBooking booking{R, *f.bookings};
    EnvelopePowers e{};
    e.TransmissionPower(1, 1, 6) = 2.0f;
    e.TransmissionPower(2, 2, 6) = 0.5f;
    InternalGainPowers g{};
    auto table = std::make_unique<ClassPartEnergyTable>();
    ClassPartEnergyTable &E = *table;
    ClassEnergyInputs in{2, 4, {}};
    in.hours[1] = 10;
    in.hours[2] = 8;
    ClassEnergiesIntoResult(in, e, g, E, booking);
    f.close();
    EXPECT_TRUE(f.bookings->empty());
    for (int m : {1, 2}) {
        ResultatClass &M = f.r.store->ResultatByMonth(1, m);
        EXPECT_NEAR(M.Transmission(1, 6).Ene(1), 10.0f, 1e-5f) << m; // 2 W/m² x 10 h x a half
        EXPECT_NEAR(M.Transmission(2, 6).Ene(2), 2.0f, 1e-5f) << m;
        EXPECT_NEAR(M.Transmission(0, 6).Ene(1) + M.Transmission(0, 6).Ene(2), 12.0f, 1e-5f) << m;
    }
    EXPECT_EQ(f.r.store->ResultatByMonth(1, 3).Transmission(1, 6).Ene(1), 0.0f);
    EXPECT_NEAR(R.Transmission(1, 6).Ene(1), 20.0f, 1e-5f);
}

TEST(ClassHeatSupply, TheDayTypesWeightScalesTheHeatSuppliesHours) {
    const float weights[] = {1.0f, 5.0f / 7, 2.0f / 7};
    for (float w : weights) {
        qeltest::FlowFixture f;
        heat::Primärenergi supply; // entry 1: a plain heater
        supply.UnitNr = 1;
        auto run = heattest::plainRun();
        supply.ClearEnergy(*run, nullptr);
        auto table = std::make_unique<ClassPartEnergyTable>();
        auto cells = std::make_unique<UnitClassEnergyTable>();
        f.locals.DayPartHeat(1, 1) = 3.0f;
        FlowCallValues call;
        ClassHeatSupply({0, w, 100, {}}, supply, *run, f.locals, *table, *cells, f.booking, call);
        EXPECT_EQ(call.HeatIncomplete, 0) << w;
        EXPECT_EQ(f.locals.DayPartHeat(1, 1), 0.0f) << w;
        EXPECT_NEAR(supply.Energy(1, 1, 2, 1), 3.0f * 10 * w, 1e-5f) << w; // 10 hours by day
    }
}

// Each unit's class values receive what it produced per kind in the class, weighted as its account, on
// top of what they held (the holiday starts from the weekday's); a unit the booking never reached adds
// nothing, whatever its run tables still hold. A heat pump's values carry its circuit temperatures at the
// class's day temperature; other units' are 0.
TEST(ClassHeatSupply, EachUnitsProducedHeatGoesIntoItsClassValues) {
    qeltest::FlowFixture f;
    auto run = heattest::plainRun();
    heat::Primärenergi supply;
    supply.UnitNr = 4;
    const auto heater = [](float limit) {
        auto u = std::make_unique<heat::PrimärEnergiUnits>();
        u->Limited = 1;
        u->LimitedPower = limit;
        return u;
    };
    supply.Unit(1, heater(2.0f)); // covers 2 kW of the need, split over the kinds
    auto pump = heater(0.0f);     // a heat pump without COP data produces nothing
    pump->Heater_TypeNr = 2;
    pump->OutdoorTempLow = -20;
    pump->OutdoorTempHigh = 20;
    for (int k = 1; k <= 3; ++k) {
        pump->SysTempHeatCircLow(k, 50.0f + k);
        pump->SysTempHeatCircHigh(k, 30.0f + k);
    }
    supply.Unit(2, std::move(pump));
    supply.Unit(3, heater(100.0f)); // takes the rest
    supply.Unit(4, heater(100.0f)); // never reached
    supply.ClearEnergy(*run, nullptr);
    const int t = 4;
    run->in.TempClassEnergy(1, t) = 10;
    run->in.TempClassEnergy(2, t) = 14;
    run->out.UnitPowerByClass(4, 0, t) = 99; // an older run's value
    run->out.UnitBalanceByClass(1, 1, 0, 4, t) = 99;

    auto cells = std::make_unique<UnitClassEnergyTable>();
    setUnitClassEnergies(*cells, 1, t, {100, 200, 300});
    (*cells)(2, t, 19) = 7; // rewritten
    auto table = std::make_unique<ClassPartEnergyTable>();
    for (int d = 1; d <= 2; ++d) {
        f.locals.DayPartHeat(d, 1) = 3.0f;
        f.locals.DayPartHeat(d, 2) = 1.0f;
        f.locals.DayPartHeat(d, 3) = 0.5f;
    }
    ClassHeatSupplyInputs in{t, 0.5f, 100, {}};
    in.OutdoorTempDay = 0; // halfway: the circuit temperatures are 40 + k
    FlowCallValues call;
    ClassHeatSupply(in, supply, *run, f.locals, *table, *cells, f.booking, call);

    for (int u = 1; u <= 4; ++u)
        for (int k = 1; k <= 3; ++k) {
            const float held = u == 1 ? 100.0f * k : 0.0f;
            EXPECT_NEAR((*cells)(u, t, kUnitEnergySingle[k - 1]), held + supply.Energy(0, k, 2, u),
                        1e-4f * (1 + held))
                << u << " " << k;
            EXPECT_EQ((*cells)(u, t, kUnitTempSingle[k - 1]), u == 2 ? 40.0f + k : 0.0f) << u << " " << k;
        }
    double produced = 0;
    for (int u = 1; u <= 4; ++u)
        for (int k = 1; k <= 3; ++k)
            produced += supply.Energy(0, k, 2, u);
    // 4.5 kW day and night for 10 and 14 hours at half weight.
    EXPECT_NEAR(produced, 4.5 * 24 * 0.5, 1e-4);
    EXPECT_GT(supply.Energy(0, 0, 2, 1), 0.0f);
    EXPECT_GT(supply.Energy(0, 0, 2, 3), 0.0f);
    EXPECT_EQ(supply.Energy(0, 0, 2, 4), 0.0f);
    EXPECT_EQ(call.HeatIncomplete, 0);
}

TEST(ClassHeatSupply, TheWeightIsTheDayTypesShareOfTheWeekWithASplit) {
    struct Case {
        bool split;
        std::int16_t dayType;
        const char *decimalSign;
        float weight;
    };
    const Case cases[] = {
        {true, 1, ".", 5.0f / 7}, {true, 2, ".", 2.0f / 7}, {true, 2, ",", 2.0f / 7}, {false, 2, ".", 1}};
    qeltest::NumberTexts texts;
    for (const Case &c : cases) {
        MultiResult week(texts);
        vb::OffsetArray<float, 0, 3> days{};
        days.at(1) = 5;
        days.at(2) = 2;
        week.SetFact(c.dayType, days, c.decimalSign);
        EXPECT_NEAR(HeatSupplyWeight(c.split, week.Fact), c.weight, 1e-7f) << c.dayType << c.decimalSign;
    }
}
