// Whole runs of the built-in projects and of randomly varied valid projects: each run ends completed or
// failed with a stated reason, and no result is inf or NaN.
#include "project_variations.h"

#include "results/resultat_traversal.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using qel::RunStatus;

// The first quantity of the result set that is not a finite number, or "" when all are.
std::string firstNonFinite(qel::ResultatClass &r) {
    std::string found;
    qel::forEachCoveredKey([&](const qel::UnitKey &key) {
        const qel::FysikalClass *q = r.stored(key);
        if (!q || !found.empty())
            return;
        const auto check = [&](const auto &values, const char *what) {
            for (std::size_t i = 0; i < values.size() && found.empty(); ++i)
                if (!std::isfinite(values[i]))
                    found = std::string(what) + " of component " + std::to_string(static_cast<int>(key.id)) +
                            " (" + std::to_string(key.index1) + ", " + std::to_string(key.index2) + ") at " +
                            std::to_string(i) + " is " + std::to_string(values[i]);
        };
        check(q->EneValues(), "Ene");
        check(q->EffValues(), "Eff");
        check(q->KostEneValues(), "KostEne");
        check(q->KostEffValues(), "KostEff");
    });
    return found;
}

// A failed run names its step and a reason; any other ends with results that are all finite.
void expectSoundEnd(qeltest::ProjectRun &run, const qel::RunOutcome &out) {
    if (out.status == RunStatus::Failed) {
        EXPECT_FALSE(out.failedStep.empty());
        EXPECT_FALSE(
            qel::failureText(out, [](std::int16_t n) { return "<" + std::to_string(n) + ">"; }).empty());
        EXPECT_FALSE(run.state->driver.LastRunEnd.has_value());
        return;
    }
    EXPECT_EQ(firstNonFinite(run.resultat()), "");
    for (int d = 0; d <= 2; ++d)
        for (int m = 0; m <= 12; ++m)
            if (const qel::ResultatRef &month = run.store.ResultatByMonthSlot(d, m)) {
                EXPECT_EQ(firstNonFinite(*month), "") << "day type " << d << " month " << m;
            }
    EXPECT_TRUE(run.state->driver.LastRunEnd.has_value());
}

TEST(WholeRuns, EveryBuiltInProjectCompletesWithFiniteResults) {
    for (const auto kind : qeltest::defaultKinds()) {
        SCOPED_TRACE(qeltest::kindName(kind));
        qeltest::ProjectRun run(kind);
        const qel::RunOutcome out = run.run();
        EXPECT_NE(out.status, RunStatus::Failed) << qeltest::describe(out);
        expectSoundEnd(run, out);
    }
}

TEST(WholeRuns, RandomlyVariedProjectsEndSoundly) {
    // A box a run opened would be asked here (the program's prompt) or in the run's own prompt (the
    // result store's): what a run has to say comes with its outcome.
    qel::ScopedProgramState program;
    qeltest::ScriptedPrompt boxes;
    boxes.okBoxesAnswerThemselves();
    program->prompt = &boxes;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const qeltest::VariedProject v = qeltest::variedProject(seed);
        SCOPED_TRACE(v.drawn);
        qeltest::ProjectRun run(v);
        const qel::RunOutcome out = run.run();
        expectSoundEnd(run, out);
        // Valid projects are calculated: a failure among them is a fault to look at, not a stated reason
        // to accept.
        EXPECT_NE(out.status, RunStatus::Failed) << qeltest::describe(out);
        // What the user typed is left as it was.
        EXPECT_TRUE(*run.project == *v.project);
        EXPECT_TRUE(run.prompt.asked().empty());
    }
    EXPECT_TRUE(boxes.asked().empty()) << boxes.asked().size() << " boxes";
}

} // namespace
