/*
 * Checks how the message loop hands control to Qt: yieldOnce() runs what is queued, and
 * waitUntil() handles events between checks of its condition. Queued calls and timers supply the
 * events, and flags on the test's stack record what ran.
 */
#include "platform/qt/qt_message_loop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QtMessageLoop, YieldHandlesPendingEvents) {
    plat::QtMessageLoop loop;
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(ran);
    loop.yieldOnce();
    EXPECT_TRUE(ran);
}

TEST(QtMessageLoop, WaitEndsWhenAnEventSetsTheFlag) {
    plat::QtMessageLoop loop;
    int go = 0;
    QTimer::singleShot(30, [&] { go = 1; });
    loop.waitUntil([&] { return go == 1; });
    EXPECT_EQ(go, 1);
}

TEST(QtMessageLoop, WaitRechecksWithoutEventsAndDoesNotSpin) {
    // Nothing posts an event: only the loop's own wake-up can bring the next check, and the loop must
    // sleep (block in the dispatcher) before each one instead of spinning.
    plat::QtMessageLoop loop;
    int blocks = 0;
    const QMetaObject::Connection counting = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] { ++blocks; });
    std::vector<int> blocksAtCheck;
    loop.waitUntil([&] {
        // Notes how often the dispatcher had gone to sleep by each check; the fourth check ends
        // the wait.
        blocksAtCheck.push_back(blocks);
        return blocksAtCheck.size() == 4;
    });
    // The counting lambda refers to a local variable, so it must be detached before the test
    // returns.
    QObject::disconnect(counting);
    ASSERT_EQ(blocksAtCheck.size(), 4u) << "returns at the check that finds the condition met";
    for (size_t i = 1; i < blocksAtCheck.size(); ++i)
        EXPECT_GT(blocksAtCheck[i], blocksAtCheck[i - 1]) << "check " << i << " came without sleeping";
}

TEST(QtMessageLoop, WaitReturnsAtOnceWhenAlreadyDone) {
    plat::QtMessageLoop loop;
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
    loop.waitUntil([] { return true; });
    EXPECT_FALSE(ran);
    // The queued call still refers to ran, so it is run here while that variable exists.
    loop.yieldOnce();
}

} // namespace
