// The run driver: the two-second rule, the order of the steps per day type and pass, the outcome of a
// run, a project without floor area, and a run started from inside a running one.
#include "engine/run_driver.h"

#include "climate/climate_tables.h"
#include "construction/um_class.h"
#include "engine/envelope_sums.h"
#include "engine/solar_gains.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_support.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using qel::RunStatus;

class ManualClock : public qel::Clock {
public:
    std::chrono::system_clock::time_point now() const override { return t; }
    std::chrono::system_clock::time_point t = std::chrono::system_clock::time_point{} + 1000h;
};

// A small house on a climate of -10..10 °C whose envelope picks the second heaviness series.
struct RunFixture {
    RunFixture() {
        Project &p = *project;
        p.Qe_Totalyta = 100;
        p.Qe_Roof(0) = 100;
        p.Qe_Roof(1) = 0.05f;
        p.Qe_Roof(2) = 0.2f;
        for (int f = 0; f <= 3; ++f) {
            p.Qe_Wall(f, 0) = 50;
            p.Qe_Wall(f, 1) = 0.05f;
            p.Qe_Wall(f, 2) = 0.3f;
        }
        p.Qe_Floor(0) = 100;
        p.Qe_Floor(3) = 1;
        for (int d = 1; d <= 2; ++d) {
            p.Lv_MinTillatenTemp(d, 1) = 21;
            p.Lv_MinTillatenTemp(d, 2) = 15;
            p.Lv_MaxTillatenTemp(d, 1) = p.Lv_MaxTillatenTemp(d, 2) = 26;
            p.Lv_BörTemp(d, 1) = p.Lv_BörTemp(d, 2) = 21;
        }
        for (int k = 1; k <= 5; ++k)
            for (int c = -20; c <= 20; ++c) {
                climate->TempLevelHours[1][k][c] = static_cast<std::int16_t>(10 * k + c + 20);
                climate->TempLevelHours[2][k][c] = static_cast<std::int16_t>(20 * k + 1);
            }
        for (int row = 0; row <= 40; ++row) {
            climate->ClimateTempTable[1][row] = climate->ClimateTempTable[2][row] = 10;
            climate->ClimateTempTable[3][row] = climate->ClimateTempTable[4][row] = -10;
        }
        shareTable.fill(50);
        // The night balance temperature of every class that the last pass left: 0 °C.
        state->classTables.Lv_BalansTemp = balance.get();
        options.steps = &steps;
    }

    qel::RunOutcome run() { return qel::RunCalculation(inputs(), *state, options); }
    qel::RunInputs inputs() {
        return {.project = *project,
                .climate = *climate,
                .SolLastArray = solLast,
                .SolarDayShareTable = shareTable,
                .UmData = um,
                .HeatSupply = heatSupply.get()};
    }

    using Project = qel::Project;
    std::unique_ptr<Project> project = std::make_unique<Project>();
    std::unique_ptr<qel::ClimateTables> climate = std::make_unique<qel::ClimateTables>();
    qel::SolLastStorageTable solLast{};
    qel::SolarDayShareTableArray shareTable;
    qel::UmClass um;
    std::unique_ptr<qel::heat::Primärenergi> heatSupply; // none until a case gives one
    std::unique_ptr<qel::EngineState> state = std::make_unique<qel::EngineState>();
    std::unique_ptr<qel::DayTypeDayPartTable<float>> balance =
        std::make_unique<qel::DayTypeDayPartTable<float>>();
    ManualClock clock;
    qel::RunSteps steps;
    qel::RunOptions options{clock};
};

bool hasText(const qel::Diagnostic &d, std::int16_t textNo) {
    return std::any_of(d.pieces.begin(), d.pieces.end(), [&](const auto &p) { return p.textNo == textNo; });
}

struct NumberTexts : qel::UserTexts {
    std::string Strings(std::int16_t n) const override { return std::to_string(n); }
};

std::string textOf(std::int16_t n) {
    return "<" + std::to_string(n) + ">";
}

