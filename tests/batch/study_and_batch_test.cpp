/*
 * Exercises the parameter study from its list of steps to its rows, then the checks a batch layout
 * makes before it is calculated. A study's range becomes single-precision values, each value
 * becomes factors, and for the angle the factors turn a project's facades. The study and pool
 * tests run plain functions in place of real calculations, so only order, count and failure are
 * judged. The batch tests fill one small table of files, change it between checks and compare the
 * answers, some of them exact message texts.
 */
#include "batch/batch_definition.h"
#include "batch/study_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace {

using namespace qel;

// The minimum itself counts as a step, so 5..5 gives one value. A maximum below the minimum, or a
// step of 0 or less, gives an empty list, and a long range stops at 32767 values.
TEST(StudySteps, CountedInSinglePrecision) {
    struct Range {
        float min, max, step;
        std::size_t count;
    };
    // 0.1 is held just above 0.1 in single precision: ten additions pass 1, four stay below 0.3 + ...
    const Range ranges[] = {{0, 10, 1, 11},     {0, 1, 0.1f, 10}, {0, 0.3f, 0.1f, 4},
                            {1, 1.3f, 0.1f, 3}, {5, 5, 1, 1},     {10, 0, 1, 0},
                            {0, 10, 0, 0},      {0, 10, -1, 0},   {0, 1e6f, 1, 32767}};
    for (const Range &r : ranges)
        EXPECT_EQ(studySteps(r.min, r.max, r.step).size(), r.count)
            << r.min << ".." << r.max << " by " << r.step;
    // A step too small to move the value ends the count.
    EXPECT_EQ(studySteps(1e8f, 2e8f, 1).size(), 1u);
}

// Where the steps end short of the maximum, and why: the count stays the single-precision one.
TEST(StudySteps, ARangeCutShortSaysWhereItEnds) {
    // A tolerance of 0 asks for the exact value. The others allow for the rounding that repeated
    // additions gather.
    struct Range {
        float min, max, step;
        StudyRangeEnd end;
        float last, within; // the last step's value, to within
    };
    // The range 10..0 has no steps at all and still counts as whole, with 0 as its last value.
    const Range ranges[] = {
        {0, 10, 1, StudyRangeEnd::Whole, 10, 0},
        {0, 10, 0.5f, StudyRangeEnd::Whole, 10, 0},
        // 9 lies 3 short of 12, more than half a step: the range ends where it should.
        {0, 10, 3, StudyRangeEnd::Whole, 9, 0},
        {10, 0, 1, StudyRangeEnd::Whole, 0, 0},
        // Ten additions of 0.1 pass 1 by a hair: 1 is left out.
        {0, 1, 0.1f, StudyRangeEnd::RoundedPast, 0.9f, 1e-6f},
        {1, 1.3f, 0.1f, StudyRangeEnd::RoundedPast, 1.2f, 1e-6f},
        // 10,000 of the 10,001 values 0, 0.001, ..., 10.
        {0, 10, 0.001f, StudyRangeEnd::RoundedPast, 9.999f, 1e-3f},
        // Whole numbers stay exact: the 32767th step is 32766.
        {0, 1e6f, 1, StudyRangeEnd::AtLimit, 32766, 0},
        // The single-precision sum drifts: the 32767th value is 3.2755, not 3.2766.
        {0, 10, 0.0001f, StudyRangeEnd::AtLimit, 3.2766f, 2e-3f},
        {1e8f, 2e8f, 1, StudyRangeEnd::StepLost, 1e8f, 0},
    };
    for (const Range &r : ranges) {
        SCOPED_TRACE(testing::Message() << r.min << ".." << r.max << " by " << r.step);
        const StudyRangeCut cut = studyRangeCut(r.min, r.max, r.step);
        EXPECT_EQ(cut.end, r.end);
        EXPECT_NEAR(cut.last, r.last, r.within);
    }
    EXPECT_EQ(studySteps(0, 10, 0.001f).size(), 10000u);
}

TEST(StudySteps, FactorsOfAStep) {
    // The U-value factor is held between 0.00001 and 100000, so a step of 0 does not give a factor
    // of 0.
    EXPECT_EQ(studyFactors(StudyParameter::UValue, 0).UValue, 0.00001f);
    EXPECT_EQ(studyFactors(StudyParameter::UValue, 200000).UValue, 100000);
    EXPECT_EQ(studyFactors(StudyParameter::Flow, 1.5f).Flow, 1.5f);
    // Varying the flow leaves the U-value's factor at 1.
    EXPECT_EQ(studyFactors(StudyParameter::Flow, 1.5f).UValue, 1);
    struct Turn {
        float x;
        int q;
        float angle;
    };
    // The angle is first brought within one full turn: -90 becomes 270 and 725 becomes 5. The
    // nearest quarter is then taken out, with 45 going down, so 46 gives one turn and -44. 320
    // lies nearest the fourth quarter, which is no turn at all, so the whole 320 is left, not -40.
    const Turn turns[] = {{0, 0, 0},   {90, 1, 0},   {180, 2, 0},   {270, 3, 0}, {360, 0, 0},
                          {45, 0, 45}, {46, 1, -44}, {320, 0, 320}, {-90, 3, 0}, {725, 0, 5}};
    for (const Turn &t : turns) {
        const StudyFactors f = studyFactors(StudyParameter::Angle, t.x);
        EXPECT_EQ(f.quarterTurns, t.q) << t.x;
        EXPECT_EQ(f.angle, t.angle) << t.x;
    }
}

