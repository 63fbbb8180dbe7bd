// Every window fits the screen it opens on: its frame lies on the screen's free area, it belongs to the window
// it serves, and its OK, Cancel and Close buttons are in reach, on the window or on a page that scrolls
// inside it, and not covered by another control. The windows are those the
// main menu opens and the building dialog's part dialogs, found from the menu table and the forms. The
// suite runs this at the test screen, at 1366 × 768, and at 1366 × 768 and 1600 × 1000 with the scale factor 2.
#include "every_window.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/prim_energy_data.h"
#include "startup/heat_supply_state.h"
#include "ui/forms/start_sequence_windows_qt.h"
#include "ui_energi_tillforsel.h"
#include "ui/forms/start_window.h"
#include "support/qt_kept_pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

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

// What the user would click at the button's centre: the button itself (or a part of it), else what lies
// over it.
const QWidget *atCentre(const QAbstractButton &b, const QWidget &window) {
    // On a page that scrolls, the user scrolls to it first.
    for (QWidget *at = b.parentWidget(); at && at != &window; at = at->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(at))
            scroll->ensureWidgetVisible(const_cast<QAbstractButton *>(&b));
    return window.childAt(b.mapTo(&window, b.rect().center()));
}

bool uncovered(const QAbstractButton &b, const QWidget &window) {
    const QWidget *hit = atCentre(b, window);
    return hit == &b || (hit && b.isAncestorOf(hit));
}

std::string coverOf(const QAbstractButton &b, const QWidget &window) {
    const QWidget *hit = atCentre(b, window);
    return hit ? hit->objectName().toStdString() + " (" + hit->metaObject()->className() + ")" : "nothing";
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
            // The window manager adds its frame once it shows the window: a title bar and borders, 25 px
            // in height and 8 in width as a common one draws them. The window leaves room for them.
            const QSize framed = form.size() + QSize(8, 25);
            EXPECT_TRUE(framed.width() <= free.width() && framed.height() <= free.height())
                << name << " " << form.width() << " x " << form.height() << " leaves no room for a frame on "
                << free.width() << " x " << free.height();
        }
        // A window of its own stays above the window it serves, so a click there never hides it; one that
        // hides the main window while it is open stands in its place.
        if (form.isWindow() && form.windowHandle() && window->isVisible()) {
            EXPECT_NE(form.windowHandle()->transientParent(), nullptr) << name << " belongs to no window";
        }
        for (QAbstractButton *b : form.findChildren<QAbstractButton *>())
            if (b->isVisibleTo(&form) && endsTheWindow(*b)) {
                ++buttons;
                const QWidget &top = form.isWindow() ? static_cast<QWidget &>(form) : *form.window();
                EXPECT_TRUE(inReach(*b, top)) << name << ": " << b->objectName().toStdString() << " out of reach";
                EXPECT_TRUE(uncovered(*b, top)) << name << ": " << b->objectName().toStdString() << " lies under "
                                                << coverOf(*b, top);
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

// The heat-production window grows as the user chooses a solar collector (its collector's page shows): it
// still fits the screen, OK and Cancel in reach.
TEST_F(WindowsFit, TheHeatProductionWindowFitsAfterASolarCollectorIsChosen) {
    QAction *opener = window->menuAction("MNU_HeatGeneration");
    ASSERT_NE(opener, nullptr);
    bool seen = false, done = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        plat::Form *found = nullptr;
        for (plat::Form *f : shownForms())
            if (f->objectName() == "EnergiTillforsel")
                found = f;
        if (found == nullptr || done)
            return;
        done = true;
        auto &w = static_cast<qel::heat::EnergiTillforsel &>(*found);
        const auto &heaters = qel::heat::PrimEnergy().Heaters();
        for (int nr = heaters.IndexStart; nr <= heaters.IndexStop && !seen; ++nr)
            if (heaters.hasUnit(nr) && heaters.Unit(nr).HeatersChoise() == 3) {
                QComboBox *list = w.controls().HeaterType;
                list->setCurrentIndex(nr - heaters.IndexStart);
                // The user takes the collector's standard values when asked.
                struct Taking : qel::UnattendedPrompt {
                    qel::MsgResult ask(const qel::MessageBoxRequest &r) override {
                        const auto buttons = qel::buttonsOf(r.buttons);
                        return std::find(buttons.begin(), buttons.end(), qel::MsgResult::Yes) != buttons.end()
                                   ? qel::MsgResult::Yes
                                   : buttons.front();
                    }
                    using qel::UnattendedPrompt::ask;
                } taking;
                state->prompt = &taking;
                emit list->activated(list->currentIndex());
                state->prompt = &prompt;
                QApplication::processEvents();
                seen = true;
            }
        EXPECT_TRUE(seen) << "no solar collector in the heater list";
        EXPECT_FALSE(w.controls().Solarcollector->isHidden()) << "the collector's page shows";
        check(w, "MNU_HeatGeneration, a solar collector chosen");
        closeAllBut({});
    });
    watch.start();
    opener->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(seen);
}

