// A run of the built-in office that overflows names, after the value that did not fit, the input it was
// worked out of. The run refuses a field outside its range before its first step, so each case puts its
// value in after that check, at one of the run's own steps before the part that overflows, as a value the
// run itself worked out would arrive there; the message is the run's, as the user is shown it.
#include "run_fixture.h"

#include "engine/standard_run_steps.h"
#include "loads/shema_grupp.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The project the run reads: its own copy where it made one.
qel::Project &runProject(qel::RunContext &c, qeltest::DefaultProjectRun &office) {
    qel::StandardRunState &w = c.state.wiring;
    return w.RunProject ? *w.RunProject : *office.project;
}

// The run's failure and every message it gave, texts by number.
std::string messagesOf(const qel::RunOutcome &out) {
    const auto textOf = [](std::int16_t n) { return "<" + std::to_string(n) + ">"; };
    std::string all = qel::failureText(out, textOf);
    for (const qel::Diagnostic &m : out.messages)
        all += "\n[" + m.step + "] " + qel::renderMessage(m, textOf);
    return all;
}

TEST(OverflowInputs, EachOverflowOfTheRunNamesTheInputItCameFrom) {
    struct Case {
        const char *name;
        qel::RunStep qel::RunSteps::*before; // the step after which the value is put in
        std::function<void(qel::Project &)> change;
        // The overflow's text, the value that did not fit and the inputs named after it.
        std::string named;
    };
    const Case cases[] = {
        // The day shares of the solar heat weigh the internal shading: (1 - E) × share + E × share.
        {"the solar shares", &qel::RunSteps::CheckShema_All,
         [](qel::Project &p) { p.Lv_InternalShade = kNaN; }, "<8130><8134>NaN (Lv_InternalShade)"},
        // The climate shifted by 1e30 °C: 2e30 half-degree classes is no whole number of 16 bits.
        {"the climate step", &qel::RunSteps::CheckShema_All,
         [](qel::Project &p) {
             p.SpecialClimateFlag(1) = 1;
             p.SpecialValue(1, 12) = 1e30f;
         },
         "<8130><8134>2e+30 (SpecialValue(1, 12))"},
        // The lowest allowed day temperature has no indoor class.
        {"the indoor classes", &qel::RunSteps::DesignBuildingAirStep,
         [](qel::Project &p) { p.Lv_MinTillatenTemp(1, 1) = kNaN; },
         "<8130><8134>NaN (Lv_MinTillatenTemp(1, 1))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qeltest::DefaultProjectRun office(1);
        qel::RunSteps steps = qel::standardRunSteps();
        const qel::RunStep own = steps.*c.before;
        steps.*c.before = [&, own](qel::RunContext &ctx) {
            own(ctx);
            c.change(runProject(ctx, office));
        };
        office.options.steps = &steps;
        const qel::RunOutcome out = office.run();
        EXPECT_EQ(out.status, qel::RunStatus::Failed);
        const std::string text = messagesOf(out);
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
}

// The run counts the warnings of a load whose schedule the group has lost in a whole number of 16 bits:
// one more than 32767 overflows, named by the schedules missing.
TEST(OverflowInputs, TheMissingScheduleCounterNamesTheMissingSchedule) {
    qeltest::DefaultProjectRun office(1);
    qel::RunSteps steps = qel::standardRunSteps();
    const qel::RunStep usage = steps.ApplyUsageSchedules;
    steps.ApplyUsageSchedules = [usage](qel::RunContext &c) {
        // The lighting of room type 1 on weekdays in summer follows slot 40 of the run's group, which holds
        // no schedule.
        qel::ShemaGrupp &group = qel::RunSchedulesOf(c);
        group.setExistShema(1, 1, 1, 1, 40);
        ASSERT_EQ(group.slotSchedule(1, 40), nullptr);
        c.state.driver.MissingScheduleWarnings = std::numeric_limits<std::int16_t>::max();
        usage(c);
    };
    office.options.steps = &steps;
    const qel::RunOutcome out = office.run();
    EXPECT_EQ(out.status, qel::RunStatus::Failed);
    const std::string text = messagesOf(out);
    EXPECT_NE(text.find("<8130><8134>32768 (the warnings of a room type's schedule missing from LShema)"),
              std::string::npos)
        << text;
}

// The fan's schedule counts its warnings in the same counter: the weekday fan's slot holds no schedule.
TEST(OverflowInputs, TheMissingFanScheduleCounterNamesTheFansSchedule) {
    qeltest::DefaultProjectRun office(1);
    qel::RunSteps steps = qel::standardRunSteps();
    const qel::RunStep flow = steps.Df_MainFlowCalc;
    steps.Df_MainFlowCalc = [flow](qel::RunContext &c) {
        qel::ShemaGrupp &group = qel::RunSchedulesOf(c);
        group.setExistShema(1, 0, 1, 1, 40);
        ASSERT_EQ(group.slotSchedule(1, 40), nullptr);
        c.state.driver.MissingScheduleWarnings = std::numeric_limits<std::int16_t>::max();
        flow(c);
    };
    office.options.steps = &steps;
    const qel::RunOutcome out = office.run();
    EXPECT_EQ(out.status, qel::RunStatus::Failed);
    const std::string text = messagesOf(out);
    EXPECT_NE(text.find("<8130><8134>32768 (the warnings of the fan's schedule missing from LShema)"),
              std::string::npos)
        << text;
}

} // namespace
