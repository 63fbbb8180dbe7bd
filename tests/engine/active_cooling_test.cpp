// Active cooling of a day type through the real air side: every system kind, the lowest allowed indoor
// temperature and the two ways below it, the repetition of a class and its cap, the people's heat.
#include "engine/active_cooling.h"

#include "climate/climate_tables.h"
#include "construction/um_class.h"
#include "engine/air_temps_by_mode.h"
#include "engine/cooling_progress.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "project/project_model.h"
#include "results/result_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qel;

constexpr std::int16_t U = 1;

// 100 m² of floor under 200 W/K of envelope, 250 m² of storage surface; outdoor classes -10..30 °C with
// 10 day and 14 night hours each. Allowed 20..26 °C by day and 18..24 °C at night, set point 24 °C.
// Free gains 12 W/m² by day (5 of them people) and 4 W/m² at night (2 people). Design flow 2 l/s m²,
// hygiene flows 1 and 0.5, supply air at least 16 °C, no fans' heat, no leakage.
struct ActivCoolRun {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    std::unique_ptr<EngineState> s = std::make_unique<EngineState>();
    ResultProjectInputs leakage;
    AirFlowSettings settings;
    AirBalanceInputs balance;
    vb::OffsetArray<float, 1, 2> airFlowFactor{};
    std::unique_ptr<AirFlowTables> tables;
    std::unique_ptr<AirBalanceTables> balanceTables;
    std::unique_ptr<AirSideModel> model;
    std::unique_ptr<ClassLossFactorInputs> loss;
    float blend = 0;
    std::int16_t scenario = 0;
    std::map<int, int> calculations; // per class, from the progress calls
    std::int16_t lo = -20, hi = 60;
    float nightHours = 14; // per class
    CoolingProgress *window = nullptr;
    RunTableInputs *table = nullptr; // the variable export, where a test gives one
    // The air side active cooling asks, where a test puts one in front of the model.
    std::function<AirSideOperations &(AirSideModel &)> ops;

    explicit ActivCoolRun(std::int16_t kind) {
        Project &q = *p;
        q.Qe_Totalyta = 100;
        q.Qe_Systemval(U) = kind;
        q.Qe_NightFan(U) = 1;
        q.Qe_HygienFlow(U, 1) = 1;
        q.Qe_HygienFlow(U, 2) = 0.5f;
        q.Qe_SupplyAirTemp_low(U) = 16;
        q.Qe_SupplyAirTemp_high(U) = -99;
        q.Qe_ForcedNightCool_ON(U) = 12;
        q.Lv_MinTillatenTemp(U, 1) = 20;
        q.Lv_MaxStoreEffekt = 50000;
        q.NightCoolMinTempUte = -50;
        q.NightCoolMaxTempUte = 50;
        q.NightCoolMinInAirTemp = 5;
        q.NightCoolMaxInAirTemp = 30;
        airFlowFactor.fill(1);
    }

