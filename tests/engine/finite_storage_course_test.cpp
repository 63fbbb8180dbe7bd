// The daily cycle of a class with finite storage: its periodic start, the bounded passes of the course
// with set-point excess, the course codes and the failures that replace the program's end.
#include "engine/finite_storage_course.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace qel;

PhasePair pair(float a, float b) {
    PhasePair p;
    p(1) = a;
    p(2) = b;
    return p;
}

// Day part first, 10 and 14 hours; mode flow and flow limit give the same temperatures and rates.
FiniteStorageInputs inputs(float S, float air1, float air2, float min1, float min2, float b1, float b2) {
    FiniteStorageInputs in;
    in.q = 10;
    in.S = S;
    in.Tair = in.Tmc = in.Tt = pair(air1, air2);
    in.Tdiff = pair(0, 0);
    in.Tmin = pair(min1, min2);
    in.D = pair(10, 14);
    in.b = in.bL = pair(b1, b2);
    in.InDoorTempMinDay = min1;
    in.InDoorTempMinNight = min2;
    return in;
}

// The lowest allowed day temperature is the set point (21 °C), the night part the first phase.
FiniteStorageInputs atTheMinimumExchanged() {
    FiniteStorageInputs in = inputs(21, 18, 20, 19, 17, 0.2f, 0.1f);
    in.P1 = 2;
    in.P2 = 1;
    in.D = pair(14, 10);
    in.InDoorTempMinDay = 21;
    in.InDoorTempMinNight = 19;
    return in;
}

// The cycle's start found the long way: relax through both phases until it repeats.
float cycleStart(float target1, float target2, float b1, float b2) {
    double T = 0;
    for (int i = 0; i < 2000; ++i) {
        T = target1 + (T - target1) * std::exp(-b1 * 10.0);
        T = target2 + (T - target2) * std::exp(-b2 * 14.0);
    }
    return static_cast<float>(T);
}

class FiniteStorageCourseTest : public ::testing::Test {
protected:
    std::unique_ptr<PatternPhaseState> phases_ = std::make_unique<PatternPhaseState>();
};

TEST_F(FiniteStorageCourseTest, PeriodicStartClosesTheCycle) {
    // Free below the set point: phase 2 ends where the cycle started, and phase 1 from there ends at the
    // end the start gave.
    struct Case {
        float air1, air2, b1, b2;
    };
    const Case cases[] = {{24, 18, 0.2f, 0.1f}, {22, 16, 0.05f, 0.02f}, {25, 21, 1.5f, 2.0f}};
    for (const Case &c : cases) {
        const FiniteStorageResult r =
            FiniteStorageCourse(inputs(30, c.air1, c.air2, 10, 10, c.b1, c.b2), *phases_);
        const float start = cycleStart(c.air1, c.air2, c.b1, c.b2);
        const float end = static_cast<float>(c.air1 + (start - c.air1) * std::exp(-c.b1 * 10.0));
        EXPECT_EQ(r.code, CourseCode::FreeBelowSetPoint) << c.air1;
        ASSERT_TRUE(r.exportWritten);
        EXPECT_NEAR(r.exportColumns[0], end, 1e-3) << "end of phase 1 from the periodic start";
        EXPECT_NEAR(r.exportColumns[2], start, 1e-3) << "phase 2 returns to the start";
        EXPECT_NEAR(r.Ts, start, 1e-3);
        EXPECT_NEAR(r.Tend, end, 1e-3);
        EXPECT_EQ(r.passes, 0);
    }
}

// The course hands back 1 - exp(-b D) of each phase: 1 - e^-2 = 0.864665 for 0.2 1/h over 10 h, 1 - e^-1.4
// = 0.753403 for 0.1 1/h over 14 h. Given them again, it forms the same cycle; given other ones, it takes
// those instead of its own.
TEST_F(FiniteStorageCourseTest, DecaysOfAnEarlierCourseServeTheSameRates) {
    const FiniteStorageInputs in = inputs(30, 24, 18, 10, 10, 0.2f, 0.1f);
    const FiniteStorageResult first = FiniteStorageCourse(in, *phases_);
    EXPECT_NEAR(first.decay[0], 0.864665, 1e-6);
    EXPECT_NEAR(first.decay[1], 0.753403, 1e-6);

    FiniteStorageInputs again = in;
    again.decayKnown = true;
    again.decay = first.decay;
    const FiniteStorageResult second = FiniteStorageCourse(again, *phases_);
    EXPECT_EQ(second.Ts, first.Ts);
    EXPECT_EQ(second.Tend, first.Tend);
    EXPECT_EQ(second.E1, first.E1);
    EXPECT_EQ(second.E2, first.E2);

    // The decays of 0.1 and 0.2 1/h: the periodic start and the end of phase 1 of the exchanged rates.
    FiniteStorageInputs swapped = in;
    swapped.decayKnown = true;
    swapped.decay = {1 - std::exp(-0.1 * 10), 1 - std::exp(-0.2 * 14)};
    const FiniteStorageResult other = FiniteStorageCourse(swapped, *phases_);
    const float start = cycleStart(24, 18, 0.1f, 0.2f);
    ASSERT_TRUE(other.exportWritten);
    EXPECT_NEAR(other.exportColumns[0], 24 + (start - 24) * std::exp(-0.1 * 10), 1e-3);
}

