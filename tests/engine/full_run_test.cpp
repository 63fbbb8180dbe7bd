// Whole runs of the built-in projects with the engine's standard steps: each completes, nothing it books
// is inf or NaN, the project keeps what was typed, and a project without floor area fails with its reason
// while the results of the last good run stay.
#include "component_ranges.h"
#include "run_fixture.h"

#include "engine/heat_unit_diagram.h"
#include "engine/run_air_side.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using qel::ComponentId;
using qel::RunStatus;
using qel::UnitKey;

std::string textOf(std::int16_t n) {
    return "<" + std::to_string(n) + ">";
}

// Every stored quantity of a result set, with the key it was found under.
struct Quantity {
    std::string where;
    float value;
};

void collect(qel::FysikalClass *f, const std::string &name, std::vector<Quantity> &out) {
    if (f == nullptr)
        return;
    for (int i = 0; i <= 2; ++i) {
        const std::string at = name + "(" + std::to_string(i) + ")";
        out.push_back({at + ".Eff", f->Eff(i)});
        out.push_back({at + ".Maxeff", f->Maxeff(i)});
        out.push_back({at + ".Ene", f->Ene(i)});
    }
}

std::vector<Quantity> quantities(qel::ResultatClass &r) {
    std::vector<Quantity> out;
    for (std::size_t n = 0; n < qel::kComponentCount; ++n) {
        const auto id = static_cast<ComponentId>(n);
        const std::string name(qel::unitName(id));
        if (qel::isSingleComponent(id)) {
            collect(r.stored(UnitKey{id, 0, 0}), name, out);
            continue;
        }
        int last1 = 0;
        int last2 = 0;
        qeltest::componentIndexRanges(id, last1, last2);
        for (int i = 0; i <= last1; ++i)
            for (int k = 0; k <= last2; ++k)
                collect(r.stored(UnitKey{id, static_cast<std::int16_t>(i), static_cast<std::int16_t>(k)}),
                        name + "[" + std::to_string(i) + "," + std::to_string(k) + "]", out);
    }
    return out;
}

// Every stored quantity of the run's result and of its monthly results.
std::vector<Quantity> allQuantities(qeltest::DefaultProjectRun &f) {
    std::vector<Quantity> out = quantities(f.store.Resultat());
    for (int d = 0; d <= 2; ++d)
        for (int m = 0; m <= 12; ++m)
            if (const auto &month = f.store.ResultatByMonthSlot(d, m))
                for (Quantity q : quantities(*month)) {
                    q.where =
                        "ResultatByMonth(" + std::to_string(d) + "," + std::to_string(m) + ") " + q.where;
                    out.push_back(q);
                }
    return out;
}

// The first quantity that is inf or NaN, in the run's result, its monthly results and the room
// temperatures of the run's classes; empty when there is none.
std::string firstNonFinite(qeltest::DefaultProjectRun &f) {
    for (const Quantity &q : allQuantities(f))
        if (!std::isfinite(q.value))
            return q.where;
    const qel::EngineState &s = *f.state;
    for (int d = 1; d <= s.driver.RunLastDayType; ++d)
        for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c)
            for (int p = 1; p <= 2; ++p) {
                const float values[] = {s.roomTemps.ReturnTemp_Room[d][p][c],
                                        s.roomTemps.Lv_BalansTemp[d][p][c],
                                        s.gains.SolarLoadByTempClass[d][0][p][c]};
                for (float v : values)
                    if (!std::isfinite(v))
                        return "class table (" + std::to_string(d) + "," + std::to_string(p) + "," +
                               std::to_string(c) + ")";
            }
    return {};
}

std::string messagesOf(const qel::RunOutcome &out) {
    std::ostringstream s;
    for (const qel::Diagnostic &d : out.messages)
        s << d.step << ": " << qel::renderMessage(d, textOf) << "\n";
    return s.str();
}

TEST(FullRun, EveryDefaultProjectCompletesWithFiniteResultsAndKeepsItsInputs) {
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        qeltest::DefaultProjectRun f(kind);
        const qel::Project typed = *f.project;
        // The program's prompt and the result store's: a box either run opened would be asked here.
        f.program->prompt = &f.prompt;

        const qel::RunOutcome out = f.run();
        ASSERT_NE(out.status, RunStatus::Failed)
            << out.failedStep << " " << out.stepCounter << ": " << failureText(out, textOf) << "\n"
            << messagesOf(out);
        EXPECT_EQ(firstNonFinite(f), "");
        EXPECT_TRUE(*f.project == typed);
        // The building needs heat on a Nordic climate.
        qel::FysikalClass &heat = f.store.Resultat().BuildingHeat();
        EXPECT_GT(heat.Ene(0), 0.0f);
        EXPECT_FLOAT_EQ(heat.Ene(0), heat.Ene(1) + heat.Ene(2));
        // The gains reached the class table the temperature steps read, and the coldest class needs heat.
        const qel::EngineState &s = *f.state;
        const int coldest = s.climate.TempClassMin[0];
        EXPECT_GT(s.gains.SolarLoadByTempClass[1][0][1][coldest], 0.0f);
        EXPECT_GT(s.roomTemps.Lv_BalansTemp[1][1][coldest], coldest / 2.0f);

        // A run of the same project again refines what this one left, and completes as well.
        f.clock.t += std::chrono::milliseconds(500);
        const qel::RunOutcome again = f.run();
        ASSERT_NE(again.status, RunStatus::Failed) << failureText(again, textOf) << "\n" << messagesOf(again);
        EXPECT_FALSE(again.filledRunArrays);
        EXPECT_EQ(firstNonFinite(f), "");
        EXPECT_TRUE(*f.project == typed);
        // What a run has to say comes with its outcome.
        EXPECT_TRUE(f.prompt.asked().empty()) << f.prompt.asked().size() << " boxes";
    }
}