    // What the run's earlier steps leave, then active cooling.
    void run() {
        Project &q = *p;
        EngineState &e = *s;
        ResetClassTables(U, e.classTables, e.diagramLevels); // the pass's starting values
        ClimateStepState &cl = e.climate;
        cl.TempClassMin.at(0) = lo;
        cl.TempClassMax.at(0) = hi;
        const int first = lo < -100 ? -100 : lo, last = hi > 100 ? 100 : hi;
        for (int c = -100; c <= 100; ++c)
            for (int d = 1; d <= 2; ++d) {
                cl.TempOfClass.at(d).at(c) = static_cast<float>(c / 2.0);
                const bool in = c >= first && c <= last;
                cl.MonthClassHours.at(d).at(c) = in ? (d == 1 ? 10.0f : nightHours) : 0.0f;
                cl.Kv_FikPartOfYear.at(d).at(c) =
                    c < first  ? 0.0f
                    : c > last ? 100.0f
                               : static_cast<float>(100.0 * (c - first + 1) / (last - first + 1));
            }
        cl.ClimateMinTempClass.at(0) = first / 2.0f;
        cl.ClimateMaxTempClass.at(0) = last / 2.0f;
        for (int d = 1; d <= 2; ++d)
            for (int c = -100; c <= 100; ++c) {
                e.runArrays.Lv_InDoorTemp_Min(U, c, d) = d == 1 ? 20.0f : 18.0f;
                e.runArrays.Lv_InDoorTemp_Max(U, c, d) = d == 1 ? 26.0f : 24.0f;
                e.runArrays.Lv_InDoorTemp_Set(U, c, d) = 24;
                e.baseTemps.IndoorTempByClass.at(d).at(c) = 10;
                e.baseTemps.DayTypeOutdoorTemp.at(U).at(d).at(c) = static_cast<float>(c / 2.0);
                e.gains.SolarLoadByTempClass.at(U).at(0).at(d).at(c) = d == 1 ? 12.0f : 4.0f;
                e.gains.SolarLoadByTempClass.at(U).at(2).at(d).at(c) = d == 1 ? 5.0f : 2.0f;
                e.tables.AirFlowByClass.at(U).at(d).at(c) = 1;
            }
        e.envelope.UAByDirection.at(6) = 150;
        e.envelope.UAByDirection.at(8) = 50;
        e.envelope.StorageSurfaceArea = 250;
        e.dayTables.design.Qe_SupplyAirFlow_Dim[U] = 2;
        e.airSystem.LowLimit(U) = -99;
        e.driver.Lv_MaxStoreEffekt = q.Lv_MaxStoreEffekt;
        e.driver.CaseIndoorTempPair.at(0) = e.runArrays.Lv_InDoorTemp_Min(U, 0, 1);
        e.driver.CaseIndoorTempPair.at(1) = e.runArrays.Lv_InDoorTemp_Min(U, 0, 2);
        e.activeCooling.beginRun();
        e.cav.prepareRun();
        StartAirFlowRun(e.airFlow, q);
        StartAirFlowDayType(e.airFlow);

        settings = AirFlowSettingsFor(q, U, e.dayTables.design.Qe_SupplyAirFlow_Dim[U]);
        balance.Qe_Totalyta = q.Qe_Totalyta;
        balance.UAByDirection = e.envelope.UAByDirection;
        balance.ControlledAreaTemp.fill(20);
        balance.CoolAirFlow = 1;
        tables = std::make_unique<AirFlowTables>(AirFlowTables{
            cl.TempOfClass, e.baseTemps.DayTypeOutdoorTemp.at(U).at(1), e.runArrays.Lv_InDoorTemp_Min,
            e.runArrays.Lv_InDoorTemp_Set, e.roomTemps.Lv_BalansTemp, e.roomTemps.ReturnTemp_Room,
            e.tables.InAirTemp_Room, airFlowFactor});
        balanceTables = std::make_unique<AirBalanceTables>(AirBalanceTables{
            e.baseTemps.IndoorTempByClass, e.gains.SolarLoadByTempClass, e.roomTemps.SolarTempRise,
            e.lossFactor.LossFactorByClass, e.lossFactor.LossResistanceByClass});
        model =
            std::make_unique<AirSideModel>(U, settings, e.airFlow, *tables, nullptr, balance, *balanceTables);
        loss = std::make_unique<ClassLossFactorInputs>(
            ClassLossFactorInputs{e.envelope.UAByDirection, q.Qe_Totalyta, U, leakage,
                                  e.runArrays.Lv_InDoorTemp_Min, e.runArrays.Lv_InDoorTemp_Max});
        ActivCoolInputs in{q,
                           U,
                           *loss,
                           ops ? ops(*model) : *model,
                           balanceTemperaturesOf(*model, e),
                           scenario,
                           blend,
                           [this](std::int16_t c, double) { ++calculations[c]; },
                           window,
                           table};
        ActivCool(in, e);
    }

    float room(int d, int c) const { return s->roomTemps.ReturnTemp_Room.at(U).at(d).at(c); }
    float balanceTemp(int d, int c) const { return s->roomTemps.Lv_BalansTemp.at(U).at(d).at(c); }
    // The lowest room temperature of day part d over the range, less its allowed minimum.
    float lowestAboveMin(int d) const {
        float lowest = 1e9f;
        for (int c = lo; c <= hi; ++c)
            lowest = std::fmin(lowest, room(d, c) - (d == 1 ? 20.0f : 18.0f));
        return lowest;
    }
};

