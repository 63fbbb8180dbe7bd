// The indoor temperatures of a class under the air system, with the building's thermal storage.
#include "engine/cav_system.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace qel;

// Air temperatures per day part (index 1 day, 2 night), fixed per test.
class FakeAirSide : public AirSideOperations {
public:
    float air[3] = {0, 21, 19};   // with the mode's own flow
    float limit[3] = {0, 18, 16}; // at the flow limit
    float flow[3] = {0, 1, 1}, flowLimit[3] = {0, 2, 2};
    bool nightCooling = false;
    float AirFlowBySystemMode(std::int16_t dp, float) override { return flow[dp]; }
    float AirFlowLimitBySystemMode(std::int16_t dp, float, bool) override { return flowLimit[dp]; }
    bool NightCoolingActive(float) override { return nightCooling; }
    float AirFlowForIndoorTemp(std::int16_t, std::int16_t, float, float, float) override { return 0; }
    float AirTempBySystemMode(std::int16_t dp, std::int16_t, float Tmin, float) override {
        return air[dp] < Tmin ? Tmin : air[dp];
    }
    float IndoorTempAtAirFlowLimit(std::int16_t dp, std::int16_t, float) override { return limit[dp]; }
    float LimitToClassTemperature(std::int16_t, std::int16_t, float) override { return 0; }
    float IndoorTempAtAirFlow(std::int16_t, std::int16_t, float, float) override { return 0; }
};

struct Fixture {
    CavSettings in;
    CavClassValues cls;
    float store = 100000;
    ColumnClassTable table{};
    CavSystemState state;
    PatternPhaseState phases;
    FakeAirSide ops;
    static constexpr std::int16_t q = 4;

    Fixture() {
        in.Qe_Systemval = 2;
        in.Qe_Totalyta = 100;
        in.StoreSurfaceArea = 100;
        cls.S = 24;
        cls.X = 2;
        cls.OutdoorDay = 3;
        cls.InDoorTempMinDay = 20;
        cls.InDoorTempMinNight = 18;
        cls.InDoorTempMaxDay = cls.InDoorTempMaxNight = 200;
        state.prepareRun();
    }
    CavClassResult run() { return CavSystemCalc(q, in, cls, store, table, state, phases, ops); }
};