TEST(RunDriver, ARunGivenTheSameInputsRefinesAndAnyOtherStartsAfresh) {
    // What changes between the two runs and the time between them; whether the second run fills the
    // arrays from the project (and backs up) or refines the night minimum of class 10 (5 °C over a 0 °C
    // balance: 15 + 5 = 20 °C). The time never decides.
    struct Case {
        const char *name;
        std::function<void(RunFixture &)> change;
        std::chrono::milliseconds gap;
        bool fills;
        float nightMinimumClass10;
    };
    const Case cases[] = {
        {"nothing, at once", [](RunFixture &) {}, 0ms, false, 20},
        {"nothing, a minute later", [](RunFixture &) {}, 60000ms, false, 20},
        {"night minimum lowered, at once",
         [](RunFixture &f) {
             f.project->Lv_MinTillatenTemp(1, 2) = f.project->Lv_MinTillatenTemp(2, 2) = 11;
         },
         0ms, true, 11},
        {"a climate class hour, at once", [](RunFixture &f) { f.climate->TempLevelHours[1][1][0] += 1; }, 0ms,
         true, 15},
        {"a solar share, at once", [](RunFixture &f) { f.shareTable(1, 0, 1, 0, 0) = 49; }, 0ms, true, 15},
        // How much of the run is asked for is no input: the solar gains kept, a balance-only run.
        {"the solar gains kept from the last run, at once",
         [](RunFixture &f) { f.options.recomputeSolarGains = false; }, 0ms, false, 20},
        {"a balance-only run, at once", [](RunFixture &f) { f.options.mode = qel::RunMode::BalanceOnly; },
         0ms, false, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f;
        int backups = 0;
        const std::filesystem::path folder =
            std::filesystem::path(testing::TempDir()) / ("qel_run_backups_" + std::to_string(::getpid()));
        f.options.backups = qel::BackupPolicy::On;
        f.options.backupInputs.folder = folder;
        f.options.backupInputs.optionalFreeBytes = [](const auto &) { return 0.0; };
        f.options.backupInputs.writeProject = [&](const std::filesystem::path &, std::string &) {
            ++backups;
            return true;
        };

        const qel::RunOutcome first = f.run(); // the first run on a state always fills and backs up
        ASSERT_EQ(first.status, RunStatus::Completed) << failureText(first, textOf);
        EXPECT_TRUE(first.filledRunArrays);
        EXPECT_EQ(backups, 1);
        EXPECT_EQ(f.state->runArrays.Lv_InDoorTemp_Min(1, 10, 2), 15);

        c.change(f);
        f.clock.t += c.gap;
        const qel::RunOutcome second = f.run();
        ASSERT_EQ(second.status, RunStatus::Completed);
        EXPECT_EQ(second.filledRunArrays, c.fills);
        EXPECT_EQ(second.backupsMade, c.fills);
        EXPECT_EQ(backups, c.fills ? 2 : 1);
        EXPECT_EQ(f.state->runArrays.Lv_InDoorTemp_Min(1, 10, 2), c.nightMinimumClass10);
        EXPECT_EQ(f.state->driver.LastRunEnd, f.clock.t);
        std::filesystem::remove_all(folder);
    }
}

TEST(RunDriver, ARunRefinesOnlyOnTheInputsOfTheLastCompletedRunAfterAnyOther) {
    // One state, run after run: whether each run fills the arrays from the project depends only on
    // whether it is given what the completed run just before it was given, however the runs before
    // that went (changed and changed back, the kept inputs forgotten).
    struct Step {
        const char *name;
        std::function<void(RunFixture &)> change;
        bool fills;
    };
    const Step steps[] = {
        {"the first run", [](RunFixture &) {}, true},
        {"a climate class hour more", [](RunFixture &f) { f.climate->TempLevelHours[1][1][0] += 1; }, true},
        {"the same again", [](RunFixture &) {}, false},
        {"the hour taken back", [](RunFixture &f) { f.climate->TempLevelHours[1][1][0] -= 1; }, true},
        {"the same again", [](RunFixture &) {}, false},
        {"the kept inputs forgotten", [](RunFixture &f) { f.state->driver.LastRunInputs.clear(); }, true},
        {"the same after the forgotten", [](RunFixture &) {}, false},
        {"forgotten, then the hour again",
         [](RunFixture &f) {
             f.state->driver.LastRunInputs.clear();
             f.climate->TempLevelHours[1][1][0] += 1;
         },
         true},
        {"the same again", [](RunFixture &) {}, false},
        {"the night minimum lowered",
         [](RunFixture &f) {
             f.project->Lv_MinTillatenTemp(1, 2) = f.project->Lv_MinTillatenTemp(2, 2) = 11;
         },
         true},
        {"the same again", [](RunFixture &) {}, false},
        {"the solar share", [](RunFixture &f) { f.shareTable(1, 0, 1, 0, 0) = 49; }, true},
        {"the same again", [](RunFixture &) {}, false},
        // The heat supply's units, a text and a number: the name one letter longer, then a letter
        // changed in place, then two letters the project file would write alike.
        {"a heat supply of one unit",
         [](RunFixture &f) {
             f.heatSupply = std::make_unique<qel::heat::Primärenergi>();
             auto unit = std::make_unique<qel::heat::PrimärEnergiUnits>();
             unit->Name = "Boiler";
             unit->Efficiency = 0.9f; // a boiler serving the building at 0 would not run
             f.heatSupply->Unit(1, std::move(unit));
             f.heatSupply->UnitNr = 1;
         },
         true},
        {"the same again", [](RunFixture &) {}, false},
        {"a unit renamed", [](RunFixture &f) { f.heatSupply->Unit(1)->Name += "a"; }, true},
        {"the same again", [](RunFixture &) {}, false},
        {"a letter of the name changed", [](RunFixture &f) { f.heatSupply->Unit(1)->Name.back() = 'b'; },
         true},
        {"the same again", [](RunFixture &) {}, false},
        {"a sign the file cannot hold", [](RunFixture &f) { f.heatSupply->Unit(1)->Name += "\u0416"; }, true},
        {"another such sign in its place",
         [](RunFixture &f) {
             std::string &name = f.heatSupply->Unit(1)->Name;
             name.resize(name.size() - 2);
             name += "\u0417";
         },
         true},
        {"the same again", [](RunFixture &) {}, false},
        {"a unit's power", [](RunFixture &f) { f.heatSupply->Unit(1)->MaxPower += 0.5f; }, true},
        {"the same again", [](RunFixture &) {}, false},
        // Inputs whose bytes are fewer than the kept ones, then more again.
        {"the name shortened", [](RunFixture &f) { f.heatSupply->Unit(1)->Name.resize(1); }, true},
        {"the same again", [](RunFixture &) {}, false},
        {"the heat supply taken away", [](RunFixture &f) { f.heatSupply.reset(); }, true},
        {"the same again", [](RunFixture &) {}, false},
        {"a heat supply of two units",
         [](RunFixture &f) {
             f.heatSupply = std::make_unique<qel::heat::Primärenergi>();
             f.heatSupply->CheckAndSetDim_Units(2);
             f.heatSupply->UnitNr = 2;
             for (int i = 1; i <= 2; ++i)
                 f.heatSupply->Unit(i)->Efficiency = 0.9f;
         },
         true},
        {"the same again", [](RunFixture &) {}, false},
        {"the second unit's power", [](RunFixture &f) { f.heatSupply->Unit(2)->MaxPower = 3; }, true},
        {"the same again", [](RunFixture &) {}, false},
    };
    RunFixture f;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change(f);
        const qel::RunOutcome out = f.run();
        ASSERT_EQ(out.status, RunStatus::Completed) << failureText(out, textOf);
        EXPECT_EQ(out.filledRunArrays, step.fills);
    }
}