TEST(ActivCool, EverySystemKindGivesFiniteRoomAndBalanceTemperaturesForEveryClass) {
    for (std::int16_t kind = 0; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        ActivCoolRun r(kind);
        r.run();
        for (int c = -100; c <= 100; ++c)
            for (int d = 1; d <= 2; ++d) {
                ASSERT_TRUE(std::isfinite(r.room(d, c))) << "class " << c;
                ASSERT_TRUE(std::isfinite(r.balanceTemp(d, c))) << "class " << c;
                ASSERT_TRUE(std::isfinite(r.s->tables.InAirTemp_Room.at(U).at(d).at(c))) << "class " << c;
                ASSERT_TRUE(std::isfinite(r.s->roomTemps.IndoorTempFreq.at(U).at(-d).at(c)));
            }
        // Without the outdoor blend and night cooling, never below the lowest allowed temperature.
        EXPECT_GE(r.lowestAboveMin(1), -1e-4);
        EXPECT_GE(r.lowestAboveMin(2), -1e-4);
        // Heated at the coldest class; the warm end runs warmer.
        EXPECT_FLOAT_EQ(r.room(1, r.lo), 20);
        EXPECT_GT(r.room(1, r.hi), r.room(1, r.lo));
        // Every class was calculated, the ends copied outwards, and the frequency books every hour.
        for (int c = r.lo; c <= r.hi; ++c)
            EXPECT_GE(r.calculations[c], 1);
        EXPECT_EQ(r.room(1, -100), r.room(1, r.lo));
        EXPECT_EQ(r.balanceTemp(2, 100), r.balanceTemp(2, r.hi));
        double day = 0, night = 0;
        for (int k = -100; k <= 100; ++k) {
            day += r.s->roomTemps.IndoorTempFreq.at(U).at(1).at(k);
            night += r.s->roomTemps.IndoorTempFreq.at(U).at(2).at(k);
        }
        EXPECT_NEAR(day, 10.0 * 81, 1e-2);
        EXPECT_NEAR(night, 14.0 * 81, 1e-2);
        // The pair ends at the last class's room temperatures.
        EXPECT_EQ(r.s->driver.CaseIndoorTempPair.at(0), r.room(1, r.hi));
    }
}

TEST(ActivCool, TheOutdoorBlendOfAWarmDayIsOneWayBelowTheLowestAllowed) {
    // At 15 °C (class 30) the daily mean is above 10 °C: the day's room temperature moves the blend's
    // share towards the day's outdoor temperature, after the balance temperatures were formed. At 10 °C
    // (class 20) the daily mean is not above 10 °C: no blend.
    for (std::int16_t kind = 0; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        ActivCoolRun plain(kind);
        plain.run();
        const float E1 = plain.room(1, 30);
        for (const float blend : {50.0f, 100.0f}) {
            SCOPED_TRACE(blend);
            ActivCoolRun r(kind);
            r.blend = blend;
            r.run();
            EXPECT_NEAR(r.room(1, 30), (1 - blend / 100) * E1 + blend / 100 * 15, 1e-4);
            EXPECT_EQ(r.balanceTemp(1, 30), plain.balanceTemp(1, 30));
            EXPECT_EQ(r.room(1, 20), plain.room(1, 20));
            EXPECT_EQ(r.room(2, 30), plain.room(2, 30));
            EXPECT_GE(r.lowestAboveMin(2), -1e-4);
        }
    }
}