TEST_F(FiniteStorageCourseTest, PeriodicStartIsRaisedToTheNightMinimum) {
    // A night floor above the cycle's start: the start is the floor, recorded as the low end of phase 1.
    FiniteStorageInputs in = inputs(20, 30, 14, 10, 21, 0.2f, 0.1f);
    const FiniteStorageResult r = FiniteStorageCourse(in, *phases_);
    ASSERT_LT(cycleStart(30, 14, 0.2f, 0.1f), 21);
    EXPECT_FLOAT_EQ(phases_->PatternPhaseTable(1, 10).LowTemp, 21); // record 15 starts at the floor
    EXPECT_EQ(phases_->PatternPhaseTable(1, 10).PathCode, 15);
    // Phase 2 falls towards its air temperature and stops at the floor.
    EXPECT_EQ(phases_->PatternPhaseTable(3, 10).PathCode, 20);
    EXPECT_EQ(phases_->PatternPhaseSign(3, 10), -3);
    EXPECT_EQ(phases_->PatternPhaseTable(4, 10).PathCode, 221);
    EXPECT_FLOAT_EQ(phases_->PatternPhaseTable(4, 10).HighTemp, 21);
    EXPECT_EQ(r.passes, 1);
    EXPECT_GE(r.E2, 21);
}

// The course with set-point excess by hand: phase 1 rises from Ts towards Tmc(1), phase 2 falls towards
// Tmc(2); a pass repeats while the cycle is more than 0.1 K open, at most six passes.
struct Passes {
    int passes;
    float Ts;
};
Passes byHand(float start, float mc1, float mc2, float b1, float b2) {
    float Ts = start;
    for (int pass = 1;; ++pass) {
        const float Tend = static_cast<float>(mc1 + (Ts - mc1) * std::exp(-b1 * 10.0));
        const float Te = static_cast<float>(mc2 + (Tend - mc2) * std::exp(-b2 * 14.0));
        if (std::fabs(Te - Ts) > 0.1f && pass < 6)
            Ts = Te;
        else
            return {pass, Ts};
    }
}

TEST_F(FiniteStorageCourseTest, PassesStopWhenTheCycleClosesOrAfterSix) {
    struct Case {
        const char *what;
        float b;
        float start; // both targets, so the cycle starts there
        int passes;
    };
    const Case cases[] = {
        {"slow storage never closes", 0.001f, 8, 6},
        {"closes on the third pass", 0.1f, 12, 3},
        {"closes at once", 0.05f, 12, 1},
    };
    for (const Case &c : cases) {
        // Every pass starts above the set point and rises at the flow limit.
        FiniteStorageInputs in = inputs(4, 30, 5, 0, 0, c.b, c.b);
        in.Tt = pair(c.start, c.start);
        const FiniteStorageResult r = FiniteStorageCourse(in, *phases_);
        const Passes expected = byHand(c.start, 30, 5, c.b, c.b);
        EXPECT_EQ(expected.passes, c.passes) << c.what;
        EXPECT_EQ(r.passes, c.passes) << c.what;
        EXPECT_NEAR(r.Ts, expected.Ts, 1e-4) << c.what;
        EXPECT_EQ(r.code, CourseCode::StartsAboveRises) << c.what;
    }
}