// The generic project's night hours sum to the night's total within single precision's rounding: its
// night duration curve tops at the warmest night class with hours, 22 °C, not a quarter degree above.
TEST(FullRun, TheGenericProjectsNightDurationCurveTopsAtItsWarmestNightClass) {
    qeltest::DefaultProjectRun f(0);
    ASSERT_NE(f.run().status, qel::RunStatus::Failed);
    const auto &night = f.state->roomTemps.IndoorTempFreq.at(1).at(-2);
    float top = night.at(-100);
    for (int c = -100; c <= 99; ++c)
        top = std::max(top, night.at(c));
    EXPECT_EQ(top, 22.0f);
}

TEST(FullRun, PassesAndFlowIterationsRepeatWhereTheAirSystemAsksOnEitherClimate) {
    // A day type is calculated a second time for the advanced heat exchanger's fourth switch, or for
    // water-borne cooling with a different supply-air temperature per class; the flow calculation runs a
    // second time in a pass when the supply fan's motor sits in the heated space.
    struct Case {
        const char *climate;
        std::int16_t system;
        float advancedSwitch4;
        std::int16_t differentSupply;
        bool motorInHeatedSpace;
        bool secondPass;
        std::int16_t flowCallsOfTheLastDayType;
    };
    const Case cases[] = {{"37405 Synthetic default.clm", 2, 0, 0, false, false, 1},
                          {"37416 Stockholm.clm", 2, 0, 0, false, false, 1},
                          {"37416 Stockholm.clm", 2, 1, 0, false, true, 2},
                          {"37405 Synthetic default.clm", 3, 0, 1, false, true, 2},
                          {"37416 Stockholm.clm", 3, 0, 1, false, true, 2},
                          {"37405 Synthetic default.clm", 2, 0, 0, true, false, 2},
                          {"37416 Stockholm.clm", 1, 1, 0, true, true, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.climate) + " system " + std::to_string(c.system));
        qeltest::DefaultProjectRun f(0, c.climate);
        qel::Project &p = *f.project;
        for (int d = 1; d <= 2; ++d) {
            p.Qe_Systemval(d) = c.system;
            p.HeatExchAdvancedUse(d, 4) = c.advancedSwitch4;
            p.Qe_DiffrentInAirTemp(0, d) = c.differentSupply;
            if (c.motorInHeatedSpace) {
                p.ComponentEnergyByDayType(d, 3, 4) = 1; // the supply fan's motor in the heated space
                p.ComponentEnergyByDayType(d, 3, 1) = 80;
            }
        }
        const qel::RunOutcome out = f.run();
        ASSERT_NE(out.status, RunStatus::Failed) << failureText(out, textOf) << "\n" << messagesOf(out);
        EXPECT_EQ(f.state->driver.SecondPass, c.secondPass);
        EXPECT_EQ(f.state->driver.FlowCalcCallCount, c.flowCallsOfTheLastDayType);
        EXPECT_EQ(firstNonFinite(f), "");
        EXPECT_GT(f.store.Resultat().BuildingHeat().Ene(0), 0.0f);
    }
}

TEST(FullRun, TwoProjectsInTwoThreadsGiveWhatEachGivesAlone) {
    std::vector<Quantity> alone[2];
    {
        qeltest::DefaultProjectRun office(1);
        ASSERT_NE(office.run().status, RunStatus::Failed);
        alone[0] = quantities(office.store.Resultat());
    }
    {
        qeltest::DefaultProjectRun dwelling(2);
        ASSERT_NE(dwelling.run().status, RunStatus::Failed);
        alone[1] = quantities(dwelling.store.Resultat());
    }

    qeltest::DefaultProjectRun office(1);
    qeltest::DefaultProjectRun dwelling(2);
    qel::RunOutcome outcomes[2];
    std::thread first([&] { outcomes[0] = office.run(); });
    std::thread second([&] { outcomes[1] = dwelling.run(); });
    first.join();
    second.join();
    qeltest::DefaultProjectRun *runs[2] = {&office, &dwelling};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(outcomes[i].status, RunStatus::Failed);
        const std::vector<Quantity> together = quantities(runs[i]->store.Resultat());
        ASSERT_EQ(together.size(), alone[i].size());
        for (std::size_t k = 0; k < together.size(); ++k)
            ASSERT_EQ(together[k].value, alone[i][k].value) << together[k].where;
    }
}

