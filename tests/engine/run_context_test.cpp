// Two calculations of two different projects at once, in two threads, each against its own run context,
// give what each gives alone. The result store stands for the run: class values booked into the monthly
// sets, the weekday losses kept and averaged with the holiday's, the year and month balances. No program
// state is installed, so a step that reached for one would throw.
#include "engine/run_context.h"
#include "results/energy_balance.h"
#include "results/loss_energies.h"
#include "results/monthly_results.h"
#include "startup/program_state.h"

#include "results/result_fixture.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace qel;

namespace {

// What differs between the two projects: the climate (hours per class and how they fall in the months),
// the building and its loads.
struct ProjectInputs {
    std::string name;
    std::unique_ptr<ClimateHourInputs> climate = std::make_unique<ClimateHourInputs>();
    std::unique_ptr<OperatingPeriodInputs> periods = std::make_unique<OperatingPeriodInputs>();
    std::unique_ptr<ResultProjectInputs> project = std::make_unique<ResultProjectInputs>();
    std::unique_ptr<ResultHotWaterInputs> hotWater = std::make_unique<ResultHotWaterInputs>();
    ResultOptions options;
    float heatingW_per_K = 0; // W/K
    float lightW = 0;         // W
};

std::unique_ptr<ProjectInputs> makeProject(const std::string &name, int coldest, int warmest, float floorArea,
                                           float heating, float light) {
    auto p = std::make_unique<ProjectInputs>();
    p->name = name;
    p->project->Qe_Totalyta = floorArea;
    p->project->DayTypeFactor[1] = 5;
    p->project->DayTypeFactor[2] = 2;
    p->heatingW_per_K = heating;
    p->lightW = light;
    for (int t = coldest; t <= warmest; ++t) {
        p->climate->ClimateFileHours.at(0).at(t) = static_cast<std::int16_t>(10 + (t - coldest) % 7);
        p->climate->ClimateFileTable.at(1 + (t - coldest) % 12).at(t) = 0.6f;
        p->climate->ClimateFileTable.at(1 + (t - coldest + 5) % 12).at(t) = 0.4f;
    }
    return p;
}

// One calculation of the project into the run context, from a fresh result store.
void calculate(RunTableContext &run, const ProjectInputs &p, const UserTexts &texts, Prompt &messages) {
    run.results = std::make_unique<ResultStore>(texts, messages);
    ResultContext ctx{*run.results, run.tables, *p.climate, *p.periods, *p.project, *p.hotWater, p.options};
    const UnitKey heat = UnitKey::of(ComponentId::HeatBatt);
    const UnitKey light = UnitKey::of(ComponentId::LightPart);
    const UnitKey wall = UnitKey::of(ComponentId::Transmission, 1, 6);
    for (std::int16_t day = 1; day <= 2; ++day) {
        run.USERDAY_I = run.tables.USERDAY_I = day;
        run.results->Resultat().SetNew();
        for (std::int16_t part = 1; part <= 2; ++part) {
            run.Pv_DayPart = part;
            for (int t = kClassMin; t <= kClassMax; ++t) {
                const std::int16_t hours = p.climate->ClimateFileHours.at(0).at(t);
                if (hours == 0)
                    continue;
                const float outdoor = t / 2.0f; // °C
                const float loss = p.heatingW_per_K * (21.0f - outdoor);
                AddResultPart(ctx, heat, loss * (part == 1 ? 1.0f : 0.8f), hours, t, part);
                AddResultPart(ctx, wall, 0.4f * loss, hours, t, part);
                AddResultPart(ctx, light, p.lightW / day, hours, t, part);
                SetResultMax(ctx, heat, loss, t, part);
                CalcResultCost(ctx, heat, 0.9f, t, part);
                run.results->Resultat().HeatBatt().setEne(part, run.results->Resultat().HeatBatt().Ene(part) +
                                                                    loss * hours);
                run.results->Resultat().Transmission(1, 6).setEne(
                    part, run.results->Resultat().Transmission(1, 6).Ene(part) + 0.4f * loss * hours);
            }
        }
        run.results->Resultat().SetSumEne_Transmission();
        if (day == 1)
            StoreLossEnergies(ctx);
        else
            AverageLossEnergies(ctx);
    }
    BalanceYear(ctx);
    BalanceMonths(ctx);
}

// What a calculation gave: the year's values and those of every month of both day types.
std::vector<double> outcome(ResultStore &store) {
    std::vector<double> v;
    auto add = [&v](ResultatClass &r) {
        for (int part = 0; part <= 2; ++part) {
            v.push_back(r.HeatBatt().Ene(part));
            v.push_back(r.HeatBatt().Eff(part));
            v.push_back(r.HeatBatt().KostEne(part));
            v.push_back(r.LightPart().Ene(part));
            v.push_back(r.Transmission(1, 6).Ene(part));
        }
    };
    add(store.Resultat());
    for (int d = 1; d <= 2; ++d)
        for (int m = 1; m <= 12; ++m)
            add(store.ResultatByMonth(d, m));
    return v;
}

struct OneRun {
    qeltest::NumberTexts texts;
    RecordingPrompt messages;
    std::unique_ptr<RunTableContext> context = std::make_unique<RunTableContext>();
};

std::vector<double> alone(const ProjectInputs &p) {
    OneRun r;
    calculate(*r.context, p, r.texts, r.messages);
    return outcome(*r.context->results);
}

TEST(RunContext, TwoProjectsCalculatedAtOnceGiveWhatEachGivesAlone) {
    ASSERT_FALSE(hasState()) << "the runs must reach nothing program-wide";
    const auto office = makeProject("office", -40, 50, 1200.0f, 350.0f, 2400.0f);
    const auto school = makeProject("school", -10, 60, 800.0f, 180.0f, 5100.0f);
    const std::vector<double> officeAlone = alone(*office);
    const std::vector<double> schoolAlone = alone(*school);
    ASSERT_NE(officeAlone, schoolAlone) << "the two projects must differ for the test to show anything";

    // Each thread calculates its project many times, so the two runs overlap.
    constexpr int kRepeats = 20;
    auto work = [](const ProjectInputs &p, OneRun &r, std::exception_ptr &error) {
        try {
            for (int i = 0; i < kRepeats; ++i)
                calculate(*r.context, p, r.texts, r.messages);
        } catch (...) {
            error = std::current_exception();
        }
    };
    OneRun officeRun, schoolRun;
    std::exception_ptr officeError, schoolError;
    std::thread a(work, std::cref(*office), std::ref(officeRun), std::ref(officeError));
    std::thread b(work, std::cref(*school), std::ref(schoolRun), std::ref(schoolError));
    a.join();
    b.join();
    for (const std::exception_ptr &e : {officeError, schoolError})
        if (e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception &x) {
                FAIL() << x.what();
            }
        }
    EXPECT_EQ(outcome(*officeRun.context->results), officeAlone);
    EXPECT_EQ(outcome(*schoolRun.context->results), schoolAlone);
    EXPECT_TRUE(officeRun.messages.messages.empty() && schoolRun.messages.messages.empty());
}

// The program's own run is one run context among others: its state lives there, not in the areas.
TEST(RunContext, TheProgramsRunIsARunContext) {
    ScopedProgramState state;
    USERDAY_I() = 2;
    EXPECT_EQ(programRun().USERDAY_I, 2);
    ScopedProgramState fresh;
    EXPECT_EQ(programRun().USERDAY_I, 0) << "a fresh state starts a fresh run";
}

} // namespace
