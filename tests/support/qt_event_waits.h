#pragma once
// Waits of window tests that end on the window's own events, never after a while: a timer of the window
// firing, or a condition that the window's events make true. The guard only ends a hang, and the waiting
// test then fails on what it expected.
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qeltest {

inline constexpr int kHangGuardMs = 60 * 1000;

// Returns once timer has fired (the window's own handlers, connected before, have run); at once when it
// is not running.
inline void untilFired(QTimer &timer) {
    if (!timer.isActive())
        return;
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Returns once every one-shot timer of w that is running now has fired: its deferred drawing done.
inline void untilTimersFired(QObject &w) {
    QList<QPointer<QTimer>> running;
    for (QTimer *t : w.findChildren<QTimer *>())
        if (t->isSingleShot() && t->isActive())
            running.append(t);
    for (const QPointer<QTimer> &t : running)
        if (t)
            untilFired(*t);
}

// Does act, then returns once sender has emitted signal with done() true (at once when act itself made it
// so): the window's own word that what act started has happened, not a guess at how long it takes. done()'s
// value at the end.
template <class Sender, class Signal, class Act, class Done>
bool afterSignal(Sender &sender, Signal signal, Act act, Done done) {
    QEventLoop loop;
    bool fired = false;
    const QMetaObject::Connection c = QObject::connect(&sender, signal, &loop, [&] {
        if (done()) {
            fired = true;
            loop.quit();
        }
    });
    act();
    if (!fired) {
        QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(c);
    return done();
}

// Asks the window system to make window the active one, as a click on it does, and returns once it has:
// the application's own word that its focus window changed (the window's activation handlers have run).
// An activation the window system still owes from an earlier show cannot come in later. False when the
// guard ended a hang.
inline bool untilActive(QWidget &window) {
    QWindow *handle = window.windowHandle();
    if (handle == nullptr)
        return false;
    if (QGuiApplication::focusWindow() != handle) {
        QEventLoop loop;
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &loop, [&](QWindow *now) {
            if (now == handle)
                loop.quit();
        });
        QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
        window.activateWindow();
        if (QGuiApplication::focusWindow() != handle)
            loop.exec();
    }
    return QGuiApplication::focusWindow() == handle && window.isActiveWindow();
}

// Serves events, each turn waiting for the next one, until done(); done()'s value at the end.
template <class Done> bool untilEvents(Done done) {
    bool hung = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { hung = true; });
    guard.start(kHangGuardMs);
    while (!done() && !hung)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

} // namespace qeltest