TEST(FullRun, SolarGainLowersTheBuildingHeatOfAHeatedClassByItself) {
    // With the solar loads on and off, a class heated in both runs needs exactly the free-gain difference
    // less building heat, and that difference is the window's solar gain.
    qeltest::DefaultProjectRun on(0);
    qeltest::DefaultProjectRun off(0);
    off.solarLoadOn = vb::vbFalse;
    ASSERT_NE(on.run().status, RunStatus::Failed);
    ASSERT_NE(off.run().status, RunStatus::Failed);

    const qel::EngineState &a = *on.state;
    const qel::EngineState &b = *off.state;
    const int d = a.driver.RunLastDayType;
    int heated = 0;
    for (int p = 1; p <= 2; ++p)
        for (int c = a.climate.TempClassMin[0]; c <= a.climate.TempClassMax[0]; ++c) {
            const float heatOn = a.coils.HeatPowerByClass(2, p, c);
            const float heatOff = b.coils.HeatPowerByClass(2, p, c);
            if (heatOn <= 0 || heatOff <= 0)
                continue;
            ++heated;
            const float solar =
                a.gains.SolarLoadByTempClass[d][0][p][c] - b.gains.SolarLoadByTempClass[d][0][p][c];
            EXPECT_GE(solar, 0.0f) << p << " " << c;
            EXPECT_NEAR(heatOff - heatOn, solar, 1e-3f * (1 + heatOff)) << p << " " << c;
            EXPECT_NEAR(solar, std::max(0.0f, a.solar.SolarLoad[p][c]), 0.5f) << p << " " << c;
        }
    EXPECT_GT(heated, 20);
    EXPECT_LT(on.store.Resultat().BuildingHeat().Ene(0), off.store.Resultat().BuildingHeat().Ene(0));
}

TEST(FullRun, WithTheSolarLoadsOffNoSolarGainIsBooked) {
    // The heating of a run without solar loads takes no sun, so the energy balance may book none either:
    // neither the year's solar part nor any class's.
    for (std::int16_t kind : {0, 3}) {
        SCOPED_TRACE(kind);
        qeltest::DefaultProjectRun f(kind);
        f.solarLoadOn = vb::vbFalse;
        ASSERT_NE(f.run().status, RunStatus::Failed);
        const qel::EngineState &s = *f.state;
        EXPECT_EQ(f.store.Resultat().SolarPart().Ene(0), 0.0f);
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(f.store.ResultatByMonth(1, m).SolarPart().Ene(0), 0.0f) << m;
        for (int p = 1; p <= 2; ++p)
            for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c)
                EXPECT_EQ(s.heatBalance.TempClassPartEnergy(p, 3, c), 0.0f) << p << " " << c;
    }
}

TEST(FullRun, ARunAgainOnTheSameStateGivesTheSameResults) {
    // Nothing a run books may pile up from a flow calculation or a run before: after each flow
    // calculation the day type's ventilation energy is what its class table gives, and a second run of
    // the same project, refining what the first left, gives every quantity of the first; for one day
    // type, for weekday and holiday apart, and with two flow calculations a pass.
    struct Case {
        std::int16_t split;
        bool motorInHeatedSpace;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.split * 10 + c.motorInHeatedSpace);
        qeltest::DefaultProjectRun f(0);
        f.project->UserWeekdayHolidaySplit = c.split;
        if (c.motorInHeatedSpace)
            for (int d = 1; d <= 2; ++d) {
                f.project->ComponentEnergyByDayType(d, 3, 4) = 1;
                f.project->ComponentEnergyByDayType(d, 3, 1) = 80;
            }
        qel::RunSteps steps = qel::standardRunSteps();
        int flowCalls = 0;
        std::vector<std::string> mismatches;
        steps.Df_MainFlowCalc = [&, flow = steps.Df_MainFlowCalc](qel::RunContext &ctx) {
            flow(ctx);
            ++flowCalls;
            const qel::EngineState &s = ctx.state;
            qel::ResultatClass &r = f.store.Resultat();
            for (int p = 1; p <= 2; ++p) {
                double net = 0; // ventilation gain less loss over the classes, Wh/m²
                for (int k = s.climate.TempClassMin[0]; k <= s.climate.TempClassMax[0]; ++k)
                    net += static_cast<double>(s.heatBalance.TempClassPartEnergy(p, 16, k)) *
                           s.dayTables.TempClassEnergy[p][k];
                const double booked = static_cast<double>(r.Vent(2).Ene(p)) - r.Vent(1).Ene(p);
                if (std::fabs(booked - net) > 1e-3 * (1 + std::fabs(net)))
                    mismatches.push_back("call " + std::to_string(flowCalls) + " day part " +
                                         std::to_string(p) + ": booked " + std::to_string(booked) +
                                         ", classes " + std::to_string(net));
            }
        };
        f.options.steps = &steps;

        ASSERT_NE(f.run().status, RunStatus::Failed);
        const std::vector<Quantity> first = allQuantities(f);
        EXPECT_GE(flowCalls, c.split == 1 || c.motorInHeatedSpace ? 2 : 1);
        f.clock.t += std::chrono::seconds(10);
        ASSERT_NE(f.run().status, RunStatus::Failed);
        const std::vector<Quantity> second = allQuantities(f);
        EXPECT_EQ(mismatches, std::vector<std::string>{});
        ASSERT_EQ(second.size(), first.size());
        for (std::size_t k = 0; k < first.size(); ++k)
            EXPECT_EQ(second[k].value, first[k].value) << first[k].where;
    }
}

TEST(FullRun, WithoutTheHeatSupplyOrTheResultStoreTheRunFailsAtTheFlowCalculation) {
    for (int missing = 0; missing < 3; ++missing) {
        SCOPED_TRACE(missing);
        qeltest::DefaultProjectRun f(0);
        qel::RunInputs in = f.inputs();
        if (missing == 0)
            in.HeatSupply = nullptr;
        else if (missing == 1)
            in.HeatRun = nullptr;
        else
            in.Results = nullptr;
        const qel::RunOutcome out = qel::RunCalculation(in, *f.state, f.options);
        EXPECT_EQ(out.status, RunStatus::Failed);
        EXPECT_EQ(out.failedStep, "Df_MainFlowCalc");
        EXPECT_NE(failureText(out, textOf).find("heat supply"), std::string::npos)
            << failureText(out, textOf);
    }
}

