// The exponential phase courses and the phase recorder.
#include "engine/temp_course.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace qel;

// A direction of 1 rises from L towards H and -1 falls from H towards L, the gap to the
// equilibrium shrinking as exp(-b t).
struct WithLimitCase {
    const char *what;
    float direction, H, L, limit, D, b;
    float end, time, mean, tempHours; // tempHours 7 means "kept as it was"
};

// For the first row, 26 - 6 exp(-0.5 t) = 24 gives t = ln(6 / 2) / 0.5 = 2.19722. Its tempHours,
// 26 x 2.19722 - 4 / 0.5 = 49.1278, stop at the limit, while the mean covers all 10 h: (49.1278 +
// 24 x 7.80278) / 10 = 23.6394.
const WithLimitCase kWithLimit[] = {
    // The worked example: the limit is reached after 2.197 h and held for the rest of the 10 h.
    {"rising, limit reached", 1, 26, 20, 24, 10, 0.5f, 24, 2.19722f, 23.6394f, 49.1278f},
    {"falling, limit reached", -1, 26, 20, 22, 10, 0.5f, 22, 2.19722f, 22.3606f, 51.9445f},
    {"rising to the equilibrium itself", 1, 26, 20, 26, 10, 0.5f, 25.9596f, 10, 24.8081f, 248.081f},
    // Reported time beyond the phase, but the end and the mean are those of the whole phase.
    {"limit beyond the phase", 1, 26, 20, 25.9f, 5, 0.5f, 25.5075f, 8.18869f, 23.7970f, 118.985f},
    {"no course: H = L", 1, 20, 20, 24, 10, 0.5f, 20, -1, 20, 7},
    {"limit already passed", 1, 26, 20, 19, 10, 0.5f, 19, -0.308301f, 19, 7},
    {"falling limit reached at once", -1, 26, 20, 25.99999f, 10, 0.5f, 25.99999f, 3.3e-6f, 25.99999f, 7},
};

TEST(TempCourseWithLimit, CasesOfTheCourse) {
    for (const WithLimitCase &c : kWithLimit) {
        // The 7 is a marker: rows without a course to integrate expect it back.
        TempCourse out{0, 0, 0, 7};
        TempCourseWithLimit(0, c.direction, c.H, c.L, c.limit, c.D, c.b, out);
        EXPECT_NEAR(out.end, c.end, 1e-4) << c.what;
        EXPECT_NEAR(out.time, c.time, 1e-4) << c.what;
        EXPECT_NEAR(out.mean, c.mean, 1e-4) << c.what;
        // Wider than the other tolerances because the table gives values such as 248.081 to three
        // decimals only.
        EXPECT_NEAR(out.tempHours, c.tempHours, 1e-3) << c.what;
    }
}

// With flag 0 the same input has the mean 23.6394; the flag replaces it by the end temperature and
// leaves tempHours unwritten.
TEST(TempCourseWithLimit, NonZeroFlagGivesTheEndAsMean) {
    TempCourse out{0, 0, 0, 7};
    TempCourseWithLimit(1, 1, 26, 20, 24, 10, 0.5f, out);
    EXPECT_FLOAT_EQ(out.mean, 24);
    EXPECT_FLOAT_EQ(out.tempHours, 7);
}

// Here the course stops at the limit, so the mean is taken over the reported time and not over D.
struct UntilLimitCase {
    const char *what;
    float direction, H, L, limit, D, b;
    float end, time, mean; // mean 7 means "kept as it was"
};

// In the first row 49.1278 / 2.19722 = 22.3590. The two rows with time 0 differ: H = L leaves the
// mean alone, a limit met at the start sets it to 0.
const UntilLimitCase kUntilLimit[] = {
    {"rising, limit reached", 1, 26, 20, 24, 10, 0.5f, 24, 2.19722f, 22.3590f},
    {"rising, limit not reached", 1, 26, 20, 30, 10, 0.5f, 25.9596f, 10, 24.8081f},
    {"falling, limit reached", -1, 26, 20, 22, 10, 0.5f, 22, 2.19722f, 23.6410f},
    {"no course: H = L", 1, 20, 20, 24, 10, 0.5f, 20, 0, 7},
    {"limit at the start", 1, 26, 20, 20, 10, 0.5f, 20, 0, 0},
    {"falling limit at the equilibrium", -1, 26, 20, 20, 10, 0.5f, 20.0404f, 10, 21.1919f},
};