TEST_F(FiniteStorageCourseTest, FirstPhaseBelowSetPointRisesWithItsOwnAirTemperature) {
    // Phase 1's air temperature below phase 2's but above the start: phase 1 still rises to S with its
    // own values, as it does when its air temperature is the higher.
    for (float air2 : {23.0f, 27.0f}) {
        FiniteStorageInputs in = inputs(22, 26, air2, 10, 10, 0.5f, 0.5f);
        in.Tmc = pair(24, 20);
        in.Tt = pair(16, 16);
        const FiniteStorageResult r = FiniteStorageCourse(in, *phases_);
        const PatternPhaseRecord &rise = phases_->PatternPhaseTable(1, 10);
        EXPECT_EQ(rise.PathCode, 11) << air2;
        EXPECT_FLOAT_EQ(rise.HighTemp, 26) << air2;
        EXPECT_FLOAT_EQ(rise.Duration, 10) << air2;
        EXPECT_EQ(r.code, CourseCode::RisesToSetPoint) << air2;
        EXPECT_GT(r.LimitHours(1), 0) << air2;
        EXPECT_NEAR(r.FreeHours(1) + r.LimitHours(1), 10, 1e-5) << air2;
        EXPECT_GT(r.E1, 16) << air2;
    }
}

TEST_F(FiniteStorageCourseTest, CoolingReserveBringsPhaseTwoToTheSetPoint) {
    // Phase 2 falls to S with its reserve, then holds S because its own air is no cooler: E2 weighs the
    // free stretch and S by their hours, and the cycle closes at S. Exchanged, the same phases give the
    // same values back under the other day parts.
    FiniteStorageInputs in = inputs(22, 28, 23, 15, 15, 0.3f, 0.3f);
    in.Tmc = pair(27, 18);
    in.Tdiff = pair(1, 5);
    in.Tt = pair(22, 22);
    const FiniteStorageResult r = FiniteStorageCourse(in, *phases_);
    const PatternPhaseRecord fall = phases_->PatternPhaseTable(3, 10);
    const PatternPhaseRecord hold = phases_->PatternPhaseTable(4, 10);
    EXPECT_EQ(fall.PathCode, 17);
    const float t = fall.TimeToLimit;
    ASSERT_GT(t, 1);
    ASSERT_LT(t, 13);
    EXPECT_EQ(r.code, CourseCode::ReserveFallsToSetPoint);
    EXPECT_NEAR(r.E2, (t * fall.MeanTemp + (14 - t) * 22) / 14, 1e-4);
    EXPECT_FLOAT_EQ(r.Ts, 22);
    EXPECT_EQ(hold.PathCode, 31);
    EXPECT_FLOAT_EQ(hold.StartHour, 10 + t);
    EXPECT_FLOAT_EQ(hold.Length, 14 - t);
    EXPECT_FLOAT_EQ(hold.HighTemp, 22);
    EXPECT_FLOAT_EQ(r.FreeHours(2), t);
    EXPECT_FLOAT_EQ(r.LimitHours(2), 14 - t);
    EXPECT_TRUE(r.HoursToLimitSet[1]);
    EXPECT_FLOAT_EQ(r.HoursToLimit(2), t);
    EXPECT_EQ(r.passes, 1);

    FiniteStorageInputs swapped = in;
    swapped.P1 = 2;
    swapped.P2 = 1;
    auto other = std::make_unique<PatternPhaseState>();
    const FiniteStorageResult x = FiniteStorageCourse(swapped, *other);
    EXPECT_FLOAT_EQ(x.E1, r.E2);
    EXPECT_FLOAT_EQ(x.E2, r.E1);
    EXPECT_FLOAT_EQ(x.FreeHours(1), r.FreeHours(2));
    EXPECT_FLOAT_EQ(x.LimitHours(1), r.LimitHours(2));
    EXPECT_TRUE(x.HoursToLimitSet[0]); // the limit is the day part's now
    EXPECT_FALSE(x.HoursToLimitSet[1]);
    EXPECT_FLOAT_EQ(other->PatternPhaseTable(4, 10).StartHour, t);
}