// Energifördelning, sized by its own code before it shows, opens where the screen has room for it clear of the
// main window's menu bar, not over the menus at the screen's corner.
TEST_F(WindowsFit, TheEnergyDistributionOpensClearOfTheMainWindowsMenus) {
    QAction *opener = window->menuAction("MNUEnergyDistribution");
    ASSERT_NE(opener, nullptr);
    opener->trigger();
    QApplication::processEvents();
    plat::Form *shown = nullptr;
    for (plat::Form *f : shownForms())
        if (f->objectName() == "EnergyDistribution")
            shown = f;
    ASSERT_NE(shown, nullptr);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QWidget *bar = window->menuBar();
    const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const QRect frame = shown->frameGeometry();
    EXPECT_TRUE(free.contains(frame)) << frame.x() << ", " << frame.y() << " " << frame.width() << " x "
                                      << frame.height();
    // With a title bar as a window manager draws it (25 px, as above) it may not fit under the menus at all:
    // on the screen is then all it can do.
    if (shown->height() + 25 <= free.y() + free.height() - (menus.bottom() + 1)) {
        EXPECT_FALSE(frame.intersects(menus))
            << "at " << frame.x() << ", " << frame.y() << " " << frame.width() << " x " << frame.height()
            << " over the menu bar at " << menus.x() << ", " << menus.y() << " " << menus.width() << " x "
            << menus.height();
    }
    closeAllBut({});
}

// The start window, on every screen: each of its choices, its buttons and its version lines can be clicked
// or read where they are, not under another of its panels.
TEST_F(WindowsFit, TheStartWindowShowsEveryChoiceAndButtonUncovered) {
    plat::FormSlot<qel::Present> slot;
    slot.state.endProgram = [] {};
    qel::Present &w = slot.load();
    w.translate();
    w.show();
    QApplication::processEvents();
    // The user clicks the title picture away, as the start lets them.
    QWidget *front = w.pic("MyFront");
    ASSERT_NE(front, nullptr);
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(3, 3), front->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(front, &down);
    QApplication::processEvents();
    ASSERT_FALSE(front->isVisible());
    int seen = 0;
    for (QWidget *c : w.findChildren<QWidget *>()) {
        const auto *control = dynamic_cast<const plat::Control *>(c);
        const bool choice = control && (control->Name() == "TextIn" || control->Name() == "NewVersionX");
        if (!c->isVisibleTo(&w) || !(qobject_cast<QAbstractButton *>(c) || choice))
            continue;
        ++seen;
        for (QWidget *at = c->parentWidget(); at && at != &w; at = at->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(at))
                scroll->ensureWidgetVisible(c);
        const QWidget *hit = w.childAt(c->mapTo(&w, c->rect().center()));
        // The version line lies on its own shadow, a pixel away.
        const bool shadow = hit && choice && control->Name() == "NewVersionX" &&
                            hit->objectName().startsWith(QLatin1String("NewVersionX"));
        EXPECT_TRUE(hit == c || shadow || (hit && c->isAncestorOf(hit)))
            << c->objectName().toStdString() << " lies under "
            << (hit ? hit->objectName().toStdString() + " (" + hit->metaObject()->className() + ")" : "nothing");
    }
    EXPECT_GT(seen, 0);
    if (const char *keep = std::getenv("QEL_TEST_SCREENSHOTS"))
        w.grab().save(QString("%1/start_%2.png").arg(keep).arg(QGuiApplication::primaryScreen()->size().width()));
}