TEST(TempCourseUntilLimit, CasesOfTheCourse) {
    for (const UntilLimitCase &c : kUntilLimit) {
        // The 7 shows whether the mean was written, and the 3 that tempHours never is in these
        // cases.
        TempCourse out{0, 0, 7, 3};
        TempCourseUntilLimit(c.direction, c.H, c.L, c.limit, c.D, c.b, out);
        EXPECT_NEAR(out.end, c.end, 1e-4) << c.what;
        EXPECT_NEAR(out.time, c.time, 1e-4) << c.what;
        EXPECT_NEAR(out.mean, c.mean, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(out.tempHours, 3) << c.what;
    }
}

TEST(TempCourseModels, FailWithTheirReasonInsteadOfEndingTheProgram) {
    struct Bad {
        float D, b;
        const char *reason;
    };
    // Every ordered comparison with NaN is false, so a plain test for b <= 0 or D < 0 would let it
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Bad bad[] = {{10, 0, "rate"},
                       {10, -0.5f, "rate"},
                       {10, nan, "rate"},
                       {-1, 0.5f, "duration"},
                       {nan, 0.5f, "duration"}};
    for (const Bad &c : bad) {
        TempCourse out;
        try {
            TempCourseWithLimit(0, 1, 26, 20, 24, c.D, c.b, out);
            // Reached only when nothing was thrown; the explicit try lets the handler check that
            // the message names the offending quantity.
            ADD_FAILURE() << "no failure for D " << c.D << ", b " << c.b;
        } catch (const CourseModelFailure &e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_THROW(TempCourseUntilLimit(-1, 26, 20, 22, c.D, c.b, out), CourseModelFailure);
    }
    TempCourse out;
    // Duration and rate are valid here, so the NaN temperature alone must raise the failure.
    EXPECT_THROW(TempCourseWithLimit(0, 1, nan, 20, 24, 10, 0.5f, out), CourseModelFailure);
}

TEST(StorePatternPhase, KeepsTheRecordUnderItsSlotWithItsSign) {
    auto state = std::make_unique<PatternPhaseState>();
    // Set beforehand to show that storing a phase leaves this field of the record alone.
    state->PatternPhaseTable(3, -100).NightCooling = 1;
    StorePatternPhase(*state, 0, -100, 2, 4, 10, -3, 0.5f,
                      PhaseValues{-1, 26, 20, 22, 22, 2.2f, 22.4f, 14, 0.5f, 51.9f});
    // Slot -3 is filed under its magnitude, 3, and the sign survives only in PatternPhaseSign.
    const PatternPhaseRecord &r = state->PatternPhaseTable(3, -100);
    EXPECT_EQ(state->PatternPhaseSign(3, -100), -3);
    EXPECT_EQ(r.PathCode, -1);        // a path number that is not positive
    EXPECT_FLOAT_EQ(r.StartHour, 14); // the night part starts 10 h into the cycle
    EXPECT_FLOAT_EQ(r.Length, 10);
    EXPECT_FLOAT_EQ(r.PathMarker, 0.5f);
    EXPECT_FLOAT_EQ(r.HighTemp, 26);
    EXPECT_FLOAT_EQ(r.TempHoursFree, 51.9f);
    EXPECT_EQ(r.NightCooling, 1);

    // Slot 8 and class 100 are the last valid indices; day part 1 keeps its start hour of 4
    // without the 10 h shift.
    StorePatternPhase(*state, 12, 100, 1, 4, 6, 8, 0, PhaseValues{});
    EXPECT_EQ(state->PatternPhaseTable(8, 100).PathCode, 12);
    EXPECT_FLOAT_EQ(state->PatternPhaseTable(8, 100).StartHour, 4);

    // Slots 9 and 0 and class 101 lie one step outside the table and must throw.
    EXPECT_THROW(StorePatternPhase(*state, 1, 0, 1, 0, 1, 9, 0, PhaseValues{}), vb::SubscriptOutOfRange);
    EXPECT_THROW(StorePatternPhase(*state, 1, 0, 1, 0, 1, 0, 0, PhaseValues{}), vb::SubscriptOutOfRange);
    EXPECT_THROW(StorePatternPhase(*state, 1, 101, 1, 0, 1, 1, 0, PhaseValues{}), vb::SubscriptOutOfRange);
}

} // namespace