TEST_F(FiniteStorageCourseTest, PhaseOneEndsAtTheSetPointAndPhaseTwoFallsBelow) {
    // The flow limit holds S in both phases, the mode's own air would not: phase 1 reaches S before its
    // end and stays there.
    FiniteStorageInputs in = inputs(22, 26, 16, 15, 15, 0.3f, 0.2f);
    in.Tmc = pair(21, 15.5f);
    in.Tdiff = pair(5, 0.5f);
    const FiniteStorageResult r = FiniteStorageCourse(in, *phases_);
    EXPECT_EQ(r.code, CourseCode::FallsBelowSetPoint);
    const PatternPhaseRecord rise = phases_->PatternPhaseTable(1, 10);
    const PatternPhaseRecord held = phases_->PatternPhaseTable(2, 10);
    EXPECT_EQ(rise.PathCode, 6);
    EXPECT_EQ(phases_->PatternPhaseTable(3, 10).PathCode, 5);
    EXPECT_EQ(held.PathCode, 61);
    EXPECT_FLOAT_EQ(held.StartHour, rise.TimeToLimit);
    EXPECT_FLOAT_EQ(held.HighTemp, 22);
    EXPECT_FLOAT_EQ(r.Tend, 22);
    EXPECT_FLOAT_EQ(r.IndoorTempEntry0, 22);
    EXPECT_FLOAT_EQ(r.Ts, phases_->PatternPhaseTable(3, 10).EndTemp);
    EXPECT_FLOAT_EQ(rise.LowTemp, r.Ts);
    EXPECT_TRUE(r.HoursToLimitSet[0]);
    EXPECT_FLOAT_EQ(r.HoursToLimit(1), rise.TimeToLimit);
    EXPECT_GT(r.E1, r.E2);
    EXPECT_LT(r.E1, 22);
}

TEST_F(FiniteStorageCourseTest, PhaseTwoCourseThatDoesNotRunReachesNoLimit) {
    // Phase 1 ends below phase 2's flow-limit temperature: the falling model has no course (time -1),
    // which gives no hours to a limit and no held stretch.
    FiniteStorageInputs in = inputs(20, 24, 24.5f, 10, 10, 0.05f, 0.05f);
    in.Tt = pair(20.5f, 20.5f);
    const FiniteStorageResult r = FiniteStorageCourse(in, *phases_);
    EXPECT_FALSE(r.HoursToLimitSet[1]);
    EXPECT_NE(phases_->PatternPhaseTable(4, 10).PathCode, 221);
    EXPECT_FLOAT_EQ(r.FreeHours(2), 14);
}

TEST_F(FiniteStorageCourseTest, FailsWhereNoCourseCanBeEvaluated) {
    // Phase 1 below S, its air temperature neither above phase 2's nor above its start.
    FiniteStorageInputs noRise = inputs(22, 12, 30, 10, 10, 0.5f, 0.5f);
    noRise.Tmc = pair(12, 25);
    noRise.Tt = pair(15, 15);
    EXPECT_THROW(FiniteStorageCourse(noRise, *phases_), CourseModelFailure);

    FiniteStorageInputs noStorage = inputs(22, 24, 18, 10, 10, 0.5f, 0.5f);
    noStorage.bL(2) = 0;
    EXPECT_THROW(FiniteStorageCourse(noStorage, *phases_), CourseModelFailure);
    noStorage.bL(2) = -std::numeric_limits<float>::infinity();
    EXPECT_THROW(FiniteStorageCourse(noStorage, *phases_), CourseModelFailure);
}

TEST_F(FiniteStorageCourseTest, CourseWithinTheSetPointAtItsEnds) {
    // Lowest allowed day temperature equal to S: the lowest allowed temperatures by day part, handed back
    // in day-part order after an exchange, and no records but the targets.
    const FiniteStorageInputs atMin = atTheMinimumExchanged();
    const FiniteStorageResult r0 = FiniteStorageCourse(atMin, *phases_);
    EXPECT_EQ(r0.code, CourseCode::AtMinimum);
    EXPECT_FLOAT_EQ(r0.E1, 17); // phase 2 is the day part
    EXPECT_FLOAT_EQ(r0.E2, 19);
    EXPECT_FLOAT_EQ(r0.IndoorTempEntry0, 19);
    EXPECT_FLOAT_EQ(r0.FreeHours(1), 10);
    EXPECT_FLOAT_EQ(r0.FreeHours(2), 14);
    EXPECT_EQ(phases_->PatternPhaseTable(1, 10).PathCode, 100);

    // Both ends at the set point: everything is S.
    const FiniteStorageResult r1 = FiniteStorageCourse(inputs(22, 22, 22, 10, 10, 0.2f, 0.1f), *phases_);
    EXPECT_EQ(r1.code, CourseCode::EndsAtSetPoint);
    EXPECT_FLOAT_EQ(r1.E1, 22);
    EXPECT_FLOAT_EQ(r1.E2, 22);
    EXPECT_FLOAT_EQ(r1.IndoorTempEntryMinus1, 22);
}