TEST(RunDriver, TheSameInputsAreBackedUpOnceEvenWhenTheFirstRunMadeNoCopy) {
    RunFixture f;
    int backups = 0;
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("qel_run_backups_once_" + std::to_string(::getpid()));
    f.options.backupInputs.folder = folder;
    f.options.backupInputs.optionalFreeBytes = [](const auto &) { return 0.0; };
    f.options.backupInputs.writeProject = [&](const std::filesystem::path &, std::string &) {
        ++backups;
        return true;
    };
    // A window's working copy is calculated without a copy; accepted, the same inputs run with one.
    ASSERT_EQ(f.run().status, RunStatus::Completed);
    EXPECT_EQ(backups, 0);
    f.options.backups = qel::BackupPolicy::On;
    const qel::RunOutcome accepted = f.run();
    EXPECT_FALSE(accepted.filledRunArrays);
    EXPECT_TRUE(accepted.backupsMade);
    EXPECT_EQ(backups, 1);
    const qel::RunOutcome again = f.run();
    EXPECT_FALSE(again.backupsMade);
    EXPECT_EQ(backups, 1);
    std::filesystem::remove_all(folder);
}

TEST(RunDriver, AFailedRunLeavesTheEndOfTheLastGoodRun) {
    RunFixture f;
    ASSERT_EQ(f.run().status, RunStatus::Completed);
    const auto goodEnd = f.state->driver.LastRunEnd;

    bool fail = true;
    f.steps.ActivCool = [&](qel::RunContext &) {
        if (fail)
            throw vb::Overflow();
    };
    f.clock.t += 5s;
    EXPECT_EQ(f.run().status, RunStatus::Failed);
    EXPECT_EQ(f.state->driver.LastRunEnd, goodEnd);

    // One second after the failed run, six after the good one: a fresh start.
    fail = false;
    f.clock.t += 1s;
    const qel::RunOutcome next = f.run();
    EXPECT_EQ(next.status, RunStatus::Completed);
    EXPECT_TRUE(next.filledRunArrays);
}

