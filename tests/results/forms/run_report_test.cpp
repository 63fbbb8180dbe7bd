/*
 * Runs runReportOf on three run statuses and checks the completed flag and reason text it gives
 * back.
 */
#include "results/forms/run_report.h"

#include "engine/run_driver.h"
#include "results/forms/results_window.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(RunReports, OnlyAFailedRunBringsAReason) {
    const auto textOf = [](std::int16_t n) { return "<" + std::to_string(n) + ">"; };
    struct Case {
        RunStatus status;
        bool completed;
        std::string reason;
    };
    const Case cases[] = {{RunStatus::Completed, true, ""},
                          {RunStatus::CompletedWithWarnings, true, ""},
                          {RunStatus::Failed, false, "<1307> step 4"}};
    for (const Case &c : cases) {
        RunOutcome outcome;
        outcome.status = c.status;
        // Each case gets the same pieces, so an empty reason follows from the status alone. Piece
        // 1307 goes through textOf, piece 0 shows its own text.
        outcome.reason.pieces = {{1307, {}}, {0, " step 4"}};
        const RunReport report = runReportOf(outcome, textOf);
        EXPECT_EQ(report.completed, c.completed);
        EXPECT_EQ(report.reason, c.reason);
    }
}

} // namespace