TEST(ActivCool, NightCoolingMayCoolTheNightDownToItsOwnFloor) {
    struct Case {
        const char *what;
        std::int16_t kind;
        float forced;         // the night-cooling switch
        std::int16_t autoMin; // 1: the night floor stays the lowest allowed temperature
        float lowest;         // lowest night room temperature over the range
    };
    const Case cases[] = {
        {"no night cooling", 1, 0, 0, 18},
        {"CAV with its own floor of 15 °C", 1, 1, 0, 15},
        {"CAV held at the lowest allowed temperature", 1, 1, 1, 18},
        {"no air system", 0, 1, 0, 15},
        {"VAV", 2, 1, 0, 15},
        {"exhaust air", 4, 1, 0, 15},
        {"natural ventilation", 5, 1, 0, 15},
        {"water-borne cooling never cools by night", 3, 1, 0, 18.0078f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ActivCoolRun r(c.kind);
        r.p->Bl_ForcedNightCool(U) = c.forced;
        r.p->NightCoolIndoorMinAuto = c.autoMin;
        r.p->NightCoolIndoorMinTemp = 15;
        r.run();
        EXPECT_NEAR(r.lowestAboveMin(2) + 18, c.lowest, 1e-3);
        EXPECT_GE(r.lowestAboveMin(1), -1e-4);
    }
}

// The model as active cooling reaches it, asking the model once more whether night cooling runs after
// every question, as a class calculation that asked again would.
class AskingAgain final : public AirSideOperations {
public:
    explicit AskingAgain(AirSideModel &m) : m_(m) {}
    float AirFlowBySystemMode(std::int16_t dp, float T) override {
        return again(m_.AirFlowBySystemMode(dp, T), T);
    }
    float AirFlowLimitBySystemMode(std::int16_t dp, float T, bool f) override {
        return again(m_.AirFlowLimitBySystemMode(dp, T, f), T);
    }
    bool NightCoolingActive(float T) override {
        const bool first = m_.NightCoolingActive(T);
        const bool second = m_.NightCoolingActive(T);
        EXPECT_EQ(first, second) << "at " << T << " °C";
        return first;
    }
    float AirFlowForIndoorTemp(std::int16_t dp, std::int16_t c, float Tt, float Ts, float Ti) override {
        return again(m_.AirFlowForIndoorTemp(dp, c, Tt, Ts, Ti), c);
    }
    float AirTempBySystemMode(std::int16_t dp, std::int16_t c, float Tmin, float Tout) override {
        return again(m_.AirTempBySystemMode(dp, c, Tmin, Tout), c);
    }
    float IndoorTempAtAirFlowLimit(std::int16_t dp, std::int16_t c, float Tout) override {
        return again(m_.IndoorTempAtAirFlowLimit(dp, c, Tout), c);
    }
    float LimitToClassTemperature(std::int16_t dp, std::int16_t c, float Tout) override {
        return again(m_.LimitToClassTemperature(dp, c, Tout), c);
    }
    float IndoorTempAtAirFlow(std::int16_t dp, std::int16_t c, float Tout, float flow) override {
        return again(m_.IndoorTempAtAirFlow(dp, c, Tout, flow), c);
    }
    float AirTempAndFlowLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout,
                              float &limit) override {
        return again(m_.AirTempAndFlowLimit(dp, c, Tmin, Tout, limit), c);
    }
    void AskModeAndFlowLimits(std::int16_t c, float TminDay, float TminNight, float Tout, float S1, float S2,
                              bool limits) override {
        m_.AskModeAndFlowLimits(c, TminDay, TminNight, Tout, S1, S2, limits);
        again(0.0f, c);
    }

private:
    float again(float v, float T) {
        m_.NightCoolingActive(T);
        return v;
    }
    float again(float v, std::int16_t c) { return again(v, static_cast<float>(c / 2.0)); }
    AirSideModel &m_;
};

