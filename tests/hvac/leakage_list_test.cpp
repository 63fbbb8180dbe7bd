// The working copy of the leakage descriptions.
#include "hvac/leakage_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

std::vector<LeakageEntry> five() {
    std::vector<LeakageEntry> list;
    for (int i = 1; i <= 5; ++i) {
        list.push_back({"L" + std::to_string(i), 0.1f * static_cast<float>(i), 0.2f * static_cast<float>(i)});
    }
    return list;
}

TEST(LeakageList, OpeningShowsAValidNumber) {
    for (int shown : {0, 6, -3}) {
        EXPECT_EQ(LeakageListCopy(five(), shown).shown(), 1) << shown;
    }
    EXPECT_EQ(LeakageListCopy(five(), 4).shown(), 4);
}

TEST(LeakageList, DeleteKeepsOrderAndRenumbersReferences) {
    LeakageListCopy copy(five(), 3);
    ASSERT_TRUE(copy.removeShown());
    ASSERT_EQ(copy.count(), 4);
    const char *names[] = {"L1", "L2", "L4", "L5"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(copy.entry(i).name, names[i - 1]);
    }
    EXPECT_EQ(copy.shown(), 3); // the new third
    // References: old number -> new number; the deleted one becomes 1.
    const int expected[][2] = {{1, 1}, {2, 2}, {3, 1}, {4, 3}, {5, 4}, {0, 0}, {9, 9}};
    for (const auto &e : expected) {
        EXPECT_EQ(copy.newNumber(e[0]), e[1]) << e[0];
    }
    // Deleting the last shows the new last; the only one left is never deleted.
    copy.show(4);
    ASSERT_TRUE(copy.removeShown());
    EXPECT_EQ(copy.shown(), 3);
    EXPECT_EQ(copy.newNumber(5), 1);
    EXPECT_EQ(copy.newNumber(4), 3);
    while (copy.count() > 1) {
        ASSERT_TRUE(copy.removeShown());
    }
    EXPECT_FALSE(copy.removeShown());
    EXPECT_EQ(copy.count(), 1);
}

TEST(LeakageList, AddUpToTheLimit) {
    LeakageListCopy copy(five(), 1);
    ASSERT_TRUE(copy.add());
    EXPECT_EQ(copy.shown(), 6);
    EXPECT_EQ(copy.entry(6).name, LeakageListCopy::kNewName);
    EXPECT_EQ(copy.entry(6).equal, 0);
    // Deleting an earlier one after an add: the added entry has no old number to follow.
    copy.show(2);
    ASSERT_TRUE(copy.removeShown());
    EXPECT_EQ(copy.newNumber(5), 4);
    while (copy.count() < LeakageListCopy::kMaxEntries) {
        ASSERT_TRUE(copy.add());
    }
    EXPECT_FALSE(copy.add());
    EXPECT_EQ(copy.count(), 255);
}

TEST(LeakageList, EveryEntryIsChecked) {
    LeakageListCopy copy(five(), 1);
    EXPECT_EQ(copy.firstInvalid(), 0);
    copy.entry(4).equal = 2; // more than at 20 K, and not the one shown
    EXPECT_EQ(copy.firstInvalid(), 4);
    copy.entry(2).equal = -0.1f;
    EXPECT_EQ(copy.firstInvalid(), 2);
    EXPECT_TRUE(validLeakagePair(0.3f, 0.3f));
    EXPECT_TRUE(validLeakagePair(0, 0));
}

TEST(LeakageList, DiagramAxisAndGrowth) {
    const double k = leakageGrowth(0.5f, 0.7f);
    EXPECT_NEAR(k, 8.944, 0.001);
    const double t = 0.5 * (1 + k * std::sqrt(50.0) / 100);
    EXPECT_NEAR(t, 0.816, 0.001);
    struct Case {
        double t, top, step;
    };
    const Case cases[] = {
        {t, 1, 0.1}, {0.005, 1000, 100}, {0.3, 0.5, 0.05}, {1500, 10000, 1000}, {25, 50, 5}};
    for (const Case &c : cases) {
        const LeakageAxis a = leakageAxis(c.t);
        EXPECT_DOUBLE_EQ(a.top, c.top) << c.t;
        EXPECT_DOUBLE_EQ(a.step, c.step) << c.t;
    }
    EXPECT_EQ(leakageGrowth(0.005f, 0.7f), 0);
    EXPECT_EQ(leakageGrowth(0.4f, 0.4f), 0);
}

} // namespace
