// The people's heat that follows the room temperature, and the convergence test that repeats a class.
#include "engine/people_heat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

using Pair = vb::OffsetArray<float, 1, 2>;

Pair pairOf(float day, float night) {
    Pair p;
    p(1) = day;
    p(2) = night;
    return p;
}

// A class with 12 W/m² of free gain by day (6 of it people) and 8 at night (4 people).
struct Gains {
    float free1 = 12, people1 = 6, free2 = 8, people2 = 4;
    Pair G = pairOf(12, 8);
    PeopleHeatIteration it;
    void step(int c, Pair room, std::int16_t repetition, std::int16_t flag = 1) {
        PeopleHeatStep(c, room, G, repetition, flag, PeopleGainCells{free1, people1},
                       PeopleGainCells{free2, people2}, it);
    }
};

TEST(PeopleHeatStep, TheBisectionStartsAboveTwentyDegrees) {
    struct Case {
        const char *what;
        float room;
        std::int16_t flag;
        bool started;
    };
    const Case cases[] = {
        {"exactly 20 °C gives off all the heat", 20, 1, false},
        {"20.01 °C starts the bisection", 20.01f, 1, true},
        {"the option off", 25, 0, false},
        {"the option set to anything but 1", 25, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Gains g;
        g.step(4, pairOf(c.room, c.room), 1, c.flag);
        if (c.started) {
            // Half the people's heat withheld to begin with; the people's column is left as it was.
            EXPECT_FLOAT_EQ(g.free1, 9);
            EXPECT_FLOAT_EQ(g.free2, 6);
            EXPECT_FLOAT_EQ(g.people1, 6);
            EXPECT_EQ(g.it.F(1), 1);
            EXPECT_EQ(g.it.F(2), 1);
        } else {
            EXPECT_FLOAT_EQ(g.free1, 12);
            EXPECT_FLOAT_EQ(g.free2, 8);
            EXPECT_EQ(g.it.F(1), 0);
            EXPECT_EQ(g.it.F(2), 0);
        }
    }
}

TEST(PeopleHeatStep, EachLaterCalculationHalvesTheStepTowardsTheTarget) {
    Gains g;
    g.step(4, pairOf(26.5f, 26.5f), 1); // R = 3 and 2
    // At 26.5 °C half the heat is withheld (q = 6.5/13 P): R is on target, the day part settles.
    g.step(4, pairOf(26.5f, 26.5f), 2);
    EXPECT_EQ(g.it.F(1), 0);
    EXPECT_EQ(g.it.F(2), 0);
    // Settled at night: both people's columns take what the occupants give off.
    EXPECT_FLOAT_EQ(g.people1, 3);
    EXPECT_FLOAT_EQ(g.people2, 2);

    Gains hot;
    hot.step(4, pairOf(33, 40), 1);
    hot.step(4, pairOf(33, 40), 2); // from 33 °C all of it: R = 3 + 1.5, 2 + 1
    EXPECT_FLOAT_EQ(hot.it.R(1), 4.5f);
    EXPECT_FLOAT_EQ(hot.free1, 12 - 4.5f);
    EXPECT_FLOAT_EQ(hot.people1, 6 - 4.5f);
    EXPECT_FLOAT_EQ(hot.it.R(2), 3);
    EXPECT_EQ(hot.it.F(1), 1);

    Gains cool;
    cool.step(4, pairOf(22, 22), 1);
    cool.step(4, pairOf(22, 22), 2); // q = 2/13 × P below R: R = 3 - 1.5
    EXPECT_FLOAT_EQ(cool.it.R(1), 1.5f);
    EXPECT_FLOAT_EQ(cool.free1, 10.5f);
}

TEST(PeopleHeatStep, ABisectionStartsInItsOwnClass) {
    // Class 4 runs a bisection; class 5 warms past 20 °C only in its second calculation and starts
    // from its own people's heat, not from class 4's values.
    Gains g;
    g.step(4, pairOf(30, 30), 1);
    Gains next;
    next.it = g.it;
    next.people1 = 10;
    next.G(1) = 20;
    next.free1 = 20;
    next.step(5, pairOf(19, 19), 1);
    EXPECT_EQ(next.it.F(1), 0);
    next.step(5, pairOf(30, 30), 2);
    EXPECT_FLOAT_EQ(next.it.P(1), 10);
    EXPECT_FLOAT_EQ(next.free1, 15);
}

TEST(ClassNeedsRepeat, ThePairMovesHalfADegreeUntilWithinOneDegree) {
    struct Case {
        const char *what;
        float assumedDay, assumedNight;
        float roomDay, roomNight;
        int repetitions; // calculations after the first
    };
    const Case cases[] = {
        {"3 K above the room: 3, 2.5, 2, 1.5, 1", 24, 20, 21, 20, 4},
        {"3 K below the room at night", 21, 17, 21, 20, 4},
        {"exactly 1 K apart counts as agreeing", 22, 19, 21, 20, 0},
        {"both apart: the larger distance decides", 25, 17, 21, 20, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        IndoorTempPair pair;
        pair(0) = c.assumedDay;
        pair(1) = c.assumedNight;
        Gains g; // the people's heat fixed: each calculation clears its flags
        std::int16_t repetition = 1;
        int repeats = 0;
        for (;;) {
            g.step(4, pairOf(c.roomDay, c.roomNight), repetition, 0);
            if (!ClassNeedsRepeat(pair, pairOf(c.roomDay, c.roomNight), repetition, 0, g.it))
                break;
            ++repeats;
        }
        EXPECT_EQ(repeats, c.repetitions);
        // The class is done: the next starts from its room temperatures.
        EXPECT_EQ(pair(0), c.roomDay);
        EXPECT_EQ(pair(1), c.roomNight);
        EXPECT_EQ(repetition, 1);
    }
}

TEST(ClassNeedsRepeat, AtMostFiftyCalculationsOfAClass) {
    IndoorTempPair pair;
    pair(0) = 80;
    pair(1) = 20;
    Gains g;
    std::int16_t repetition = 1;
    int repeats = 0;
    for (;;) {
        g.step(4, pairOf(20, 20), repetition, 0);
        if (!ClassNeedsRepeat(pair, pairOf(20, 20), repetition, 0, g.it))
            break;
        ++repeats;
    }
    EXPECT_EQ(repeats, 49);
    EXPECT_EQ(pair(0), 20); // the class keeps its last calculation
}

TEST(ClassNeedsRepeat, UnsettledPeopleHeatRepeatsOnlyWhenBothDayPartsAreUnsettled) {
    IndoorTempPair pair;
    pair(0) = 21;
    pair(1) = 20;
    std::int16_t repetition = 1;
    PeopleHeatIteration both;
    both.F(1) = both.F(2) = 1;
    EXPECT_TRUE(ClassNeedsRepeat(pair, pairOf(21, 20), repetition, 0, both));
    EXPECT_EQ(repetition, 2);

    PeopleHeatIteration one;
    one.F(1) = 1;
    repetition = 1;
    EXPECT_FALSE(ClassNeedsRepeat(pair, pairOf(21, 20), repetition, 0, one));
}

TEST(ClassNeedsRepeat, AScenarioRunNeverRepeats) {
    IndoorTempPair pair;
    pair(0) = 30;
    pair(1) = 30;
    PeopleHeatIteration it;
    std::int16_t repetition = 1;
    EXPECT_FALSE(ClassNeedsRepeat(pair, pairOf(21, 20), repetition, 2, it));
    EXPECT_EQ(pair(0), 21);
    EXPECT_EQ(pair(1), 20);
}

} // namespace
