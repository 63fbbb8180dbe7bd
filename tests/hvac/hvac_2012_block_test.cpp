// The 2012 air-handling blocks: derived from the system type and the two-speed choice of their own day
// type, copied whole between the project and the system dialog.
#include "hvac/hvac_2012_block.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using Day = vb::OffsetArray<std::int16_t, 1, 2>;

// Checks how an air-handling block is derived from two arrays indexed by day type, 1 or 2, and how
// a set of blocks is copied. SetFromOld fills a single block, DeriveHvacDataSet does so for both
// day types, and CopyHvacDataSet carries the result to the dialog and back. Whole blocks are
// compared, so a field that is not reset or copied shows up.
TEST(Hvac2012Block, FanTypeFollowsSystemAndTwoSpeedChoice) {
    struct Case {
        std::int16_t system, twoFlow, fanType;
    };
    // System 1 gives fan type 1 only when the choice is 1 or -1; a 2 gives 0. System 2 gives 2
    // whatever the choice, and other systems give 0.
    const Case cases[] = {{1, 1, 1}, {1, -1, 1}, {1, 0, 0}, {1, 2, 0}, {2, 0, 2},
                          {2, 1, 2}, {0, 1, 0},  {3, 1, 0}, {4, 1, 0}, {5, 1, 0}};
    for (const Case &c : cases) {
        Day system{}, twoFlow{};
        system(2) = c.system;
        twoFlow(2) = c.twoFlow;
        QEL_2012_HVAC block;
        block.SetFromOld(2, system, twoFlow);
        EXPECT_EQ(block.Fantype, c.fanType) << c.system << "/" << c.twoFlow;
    }
}

TEST(Hvac2012Block, NewProjectBlocksStartAtEightAndEighteen) {
    EXPECT_EQ(QEL_2012_HVAC{}, QEL_2012_HVAC{}); // all 0
    EXPECT_EQ(QEL_2012_HVAC{}.ControlPoints1_1, 0);
    Day system{}, twoFlow{};
    system(1) = 1;
    twoFlow(1) = 1;
    system(2) = 2;
    HvacDataSet set{};
    set(1).MaxFlow1 = 3; // a project change resets what was there
    DeriveHvacDataSet(set, system, twoFlow);
    EXPECT_EQ(set(1).Fantype, 1);
    EXPECT_EQ(set(2).Fantype, 2);
    for (int d : {1, 2}) {
        QEL_2012_HVAC expected;
        expected.StartTimeHour1 = 8;
        expected.StartTimeHour2 = 18;
        expected.ControlPoints1_1 = expected.ControlPoints2_1 = -20;
        expected.ControlPoints1_2 = expected.ControlPoints2_2 = 20;
        // Taken from the result itself, as the fan types were checked above; this comparison is
        // about the remaining fields.
        expected.Fantype = set(d).Fantype;
        EXPECT_EQ(set(d), expected) << d;
    }
    // Slot 0 belongs to no day type and must stay untouched.
    EXPECT_EQ(set(0), QEL_2012_HVAC{});
}

TEST(Hvac2012Block, BadDayTypeFailsAfterResettingThePeriods) {
    Day system{}, twoFlow{};
    QEL_2012_HVAC block;
    block.MaxFlow2 = 4;
    block.ControlPoints1_1 = -7;
    EXPECT_THROW(block.SetFromOld(3, system, twoFlow), vb::SubscriptOutOfRange);
    EXPECT_EQ(block.MaxFlow2, 0);
    EXPECT_EQ(block.StartTimeHour2, 18);
    // The control points are written only after the failing array access, so the old -7 survives.
    EXPECT_EQ(block.ControlPoints1_1, -7);
}

TEST(Hvac2012Block, DialogCopyGoesBackUnchanged) {
    Day system{}, twoFlow{};
    system(1) = 2;
    HvacDataSet project{}, dialog{};
    DeriveHvacDataSet(project, system, twoFlow);
    CopyHvacDataSet(dialog, project);
    EXPECT_EQ(dialog(1), project(1));
    const HvacDataSet before = project;
    CopyHvacDataSet(project, dialog);
    EXPECT_EQ(project(1), before(1));
    EXPECT_EQ(project(2), before(2));
}

} // namespace
