// Where a window's frame lands: the place the program gives a window, and reads back from it, is its
// frame's, whether the window system has framed the window yet or not. The offscreen platform frames no
// window; on an X display with a window manager (QT_QPA_PLATFORM=xcb) these tests see real frames.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtCore/qtestsupport_core.h>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace plat;

// Waits for the window manager, not for work of the program: a window it frames reports its frame.
bool framed(const QWidget &w) {
    return QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry(); }, 5000);
}

// The window manager frames a window and places the frame in steps of its own; the place it settles at
// is the one the test reads.
QPoint settledFrame(const QWidget &w, QPoint expected) {
    (void)QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry() && w.frameGeometry().topLeft() == expected; },
                    5000);
    return w.frameGeometry().topLeft();
}

// Whether windows get frames here; the offscreen platform's tests skip.
bool windowManagerFrames() {
    static const bool frames = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        QWidget probe;
        probe.resize(120, 80);
        probe.show();
        return framed(probe);
    }();
    return frames;
}

QRect freeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

struct Case {
    const char *name;
    // What happened to the window before the program places it.
    std::function<void(Form &)> before;
};

// A window the program puts at the screen's top left corner has its title bar on the screen, however
// it came to be placed: made and placed before it shows, placed after the window system made its
// window, or hidden and placed again.
TEST(FramePlacement, AWindowPutAtTheScreensCornerKeepsItsTitleBarOnTheScreen) {
    if (!windowManagerFrames())
        GTEST_SKIP() << "no window manager frames windows on this display (run with QT_QPA_PLATFORM=xcb)";
    const Case cases[] = {
        {"placed before it exists", [](Form &) {}},
        {"placed once its window exists", [](Form &f) { f.winId(); }},
        {"placed again after it was shown", [](Form &f) {
             f.show();
             framed(f);
             f.hide();
         }},
    };
    for (const Case &c : cases) {
        Form form("Probe");
        form.resize(300, 200);
        c.before(form);
        form.Move(0, 0);
        form.show();
        if (!framed(form))
            GTEST_SKIP() << "the window manager framed no window in time";
        const QPoint frame = settledFrame(form, freeArea().topLeft());
        EXPECT_EQ(frame, freeArea().topLeft()) << c.name << ": the frame at " << frame.x() << ", " << frame.y();
        EXPECT_DOUBLE_EQ(form.Top(), pixelsToTwips(freeArea().top())) << c.name;
        form.hide();
    }
}

// The place read from a window (its frame's, as stored at exit) puts a new window's frame at the same
// place, the first window of the program included.
TEST(FramePlacement, AFramePlaceReadBackPlacesTheNextWindowsFrameThere) {
    if (!windowManagerFrames())
        GTEST_SKIP() << "no window manager frames windows on this display (run with QT_QPA_PLATFORM=xcb)";
    const QPoint corner = freeArea().topLeft();
    const double left = pixelsToTwips(corner.x() + 40), top = pixelsToTwips(corner.y() + 7);
    for (bool created : {false, true}) {
        Form first("First");
        first.resize(300, 200);
        if (created)
            first.winId();
        first.Move(left, top);
        first.show();
        if (!framed(first))
            GTEST_SKIP() << "the window manager framed no window in time";
        EXPECT_EQ(settledFrame(first, corner + QPoint(40, 7)), corner + QPoint(40, 7)) << "created first: " << created;
        const double storedLeft = first.Left(), storedTop = first.Top();
        const QPoint firstFrame = first.frameGeometry().topLeft();
        EXPECT_DOUBLE_EQ(storedLeft, left);
        EXPECT_DOUBLE_EQ(storedTop, top);
        first.hide();

        Form next("Next");
        next.resize(300, 200);
        if (created)
            next.winId();
        next.Move(storedLeft, storedTop);
        next.show();
        if (!framed(next))
            GTEST_SKIP() << "the window manager framed no window in time";
        EXPECT_EQ(settledFrame(next, firstFrame), firstFrame) << "created first: " << created;
    }
}

} // namespace