TEST(FullRun, ASplitWithEqualWeekdayAndHolidayGivesTheUnsplitResult) {
    // Every quantity, the powers booked negative (the building's cooling) included, is the unsplit one.
    qeltest::DefaultProjectRun whole(0);
    ASSERT_EQ(whole.project->UserWeekdayHolidaySplit, 0);
    ASSERT_NE(whole.run().status, RunStatus::Failed);
    const std::vector<Quantity> expected = quantities(whole.store.Resultat());

    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        qeltest::DefaultProjectRun split(0); // the built-in project's holiday is a copy of its weekday
        (which == 0 ? split.project->UserWeekdayHolidaySplit : split.project->AirWeekdayHolidaySplit) = 1;
        ASSERT_NE(split.run().status, RunStatus::Failed);
        ASSERT_EQ(split.state->driver.RunLastDayType, 2);
        const std::vector<Quantity> got = quantities(split.store.Resultat());
        ASSERT_EQ(got.size(), expected.size());
        int compared = 0;
        for (std::size_t k = 0; k < got.size(); ++k) {
            ++compared;
            EXPECT_NEAR(got[k].value, expected[k].value, 1e-4f * (1 + std::fabs(expected[k].value)))
                << got[k].where;
        }
        EXPECT_GT(compared, 1000);
    }
}

TEST(FullRun, ZeroFloorAreaFailsWithItsReasonAndTheLastGoodResultsStay) {
    qeltest::DefaultProjectRun f(0);
    ASSERT_NE(f.run().status, RunStatus::Failed);
    const std::vector<Quantity> good = quantities(f.store.Resultat());

    f.project->Qe_Totalyta = 0;
    f.clock.t += std::chrono::seconds(10);
    const qel::RunOutcome out = f.run();
    EXPECT_EQ(out.status, RunStatus::Failed);
    EXPECT_EQ(failureText(out, textOf), "<2716>");

    const std::vector<Quantity> after = quantities(f.store.Resultat());
    ASSERT_EQ(after.size(), good.size());
    for (std::size_t i = 0; i < good.size(); ++i)
        EXPECT_EQ(after[i].value, good[i].value) << good[i].where;
}

TEST(FullRun, HolidayCopiesWorkOnTheRunsOwnProjectAndSchedules) {
    // The users split between weekday and holiday, the air system not: the holiday runs the weekday's air
    // settings and fan schedule, in the run's copies only.
    qeltest::DefaultProjectRun f(0);
    qel::Project &p = *f.project;
    p.UserWeekdayHolidaySplit = 1;
    p.AirWeekdayHolidaySplit = 0;
    p.Qe_Systemval(1) = 2;
    p.Qe_Systemval(2) = 1;
    p.Qe_SupplyAirTemp_low(2) = p.Qe_SupplyAirTemp_low(1) + 4;
    p.HeatExchAdvancedUse(2, 4) = 1;
    qel::Shema fan;
    fan.Namn = "weekday fan";
    f.schedules->Tilldela_PShema(1, 0, 1, 1, fan);
    ASSERT_EQ(f.schedules->ExistShema(2, 0, 1, 1), 0);
    const qel::Project typed = p;

    const qel::RunOutcome out = f.run();
    ASSERT_NE(out.status, RunStatus::Failed) << failureText(out, textOf);
    EXPECT_EQ(f.state->driver.RunLastDayType, 2);
    EXPECT_TRUE(p == typed);
    EXPECT_EQ(f.schedules->ExistShema(2, 0, 1, 1), 0);

    const qel::StandardRunState &w = f.state->wiring;
    ASSERT_TRUE(w.RunProject);
    EXPECT_EQ(w.RunProject->Qe_Systemval(2), 2);
    ASSERT_TRUE(w.Schedules);
    const std::int16_t slot = w.Schedules->ExistShema(2, 0, 1, 1);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(w.Schedules->slotSchedule(2, slot)->Namn, "weekday fan");

    // Whatever the holiday's typed air settings are, the run is the one with the weekday's typed there.
    const std::vector<Quantity> got = quantities(f.store.Resultat());
    qeltest::DefaultProjectRun same(0);
    same.project->UserWeekdayHolidaySplit = 1;
    same.project->AirWeekdayHolidaySplit = 0;
    same.project->Qe_Systemval(1) = same.project->Qe_Systemval(2) = 2;
    same.schedules->Tilldela_PShema(1, 0, 1, 1, fan);
    ASSERT_NE(same.run().status, RunStatus::Failed);
    const std::vector<Quantity> expected = quantities(same.store.Resultat());
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_EQ(got[k].value, expected[k].value) << got[k].where;
}

// Language texts that name their number.
struct NamedNumberTexts : qel::LocaleTexts {
    std::string languageText(int n) override { return "[" + std::to_string(n) + "]"; }
};