TEST(CavSystemCalc, WithoutAirSystemTheFreeTemperatureBetweenTheLimits) {
    struct Case {
        const char *what;
        float day, night;
        float E1, E2;
        float end, start; // entries 0 and -1: set before the night takes a day value within 0.005 K
    };
    const Case cases[] = {
        {"free-running between the limits", 21, 19, 21, 19, 21, 19},
        {"night above the day set point", 21, 25, 21, 22, 22, 21},
        {"day below its minimum", 15, 19, 20, 19, 20, 19},
        {"within 0.005 K: night takes the day's value", 21, 20.996f, 21, 21, 21, 20.996f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.in.Qe_Systemval = 0;
        f.cls.S = 22;
        f.ops.air[1] = c.day;
        f.ops.air[2] = c.night;
        f.state.DayPartHours(1, Fixture::q, 1) = 7; // kind 0 leaves the hours alone
        const CavClassResult r = f.run();
        EXPECT_FLOAT_EQ(f.table(1)(Fixture::q), c.E1);
        EXPECT_FLOAT_EQ(f.table(2)(Fixture::q), c.E2);
        EXPECT_FLOAT_EQ(f.table(0)(Fixture::q), c.end);
        EXPECT_FLOAT_EQ(f.table(-1)(Fixture::q), c.start);
        EXPECT_FLOAT_EQ(f.state.DayPartHours(1, Fixture::q, 1), 7);
        EXPECT_FALSE(r.courseRan);
    }
}

TEST(CavSystemCalc, HeavyStorageTakesTheDailyMean) {
    struct Case {
        const char *what;
        float day, night, limitDay;
        float E;
    };
    const Case cases[] = {
        {"10/14 mean between the limits", 23, 19, 18, (10 * 23.0f + 14 * 19.0f) / 24},
        {"mean above S, flow limit below S", 26, 25, 22, 24},
        {"mean above S, flow limit above S", 26, 25, 25, 25},
        {"mean below the minimum", 15, 14, 12, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.store = 30000000;
        f.ops.air[1] = c.day;
        f.ops.air[2] = c.night;
        f.ops.limit[1] = c.limitDay;
        const CavClassResult r = f.run();
        EXPECT_NEAR(r.E1, c.E, 1e-5);
        EXPECT_NEAR(r.E2, c.E, 1e-5);
        EXPECT_FLOAT_EQ(f.table(0)(Fixture::q), 20);
        EXPECT_FLOAT_EQ(f.table(-1)(Fixture::q), 20);
        EXPECT_FLOAT_EQ(f.state.DayPartHours(1, Fixture::q, 1) + f.state.DayPartHours(1, Fixture::q, 2), 10);
    }
}

// Day air 23 °C, night 19 °C, minimum 20/18, S 24: the lighter the building, the more the day and the
// night part follow their own air temperatures; the heaviest keeps one temperature all day.
TEST(CavSystemCalc, LighterStorageWidensTheDailySwing) {
    float lastSwing = 100;
    for (float store : {100000.0f, 1000000.0f, 5000000.0f, 30000000.0f}) {
        SCOPED_TRACE(store);
        Fixture f;
        f.ops.air[1] = 23;
        f.ops.air[2] = 19;
        f.store = store;
        const CavClassResult r = f.run();
        const float swing = r.E1 - r.E2;
        EXPECT_GE(r.E1, 20);
        EXPECT_LE(r.E1, 23);
        EXPECT_GE(r.E2, 18);
        EXPECT_LE(r.E2, 23);
        EXPECT_GE(swing, 0);
        EXPECT_LT(swing, lastSwing);
        lastSwing = swing;
        EXPECT_EQ(r.courseRan, store < 20000000);
    }
    EXPECT_FLOAT_EQ(lastSwing, 0);
}

TEST(CavSystemCalc, RunStorageValueIsRaisedOnlyForTheBuiltInModels) {
    struct Case {
        std::int16_t massModel;
        float store, expected;
    };
    const Case cases[] = {{0, 50000, 100000}, {2, 50000, 100000}, {3, 50000, 50000}, {0, 200000, 200000}};
    for (const Case &c : cases) {
        Fixture f;
        f.in.MassModel = c.massModel;
        f.store = c.store;
        f.run();
        EXPECT_FLOAT_EQ(f.store, c.expected);
    }
}

// Storage 100000 over 100 m² of surface and floor: 2.78 h of storage time, so the rate is
// (2.5 + 1.2156 F) / 2.78 1/h for a flow F in l/s m²: 1.3376 for 1 l/s m², 1.7752 for 2, 2.2128 for 3. A
// class calculated again keeps the rates of its first calculation, though the flows asked would now be 3
// and 4; only a VAV system's night flow under night cooling down to the hygiene flow follows the gains,
// so there the rates are formed anew each time. The rate shows in the course record: the night's fall at
// the flow limit under night cooling (125), the day's free course (8) or the night's (7).
TEST(CavSystemCalc, KeptRatesServeTheClassAgainUnlessTheNightFlowFollowsTheGain) {
    struct Case {
        std::int16_t kind;
        bool nightCooling;
        std::int16_t lowTempAction; // 1: radiators heat instead of the flow falling to the hygiene flow
        std::int16_t path;          // the record's path code
        float rate;                 // 1/h, of the second calculation
    };
    const Case cases[] = {
        {1, true, 0, 125, 1.77523f}, {3, false, 0, 8, 1.33762f}, {2, false, 0, 8, 1.33762f},
        {2, true, 1, 7, 1.33762f},   {2, true, 0, 7, 2.21284f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << (c.nightCooling ? " night cooling" : "") << " action " << c.lowTempAction);
        Fixture f;
        f.in.Qe_Systemval = c.kind;
        f.in.NightCoolIndoorMinAuto = 1; // the night keeps its own minimum under night cooling
        f.in.NightCoolLowTempAction = c.lowTempAction;
        f.ops.nightCooling = c.nightCooling;
        CavClassRates rates;
        CavSystemCalc(Fixture::q, f.in, f.cls, f.store, f.table, f.state, f.phases, f.ops, &rates);
        EXPECT_TRUE(rates.known);
        f.ops.flow[1] = f.ops.flow[2] = 3;
        f.ops.flowLimit[1] = f.ops.flowLimit[2] = 4;
        CavSystemCalc(Fixture::q, f.in, f.cls, f.store, f.table, f.state, f.phases, f.ops, &rates);
        bool found = false;
        for (int slot = 1; slot <= 8; ++slot) {
            const PatternPhaseRecord &r = f.phases.PatternPhaseTable(slot, Fixture::q);
            if (r.PathCode != c.path)
                continue;
            found = true;
            EXPECT_NEAR(r.Rate, c.rate, 1e-5) << "slot " << slot;
        }
        EXPECT_TRUE(found);
    }
}

// Where the night flow follows the gain, a class calculated again with kept rates comes out bit for bit
// as one that keeps nothing, whichever of the flows changed or none. Within the set point the course
// takes the mode's rates only; above it (day air 25 °C, flow limit 23 °C over S 22 °C) both. A storage
// value of 2000000 gives rates near 0.1 1/h, so that a day part's decay 1 - exp(-b D) moves with them.
TEST(CavSystemCalc, AGainFollowingFlowLeavesNoStaleRate) {
    struct Layout {
        const char *what;
        float S;
        float air[3], limit[3];
    };
    const Layout layouts[] = {{"within the set point", 24, {0, 21, 19}, {0, 18, 16}},
                              {"above the set point", 22, {0, 25, 19}, {0, 23, 16}}};
    struct Change {
        const char *what;
        int dp; // 0: none
        bool limit;
    };
    const Change changes[] = {{"none", 0, false},
                              {"day flow", 1, false},
                              {"night flow", 2, false},
                              {"day flow limit", 1, true},
                              {"night flow limit", 2, true}};
    for (const Layout &l : layouts) {
        for (const Change &ch : changes) {
            SCOPED_TRACE(testing::Message() << l.what << ", " << ch.what);
            const auto twice = [&](bool keep) {
                auto f = std::make_unique<Fixture>();
                f->store = 2000000;
                f->ops.nightCooling = true;
                f->in.NightCoolIndoorMinAuto = 1;
                f->cls.S = l.S;
                for (int dp = 1; dp <= 2; ++dp) {
                    f->ops.air[dp] = l.air[dp];
                    f->ops.limit[dp] = l.limit[dp];
                }
                CavClassRates rates;
                CavClassRates *kept = keep ? &rates : nullptr;
                CavSystemCalc(Fixture::q, f->in, f->cls, f->store, f->table, f->state, f->phases, f->ops,
                              kept);
                if (ch.dp != 0)
                    (ch.limit ? f->ops.flowLimit : f->ops.flow)[ch.dp] = 3.5f;
                const CavClassResult r = CavSystemCalc(Fixture::q, f->in, f->cls, f->store, f->table,
                                                       f->state, f->phases, f->ops, kept);
                return std::make_pair(std::move(f), r);
            };
            const auto [kept, rk] = twice(true);
            const auto [fresh, rf] = twice(false);
            EXPECT_TRUE(rk.courseRan);
            const float a[] = {rk.E1, rk.E2, rk.Ts, rk.Tend}, b[] = {rf.E1, rf.E2, rf.Ts, rf.Tend};
            EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
            for (int k = -2; k <= 2; ++k)
                EXPECT_EQ(std::bit_cast<std::uint32_t>(kept->table(k)(Fixture::q)),
                          std::bit_cast<std::uint32_t>(fresh->table(k)(Fixture::q)))
                    << "entry " << k;
            for (int slot = 1; slot <= 8; ++slot)
                EXPECT_EQ(std::memcmp(&kept->phases.PatternPhaseTable(slot, Fixture::q),
                                      &fresh->phases.PatternPhaseTable(slot, Fixture::q),
                                      sizeof(PatternPhaseRecord)),
                          0)
                    << "slot " << slot;
        }
    }
}

// The course checks a class's rates once while they come out the same; where the night flow follows the
// gain and a flow turns so low that its rate is not positive (2.5 - 1.2156 * 3 < 0), the next
// calculation of the class fails with the course's own reason, as one that keeps nothing does.
TEST(CavSystemCalc, AKeptCheckDoesNotOutliveItsRates) {
    struct Change {
        const char *what;
        int dp;
        bool limit;
    };
    const Change changes[] = {
        {"day flow", 1, false},
        {"night flow", 2, false},
        {"day flow limit", 1, true},
        {"night flow limit", 2, true},
    };
    for (const Change &ch : changes) {
        for (const bool keep : {true, false}) {
            SCOPED_TRACE(testing::Message() << ch.what << (keep ? ", kept" : ", nothing kept"));
            auto f = std::make_unique<Fixture>();
            f->ops.nightCooling = true;
            f->in.NightCoolIndoorMinAuto = 1;
            CavClassRates rates;
            CavClassRates *kept = keep ? &rates : nullptr;
            CavSystemCalc(Fixture::q, f->in, f->cls, f->store, f->table, f->state, f->phases, f->ops, kept);
            (ch.limit ? f->ops.flowLimit : f->ops.flow)[ch.dp] = -3;
            try {
                CavSystemCalc(Fixture::q, f->in, f->cls, f->store, f->table, f->state, f->phases, f->ops,
                              kept);
                ADD_FAILURE() << "no failure";
            } catch (const CourseModelFailure &e) {
                EXPECT_NE(std::string(e.what()).find("the storage value must be positive"), std::string::npos)
                    << e.what();
            }
        }
    }
}

// Whether night cooling runs is asked once per class: a class calculated again with the kept rates takes
// the first answer (and its night floor of 15 °C) though the air side would now answer otherwise; cleared
// rates, as for the next class, ask again. Without kept rates every calculation asks.
TEST(CavSystemCalc, KeptRatesHoldTheNightCoolingAnswerOfTheClass) {
    struct Case {
        bool first, later;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "first " << c.first);
        Fixture f;
        f.in.NightCoolIndoorMinTemp = 15; // under night cooling the night may fall to 15 °C
        f.ops.air[2] = 12;
        f.ops.limit[2] = 10;
        const auto calc = [&](CavClassRates *rates) {
            const CavClassResult r =
                CavSystemCalc(Fixture::q, f.in, f.cls, f.store, f.table, f.state, f.phases, f.ops, rates);
            EXPECT_EQ(f.phases.PatternPhaseTable(1, Fixture::q).NightCooling, r.nightCool ? 1 : 0);
            return r.nightCool;
        };
        CavClassRates rates;
        f.ops.nightCooling = c.first;
        EXPECT_EQ(calc(&rates), c.first);
        const float nightFirst = f.table(2)(Fixture::q);
        EXPECT_EQ(nightFirst < 18, c.first) << nightFirst;
        f.ops.nightCooling = c.later;
        EXPECT_EQ(calc(&rates), c.first) << "the class calculated again";
        EXPECT_EQ(f.table(2)(Fixture::q), nightFirst);
        rates = {};
        EXPECT_EQ(calc(&rates), c.later) << "the next class";
        EXPECT_EQ(calc(nullptr), c.later) << "nothing kept";
    }
}

TEST(CavSystemCalc, NoStorageSurfaceStopsBeforeTheRates) {
    for (std::int16_t kind = 1; kind <= 5; ++kind) {
        Fixture f;
        f.in.Qe_Systemval = kind;
        f.in.StoreSurfaceArea = 0;
        EXPECT_THROW(f.run(), CavSystemFailure) << kind;
    }
    Fixture f;
    f.in.Qe_Systemval = 0;
    f.in.StoreSurfaceArea = 0;
    EXPECT_NO_THROW(f.run());
}

TEST(CavSystemCalc, NoStorageFollowsTheSteadyTemperatureAtOnce) {
    Fixture f;
    f.in.MassModel = 3;
    f.store = 0;
    f.in.StoreSurfaceArea = 0; // not needed without storage
    f.ops.air[1] = 23;
    f.ops.air[2] = 17;
    const CavClassResult r = f.run();
    EXPECT_FLOAT_EQ(r.E1, 23);
    EXPECT_FLOAT_EQ(r.E2, 18); // the night's air raised to its minimum
    EXPECT_FLOAT_EQ(f.table(0)(Fixture::q), 23);
    EXPECT_FLOAT_EQ(f.table(-1)(Fixture::q), 18);
}

TEST(CavSystemCalc, ExchangedPhasesHandTheHoursBackByDayPart) {
    Fixture f;
    f.cls.S = 22;
    f.ops.air[1] = 21;
    f.ops.air[2] = 24;
    f.ops.limit[1] = 20; // the day can be held below S,
    f.ops.limit[2] = 23; // the night cannot: the night becomes the first phase
    const CavClassResult r = f.run();
    EXPECT_TRUE(r.exchanged);
    EXPECT_TRUE(r.courseRan);
    EXPECT_FLOAT_EQ(f.state.DayPartHours(1, Fixture::q, 1) + f.state.DayPartHours(1, Fixture::q, 2), 10);
    EXPECT_FLOAT_EQ(f.state.DayPartHours(2, Fixture::q, 1) + f.state.DayPartHours(2, Fixture::q, 2), 14);
}

// Cold air in every kind: the room keeps its lowest allowed temperatures; only a warm day's outdoor blend
// (daily mean above 10 °C) takes the day part below, and only in the stored day value.
TEST(CavSystemCalc, BelowTheMinimumOnlyThroughTheOutdoorBlend) {
    for (std::int16_t kind = 0; kind <= 5; ++kind) {
        for (float store : {0.0f, 100000.0f, 30000000.0f}) {
            for (float X : {10.0f, 10.5f}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " store " << store << " X " << X);
                Fixture f;
                f.in.Qe_Systemval = kind;
                f.in.MassModel = store == 0 ? 3 : 0;
                f.store = store;
                f.in.OutdoorBlendPercent = 20;
                f.cls.X = X;
                f.cls.OutdoorDay = 12;
                f.ops.air[1] = 10;
                f.ops.air[2] = 8;
                f.ops.limit[1] = 9;
                f.ops.limit[2] = 7;
                const CavClassResult r = f.run();
                EXPECT_GE(r.E1Unblended, 20);
                EXPECT_GE(r.E2, 18);
                EXPECT_GE(f.table(0)(Fixture::q), 18);
                EXPECT_GE(f.table(-1)(Fixture::q), 18);
                if (X > 10) {
                    EXPECT_FLOAT_EQ(r.E1, 0.8f * r.E1Unblended + 0.2f * 12);
                    EXPECT_LT(f.table(1)(Fixture::q), 20);
                } else {
                    EXPECT_FLOAT_EQ(r.E1, r.E1Unblended);
                }
                EXPECT_FLOAT_EQ(f.table(1)(Fixture::q), r.E1);
                EXPECT_FLOAT_EQ(r.export6to9[2], r.E1Unblended);
            }
        }
    }
}