template <class T> bool sameBytes(const T &a, const T &b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Whether night cooling runs at a class reads the class below and what the run started with, so asking
// again within the class changes nothing: a class calculation asks once and keeps the answer. Every table
// active cooling leaves is the same, byte for byte, as where the air side is asked after every question.
TEST(ActivCool, AskingAgainWhetherNightCoolingRunsChangesNothingAClassLeaves) {
    struct Case {
        const char *what;
        std::int16_t kind;
        float forced;
        std::int16_t startMode;
        std::int16_t people; // 1: the people's heat follows the room
    };
    const Case cases[] = {
        {"CAV without night cooling", 1, 0, 0, 1},
        {"CAV, night cooling from the start", 1, 1, 0, 1},
        {"CAV, night cooling above the day balance of the class below", 1, 1, 1, 1},
        {"CAV, night cooling above the night balance of the class below", 1, 1, 2, 0},
        {"VAV, night cooling above the lowest allowed temperature", 2, 1, 3, 1},
        {"VAV, night cooling at the set point", 2, 1, 4, 0},
        {"water-borne cooling", 3, 1, 0, 1},
        {"exhaust air, night cooling above 22 °C", 4, 1, 5, 1},
        {"natural ventilation", 5, 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<AskingAgain> asking;
        ActivCoolRun once(c.kind), twice(c.kind);
        for (ActivCoolRun *r : {&once, &twice}) {
            r->p->Bl_ForcedNightCool(U) = c.forced;
            r->p->NightCoolStartMode = c.startMode;
            r->p->NightCoolIndoorStartTemp = 22;
            r->p->UserDialogSwitch = c.people;
            r->leakage.Qe_VOLYM = 300;
            r->leakage.Qe_Leaking = 0.5f;
            r->leakage.Qe_Leakfakt = 10;
        }
        twice.ops = [&asking](AirSideModel &m) -> AirSideOperations & {
            asking = std::make_unique<AskingAgain>(m);
            return *asking;
        };
        once.run();
        twice.run();
        const EngineState &a = *once.s, &b = *twice.s;
        EXPECT_TRUE(sameBytes(a.roomTemps.ReturnTemp_Room, b.roomTemps.ReturnTemp_Room));
        EXPECT_TRUE(sameBytes(a.roomTemps.Lv_BalansTemp, b.roomTemps.Lv_BalansTemp));
        EXPECT_TRUE(sameBytes(a.roomTemps.SolarTempRise, b.roomTemps.SolarTempRise));
        EXPECT_TRUE(sameBytes(a.roomTemps.IndoorTempFreq, b.roomTemps.IndoorTempFreq));
        EXPECT_TRUE(sameBytes(a.tables.BalanceTempAlt, b.tables.BalanceTempAlt));
        EXPECT_TRUE(sameBytes(a.tables.InAirTemp_Room, b.tables.InAirTemp_Room));
        EXPECT_TRUE(
            sameBytes(a.activeCooling.BalanceHeatNeedByClass, b.activeCooling.BalanceHeatNeedByClass));
        EXPECT_TRUE(sameBytes(a.lossFactor.LossFactorByClass, b.lossFactor.LossFactorByClass));
        EXPECT_TRUE(sameBytes(a.lossFactor.LossResistanceByClass, b.lossFactor.LossResistanceByClass));
        EXPECT_TRUE(sameBytes(a.gains.SolarLoadByTempClass, b.gains.SolarLoadByTempClass));
        EXPECT_TRUE(sameBytes(a.supplyAir.SupplyAirSettledByClass, b.supplyAir.SupplyAirSettledByClass));
        EXPECT_TRUE(sameBytes(a.cav.DayPartHours, b.cav.DayPartHours));
        EXPECT_TRUE(sameBytes(a.cav.DayPartHoursToLimit, b.cav.DayPartHoursToLimit));
        EXPECT_TRUE(sameBytes(a.patternPhases.PatternPhaseTable, b.patternPhases.PatternPhaseTable));
        EXPECT_TRUE(sameBytes(a.patternPhases.PatternPhaseSign, b.patternPhases.PatternPhaseSign));
        EXPECT_EQ(a.airFlow.NightCoolLowestStartTemp, b.airFlow.NightCoolLowestStartTemp);
        EXPECT_EQ(a.driver.CaseIndoorTempPair, b.driver.CaseIndoorTempPair);
        // The variants reach night cooling where it is switched on and the system can run it.
        const bool cooled = a.patternPhases.PatternPhaseTable(1, once.hi).NightCooling != 0;
        EXPECT_EQ(cooled, c.forced != 0 && c.kind != 3);
    }
}

TEST(ActivCool, NightCoolingBlowsOutdoorAirAtItsLowestSupplyTemperature) {
    ActivCoolRun r(1);
    r.p->Bl_ForcedNightCool(U) = 1;
    r.run();
    const auto &night = r.s->tables.InAirTemp_Room.at(U).at(2);
    EXPECT_FLOAT_EQ(night.at(r.lo), 5); // -10 °C outdoors, held at 5 °C
    EXPECT_FLOAT_EQ(night.at(40), 20);  // outdoor air as it is
    EXPECT_EQ(r.s->activeCooling.NightCoolChillerDT, 0);
}

TEST(ActivCool, AClassIsRepeatedUntilThePairAgreesAndAtMostFiftyTimes) {
    struct Case {
        const char *what;
        float assumedDay;
        int calculations;
    };
    const Case cases[] = {
        {"pair at the room temperature", 20, 1},
        {"3 K above: four repetitions", 23, 5},
        {"far off: fifty calculations", 80, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ActivCoolRun r(1);
        r.lo = r.hi = -20; // one cold class, heated to its lowest allowed temperatures
        r.run();           // the driver's pair: the lowest allowed temperatures
        ASSERT_FLOAT_EQ(r.room(1, -20), 20);
        ASSERT_FLOAT_EQ(r.room(2, -20), 18);
        r.calculations.clear();
        r.s->driver.CaseIndoorTempPair.at(0) = c.assumedDay;
        ActivCoolInputs in{*r.p,
                           U,
                           *r.loss,
                           *r.model,
                           balanceTemperaturesOf(*r.model, *r.s),
                           0,
                           0,
                           [&r](std::int16_t q, double) { ++r.calculations[q]; }};
        ActivCool(in, *r.s);
        EXPECT_EQ(r.calculations[-20], c.calculations);
        EXPECT_EQ(r.s->driver.CaseIndoorTempPair.at(0), 20);
    }
}

TEST(ActivCool, AScenarioRunCalculatesEachClassOnce) {
    ActivCoolRun r(1);
    r.scenario = 2;
    r.s->driver.CaseIndoorTempPair.at(0) = 40;
    r.run();
    for (int c = r.lo; c <= r.hi; ++c)
        EXPECT_EQ(r.calculations[c], 1) << "class " << c;
}

TEST(ActivCool, PeopleGiveOffLessHeatInAWarmRoom) {
    ActivCoolRun off(5), on(5);
    on.p->UserDialogSwitch = 1;
    off.run();
    on.run();
    const int c = 50; // 25 °C outdoors, no cooling: the room is warm
    const auto gainAt = [](const ActivCoolRun &r, int component, int d, int cls) {
        return r.s->gains.SolarLoadByTempClass.at(U).at(component).at(d).at(cls);
    };
    const auto gain = [&](const ActivCoolRun &r, int component, int d) { return gainAt(r, component, d, c); };
    ASSERT_GT(off.room(1, c), 21);
    EXPECT_EQ(gain(off, 0, 1), 12);
    EXPECT_EQ(gain(off, 2, 1), 5);
    // The part withheld follows the room: (T - 20) / 13 of the people's 5 W/m², within the bisection's
    // tolerance, and comes off the free gain; the room is cooler for it.
    const double withheld = std::fmin(5.0, (on.room(1, c) - 20) / 13 * 5);
    EXPECT_NEAR(gain(on, 0, 1), 12 - withheld, 0.05);
    EXPECT_NEAR(gain(on, 2, 1), 5 - withheld, 0.05);
    EXPECT_LT(on.room(1, c), off.room(1, c));
    // A class at the lowest allowed temperature keeps all its people's heat.
    EXPECT_EQ(gainAt(on, 0, 1, on.lo), 12);
}

// A class calculated again (the people's heat iteration) ends with what its last calculation gives: the
// loss factors at the room temperatures that came out, balance temperatures from them, and the export's
// room temperatures (columns 8 and 9). Without a base the indoor balance temperature is the room
// temperature less the solar temperature rise the last calculation formed. Classes under night cooling,
// which are calculated twice, are left out. The building leaks 0.5 air changes in 300 m³ (more with the
// indoor-outdoor difference), so its loss factor follows the indoor temperature.
TEST(ActivCool, ARepeatedClassEndsWithItsLastCalculation) {
    for (std::int16_t kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        ActivCoolRun r(kind);
        auto table = std::make_unique<RunTableInputs>();
        r.table = table.get();
        r.p->UserDialogSwitch = 1;
        r.leakage.Qe_VOLYM = 300;
        r.leakage.Qe_Leaking = 0.5f;
        r.leakage.Qe_Leakfakt = 10;
        r.run();
        int repeated = 0;
        for (int c = r.lo; c <= r.hi; ++c) {
            if (r.calculations[c] < 2 || r.s->patternPhases.PatternPhaseTable(1, c).NightCooling != 0)
                continue;
            ++repeated;
            ClassLossFactorState alone;
            ClassHeatLossFactor(*r.loss, alone, r.room(1, c), r.room(2, c), c);
            for (int d = 1; d <= 2; ++d) {
                EXPECT_EQ(r.s->lossFactor.LossFactorByClass.at(d).at(c), alone.LossFactorByClass.at(d).at(c))
                    << "class " << c << " part " << d;
                EXPECT_EQ(r.s->lossFactor.LossResistanceByClass.at(d).at(c),
                          alone.LossResistanceByClass.at(d).at(c))
                    << "class " << c << " part " << d;
                EXPECT_EQ(table->CavTableSingle.at(c).at(7 + d), r.room(d, c))
                    << "class " << c << " part " << d;
                const float rise = r.s->roomTemps.SolarTempRise.at(U).at(d).at(c);
                EXPECT_EQ(r.s->tables.BalanceTempAlt.at(U).at(d).at(c),
                          static_cast<float>(static_cast<double>(r.room(d, c)) - rise))
                    << "class " << c << " part " << d;
            }
        }
        EXPECT_GT(repeated, 0);
    }
}

// Under night cooling a class is calculated twice each time, the second time after the loss factors of the
// room temperatures the first gave: the balance heat need of its last calculation, (balance temperature -
// outdoor temperature) times the loss factor plus the free gain, takes those. The pair starts 20 K off, so
// the first class is calculated again until it agrees; the people's heat stays as it is.
TEST(ActivCool, ARepeatedClassUnderNightCoolingTakesTheLossFactorsOfItsRoom) {
    for (std::int16_t kind : {1, 2, 4, 5}) {
        SCOPED_TRACE(kind);
        ActivCoolRun r(kind);
        r.p->Bl_ForcedNightCool(U) = 1;
        r.leakage.Qe_VOLYM = 300;
        r.leakage.Qe_Leaking = 0.5f;
        r.leakage.Qe_Leakfakt = 10;
        r.s->driver.CaseIndoorTempPair.at(0) = 40;
        r.run();
        const int c = r.lo;
        ASSERT_GT(r.calculations[c], 1);
        ASSERT_EQ(r.s->patternPhases.PatternPhaseTable(1, c).NightCooling, 1);
        for (int d = 1; d <= 2; ++d) {
            const double T = static_cast<float>(c / 2.0);
            const double need = (static_cast<double>(r.balanceTemp(d, c)) - T) *
                                    r.s->lossFactor.LossFactorByClass.at(d).at(c) +
                                r.s->gains.SolarLoadByTempClass.at(U).at(0).at(d).at(c);
            EXPECT_EQ(r.s->activeCooling.BalanceHeatNeedByClass.at(U).at(d).at(c), static_cast<float>(need))
                << "part " << d;
        }
    }
}

TEST(ActivCool, WithoutHoursInADayPartNothingIsCalculated) {
    struct Case {
        const char *what;
        std::int16_t lo, hi;
        float nightHours;
    };
    const Case cases[] = {{"an empty range", 10, 5, 14}, {"no night hours", -20, 60, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ActivCoolRun r(1);
        r.lo = c.lo;
        r.hi = c.hi;
        r.nightHours = c.nightHours;
        r.s->dayTables.FanHeatShare = 0.5f;
        r.p->Qe_Fantal(U) = 2;
        r.run();
        EXPECT_TRUE(r.calculations.empty());
        EXPECT_EQ(r.room(1, 0), 20); // as the pass's reset left it
        EXPECT_EQ(r.s->roomTemps.IndoorTempFreq.at(U).at(-1).at(0), 0);
        EXPECT_EQ(r.s->activeCooling.Qe_ForcedNightCool_ON(*r.p, U), 12);
        EXPECT_EQ(r.s->climate.ExtremeValues.at(2), 0);
        // The fan heat of the range is still set.
        EXPECT_EQ(r.s->activeCooling.FanHeat.at(1).at(0), c.lo <= c.hi ? 1.0f : 0.0f);
    }
}

TEST(ActivCool, TheRunsValuesChangeAndTheProjectKeepsWhatWasTyped) {
    ActivCoolRun r(1);
    r.lo = -101; // limited to the class table
    r.hi = 101;
    r.run();
    EXPECT_EQ(r.s->climate.TempClassMin.at(0), -100);
    EXPECT_EQ(r.s->climate.TempClassMax.at(0), 100);
    // Forced night cooling at full flow is off for the flow calculation; the project keeps 12 °C.
    EXPECT_EQ(r.s->activeCooling.Qe_ForcedNightCool_ON(*r.p, U), 51);
    EXPECT_EQ(r.p->Qe_ForcedNightCool_ON(U), 12);
    r.s->activeCooling.beginRun(); // the next run starts from the project's value
    EXPECT_EQ(r.s->activeCooling.Qe_ForcedNightCool_ON(*r.p, U), 12);
    // The storage below 100000 is raised for the run only.
    EXPECT_EQ(r.s->driver.Lv_MaxStoreEffekt, 100000);
    EXPECT_EQ(r.p->Lv_MaxStoreEffekt, 50000);
    EXPECT_EQ(r.s->climate.ExtremeValues.at(1), 10.0f * 201);
    EXPECT_EQ(r.s->climate.ExtremeValues.at(2), 14.0f * 201);
}

TEST(ActivCool, AZeroFloorAreaFailsWithARunTimeError) {
    ActivCoolRun r(1);
    r.p->Qe_Totalyta = 0;
    try {
        r.run();
        FAIL() << "no error";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 11);
        // The report names the class the step stopped at; nothing after it was calculated.
        EXPECT_NE(std::string(e.what()).find("FTempI = -20"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(r.calculations.empty());
}

// What the step tells its progress window.
struct ProgressLog : CoolingProgress {
    int begins = 0, ends = 0;
    std::vector<double> shares;
    void begin() override { ++begins; }
    void classDone(double share) override { shares.push_back(share); }
    void end() override { ++ends; }
};

TEST(ActivCool, ItsWindowRunsFromEmptyToFullOncePerCallAndIsEndedAfterAFailure) {
    struct Case {
        const char *what;
        std::int16_t lo, hi;
        float area, nightHours;
        int begins;
        std::vector<double> shares;
    };
    const Case cases[] = {
        {"five classes", -2, 2, 100, 14, 1, {0, 0.25, 0.5, 0.75, 1}},
        {"one class", 7, 7, 100, 14, 1, {0}},
        {"a failure in the first class", -2, 2, 0, 14, 1, {}},
        {"no night hours: no loop", -2, 2, 100, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ActivCoolRun r(1);
        r.scenario = 2; // each class once
        r.s->driver.CaseIndoorTempPair.at(0) = 40;
        r.lo = c.lo;
        r.hi = c.hi;
        r.p->Qe_Totalyta = c.area;
        r.nightHours = c.nightHours;
        ProgressLog log;
        r.window = &log;
        try {
            r.run();
        } catch (const vb::RuntimeError &) {
            EXPECT_EQ(c.area, 0);
        }
        EXPECT_EQ(log.begins, c.begins);
        EXPECT_EQ(log.ends, c.begins);
        EXPECT_EQ(log.shares, c.shares);
    }
}

TEST(ActivCool, FanHeatRaisesTheRoomButStaysOutOfTheFreeGains) {
    // Half of 2 kW per m³/s at 1 l/s m² of flow: 1 W/m² of fan heat in each day part.
    ActivCoolRun plain(5), fans(5);
    for (ActivCoolRun *r : {&plain, &fans}) {
        r->p->UserDialogSwitch = 1;
        r->p->Qe_Fantal(U) = 2;
    }
    fans.s->dayTables.FanHeatShare = 0.5f;
    plain.run();
    fans.run();
    const int c = 50;
    EXPECT_FLOAT_EQ(fans.s->activeCooling.FanHeat.at(1).at(c), 1);
    EXPECT_EQ(plain.s->activeCooling.FanHeat.at(1).at(c), 0);
    // The rise counts the fan heat once, beside the free gains (a cold class: all people's heat given off).
    const int cold = fans.lo;
    EXPECT_EQ(fans.s->gains.SolarLoadByTempClass.at(U).at(0).at(1).at(cold), 12);
    EXPECT_FLOAT_EQ(fans.s->roomTemps.SolarTempRise.at(U).at(1).at(cold),
                    13 * fans.s->lossFactor.LossResistanceByClass.at(1).at(cold));
    // In a warm room the free gains hold no fan heat: only the people's part withheld comes off them.
    const float free = fans.s->gains.SolarLoadByTempClass.at(U).at(0).at(1).at(c);
    const double withheld = (fans.room(1, c) - 20) / 13 * 5;
    EXPECT_NEAR(free, 12 - withheld, 0.05);
    EXPECT_GT(fans.s->roomTemps.SolarTempRise.at(U).at(1).at(c),
              plain.s->roomTemps.SolarTempRise.at(U).at(1).at(c));
}

TEST(ActivCool, TheRunsStepTakesItsInputsFromTheRunContext) {
    ActivCoolRun r(1);
    r.run(); // builds the air side of day type 1
    r.p->IndoorTempPairs(2, 1, 0) = 30;
    auto climate = std::make_unique<ClimateTables>();
    SolLastStorageTable solLast{};
    SolarDayShareTableArray shares{};
    UmClass um;
    const RunInputs run{.project = *r.p,
                        .climate = *climate,
                        .SolLastArray = solLast,
                        .SolarDayShareTable = shares,
                        .UmData = um};
    const RunContext ctx{run, *r.s, 2};
    const ActivCoolInputs in = activCoolInputsOf(ctx, *r.loss, *r.model);
    EXPECT_EQ(&in.project, r.p.get());
    EXPECT_EQ(in.USERDAY_I, 2);
    EXPECT_EQ(&in.loss, r.loss.get());
    EXPECT_EQ(in.OutdoorBlendPercent, 30);
    EXPECT_EQ(in.ScenarioRunMode, 0);
    // The balance temperatures go into the state's tables: with the air at 18 °C and the room at 22 °C
    // by day, the two balance temperatures lie 4 K apart.
    in.ClassBalanceTemperatures(4, 22, 20, 18, 17);
    const EngineState &e = *r.s;
    EXPECT_FLOAT_EQ(e.tables.BalanceTempAlt.at(1).at(1).at(4) - e.roomTemps.Lv_BalansTemp.at(1).at(1).at(4),
                    4);
    EXPECT_EQ(e.tables.BalanceTempLast.at(2).at(4), e.roomTemps.Lv_BalansTemp.at(1).at(2).at(4));
    EXPECT_NE(e.activeCooling.BalanceHeatNeedByClass.at(1).at(1).at(4), 0);
}

} // namespace