TEST(FullRun, TheRunsScheduleGroupIsTheGivenGroupCheckedAndSpeaksThroughTheRun) {
    // A group with no local key is emptied by the run's check, templates and counts included; one with a
    // key keeps its schedules, as copies. Either speaks the given group's language, into the run's
    // messages, and a count of templates beyond the list fails the check.
    struct Case {
        const char *name;
        void (*shape)(qel::ShemaGrupp &);
        bool keyed;
        bool fails;
    };
    const Case cases[] = {
        {"the two templates", [](qel::ShemaGrupp &g) { g.Initialize(); }, false, false},
        {"a key without a slot, counts and the flag otherwise",
         [](qel::ShemaGrupp &g) {
             g.setExistShema(1, 2, 1, 7, -4);
             g.setExistShema(2, -1, 2, 100, -1);
             g.L_Antal(2) = 3;
             g.Exist = qel::False;
         },
         false, false},
        {"a lighting schedule of room type 5",
         [](qel::ShemaGrupp &g) {
             g.Initialize();
             qel::Shema lighting;
             lighting.Namn = "lighting";
             g.Tilldela_PShema(2, 1, 2, 5, lighting);
         },
         true, false},
        {"templates beyond the list", [](qel::ShemaGrupp &g) { g.G_Antal = qel::ShemaGrupp::kLastSlot + 1; },
         false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NamedNumberTexts language;
        qel::ProgramControl control;
        qel::RecordingPrompt given;
        qeltest::DefaultProjectRun f(1);
        f.schedules = std::make_shared<qel::ShemaGrupp>(qel::Services(language, control, given));
        c.shape(*f.schedules);

        const qel::RunOutcome out = f.run();
        if (c.fails) {
            EXPECT_EQ(out.status, RunStatus::Failed);
            EXPECT_EQ(out.failedStep, "CheckShema_All");
            continue;
        }
        ASSERT_NE(out.status, RunStatus::Failed) << failureText(out, textOf);
        ASSERT_TRUE(f.state->wiring.Schedules);
        qel::ShemaGrupp &g = *f.state->wiring.Schedules;
        ASSERT_NE(&g, f.schedules.get());
        if (c.keyed) {
            const std::int16_t slot = g.ExistShema(2, 1, 2, 5);
            ASSERT_EQ(slot, f.schedules->ExistShema(2, 1, 2, 5));
            ASSERT_TRUE(g.slotSchedule(2, slot));
            EXPECT_NE(g.slotSchedule(2, slot), f.schedules->slotSchedule(2, slot));
            EXPECT_EQ(g.slotSchedule(2, slot)->Namn, "lighting");
            EXPECT_EQ(g.G_Antal, 2);
            EXPECT_EQ(g.GShemaS(1), 1);
        } else {
            EXPECT_EQ(g.G_Antal, 0);
            EXPECT_EQ(g.Exist, qel::True);
            for (int n = 0; n <= qel::ShemaGrupp::kLastSlot; ++n)
                EXPECT_EQ(g.GShemaS(n), 0) << n;
            for (int d = 1; d <= 2; ++d) {
                EXPECT_EQ(g.L_Antal(d), 0);
                const qel::ShemaGrupp::DaySlots slots = g.daySlots(d);
                EXPECT_EQ(std::count(slots.keys.begin(), slots.keys.end(), 0), std::ssize(slots.keys));
                EXPECT_EQ(std::count(slots.flags.begin(), slots.flags.end(), 0), std::ssize(slots.flags));
                EXPECT_EQ(std::count(slots.schedules.begin(), slots.schedules.end(), nullptr),
                          std::ssize(slots.schedules));
            }
        }
        // The holiday's slots all taken, one more key has none: the group says so.
        for (int room = 0; room <= 99; ++room)
            g.LShema(2, 3, 1, room);
        const std::vector<qel::Diagnostic> said = f.state->diagnostics.messages();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back().step, "ShemaGrupp");
        ASSERT_EQ(said.back().pieces.size(), 1U);
        EXPECT_EQ(said.back().pieces[0].literal, "[2953]");
        EXPECT_TRUE(given.messages.empty());
    }
}

TEST(FullRun, EverySystemKindRunsAndItsAirSideAnswersFinite) {
    for (std::int16_t kind = 0; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        qeltest::DefaultProjectRun f(0);
        f.project->Qe_Systemval(1) = f.project->Qe_Systemval(2) = kind;
        const qel::RunOutcome out = f.run();
        ASSERT_NE(out.status, RunStatus::Failed) << failureText(out, textOf) << "\n" << messagesOf(out);
        EXPECT_EQ(firstNonFinite(f), "");

        const qel::RunInputs in = f.inputs();
        qel::RunContext ctx{in, *f.state};
        qel::RunAirSide air(ctx);
        const qel::EngineState &s = *f.state;
        for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c)
            for (int p = 1; p <= 2; ++p) {
                SCOPED_TRACE(c * 10 + p);
                const float T = s.climate.TempOfClass[p][c];
                float supply = s.tables.InAirTemp_Room[1][p][c];
                const double ratio = air.CalcAirFlows(supply, T, c, p);
                const double flow = air.AirFlowAtOutdoorTemp(p, T);
                const double share =
                    air.SolveDayPartClassTemp(p, c, s.runArrays.Lv_InDoorTemp_Min(1, c, p), T);
                const float step = air.AirHeatStepForClass(T, c, p, static_cast<float>(flow), T, kind);
                const float passive = air.PassiveIndoorTemp(static_cast<float>(flow), T, c, p);
                for (double v : {ratio, flow, share, static_cast<double>(step), static_cast<double>(passive),
                                 static_cast<double>(supply)})
                    ASSERT_TRUE(std::isfinite(v)) << ratio << " " << flow << " " << share << " " << step
                                                  << " " << passive << " " << supply;
                EXPECT_GE(ratio, 0.0);
                EXPECT_GE(flow, 0.0);
            }
    }
}