// The start window as the start shows it: the opening picture shrinks away, the menu's background shows.
// On every screen and scale, the version panel, the row of choices and the exit button show where the
// picture has uncovered them, while it shrinks and after, and are what the mouse finds at their centres.
TEST_F(WindowsFit, TheStartMenuShowsItsPanelsAndButtonsWhereThePictureUncoversThem) {
    qel::QtStartSequenceWindows windows{[this]() -> qel::Grunden & { return *window; }};
    windows.startWindowState().endProgram = [] {};
    qel::StartWindowView view;
    view.visible = true;
    view.versionCaption = "Version 2012";
    view.templateNames = {"type office", "type dwelling", "type school"};
    view.menuBackgroundVisible = true;
    windows.showStartWindow(view);
    qel::Present *w = windows.startWindow();
    ASSERT_NE(w, nullptr);
    std::vector<QWidget *> wanted;
    auto find = [&] {
        wanted = {w->pic("Vram"), w->ShutDown()};
        for (int i : {1, 2, 3, 5})
            wanted.push_back(w->TextIn(i));
    };
    find();
    const QColor front(0x1F, 0x3C, 0x78);
    // At each step of the shrinking, what the window shows at a control the picture no longer covers.
    std::set<std::string> hidden;
    int steps = 0;
    std::function<void()> look = [&] {
        ++steps;
        QWidget *picture = w->pic("MyFront");
        const QImage shown = w->grab().toImage();
        for (QWidget *c : wanted) {
            const QPoint centre = c->mapTo(w, c->rect().center());
            const bool under = picture->isVisible() && picture->geometry().contains(c->mapTo(picture->parentWidget(),
                                                                                          c->rect().center()));
            const QPoint px = centre * shown.devicePixelRatio();
            if (!under && w->rect().contains(centre) && shown.pixelColor(px) == front)
                hidden.insert(c->objectName().toStdString());
        }
        loop.post(look);
    };
    loop.post(look);
    windows.shrinkOpeningPicture();
    EXPECT_GT(steps, 1);
    EXPECT_TRUE(hidden.empty()) << "shown as the opening picture: " << *hidden.begin();
    ASSERT_EQ(windows.startWindow(), w);
    for (QWidget *c : wanted) {
        ASSERT_TRUE(c->isVisibleTo(w)) << c->objectName().toStdString();
        // Scrolled to its centre, as the user scrolls to what they want to click.
        for (QWidget *at = c->parentWidget(); at && at != w; at = at->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(at)) {
                const QPoint centre = c->mapTo(scroll->widget(), c->rect().center());
                scroll->ensureVisible(centre.x(), centre.y(), c->width() / 2, c->height() / 2);
            }
        const QWidget *hit = w->childAt(c->mapTo(w, c->rect().center()));
        EXPECT_TRUE(hit == c || (hit && c->isAncestorOf(hit)))
            << c->objectName().toStdString() << " at " << c->mapTo(w, c->rect().center()).x() << ","
            << c->mapTo(w, c->rect().center()).y() << " in " << w->width() << "x" << w->height() << " lies under "
            << (hit ? hit->objectName().toStdString() + " (" + hit->metaObject()->className() + ")" : "nothing");
        const QPoint px = c->mapTo(w, c->rect().center()) * w->devicePixelRatio();
        EXPECT_NE(w->grab().toImage().pixelColor(px), front) << c->objectName().toStdString();
    }
    qeltest::keepPicture(*w, "start_menu_" + std::to_string(QGuiApplication::primaryScreen()->size().width()));
    windows.closeStartWindow();
}

} // namespace