TEST(CavSystemCalc, NightCoolingFloorReplacesTheNightMinimum) {
    Fixture f;
    f.in.Qe_Systemval = 1;
    f.ops.nightCooling = true;
    f.in.NightCoolIndoorMinTemp = 15;
    f.ops.limit[1] = 10;
    f.ops.limit[2] = 8;
    const CavClassResult r = f.run();
    EXPECT_LT(r.E2, f.cls.InDoorTempMinNight);
    EXPECT_GE(r.E2, 15);
    EXPECT_EQ(f.phases.PatternPhaseTable(1, Fixture::q).NightCooling, 1);
    // With the floor taken from the ordinary minimum the night stays at 18 or above.
    Fixture g;
    g.in.Qe_Systemval = 1;
    g.ops.nightCooling = true;
    g.in.NightCoolIndoorMinAuto = 1;
    g.ops.limit[1] = 10;
    g.ops.limit[2] = 8;
    EXPECT_GE(g.run().E2, 18);
}

TEST(CavSystemCalc, NightCoolingHoursUntilTheFloor) {
    struct Case {
        const char *what;
        float limitNight;
        bool reachesFloor;
    };
    const Case cases[] = {{"flow limit below the floor", 10, true},
                          {"flow limit above the floor", 19, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.in.Qe_Systemval = 1;
        f.ops.nightCooling = true;
        f.in.NightCoolIndoorMinAuto = 1;
        f.cls.S = 24;
        f.ops.limit[1] = 23;
        f.ops.limit[2] = c.limitNight;
        f.state.DayPartHoursToLimit(2, Fixture::q) = 3;
        const CavClassResult r = f.run();
        ASSERT_FALSE(r.exchanged);
        const float hours = f.state.DayPartHoursToLimit(2, Fixture::q);
        if (c.reachesFloor) {
            EXPECT_GT(hours, 0);
            EXPECT_LT(hours, 14);
            EXPECT_FLOAT_EQ(f.state.DayPartHours(2, Fixture::q, 1), hours);
            const PatternPhaseRecord &rec = f.phases.PatternPhaseTable(3, Fixture::q);
            EXPECT_EQ(rec.PathCode, 125);
            EXPECT_EQ(f.phases.PatternPhaseSign(3, Fixture::q), -3);
            EXPECT_FLOAT_EQ(rec.TimeToLimit, hours);
            EXPECT_FLOAT_EQ(rec.LimitTemp, 18);
        } else {
            EXPECT_FLOAT_EQ(hours, 14);
        }
    }
}

} // namespace