TEST(StudySteps, TheAngleTurnsTheFacadesOfTheStepsOwnProject) {
    struct Case {
        float x;
        float angle;
        std::array<float, 4> wallArea; // facade 0..3 after the turns; before them 10, 11, 12, 13
    };
    const Case cases[] = {
        {30, 30, {10, 11, 12, 13}},
        {90, 0, {11, 13, 10, 12}},   // one turn: 0 to 2, 2 to 3, 3 to 1, 1 to 0
        {200, 20, {13, 12, 11, 10}}, // two: 0 with 3, 1 with 2
        {300, 30, {12, 10, 13, 11}}, // three: 0 to 1, 1 to 3, 3 to 2, 2 to 0
    };
    for (const Case &c : cases) {
        Project p;
        for (int d = 0; d < 4; ++d) {
            // Each quantity has its own range of values and each facade its own number within it,
            // so a facade or a column that lands in the wrong place shows.
            p.Qe_Wall(d, 0) = 10.0f + d;
            p.Qe_Wall(d, 2) = 0.1f * (d + 1);
            p.Qe_Window(d, 0) = 20.0f + d;
            p.Qe_PortArea(d) = 30.0f + d;
            p.Qe_PortUVal(d) = 40.0f + d;
            p.Qe_PortFlag(d) = static_cast<std::int16_t>(d);
        }
        applyStudyAngle(p, studyFactors(StudyParameter::Angle, c.x));
        // The project's angle holds just what the quarter turns leave: 20 for 200, as the facades
        // carry the other 180.
        EXPECT_EQ(p.Omgivning.ByggnadsVinkel, c.angle) << c.x;
        for (int d = 0; d < 4; ++d) {
            // At 90 degrees facade 0 expects a wall area of 11, so it came from facade 1: its
            // U-value must be 0.2, its window area 21 and its port values 31, 41 and 1.
            const float from = c.wallArea[static_cast<std::size_t>(d)] - 10; // the facade it came from
            EXPECT_EQ(p.Qe_Wall(d, 0), c.wallArea[static_cast<std::size_t>(d)]) << c.x << " facade " << d;
            EXPECT_FLOAT_EQ(p.Qe_Wall(d, 2), 0.1f * (from + 1)) << c.x;
            EXPECT_EQ(p.Qe_Window(d, 0), 20 + from) << c.x;
            EXPECT_EQ(p.Qe_PortArea(d), 30 + from) << c.x;
            EXPECT_EQ(p.Qe_PortUVal(d), 40 + from) << c.x;
            EXPECT_EQ(p.Qe_PortFlag(d), static_cast<std::int16_t>(from)) << c.x;
        }
    }
}

// Stands in where a runner needs an engine; the jobs in these tests don't call it.
class Idle final : public CaseEngine {
public:
    CaseOutcome run(const CaseRequest &) const override { return {}; }
};

TEST(StudySteps, EveryStepAloneAndInOrder) {
    Idle idle;
    const std::vector<float> values = studySteps(0, 99, 1);
    int closing = 0;
    for (unsigned threads : {1u, 8u}) {
        CancelToken cancel;
        const auto rows = runStudy(
            values, CaseRunner(idle, threads), cancel,
            [](std::size_t, float x) {
                StudyRow r;
                r.calculated = true;
                r.values = {x * x};
                return r;
            },
            [&closing] { ++closing; });
        ASSERT_EQ(rows.size(), 100u);
        // Rows follow the order of the values, not the order in which the threads finish. Whole
        // numbers up to 99 and their squares are exact in single precision, so plain equality
        // holds.
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].values[0], static_cast<float>(i * i));
    }
    // The closing callback runs once per study, not per step: one study on 1 thread and one on 8.
    EXPECT_EQ(closing, 2);
}

// The first index is the time zone, the second the area zone. The tests fill the table after the
// layout is built on it, so the layout has to see those later changes. The table is declared first
// because members are initialised in that order.
struct Layout {
    BoundedArray<BatchFileEntry, 0, 7, 0, 10> files;
    BatchLayout layout{2, 1, files};
};