TEST(RunDriver, ZeroFloorAreaFailsBeforeAnyArithmeticAndKeepsTheLastResults) {
    RunFixture f;
    const NumberTexts texts;
    qel::ResultatClass resultat(texts);
    f.steps.Df_MainFlowCalc = [&](qel::RunContext &) { resultat.TotalHeat().setEne(0, 1234.0); };
    auto in = f.inputs();
    in.Resultat = &resultat;
    ASSERT_EQ(qel::RunCalculation(in, *f.state, f.options).status, RunStatus::Completed);
    const auto hoursBefore = f.state->climate.MonthClassHours;
    const auto limitsBefore = f.state->runArrays.Lv_InDoorTemp_Min;
    const auto endBefore = f.state->driver.LastRunEnd;

    f.project->Qe_Totalyta = 0;
    f.project->Lv_MinTillatenTemp(1, 2) = 10; // would change the run arrays if the run started
    bool stepRan = false;
    f.steps.CheckShema_All = [&](qel::RunContext &) { stepRan = true; };
    f.clock.t += 10s;
    const qel::RunOutcome out = qel::RunCalculation(in, *f.state, f.options);

    EXPECT_EQ(out.status, RunStatus::Failed);
    EXPECT_TRUE(hasText(out.reason, 2716));
    EXPECT_EQ(failureText(out, textOf), "<2716>");
    EXPECT_FALSE(stepRan);
    EXPECT_EQ(resultat.TotalHeat().Ene(0), 1234.0f);
    EXPECT_EQ(f.state->climate.MonthClassHours, hoursBefore);
    EXPECT_EQ(f.state->runArrays.Lv_InDoorTemp_Min, limitsBefore);
    EXPECT_EQ(f.state->driver.LastRunEnd, endBefore);
}

// A climate whose reading failed before any was in place holds no hour: the run is refused with its reason
// before any step divides by the hours, and the results of the last good run stay.
TEST(RunDriver, AClimateWithoutHoursIsRefusedBeforeAnyStep) {
    RunFixture f;
    const NumberTexts texts;
    qel::ResultatClass resultat(texts);
    f.steps.Df_MainFlowCalc = [&](qel::RunContext &) { resultat.TotalHeat().setEne(0, 1234.0); };
    auto in = f.inputs();
    in.Resultat = &resultat;
    ASSERT_EQ(qel::RunCalculation(in, *f.state, f.options).status, RunStatus::Completed);

    f.climate->TempLevelHours = {};
    bool stepRan = false;
    f.steps.CheckShema_All = [&](qel::RunContext &) { stepRan = true; };
    f.clock.t += 10s;
    const qel::RunOutcome out = qel::RunCalculation(f.inputs(), *f.state, f.options);

    EXPECT_EQ(out.status, RunStatus::Failed);
    EXPECT_EQ(failureText(out, textOf), "<7761>");
    EXPECT_FALSE(stepRan);
    EXPECT_EQ(resultat.TotalHeat().Ene(0), 1234.0f);

    // One hour of the night part is a climate.
    f.climate->TempLevelHours[2][1][0] = 1;
    f.clock.t += 10s;
    EXPECT_NE(failureText(qel::RunCalculation(f.inputs(), *f.state, f.options), textOf), "<7761>");
}

