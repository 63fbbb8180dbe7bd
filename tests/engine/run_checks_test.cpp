// Whole runs checked against what is computed outside the engine: the class balance's envelope and air
// parts from the UA values, the leakage formula and the flows, with the storage part closing it; the
// identities between the supply components; the months adding up to the year.
#include "project_variations.h"

#include "results/resultat_traversal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using qel::DefaultProjectKind;
using qel::ResultatClass;

// Single precision: n roundings of values of the size `scale`.
double singleRounding(int n, double scale) {
    return n * std::ldexp(std::abs(scale), -24);
}

// The built-in projects and some varied ones whose air side keeps the outdoor temperature of the class
// (system type 3 raises it for the air side).
std::vector<qeltest::VariedProject> balanceProjects() {
    std::vector<qeltest::VariedProject> out;
    for (const DefaultProjectKind kind : qeltest::defaultKinds())
        out.push_back({kind, std::make_unique<qel::Project>(qeltest::cachedDefaultProject(kind)), 0,
                       qeltest::kindName(kind)});
    for (std::uint32_t seed = 300; seed < 320; ++seed)
        out.push_back(qeltest::variedProject(seed));
    std::erase_if(out, [](const qeltest::VariedProject &v) {
        return v.project->Qe_Systemval(1) == 3 || v.project->Qe_Systemval(2) == 3;
    });
    return out;
}

// Parts 11 to 17 of the class balance recomputed from the envelope, the room and outdoor temperatures,
// the leakage formula and the class's air flow; the eighteenth part closes the balance.
TEST(RunChecks, ClassBalanceRecomputedOutsideTheEngine) {
    const std::vector<qeltest::VariedProject> projects = balanceProjects();
    ASSERT_GE(projects.size(), 10u);
    for (const qeltest::VariedProject &v : projects) {
        SCOPED_TRACE(v.drawn);
        // Window airing, after the passes, moves the room temperatures the balance was made with, and the
        // day type's results (the week's weighting) and the year's energy balance at the end rework the
        // class parts: keep both as the last day type's flow calculation left them.
        qel::RunSteps steps = qel::standardRunSteps();
        qel::DayTypeColumnClass<float> room{};
        steps.ApplyWindowAiring = [&, airing = steps.ApplyWindowAiring](qel::RunContext &ctx) {
            room = ctx.state.roomTemps.ReturnTemp_Room;
            airing(ctx);
        };
        auto parts = std::make_unique<qel::ClassPartEnergyTable>();
        steps.DayTypeResults = [&, results = steps.DayTypeResults](qel::RunContext &ctx) {
            *parts = ctx.state.heatBalance.TempClassPartEnergy;
            results(ctx);
        };
        qeltest::ProjectRun run(v, &steps);
        const qel::RunOutcome out = run.run();
        ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);

        const qel::Project &p = *run.project;
        const qel::EngineState &s = *run.state;
        // The tables hold the last day type's pass: the holiday's when either split is on.
        const int U = p.UserWeekdayHolidaySplit != 0 || p.AirWeekdayHolidaySplit != 0 ? 2 : 1;
        if (p.Qe_Systemval(U) != 1 && p.Qe_Systemval(U) < 4)
            room = s.roomTemps.ReturnTemp_Room; // no airing after the last day type
        const double A = p.Qe_Totalyta;
        double walls = 0;
        for (int k = 1; k <= 4; ++k)
            walls += run.um.Net_Direction_UA(k);
        double windows = 0, doors = 0;
        for (int i = 0; i <= 3; ++i) {
            windows += static_cast<double>(p.Qe_Window(i, 2)) * p.Qe_Window(i, 0);
            doors += static_cast<double>(p.Qe_PortUVal(i)) * p.Qe_PortArea(i);
        }
        const double roof = run.um.Net_Direction_UA(0);
        const double roofWindows = static_cast<double>(p.Qe_Roof(6)) * p.Qe_Roof(3);
        const double base = run.um.Net_Direction_UA(5);
        ASSERT_GT(walls + windows + roof, 0);

        int classes = 0;
        for (int d = 1; d <= 2; ++d)
            for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c) {
                SCOPED_TRACE("day part " + std::to_string(d) + " class " + std::to_string(c));
                ++classes;
                const auto part = [&](int k) { return static_cast<double>((*parts)(d, k, c)); };
                const double Ti = room[U][d][c];
                const double To = s.climate.TempOfClass[d][c];
                const double Ta = Ti - To;
                const double Tb = Ti - c / 2.0;
                const double Q = s.tables.AirFlowByClass[U][d][c];
                const double exhaust = s.tables.ReturnTemp_3[U][d][c];
                const double K = std::abs((1 + p.Qe_Leakfakt * std::sqrt(std::abs(To - Ti)) / 100) *
                                          p.Qe_Leaking * p.Qe_VOLYM / 3600 * 1215.6);
                const double Tground = s.baseTemps.IndoorTempByClass[d][c];

                struct Expected {
                    int k;
                    double value;
                } expected[] = {
                    {11, -walls * Tb / A},
                    {12, -windows * Ta / A},
                    {13, -doors * Ta / A},
                    {14, -(roof * Tb + roofWindows * Ta) / A},
                    {15, -base * (Ti - Tground) / A},
                    {16, -(exhaust - To) * Q * 1.2156},
                    {17, -K * Ta / A},
                };
                for (const Expected &e : expected)
                    EXPECT_NEAR(part(e.k), e.value, singleRounding(8, e.value) + 1e-6) << "part " << e.k;

                double sum = 0, scale = 0;
                for (int k = 1; k <= 18; ++k) {
                    sum += part(k);
                    scale = std::max(scale, std::abs(part(k)));
                }
                EXPECT_NEAR(sum, 0, singleRounding(18, scale)) << "the storage part closes the balance";
            }
        EXPECT_GT(classes, 40);
    }
}