// The diagram of the heat-supply units draws what the run booked: over the classes each unit's class
// values sum to its account of produced heat per kind, weekday and holiday together, and the stack the
// diagram scales to is the largest class's sum.
TEST(FullRun, TheHeatSupplyDiagramShowsTheUnitsBookedEnergies) {
    for (std::int16_t split = 0; split <= 1; ++split) {
        SCOPED_TRACE(split);
        qeltest::DefaultProjectRun f(0);
        f.project->UserWeekdayHolidaySplit = split;
        f.state->wiring.ShowDuduZuzoTemp = 1;
        const qel::RunOutcome out = f.run();
        ASSERT_NE(out.status, RunStatus::Failed) << failureText(out, textOf) << "\n" << messagesOf(out);

        const qel::EngineState &s = *f.state;
        const qel::heat::Primärenergi &supply = *f.heatSupply;
        const qel::HeatUnitDiagram &g = s.flow.UnitDiagram;
        const int first = s.climate.TempClassMin[0];
        const int last = s.climate.TempClassMax[0];
        const int units = std::min<int>(supply.UnitNr, 25);
        ASSERT_GE(units, 1);
        double stackMax = 0;
        for (int t = first; t <= last; ++t) {
            double stack = 0;
            for (int u = 1; u <= units; ++u)
                for (int k = 1; k <= 3; ++k)
                    stack += s.flow.frame.UnitClassEnergy(u, t, qel::kUnitEnergySingle[k - 1]);
            stackMax = std::max(stackMax, stack);
        }
        double booked = 0;
        for (int u = 1; u <= units; ++u)
            for (int k = 1; k <= 3; ++k) {
                double sum = 0;
                for (int t = first; t <= last; ++t)
                    sum += s.flow.frame.UnitClassEnergy(u, t, qel::kUnitEnergySingle[k - 1]);
                const double account = supply.Energy(0, k, 2, u);
                booked += account;
                EXPECT_NEAR(sum, account, (last - first + 1) * 0x1p-23 * (1 + std::fabs(account)))
                    << "unit " << u << " kind " << k;
            }
        EXPECT_GT(booked, 0.0) << "the building's heat reached the units";
        EXPECT_EQ(s.flow.SupplyEnergySum, 0.0f) << "the heat supply keeps its sums in its accounts";
        EXPECT_EQ(g.show, qel::HeatUnitDiagram::Show::Draw);
        EXPECT_NEAR(g.StackMax, stackMax, 1e-6 * stackMax);
        EXPECT_FALSE(g.lines.empty());
    }
}

// The run counts the hot water of the whole day: the day-part elements of the hot-water energy only
// share it out, so a project whose day and night elements are empty still warms the building by the
// whole day's energy in every day part.
TEST(FullRun, HotWaterHeatComesFromTheWholeDaysEnergy) {
    qeltest::DefaultProjectRun f(0);
    qel::Project &p = *f.project;
    p.QVV.Ene(0) = 30;
    p.QVV.Ene(1) = 0;
    p.QVV.Ene(2) = 0;
    p.HotWaterDistOption = 0;
    ASSERT_NE(f.run().status, RunStatus::Failed);
    const qel::HotWaterGainState &w = f.state->hotWaterGain;
    for (int c : {static_cast<int>(f.state->climate.TempClassMin[0]), 0,
                  static_cast<int>(f.state->climate.TempClassMax[0])})
        for (int k = 0; k <= 2; ++k)
            EXPECT_NEAR(w.HotWaterPowerByClass(k, 0, c), 30 / 8.76, 1e-5) << k << " " << c;
}

// A variable flow whose fans follow the system's own part-load law takes the exponent of their speed
// control: the typed exponent of the fan curve changes no result.
TEST(FullRun, AVariableFlowsPartLoadKeepsTheSpeedControlsExponent) {
    std::vector<Quantity> results[2];
    const float exponents[2] = {2.0f, 3.7f};
    for (int i = 0; i < 2; ++i) {
        qeltest::DefaultProjectRun f(1);
        qel::Project &p = *f.project;
        p.CavCoilData(0) = 0; // the system's own law
        for (int d = 1; d <= 2; ++d) {
            p.Qe_Systemval(d) = 2;
            p.Qe_FreqContr(d) = 1;
            p.Qe_SFP_Exponent(d) = exponents[i];
        }
        ASSERT_NE(f.run().status, RunStatus::Failed);
        results[i] = quantities(f.store.Resultat());
    }
    ASSERT_EQ(results[0].size(), results[1].size());
    for (std::size_t k = 0; k < results[0].size(); ++k)
        EXPECT_EQ(results[1][k].value, results[0][k].value) << results[0][k].where;
}