TEST_F(FiniteStorageCourseTest, AtTheMinimumANightWithoutHeatingRunsFree) {
    // The day held at its lowest allowed temperature, the set point 20 °C; the night has no heating
    // requirement (-999). The night falls from 20 °C towards its air temperature of 8 °C for 14 h at
    // 0.1/h: its mean is 8 + 12 (1 - e^-1.4) / 1.4 and it ends at 8 + 12 e^-1.4.
    const FiniteStorageResult r = FiniteStorageCourse(inputs(20, 20, 8, 20, -999, 0.2f, 0.1f), *phases_);
    const double e = std::exp(-1.4);
    EXPECT_NEAR(r.E2, 8 + 12 * (1 - e) / 1.4, 1e-4);
    EXPECT_NEAR(r.Ts, 8 + 12 * e, 1e-4);
    EXPECT_FLOAT_EQ(r.E1, 20);
    EXPECT_NEAR(r.IndoorTempEntryMinus1, 8 + 12 * e, 1e-4);
}

// Slots 1 and 3 always end with a record of the course just made: the phase's target as a constant
// stretch (100, 101) unless a course record replaced it, whatever the slots held before, also where the
// course fails after its start.
TEST_F(FiniteStorageCourseTest, TargetSlotsHoldThisCoursesRecords) {
    const FiniteStorageInputs atMin = atTheMinimumExchanged();
    FiniteStorageInputs raisedStart = inputs(20, 30, 14, 10, 21, 0.2f, 0.1f);
    FiniteStorageInputs falls = inputs(22, 26, 16, 15, 15, 0.3f, 0.2f);
    falls.Tmc = pair(21, 15.5f);
    falls.Tdiff = pair(5, 0.5f);
    FiniteStorageInputs noRise = inputs(22, 12, 30, 10, 10, 0.5f, 0.5f);
    noRise.Tmc = pair(12, 25);
    noRise.Tt = pair(15, 15);
    struct Case {
        const char *what;
        FiniteStorageInputs in;
        std::int16_t slot1, slot3, sign3;
        bool fails;
    };
    const Case cases[] = {
        {"at the minimum", atMin, 100, 101, 3, false},
        {"ends at the set point", inputs(22, 22, 22, 10, 10, 0.2f, 0.1f), 100, 101, 3, false},
        // The air lies below the day's minimum of 10 °C, so phase 1 ends below it.
        {"below the minimum", inputs(30, 8, 6, 10, 5, 0.2f, 0.1f), 100, 101, 3, false},
        {"free below the set point", inputs(30, 24, 18, 10, 10, 0.2f, 0.1f), 8, 7, 3, false},
        {"phase 2 falls below the set point", falls, 6, 5, 3, false},
        {"excess, falling to the night floor", raisedStart, 15, 20, -3, false},
        {"excess, no rise", noRise, 100, 101, 3, true},
        // Rates so small that no decay is left over a day: the cycle has no start.
        {"no daily cycle", inputs(22, 24, 18, 10, 10, 1e-30f, 1e-30f), 100, 101, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PatternPhaseRecord stale;
        stale.PathCode = 999;
        stale.HighTemp = -1;
        for (int slot = 1; slot <= 4; ++slot) {
            phases_->PatternPhaseTable(slot, 10) = stale;
            phases_->PatternPhaseSign(slot, 10) = 9;
        }
        if (c.fails) {
            EXPECT_THROW(FiniteStorageCourse(c.in, *phases_), CourseModelFailure);
        } else {
            FiniteStorageCourse(c.in, *phases_);
        }
        const PatternPhaseRecord &first = phases_->PatternPhaseTable(1, 10);
        const PatternPhaseRecord &third = phases_->PatternPhaseTable(3, 10);
        EXPECT_EQ(first.PathCode, c.slot1);
        EXPECT_EQ(third.PathCode, c.slot3);
        EXPECT_EQ(phases_->PatternPhaseSign(1, 10), 1);
        EXPECT_EQ(phases_->PatternPhaseSign(3, 10), c.sign3);
        if (c.slot1 == 100) {
            EXPECT_EQ(first.HighTemp, c.in.Tt(1));
            EXPECT_EQ(first.Length, c.in.D(1));
            EXPECT_EQ(first.StartHour, c.in.P1 == 1 ? 0 : 10);
        }
        if (c.slot3 == 101) {
            EXPECT_EQ(third.HighTemp, c.in.Tt(2));
            EXPECT_EQ(third.Length, c.in.D(2));
            EXPECT_EQ(third.StartHour, c.in.P2 == 1 ? 0 : 10);
        }
    }
}

} // namespace
