/*
 * Drives the about window through real Qt events and checks what it writes back. The fixture opens
 * it on the program's settings and its own year, and swaps the link opener for one that records
 * addresses, so no browser starts. The window changes the settings and year it was handed in
 * place, so the tests read the results from those objects.
 */
#include "ui/forms/about_window.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

template <class T> T *child(QWidget &w, const char *name) {
    T *c = w.findChild<T *>(name);
    // EXPECT rather than ASSERT, because ASSERT macros need a function returning void; a missing
    // child is reported by name and null is returned.
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void press(QWidget *w, QEvent::Type type) {
    QMouseEvent event(type, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QApplication::sendEvent(w, &event);
}

void click(QWidget *w) {
    press(w, QEvent::MouseButtonPress);
    press(w, QEvent::MouseButtonRelease);
}

class AboutWindowTest : public ::testing::Test {
protected:
    // While the window in slot is open, a second call returns that same window instead of making
    // another.
    qel::AboutWindow &show() { return qel::showAboutWindow(slot, {qel::popt(), programYear}, nullptr); }
    qel::AboutWindow &open() {
        qel::AboutWindow &w = show();
        w.openAddress = [this](const QUrl &address) {
            opened.push_back(address.toString().toStdString());
            // False reports that the address could not be opened, and the window then stays up.
            return false;
        };
        return w;
    }
    // Declared first, so it is set up before the other members and torn down after them.
    qel::ScopedProgramState state;
    QPointer<qel::AboutWindow> slot;
    std::int16_t programYear = 0;
    std::vector<std::string> opened;
};

TEST_F(AboutWindowTest, TheStartOptionFollowsTheBoxAndAStoredStartTypeBecomesTwo) {
    struct Case {
        std::int16_t stored;
        bool ticked;
        std::int16_t after;
    } cases[] = {{0, false, 0}, {1, true, 2}, {2, true, 2}, {3, true, 2}};
    for (const Case &c : cases) {
        qel::popt().WorkingMode = c.stored;
        qel::AboutWindow &w = open();
        EXPECT_EQ(child<QCheckBox>(w, "DERSTCheck")->isChecked(), c.ticked) << c.stored;
        // Opening alone rewrites the stored value, before any click: 3 becomes 2, while 0 stays.
        // From there the two clicks give 0 and 2 again, or 2 and 0 for a box that began unticked.
        EXPECT_EQ(qel::popt().WorkingMode, c.after) << c.stored;
        child<QCheckBox>(w, "DERSTCheck")->click();
        EXPECT_EQ(qel::popt().WorkingMode, c.ticked ? 0 : 2) << c.stored;
        EXPECT_TRUE(w.isVisible()) << "a click on the box leaves the window open";
        child<QCheckBox>(w, "DERSTCheck")->click();
        EXPECT_EQ(qel::popt().WorkingMode, c.ticked ? 2 : 0) << c.stored;
        // An open window would only be brought forward, so it is closed to let the next case start
        // from its own stored value.
        w.close();
    }
}

TEST_F(AboutWindowTest, ShowsTheVersionAndOpensTheHomePageFromItsLink) {
    qel::AboutWindow &w = open();
    const std::array<std::string, 2> lines = qel::aboutVersionLines(qel::programVersion());
    EXPECT_EQ(child<QLabel>(w, "Versionstext_0")->text().toStdString(), lines[0]);
    EXPECT_EQ(child<QLabel>(w, "Versionstext_1")->text().toStdString(), lines[1]);
    EXPECT_EQ(w.height(), 5070 / 15);

    click(child<QLabel>(w, "Label2"));
    EXPECT_EQ(opened, std::vector<std::string>{qel::popt().HomePageAddress});
    EXPECT_TRUE(w.isVisible()) << "a link that cannot be opened is not told and the window stays";
    EXPECT_EQ(&show(), &w) << "the command brings the open window forward";
    w.close();
}

// The window works on the settings and the year its opener gives, not on the program's own.
TEST_F(AboutWindowTest, TheStartOptionAndTheYearGoToWhatTheOpenerGave) {
    qel::ProgramSettings &program = qel::popt();
    // Set apart from the 1 given below, so a window reading the wrong settings would show an
    // unticked box.
    program.WorkingMode = 0;
    qel::ProgramSettings given(qel::settingsContextOf(qel::state()));
    given.WorkingMode = 1;
    given.HomePageAddress = "http://example.org/given";
    std::int16_t year = 1999;
    QPointer<qel::AboutWindow> own;
    qel::AboutWindow &w = qel::showAboutWindow(own, {given, year}, nullptr);
    w.openAddress = [this](const QUrl &address) {
        opened.push_back(address.toString().toStdString());
        return true;
    };
    EXPECT_EQ(year, 2012);
    EXPECT_TRUE(child<QCheckBox>(w, "DERSTCheck")->isChecked());
    EXPECT_EQ(given.WorkingMode, 2);
    child<QCheckBox>(w, "DERSTCheck")->click();
    EXPECT_EQ(given.WorkingMode, 0);
    click(child<QLabel>(w, "Label2"));
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/given"});
    EXPECT_EQ(program.WorkingMode, 0) << "the program's settings stay as they were";
    EXPECT_EQ(programYear, 0);
    // Closed before given and year, which the window works on, go out of scope.
    w.close();
}

TEST_F(AboutWindowTest, AKeyAPressOnTheWindowTheHeadingOrTheButtonCloses) {
    const std::vector<std::function<void(qel::AboutWindow &)>> closers = {
        [](qel::AboutWindow &w) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(&w, &key);
        },
        [](qel::AboutWindow &w) { press(&w, QEvent::MouseButtonPress); },
        [](qel::AboutWindow &w) { click(child<QLabel>(w, "Label1")); },
        [](qel::AboutWindow &w) { child<QPushButton>(w, "Cancel")->click(); },
    };
    for (size_t i = 0; i < closers.size(); ++i) {
        // A QPointer turns null when the window is deleted, where a plain pointer would dangle at
        // the check below.
        QPointer<qel::AboutWindow> w = &open();
        closers[i](*w);
        // Deferred deletions wait for an event loop that does not run here, so they are delivered
        // by hand. The check then accepts either outcome, a deleted window or a hidden one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!w || !w->isVisible()) << i;
    }
}

} // namespace