// A light, fully glazed room without cooling floats far above 50 °C in summer; its run completes and
// the indoor-temperature duration reaches the room's own temperatures.
TEST(FullRun, ALightGlazedRoomWithoutCoolingCompletes) {
    qeltest::DefaultProjectRun f(0);
    qel::Project &p = *f.project;
    for (int d = 1; d <= 2; ++d) {
        p.Qe_Systemval(d) = p.SystemValOption(d) = 1;
        for (int k = 0; k <= 6; ++k)
            for (int i = 1; i <= 6; ++i)
                p.ComponentEnergyByDayType(d, i, k) = p.SystemTypeTable(1, i, k);
        p.Bl_AC(d) = 0;
        p.Lv_MaxTillatenTemp(d, 1) = p.Lv_MaxTillatenTemp(d, 2) = 99;
    }
    p.Lv_MaxStoreEffekt = 0;
    for (int facade = 0; facade <= 3; ++facade) {
        p.Qe_Window(facade, 0) = p.Qe_Wall(facade, 0) * 0.8f;
        p.Qe_Window(facade, 1) = 0.8f;
    }
    const qel::RunOutcome out = f.run();
    ASSERT_NE(out.status, RunStatus::Failed) << messagesOf(out);
    const qel::EngineState &s = *f.state;
    float warmest = -100;
    for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c)
        warmest = std::max(warmest, s.roomTemps.ReturnTemp_Room[1][1][c]);
    EXPECT_GT(warmest, 60.0f);
    EXPECT_GE(s.roomTemps.IndoorTempFreq[1][-1][100], warmest - 0.5f);
    // The duration's points lie between each class's day and night room temperatures, so it stays
    // within the warmest and coldest room of the run (or the lowest allowed temperature, below the range).
    float coldest = 100, warmestAny = -100;
    for (int j = 1; j <= 2; ++j)
        for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c) {
            coldest = std::min(coldest, s.roomTemps.ReturnTemp_Room[1][j][c]);
            warmestAny = std::max(warmestAny, s.roomTemps.ReturnTemp_Room[1][j][c]);
        }
    for (int column : {-1, -2}) {
        const float lowest = p.Lv_MinTillatenTemp(1, column == -1 ? 1 : 2);
        for (int k = -100; k <= 100; ++k) {
            const float t = s.roomTemps.IndoorTempFreq[1][column][k];
            EXPECT_LE(t, warmestAny) << column << " " << k;
            EXPECT_GE(t, std::min(lowest, std::floor(2 * coldest) / 2)) << column << " " << k;
        }
    }
}

TEST(FullRun, TheSameProjectRunAgainRefinesAndAChangedOneStartsAfresh) {
    qeltest::DefaultProjectRun f(1);
    const qel::RunOutcome first = f.run();
    ASSERT_NE(first.status, RunStatus::Failed);
    EXPECT_TRUE(first.filledRunArrays);
    // A dialog's repeated runs: the same project, whenever.
    f.clock.t += std::chrono::seconds(30);
    const qel::RunOutcome again = f.run();
    ASSERT_NE(again.status, RunStatus::Failed);
    EXPECT_FALSE(again.filledRunArrays);
    f.project->Lv_MinTillatenTemp(1, 2) = 16;
    const qel::RunOutcome changed = f.run();
    ASSERT_NE(changed.status, RunStatus::Failed);
    EXPECT_TRUE(changed.filledRunArrays);
}

TEST(FullRun, MonthlyFactorsNoQuantityCanTakeNeverReachTheSupplyEnergy) {
    // Extra electricity of 10 kW all year whose monthly operating factors (10^30 a month) would carry a
    // month's energy per m² beyond a Single, and a run that went on would show a total electricity of 0:
    // the run does not start, and names the factors.
    qeltest::DefaultProjectRun f(0);
    qel::Project &p = *f.project;
    p.Qe_ExtraEl(0).Effekt = 10; // kW
    p.Qe_ExtraEl(0).Drifttid = 8760;
    p.Qe_Antal_ExtraEl = 1;
    p.MonthRunMode(1) = 1;
    for (int m = 1; m <= 12; ++m) {
        p.MonthRunFactor(0, m) = 1;
        p.MonthRunFactor(6, m) = 1e30f;
    }
    const qel::RunOutcome out = f.run();
    EXPECT_EQ(out.status, RunStatus::Failed) << failureText(out, textOf);
    EXPECT_EQ(out.reason.step, "CheckInputRanges") << messagesOf(out);
    EXPECT_NE(failureText(out, textOf).find("MonthRunFactor(6, 1) = 1e+30"), std::string::npos)
        << failureText(out, textOf);
    EXPECT_FALSE(f.state->driver.LastRunEnd.has_value());
}

TEST(FullRun, AScheduleGroupsMessageDuringARunComesWithTheOutcomeAndNoBoxOpens) {
    qeltest::DefaultProjectRun f(0);
    f.program->prompt = &f.prompt; // a box the run opened would be asked here
    // The users split, the air system not: the run gives the holiday the weekday's fan schedule. With
    // the holiday's slots taken up to 91, its copy lands on 92, past the 90 the group warns about.
    f.project->UserWeekdayHolidaySplit = 1;
    f.project->AirWeekdayHolidaySplit = 0;
    qel::ShemaGrupp &g = *f.schedules;
    g.LShema(1, 0, 1, 1); // the weekday's fan schedule
    ASSERT_NE(g.ExistShema(1, 0, 1, 1), 0);
    if (g.ExistShema(2, 0, 1, 1) != 0)
        g.RemoveShema(2, 0, 1, 1);
    for (int room = 0; room <= qel::ShemaGrupp::kLastRoom && g.LShemaS(2, 91) == 0; ++room)
        g.LShema(2, 3, 2, room);
    ASSERT_NE(g.LShemaS(2, 91), 0);
    ASSERT_EQ(g.LShemaS(2, 92), 0);

    const std::size_t boxesBefore = f.prompt.asked().size();
    const qel::RunOutcome out = f.run();
    EXPECT_EQ(f.prompt.asked().size(), boxesBefore);
    EXPECT_EQ(out.status, RunStatus::CompletedWithWarnings) << failureText(out, textOf);
    int warnings = 0;
    for (const qel::Diagnostic &d : out.messages)
        for (const qel::MessagePiece &piece : d.pieces)
            warnings += piece.literal == "Nu har du använt 90 shema!" ? 1 : 0;
    EXPECT_EQ(warnings, 1); // once, however often the group said it
}