TEST(BatchDefinition, TimeShares) {
    struct Shares {
        std::int16_t sort;
        float first, second;
        bool wrong;
    };
    // With sort 0, 5 + 2 is right and 5 + 1 is not. With sort 1 the sum is a percentage with some
    // slack: 99.6 passes, 99.4 does not.
    const Shares shares[] = {{0, 5, 2, false}, {1, 50, 49.6f, false}, {1, 50, 49.4f, true}, {0, 5, 1, true}};
    for (const Shares &s : shares) {
        Layout l;
        l.files(1, 0) = {.Filname = "", .TimeSort = s.sort, .Time = s.first, .FileId = ""};
        l.files(2, 0) = {.Filname = "", .TimeSort = s.sort, .Time = s.second, .FileId = ""};
        EXPECT_EQ(timeSumWrong(l.layout), s.wrong) << s.first << " + " << s.second;
    }
    // 50 % and 49.4 %: each zone's value that would make 100 %.
    Layout l;
    l.files(1, 0) = {.Filname = "", .TimeSort = 1, .Time = 50, .FileId = ""};
    l.files(2, 0) = {.Filname = "", .TimeSort = 1, .Time = 49.4f, .FileId = ""};
    const TimeCheck check = checkTime(l.layout);
    ASSERT_EQ(check.corrected.size(), 2u);
    // Each correction keeps the other zone as it is: 100 - 49.4 = 50.6 for the first, 100 - 50 =
    // 50 for the second.
    EXPECT_NEAR(check.corrected[0], 50.6f, 1e-4);
    EXPECT_NEAR(check.corrected[1], 50.0f, 1e-4);
    // One time zone is never checked.
    l.layout.Qe_ZonAntalTime = 1;
    // The shares still add up to 99.4; it is the zone count alone that silences the check.
    EXPECT_TRUE(checkTime(l.layout).corrected.empty());
    EXPECT_FALSE(timeSumWrong(l.layout));
}

TEST(BatchDefinition, AreaChecks) {
    Layout l;
    l.layout.Qe_ZonAntalArea = 2;
    l.files(0, 0).TotArea = 2000;
    l.files(0, 1) = {.Filname = "", .AreaSort = 0, .Area = 100, .FileId = "", .TotArea = 1000};
    l.files(0, 2) = {.Filname = "", .AreaSort = 1, .Area = 500, .FileId = ""};
    l.files(1, 1).TotArea = 1000;
    l.files(2, 1).TotArea = 1200;
    // Area zone 1 has 1000 in one time zone's file and 1200 in the other's.
    EXPECT_EQ(checkAreaZones(l.layout), "Det är olika stora areor i filerna för olika tidzoner i areazon 1");
    EXPECT_EQ(checkTime(l.layout).message, "Olika areror ger fel värde!");
    l.layout.Qe_ZonAntalTime = 1;
    EXPECT_EQ(checkAreaZones(l.layout), "");
    l.files(0, 0).TotArea = 0.4f;
    EXPECT_EQ(checkAreaZones(l.layout), "För liten totalarea (0.4)");
    // The total of 0.4 is still there, but a single area zone is not checked.
    l.layout.Qe_ZonAntalArea = 1;
    EXPECT_EQ(checkAreaZones(l.layout), "");
}

TEST(BatchDefinition, FillTo100) {
    Layout l;
    l.layout.Qe_ZonAntalArea = 3;
    for (int a : {1, 2, 3})
        l.files(0, a).Area = static_cast<float>(20 + 10 * a); // 30, 40, 50
    float value = 0;
    std::string message;
    // The second argument is the zone's own present value, taken off the sum: 30 + 40 + 50 - 40
    // leaves 80 for the others, so 20 fills it.
    ASSERT_TRUE(fillTo100(l.layout, 40, value, message));
    EXPECT_EQ(value, 20);
    l.files(0, 1).Area = 70;
    l.files(0, 2).Area = 60;
    value = 50;
    // The others now hold 70 + 60 + 50 - 50 = 130, so nothing can fill the rest, and the value
    // passed in must stay untouched.
    EXPECT_FALSE(fillTo100(l.layout, 50, value, message));
    EXPECT_EQ(value, 50);
    EXPECT_EQ(message, "Summan av de övriga är större än 100%");
}

} // namespace

namespace {

TEST(CaseRunnerPool, AThrowingJobReachesTheCallerAfterTheOthers) {
    Idle idle;
    const CaseRunner runner(idle, 4);
    CancelToken cancel;
    // Atomic because jobs on several threads count in it.
    std::atomic<int> ran{0};
    EXPECT_THROW(runner.forEach(1000, cancel,
                                [&](std::size_t i) {
                                    if (i == 3)
                                        throw std::runtime_error("fault");
                                    ++ran;
                                }),
                 std::runtime_error);
    // Job 3 throws before it counts, so 999 is the most this can reach even if the remaining jobs
    // all run.
    EXPECT_LT(ran.load(), 1000);
    // Cancel before the start: nothing runs.
    cancel.cancel();
    EXPECT_EQ(runner.forEach(10, cancel, [](std::size_t) {}), 0u);
}

} // namespace
