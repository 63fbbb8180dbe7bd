/*
 * Checks that a scoped program state becomes the one state() returns, that the previous state
 * comes back when the scope ends, and that globals kept by type belong to the state in which they
 * were made. Scopes nest like a stack: the nesting tests open an inner one in a block and look at
 * the outer one again after it.
 */
#include "common/program_state.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// This holds only while no scope is open, hence the assertion first.
TEST(ProgramState, AccessWithoutInstalledStateFailsClearly) {
    ASSERT_FALSE(qel::hasState());
    EXPECT_THROW(qel::state(), std::logic_error);
}

TEST(ProgramState, NestedScopesRestoreThePreviousState) {
    qel::ScopedProgramState outer;
    qeltest::ManualClock clock;
    outer->clock = &clock;
    EXPECT_EQ(&qel::state(), &*outer);
    {
        qel::ScopedProgramState inner;
        EXPECT_EQ(&qel::state(), &*inner);
        // A fresh state: nothing of the outer one leaks in.
        EXPECT_EQ(qel::state().clock, &qel::systemClock());
        EXPECT_EQ(qel::state().prompt, nullptr);
        EXPECT_EQ(qel::state().messageLoop, nullptr);
    }
    EXPECT_EQ(&qel::state(), &*outer);
    EXPECT_EQ(qel::state().clock, &clock);
}

} // namespace

namespace {

struct CountingGlobals {
    int value = 0;
    // Counts instances over all states: it rises when get() first makes the object in a state and
    // falls when that state ends.
    static inline int alive = 0;
    CountingGlobals() { ++alive; }
    ~CountingGlobals() { --alive; }
};

TEST(ProgramState, ModulesAreCreatedOnceAndDieWithTheirState) {
    {
        qel::ScopedProgramState outer;
        qel::state().get<CountingGlobals>().value = 7;
        EXPECT_EQ(qel::state().get<CountingGlobals>().value, 7);
        {
            qel::ScopedProgramState inner;
            EXPECT_EQ(qel::state().get<CountingGlobals>().value, 0) << "a fresh state has fresh globals";
            EXPECT_EQ(CountingGlobals::alive, 2);
        }
        EXPECT_EQ(CountingGlobals::alive, 1);
        EXPECT_EQ(qel::state().get<CountingGlobals>().value, 7);
    }
    EXPECT_EQ(CountingGlobals::alive, 0);
}

} // namespace