// Solar gains kept from the last run are only those of the same inputs: a run that starts afresh computes
// them whatever it is asked, on a new state and after another project.
TEST(FullRun, ARunStartedAfreshComputesTheSolarGainsEvenWhenAskedToKeepThem) {
    qeltest::DefaultProjectRun computed(1);
    ASSERT_NE(computed.run().status, RunStatus::Failed);
    const std::vector<Quantity> expected = quantities(computed.store.Resultat());
    const auto solar = computed.state->solar.SolarLoad;
    ASSERT_NE(solar, decltype(solar){}) << "no solar gain: the check proves nothing";

    for (const bool anotherBefore : {false, true}) {
        SCOPED_TRACE(anotherBefore);
        qeltest::DefaultProjectRun kept(1);
        if (anotherBefore) {
            kept.project->Qe_Totalyta *= 2;
            ASSERT_NE(kept.run().status, RunStatus::Failed);
            kept.project->Qe_Totalyta /= 2;
        }
        kept.options.recomputeSolarGains = false;
        ASSERT_NE(kept.run().status, RunStatus::Failed);
        EXPECT_EQ(kept.state->solar.SolarLoad, solar);
        const std::vector<Quantity> got = quantities(kept.store.Resultat());
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_EQ(got[k].value, expected[k].value) << got[k].where;
    }
}

// The comparison with the run before holds that run's figures beside the new ones, also when the project
// changed in between and the new run started afresh.
TEST(FullRun, TheComparisonWithTheRunBeforeKeepsItsFiguresWhenTheProjectChanged) {
    qeltest::DefaultProjectRun f(1);
    ASSERT_NE(f.run().status, RunStatus::Failed);
    qel::ResultatClass &r = f.store.Resultat();
    const float heatPower = r.TotalHeat().Maxeff(0);
    const float heatEnergy = r.TotalHeat().Ene(0);
    ASSERT_GT(heatEnergy, 0);

    f.project->Lv_MinTillatenTemp(1, 1) += 2; // a warmer day
    f.options.CompareWithPreviousRun = true;
    const qel::RunOutcome out = f.run();
    ASSERT_NE(out.status, RunStatus::Failed);
    ASSERT_TRUE(out.filledRunArrays);
    const auto &T = f.state->dayTables.RunComparisonTable;
    EXPECT_EQ(T(1, 3), heatPower);
    EXPECT_EQ(T(1, 5), heatEnergy);
    EXPECT_EQ(T(1, 4), r.TotalHeat().Ene(0));
    EXPECT_NE(T(1, 4), heatEnergy);
}

TEST(FullRun, HeatSupplyProblemsComeWithTheOutcomeOnceAndNoBoxOpens) {
    qeltest::DefaultProjectRun f(0);
    f.program->prompt = &f.prompt; // a box the run opened would be asked here
    // A solar collector as the only unit, while the run is given no sun data: every class it is asked
    // for is a problem of the heat supply.
    qel::heat::PrimärEnergiUnits &collector = *f.heatSupply->Unit(1);
    collector.Heater_TypeNr = 3;
    collector.SolarArea = 10;
    collector.SolarEfficiencyDirect = 1;
    collector.OutdoorTempMin = -50;
    f.heatRun.in.solar = nullptr;

    const std::size_t boxesBefore = f.prompt.asked().size();
    const qel::RunOutcome out = f.run();
    EXPECT_EQ(f.prompt.asked().size(), boxesBefore);
    EXPECT_EQ(out.status, RunStatus::CompletedWithWarnings) << failureText(out, textOf);
    int reports = 0;
    for (const qel::Diagnostic &d : out.messages) {
        const std::string text = renderMessage(d, textOf);
        if (text.find("a solar unit had no sun data") != std::string::npos) {
            ++reports;
            EXPECT_EQ(text.rfind("The heat supply met problems in this calculation (first at unit 1, ", 0), 0)
                << text;
            EXPECT_EQ(d.severity, qel::Severity::Warning);
        }
    }
    EXPECT_EQ(reports, 1); // once, however many passes met them

    // A later run that fails before its flow calculation met nothing of the kind and tells nothing of it.
    qel::RunSteps failing = qel::standardRunSteps();
    failing.CheckShema_All = [](qel::RunContext &) { throw std::runtime_error("stopped at the start"); };
    f.options.steps = &failing;
    const qel::RunOutcome again = f.run();
    ASSERT_EQ(again.status, RunStatus::Failed);
    for (const qel::Diagnostic &d : again.messages)
        EXPECT_EQ(renderMessage(d, textOf).find("The heat supply met problems"), std::string::npos);
}

} // namespace
