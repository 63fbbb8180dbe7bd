#include "platform/qt/qt_message_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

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
    plat::QtMessageLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    int checks = 0;
    loop.waitUntil([&] {
        ++checks;
        return elapsed.elapsed() >= 200;
    });
    EXPECT_GE(elapsed.elapsed(), 200);
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_LT(checks, 50); // about one check per 50 ms wake-up, not a busy loop
}

TEST(QtMessageLoop, WaitReturnsAtOnceWhenAlreadyDone) {
    plat::QtMessageLoop loop;
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
    loop.waitUntil([] { return true; });
    EXPECT_FALSE(ran);
    loop.yieldOnce();
}

} // namespace