// Energies (and the powers where the Parts make them sums) of the year and of each day part.
TEST(RunChecks, SupplyComponentIdentitiesOfEveryBuiltInProject) {
    for (const DefaultProjectKind kind : qeltest::defaultKinds()) {
        SCOPED_TRACE(qeltest::kindName(kind));
        qeltest::ProjectRun run(kind);
        const qel::RunOutcome out = run.run();
        ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
        ResultatClass &r = run.resultat();
        const qel::Project &p = *run.project;
        const float CF = p.Qe_CoolFactor(1) == 0 ? 0.01f : p.Qe_CoolFactor(1);

        for (int i = 0; i <= 2; ++i) {
            SCOPED_TRACE("index " + std::to_string(i));
            const double heatRad = static_cast<double>(r.BuildingHeat().Ene(i)) + r.SecHeat().Ene(i);
            EXPECT_NEAR(r.HeatRad().Ene(i), heatRad, singleRounding(2, heatRad) + 1e-3);
            if (i > 0) {
                // the whole day's power is the larger day part's, not a sum
                EXPECT_NEAR(r.HeatRad().Eff(i),
                            static_cast<double>(r.BuildingHeat().Eff(i)) + r.SecHeat().Eff(i), 1e-4);
            }

            const double total =
                static_cast<double>(r.HeatRad().Ene(i)) + r.HeatBatt().Ene(i) + r.HotWater().Ene(i);
            EXPECT_NEAR(r.TotalHeat().Ene(i), total, singleRounding(4, total) + 1e-3);

            const double el = static_cast<double>(r.LightPart().Ene(i)) + r.FanPart().Ene(i) +
                              r.AuxPart().Ene(i) + r.ExtraEl().Ene(i) + r.CoolMachEl().Ene(i) +
                              r.CoolMachWaterEl().Ene(i);
            EXPECT_NEAR(r.ElTotal().Ene(i), el, singleRounding(8, el) + 1e-3);

            const double chiller = r.CoolBatt().Ene(i) / CF;
            EXPECT_NEAR(r.CoolMachEl().Ene(i), chiller, singleRounding(4, chiller) + 1e-3) << "CF " << CF;
        }
        // The whole day is the sum of the day parts.
        for (const qel::FysikalClass *f :
             {&r.BuildingHeat(), &r.HeatRad(), &r.TotalHeat(), &r.ElTotal(), &r.CoolBatt(), &r.HotWater()}) {
            const double parts = static_cast<double>(f->Ene(1)) + f->Ene(2);
            EXPECT_NEAR(f->Ene(0), parts, singleRounding(2, parts) + 1e-3);
        }
    }
}

// Without monthly operating periods, solar cells or a monthly hot-water distribution the twelve months of
// every energy add up to the year: for a light building, whose run works on the climate's own hourly
// distribution, and for the projects' own heaviness, where the run smooths the temperatures over days. Not
// compared: the users' loads (powers kept in the energy fields) and the loss items that the energy balance
// closes on its own for the year and for each month.
TEST(RunChecks, MonthsAddUpToTheYear) {
    using C = qel::ComponentId;
    for (const DefaultProjectKind kind : qeltest::defaultKinds()) {
        for (const bool light : {true, false}) {
            SCOPED_TRACE(qeltest::kindName(kind));
            SCOPED_TRACE(light ? "light" : "own heaviness");
            qel::Project p = qeltest::cachedDefaultProject(kind);
            if (light) {
                p.Qe_Roof(1) = p.Qe_Base(1) = p.Qe_Floor(1) = 0.5f;
                for (int f = 0; f <= 3; ++f)
                    p.Qe_Wall(f, 1) = 0.5f;
            }
            ASSERT_EQ(p.HotWaterDistOption, 0);
            ASSERT_EQ(p.MonthRunMode(1), 0);
            qeltest::ProjectRun run(p, kind);
            const qel::RunOutcome out = run.run();
            ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
            if (light) {
                ASSERT_EQ(run.state->climate.ShowDayNr, 0) << "the climate's own distribution";
            }

            ResultatClass &year = run.resultat();
            ASSERT_GT(year.BuildingHeat().Ene(0), 0);
            ASSERT_GT(year.ElTotal().Ene(0), 0);
            ASSERT_GT(year.HotWater().Ene(0), 0);
            int compared = 0;
            qel::forEachCoveredKey([&](const qel::UnitKey &key) {
                if (key.id == C::User || key.id == C::Exch)
                    return;
                const bool balanced = key.index1 == 1 && (key.id == C::Transmission || key.id == C::Vent ||
                                                          key.id == C::OfriVent);
                if (balanced)
                    return;
                const double want = year.get(key).Ene(0);
                double sum = 0;
                for (int m = 1; m <= 12; ++m)
                    sum += run.store.ResultatByMonth(1, m).get(key).Ene(0);
                EXPECT_NEAR(sum, want, singleRounding(24, want) + 1e-3)
                    << "component " << static_cast<int>(key.id) << " (" << key.index1 << ", " << key.index2
                    << ")";
                ++compared;
            });
            EXPECT_GT(compared, 50);
        }
    }
}

} // namespace
