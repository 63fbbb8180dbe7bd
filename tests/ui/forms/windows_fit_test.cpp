// Every window fits the screen it opens on: its frame lies on the screen's free area and its OK, Cancel and
// Close buttons are in reach, on the window or on a page that scrolls inside it. The windows are those the
// main menu opens and the building dialog's part dialogs, found from the menu table and the forms. The
// suite runs this at the test screen, at 1366 × 768 and at 1366 × 768 with the scale factor 2.
#include "every_window.h"
#include "platform/qt/form.h"
#include "support/qt_kept_pictures.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// The buttons that end a window; a window the user cannot end is what a window beyond the screen is.
bool endsTheWindow(const QAbstractButton &b) {
    static const std::set<QString> captions = {"OK", "Ok", "Cancel", "Close", "Avbryt", "Stäng"};
    return captions.count(plat::displayCaption(b.text()).trimmed()) > 0;
}

// Whether w can be seen within window, scrolling a scroll area where one holds it: at each step out it lies
// inside its parent, or inside the page a scroll area scrolls.
bool inReach(const QWidget &w, const QWidget &window) {
    QRect r = w.rect();
    for (const QWidget *at = &w; at != &window; at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        if (parent == nullptr)
            return false;
        const auto *scroll = qobject_cast<const QScrollArea *>(parent->parentWidget());
        if (scroll && scroll->widget() == at) {
            if (!at->rect().contains(r))
                return false;
            at = parent; // the viewport; the scroll area itself must be in reach
            r = scroll->rect();
            continue;
        }
        r.translate(at->pos());
        if (!parent->rect().contains(r))
            return false;
    }
    return true;
}

class WindowsFit : public qeltest::EveryWindow {
protected:
    void check(plat::Form &form, const std::string &how) {
        const QScreen *screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
        const QRect free = screen->availableGeometry();
        const std::string name = how + " (" + form.objectName().toStdString() + ")";
        if (auto *sub = qobject_cast<QMdiSubWindow *>(form.parentWidget())) {
            const QWidget *area = sub->parentWidget();
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(area->rect().contains(sub->geometry()))
                << name << " at " << sub->x() << ", " << sub->y() << " " << sub->width() << " x "
                << sub->height() << " beyond its main window's area " << area->width() << " x "
                << area->height();
        } else if (form.isWindow()) {
            const QRect frame = form.frameGeometry();
            EXPECT_TRUE(free.contains(frame))
                << name << " at " << frame.x() << ", " << frame.y() << " " << frame.width() << " x "
                << frame.height() << " beyond the screen's " << free.x() << ", " << free.y() << " "
                << free.width() << " x " << free.height();
        }
        for (QAbstractButton *b : form.findChildren<QAbstractButton *>())
            if (b->isVisibleTo(&form) && endsTheWindow(*b)) {
                ++buttons;
                EXPECT_TRUE(inReach(*b, form.isWindow() ? static_cast<QWidget &>(form) : *form.window()))
                    << name << ": " << b->objectName().toStdString() << " out of reach";
            }
        qeltest::keepPicture(form, "fit_" + std::to_string(free.width()) + "x" + std::to_string(free.height()) +
                                       "_" + form.objectName().toStdString());
    }
    int buttons = 0;
};

TEST_F(WindowsFit, EveryWindowLiesOnTheScreenWithItsButtonsInReach) {
    stopOnFailure = false;
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(free.contains(window->frameGeometry()))
        << "the main window " << window->width() << " x " << window->height() << " on " << free.width()
        << " x " << free.height();
    visitEveryWindow([this](plat::Form &form, const std::string &how) { check(form, how); });
    EXPECT_TRUE(visited.count("Bygg_kon"));
    EXPECT_TRUE(visited.count("Kon_win"));
    EXPECT_GT(buttons, 0);
    std::printf("%zu windows, %d buttons on %d x %d\n", visited.size(), buttons, free.width(), free.height());
}

} // namespace