TEST(RunDriver, OutcomeKinds) {
    const qel::Diagnostic warning{qel::Severity::Warning, "ApplyUsageSchedules", {{1200, {}}}};
    const qel::Diagnostic error{qel::Severity::Error, "PreTemp", {{1201, {}}, {0, " class 3"}}};
    struct Case {
        const char *name;
        std::function<void(qel::RunContext &)> preTemp;
        RunStatus status;
        std::size_t messages;
        std::string failedStep;
        std::string counter;
        std::string reason;
    };
    const Case cases[] = {
        {"nothing to say", [](qel::RunContext &) {}, RunStatus::Completed, 0, "", "", ""},
        // Reported in both day types, kept once.
        {"a warning", [&](qel::RunContext &c) { c.state.diagnostics.report(warning); },
         RunStatus::CompletedWithWarnings, 1, "", "", ""},
        {"a run-time error", [](qel::RunContext &) { throw vb::DivisionByZero(); }, RunStatus::Failed, 1,
         "PreTemp", "11", "<2715> : Division by zero\n  <8133>PreTemp (11)"},
        {"an overflow", [](qel::RunContext &) { throw vb::Overflow(); }, RunStatus::Failed, 1, "PreTemp",
         "11", "<2715> : <8130>\n  <8133>PreTemp (11)"},
        // A conversion's overflow names the value that did not fit.
        {"a conversion's overflow", [](qel::RunContext &) { (void)vb::toSingle(-4e39); }, RunStatus::Failed,
         1, "PreTemp", "11", "<2715> : <8130><8134>-4e+39\n  <8133>PreTemp (11)"},
        {"a whole number's overflow", [](qel::RunContext &) { (void)vb::CInt(40000.0); }, RunStatus::Failed,
         1, "PreTemp", "11", "<2715> : <8130><8134>40000\n  <8133>PreTemp (11)"},
        // The engine's own tests name theirs too: a Double result of 5e38 for a Single (at most 3.4e38), a
        // storey of 3e9 m² whose square metres a Long cannot count, an angle so large that a turn of 360°
        // leaves it as it is, 0 / 0.
        {"a result beyond the Single range", [](qel::RunContext &) { (void)qel::checkedSingle(5e38); },
         RunStatus::Failed, 1, "PreTemp", "11", "<2715> : <8130><8134>5e+38\n  <8133>PreTemp (11)"},
        {"a storey too large to count",
         [](qel::RunContext &) {
             auto p = std::make_unique<qel::Project>();
             p->Qe_Floor(0) = 3e9f;
             qel::EnvelopeSums sums;
             qel::CalcEnvelopeSums(*p, sums);
         },
         RunStatus::Failed, 1, "PreTemp", "11",
         "<2715> : <8130><8134>3e+09 (Qe_Floor(0))\n  <8133>PreTemp (11)"},
        {"an angle too large to turn", [](qel::RunContext &) { (void)qel::NormalisedBuildingAngle(-1e30f); },
         RunStatus::Failed, 1, "PreTemp", "11",
         "<2715> : <8130><8134>-1e+30 (Omgivning.ByggnadsVinkel)\n  <8133>PreTemp (11)"},
        {"no number from a division", [](qel::RunContext &) { (void)vb::Divide(0, 0); }, RunStatus::Failed, 1,
         "PreTemp", "11", "<2715> : <8130><8134>NaN\n  <8133>PreTemp (11)"},
        {"an error reported", [&](qel::RunContext &c) { c.state.diagnostics.report(error); },
         RunStatus::Failed, 1, "PreTemp", "11", "<1201> class 3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f;
        f.project->UserWeekdayHolidaySplit = 1;
        f.steps.PreTemp = c.preTemp;
        const qel::RunOutcome out = f.run();
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(out.messages.size(), c.messages);
        EXPECT_EQ(out.failedStep, c.failedStep);
        EXPECT_EQ(out.stepCounter, c.counter);
        if (c.status == RunStatus::Failed) {
            EXPECT_EQ(failureText(out, textOf), c.reason);
            EXPECT_FALSE(f.state->driver.LastRunEnd.has_value());
        } else {
            EXPECT_EQ(f.state->driver.LastRunEnd, f.clock.t);
        }
    }
}

TEST(RunDriver, FlowCalculationsPerDayTypeAndPass) {
    // The users' split adds the holiday; a fan whose motor heats the air a second flow iteration; the
    // advanced heat-exchanger switch a second pass.
    struct Case {
        std::int16_t split;
        bool fanHeat;
        bool secondPass;
        std::vector<std::string> calls; // day type, pass and iteration of each flow calculation
    };
    const Case cases[] = {
        {0, false, false, {"1a1"}},
        {0, true, false, {"1a1", "1a0"}},
        {0, false, true, {"1a1", "1b1"}},
        {1, true, true, {"1a1", "1a0", "1b1", "1b0", "2a1", "2a0", "2b1", "2b0"}},
        {1, false, false, {"1a1", "2a1"}},
    };
    for (const Case &c : cases) {
        RunFixture f;
        qel::Project &p = *f.project;
        p.UserWeekdayHolidaySplit = c.split;
        for (int d = 1; d <= 2; ++d) {
            p.Qe_Systemval(d) = 4;
            // Element 27 (row 4, column 4): the exhaust fan's motor in the heated space; 9: its efficiency.
            p.ComponentEnergyByDayType(d, 4, 4) = c.fanHeat ? 1.0f : 0.0f;
            p.ComponentEnergyByDayType(d, 4, 1) = 80;
            p.HeatExchAdvancedUse(d, 4) = c.secondPass ? 1.0f : 0.0f;
        }
        std::vector<std::string> calls;
        f.steps.Df_MainFlowCalc = [&](qel::RunContext &ctx) {
            calls.push_back(std::to_string(ctx.USERDAY_I) + (ctx.SecondPass ? "b" : "a") +
                            std::to_string(ctx.RunFlowIteration));
        };
        ASSERT_EQ(f.run().status, RunStatus::Completed);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(RunDriver, EachDayTypeStartsWithTheAirSideClassFlagsCleared) {
    // Columns 1..224 of every class are cleared before each day type of a run; 225..229 are left alone.
    RunFixture f;
    qel::Project &p = *f.project;
    p.UserWeekdayHolidaySplit = 1;
    for (int d = 1; d <= 2; ++d) {
        p.Qe_Systemval(d) = 4;
        p.ComponentEnergyByDayType(d, 4, 1) = 80;
    }
    // A first run starts afresh; the second, on the same inputs, works on what the first left.
    ASSERT_EQ(f.run().status, RunStatus::Completed);
    for (int c = -100; c <= 100; ++c)
        f.state->wiring.resultTables->CavClassFlags.at(c).fill(5);
    std::vector<std::string> seen;
    f.steps.Df_MainFlowCalc = [&](qel::RunContext &ctx) {
        auto &t = ctx.state.wiring.resultTables->CavClassFlags;
        std::string s = std::to_string(ctx.USERDAY_I) + ":";
        for (auto [c, k] : {std::pair{-100, 1}, {0, 124}, {100, 224}, {100, 225}, {-100, 229}})
            s += std::to_string(t.at(c).at(k));
        seen.push_back(s);
        t.at(-100).at(1) = t.at(0).at(124) = t.at(100).at(224) = 9;
    };
    ASSERT_EQ(f.run().status, RunStatus::Completed);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:00055", "2:00055"}));
}

TEST(RunDriver, StepOrderOfAPass) {
    RunFixture f;
    std::vector<std::string> order;
    f.options.progress = [&](const qel::RunProgress &p) { order.emplace_back(p.step); };
    auto mark = [&](const char *name) {
        return [&order, name](qel::RunContext &) { order.push_back(std::string("*") + name); };
    };
    f.steps.ApplyUsageSchedules = mark("schedules");
    f.steps.SplitPersonSolarParts = mark("freeGains");
    f.steps.PreTemp = mark("preTemp");
    f.steps.ActivCool = mark("activCool");
    f.steps.Df_MainFlowCalc = mark("flow");
    ASSERT_EQ(f.run().status, RunStatus::Completed);

    const std::vector<std::string> expected = {"ResetClassTables",
                                               "CalcEnvelopeSums",
                                               "CalcBuildingUA",
                                               "CalcClimateTempFactors",
                                               "CalcMonthFactorsByClass",
                                               "ClassEnergiesAndHalfYearLimits",
                                               "CalcBaseAndOutdoorTemps",
                                               "FillRecoveryEfficiencyByClass",
                                               "SolarGainsAll",
                                               "ApplyUsageSchedules",
                                               "*schedules",
                                               "SplitPersonSolarParts",
                                               "*freeGains",
                                               "PreTemp",
                                               "*preTemp",
                                               "ActivCool",
                                               "*activCool",
                                               "Df_MainFlowCalc",
                                               "*flow",
                                               "PeriodIndoorTemps"};
    const auto start = std::find(order.begin(), order.end(), "ResetClassTables");
    ASSERT_NE(start, order.end());
    EXPECT_EQ(std::vector<std::string>(start, start + static_cast<long>(expected.size())), expected);
}

TEST(RunDriver, ARunCannotBeStartedFromInsideARunningOne) {
    RunFixture f;
    std::optional<qel::RunOutcome> inner;
    f.options.progress = [&](const qel::RunProgress &p) {
        if (!inner && std::string(p.step) == "CalcClimateTempFactors")
            inner = f.run();
    };
    const qel::RunOutcome outer = f.run();
    EXPECT_EQ(outer.status, RunStatus::Completed);
    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(inner->status, RunStatus::Failed);
    EXPECT_TRUE(hasText(inner->reason, 2723));
    // The state is free again once the run has ended.
    f.options.progress = nullptr;
    EXPECT_EQ(f.run().status, RunStatus::Completed);
}

// What a run leaves that depends on the project: compared between runs alone and runs side by side.
struct RunPrint {
    explicit RunPrint(const qel::EngineState &s)
        : hours(s.climate.MonthClassHours), limits(s.runArrays.Lv_InDoorTemp_Min),
          classHours(s.dayTables.TempClassEnergy), solar(s.solar.SolarLoad), ua(s.envelope.UAByDirection) {}
    bool operator==(const RunPrint &) const = default;
    qel::ByDayPart<qel::ByClass<float>> hours;
    qel::IndoorLimitTable limits;
    qel::DayPart0To2<qel::ByClass<float>> classHours;
    vb::OffsetArray<vb::OffsetArray<float, -100, 100>, 1, 2> solar;
    vb::OffsetArray<float, 0, 12> ua;
};

TEST(RunDriver, TwoProjectsOnTwoThreadsMatchTheirRunsAlone) {
    auto light = std::make_unique<RunFixture>();
    auto heavy = std::make_unique<RunFixture>();
    for (int f = 0; f <= 3; ++f)
        heavy->project->Qe_Wall(f, 1) = 0.01f; // another heaviness series
    heavy->project->Lv_MinTillatenTemp(1, 2) = 17;
    heavy->project->UserWeekdayHolidaySplit = 1;
    light->project->Qe_Window(0, 0) = 20;
    light->project->Qe_Window(0, 1) = 0.6f;
    light->project->Qe_Window(0, 3) = 80;

    ASSERT_EQ(light->run().status, RunStatus::Completed);
    ASSERT_EQ(heavy->run().status, RunStatus::Completed);
    const RunPrint lightAlone(*light->state), heavyAlone(*heavy->state);
    ASSERT_FALSE(lightAlone == heavyAlone);

    light->state = std::make_unique<qel::EngineState>();
    heavy->state = std::make_unique<qel::EngineState>();
    light->state->classTables.Lv_BalansTemp = light->balance.get();
    heavy->state->classTables.Lv_BalansTemp = heavy->balance.get();
    qel::RunOutcome a, b;
    std::thread first([&] { a = light->run(); });
    std::thread second([&] { b = heavy->run(); });
    first.join();
    second.join();
    EXPECT_EQ(a.status, RunStatus::Completed);
    EXPECT_EQ(b.status, RunStatus::Completed);
    EXPECT_TRUE(RunPrint(*light->state) == lightAlone);
    EXPECT_TRUE(RunPrint(*heavy->state) == heavyAlone);
}

TEST(RunDriver, TheSupplyDialogsRunClearsWhatEarlierRunsLeftThenBacksUpThenRuns) {
    RunFixture f;
    // An earlier run of the same inputs, so the dialog's run refines what the clearing left.
    ASSERT_EQ(f.run().status, RunStatus::Completed);
    auto room = std::make_unique<qel::DayTypeColumnTable<float>>();
    for (int d = 1; d <= 2; ++d)
        for (int j = -2; j <= 2; ++j)
            (*room)[d][j].fill(5);
    f.state->classTables.ReturnTemp_Room = room.get();
    for (int h = 0; h <= 14; ++h)
        f.state->dayTables.PeriodIndoorTemp(2, h, 1) = 7;
    std::vector<std::string> order;
    // What the run finds when it starts.
    float room1 = 0, roomCourse = 0, period5 = 0, period6 = 0;
    f.steps.CheckShema_All = [&](qel::RunContext &ctx) {
        order.emplace_back("run");
        room1 = (*room)[2][1][0];
        roomCourse = (*room)[2][-1][0];
        period5 = ctx.state.dayTables.PeriodIndoorTemp(2, 5, 1);
        period6 = ctx.state.dayTables.PeriodIndoorTemp(2, 6, 1);
    };
    qel::SupplyRunPreparation prepare{[&] { order.emplace_back("others"); },
                                      [&] { order.emplace_back("backup"); }};

    EXPECT_EQ(qel::ClearBackupAndCalculate(f.inputs(), *f.state, f.options, prepare).status,
              RunStatus::Completed);
    EXPECT_EQ(order, (std::vector<std::string>{"others", "backup", "run"}));
    // Both day types' room temperatures of the day parts start at 20, the period averages 0..5 at 0,
    // and 6..14 keep theirs until the run rewrites them.
    EXPECT_EQ(room1, 20);
    EXPECT_EQ(roomCourse, 5);
    EXPECT_EQ(period5, 0);
    EXPECT_EQ(period6, 7);

    // A failure before the run: the run does not start.
    order.clear();
    prepare.SaveBackup = [] { throw vb::Overflow(); };
    const qel::RunOutcome out = qel::ClearBackupAndCalculate(f.inputs(), *f.state, f.options, prepare);
    EXPECT_EQ(out.status, RunStatus::Failed);
    EXPECT_EQ(out.failedStep, "ClearBackupAndCalculate");
    EXPECT_EQ(order, std::vector<std::string>{"others"});
}

TEST(RunDriver, TheProgramEndingClearsTheRunResultsAndEndsTheRun) {
    RunFixture f;
    const NumberTexts texts;
    qel::ResultatClass resultat(texts);
    resultat.TotalHeat().setEne(0, 50);
    resultat.SolarPart().setEne(0, 60);
    bool flowRan = false;
    f.steps.Df_MainFlowCalc = [&](qel::RunContext &) { flowRan = true; };
    f.options.programEnding = [] { return true; };
    auto in = f.inputs();
    in.Resultat = &resultat;
    const qel::RunOutcome out = qel::RunCalculation(in, *f.state, f.options);
    EXPECT_EQ(out.status, RunStatus::Completed);
    EXPECT_FALSE(flowRan);
    EXPECT_EQ(resultat.TotalHeat().Ene(0), 0);
    EXPECT_EQ(resultat.SolarPart().Ene(0), 60);
    EXPECT_EQ(f.state->driver.LastRunEnd, f.clock.t);
}

TEST(RunDriver, ABuildingWithoutStorageSurfaceStopsBeforeActiveCooling) {
    RunFixture f;
    for (int fa = 0; fa <= 3; ++fa)
        f.project->Qe_Wall(fa, 0) = 0;
    f.project->Qe_Floor(0) = 0.5f; // less than a whole square metre of storey counts as none
    bool coolingRan = false;
    f.steps.ActivCool = [&](qel::RunContext &) { coolingRan = true; };
    const qel::RunOutcome out = f.run();
    EXPECT_EQ(out.status, RunStatus::Failed);
    EXPECT_EQ(out.failedStep, "CalcEnvelopeSums");
    EXPECT_EQ(failureText(out, textOf), "<2718>");
    EXPECT_FALSE(coolingRan);
}

} // namespace
