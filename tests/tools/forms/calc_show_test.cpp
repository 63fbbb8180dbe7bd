// The active-cooling step's progress window: its bar by class, its text, and a run of the program
// showing it and closing it again.
#include "tools/forms/calc_show.h"

#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using namespace qel;

class CalcShowWindow : public qeltest::CalculatedProgram {};

// The program serving its messages: the window system's first, then what they set off.
void serveMessages() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// Counts a window's hidings.
struct Hides : QObject {
    bool eventFilter(QObject *, QEvent *e) override {
        count += e->type() == QEvent::Hide;
        return false;
    }
    int count = 0;
};

TEST_F(CalcShowWindow, TheBarFollowsTheClassesOfTheRange) {
    CalcShow w(popt().Language());
    struct Case {
        int lo, hi, c;
        double twips;
        int pixels;
    };
    const Case cases[] = {
        {-30, 40, -30, 0, 0},     {-30, 40, 5, 1867.5, 125}, {-30, 40, 40, 3735, 249},
        {-30, 40, 12, 2241, 149}, {0, 10, 1, 373.5, 25},
    };
    for (const Case &k : cases) {
        w.setShare(static_cast<double>(k.c - k.lo) / (k.hi - k.lo));
        EXPECT_DOUBLE_EQ(w.barTwips(), k.twips) << k.c;
        EXPECT_NEAR(w.FV()->width(), k.pixels, 1) << k.c;
    }
    // The bar lies inside the trough, 120 twips in from its frame.
    EXPECT_EQ(w.FV()->x(), 8);
    EXPECT_EQ(w.FV()->height(), 33);
}

// Counts the paintings of widgets.
class Paints : public QObject {
public:
    explicit Paints(std::initializer_list<QWidget *> widgets) {
        for (QWidget *w : widgets)
            w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// The window as it stands on the screen (its backing store), not as a fresh rendering of its widgets.
QImage onScreen(QWidget &w) {
    return w.screen()->grabWindow(w.winId()).toImage();
}

// The red pixels of the row through the middle of the trough, and where the first of them lies.
struct RedRun {
    int first = -1, count = 0;
};
RedRun redInTrough(CalcShow &w) {
    const QImage shot = onScreen(w);
    const QWidget &trough = *w.FV()->parentWidget();
    const int y = trough.mapTo(&w, QPoint(0, trough.height() / 2)).y();
    RedRun run;
    for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, y) == 0xFFFF0000u) {
            if (run.first < 0)
                run.first = x;
            ++run.count;
        }
    return run;
}

// A class that moves the bar by less than a pixel leaves the window as it is drawn: it is not painted
// again. Each bar the user would see differently is painted at once, and only the bar: the heading is
// left as drawn.
TEST_F(CalcShowWindow, TheBarIsPaintedOnlyWhenItLooksDifferent) {
    CalcShow w(popt().Language());
    w.show();
    QApplication::processEvents(); // the window on the screen: a hidden one paints nothing
    Paints bar({w.FV(), w.FV()->parentWidget()});
    Paints heading({w.descr()});
    struct Step {
        double share;
        int pixels; // 3735 twips at 15 a pixel: share * 249
        bool painted;
    };
    const Step steps[] = {
        {0.5, 125, true},    // 1867.5 twips
        {0.501, 125, false}, // 1871.2
        {0.502, 125, false}, // 1875.0
        {0.51, 127, true},   // 1904.9
        {0.51, 127, false},  // the same class again
        {0.0, 0, true},      // the next run's empty bar
    };
    for (const Step &s : steps) {
        const int before = bar.count;
        w.setShare(s.share);
        EXPECT_EQ(w.FV()->width(), s.pixels) << s.share;
        EXPECT_DOUBLE_EQ(w.barTwips(), s.share * CalcShow::kFullBarTwips) << s.share;
        EXPECT_EQ(bar.count > before, s.painted) << s.share;
    }
    EXPECT_EQ(heading.count, 0);
}

// What the screen shows after each class, painted at once without the message loop: a red bar from the
// trough's inner edge exactly as wide as the share gives it, whether it grew or went back.
TEST_F(CalcShowWindow, TheScreenShowsTheBarAsWideAsTheShareAtOnce) {
    CalcShow w(popt().Language());
    w.show();
    QApplication::processEvents();
    const QWidget &trough = *w.FV()->parentWidget();
    const int inner = trough.mapTo(&w, QPoint(8, 0)).x(); // 120 twips in from the frame
    ASSERT_EQ(redInTrough(w).count, 0);
    struct Step {
        double share;
        int pixels; // share * 3735 twips at 15 a pixel, rounded
    };
    const Step steps[] = {
        {0.2, 50},  // 747 twips
        {0.21, 52}, // 784.35: a strip of two pixels added
        {0.5, 125}, // 1867.5
        {1.0, 249}, // the full trough
        {0.3, 75},  // back: 1120.5
        {0.0, 0},   // empty again
        {0.04, 10}, // 149.4
    };
    for (const Step &s : steps) {
        w.setShare(s.share);
        const RedRun run = redInTrough(w);
        EXPECT_EQ(run.count, s.pixels) << s.share;
        if (s.pixels > 0) {
            EXPECT_EQ(run.first, inner) << s.share;
        }
    }
}

TEST_F(CalcShowWindow, ItsTextIsTheLanguagesOrElseTheBuiltInOne) {
    Language &l = popt().Language();
    ASSERT_EQ(l.Strings(5298), "<5298>");
    {
        CalcShow w(l);
        EXPECT_EQ(w.descr()->text().toStdString(), "BERÄKNING PÅGÅR");
    }
    EXPECT_EQ(l.Strings(5298), "BERÄKNING PÅGÅR");
    l.setStrings(5298, "CALCULATING");
    CalcShow w(l);
    EXPECT_EQ(w.descr()->text().toStdString(), "CALCULATING");
}

// Counts the brackets around what the program's window does.
class Watched : public CoolingProgress {
public:
    explicit Watched(CoolingProgress &inner) : inner_(inner) {}
    void begin() override {
        ++begins;
        shares.emplace_back();
        inner_.begin();
    }
    void classDone(double share) override {
        shares.back().push_back(share);
        inner_.classDone(share);
    }
    void end() override {
        ++ends;
        inner_.end();
    }
    int begins = 0, ends = 0;
    std::vector<std::vector<double>> shares;

private:
    CoolingProgress &inner_;
};

TEST_F(CalcShowWindow, ARecalculationShowsItForEachCallOfTheStepAndClosesIt) {
    CalcShowProgress window([]() -> Language & { return popt().Language(); });
    Watched watched(window);
    state->calculation.coolingProgress = &watched;
    bool shot = false, visible = true;
    window.optionalSeen = [&](CalcShow &w) {
        visible = visible && w.isVisible();
        if (!shot && w.barTwips() >= CalcShow::kFullBarTwips / 2) {
            shot = true;
            check(w, "English");
        }
    };
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNU_recalc");
    ASSERT_NE(entry, nullptr);
    entry->setVisible(true); // hidden in the design
    entry->trigger();
    state->calculation.coolingProgress = nullptr;
    ASSERT_GE(watched.begins, 1);
    EXPECT_EQ(watched.ends, watched.begins);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(visible);
    for (const auto &run : watched.shares) {
        ASSERT_FALSE(run.empty());
        EXPECT_EQ(run.front(), 0.0);
        EXPECT_EQ(run.back(), 1.0);
    }
    // Back in the message loop after the command, the window is gone.
    serveMessages();
    EXPECT_EQ(qeltest::topLevel<CalcShow>("CALCSHOW"), nullptr);
}

// Between two calls of the step the window is closed; the next call shows it as loaded anew: the heading
// the language has then, the bar empty. A call closes it when the program next serves its messages, as the
// screen shows nothing new before that; a call that follows at once keeps it on the screen, loaded anew.
TEST_F(CalcShowWindow, EachCallOfTheStepShowsItAsNewlyLoaded) {
    for (const bool servedBetween : {true, false}) {
        SCOPED_TRACE(servedBetween ? "messages served between the calls" : "the next call at once");
        Language &l = popt().Language();
        l.setStrings(5298, "BERÄKNING PÅGÅR");
        CalcShowProgress progress([&l]() -> Language & { return l; });
        Hides hides;
        progress.begin();
        progress.classDone(1.0);
        CalcShow *first = qeltest::topLevel<CalcShow>("CALCSHOW");
        ASSERT_NE(first, nullptr);
        first->installEventFilter(&hides);
        EXPECT_NEAR(first->FV()->width(), 249, 1);
        serveMessages(); // the screen shows it
        progress.end();
        if (servedBetween) {
            serveMessages();
            EXPECT_EQ(qeltest::topLevel<CalcShow>("CALCSHOW"), nullptr);
        }

        l.setStrings(5298, "CALCULATING");
        progress.begin();
        CalcShow *again = qeltest::topLevel<CalcShow>("CALCSHOW");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->descr()->text().toStdString(), "CALCULATING");
        EXPECT_EQ(again->FV()->width(), 0);
        EXPECT_DOUBLE_EQ(again->barTwips(), 0);
        EXPECT_EQ(hides.count, servedBetween ? 1 : 0);
        serveMessages();
        progress.end();
        EXPECT_NE(qeltest::topLevel<CalcShow>("CALCSHOW"), nullptr) << "closed only when messages are served";
        serveMessages();
        EXPECT_EQ(qeltest::topLevel<CalcShow>("CALCSHOW"), nullptr);
        EXPECT_EQ(hides.count, servedBetween ? 2 : 1);
    }
}

// Closed before the window system has put it on the screen, the window goes once it is there: taken off
// earlier, the window system's word that it is on the screen would come after, and the next call would
// show a window the toolkit counts as shown.
TEST_F(CalcShowWindow, ClosedBeforeItIsOnTheScreenItGoesOnceItIsThere) {
    CalcShowProgress progress([]() -> Language & { return popt().Language(); });
    progress.begin();
    CalcShow *shown = qeltest::topLevel<CalcShow>("CALCSHOW");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->windowHandle(), nullptr);
    ASSERT_FALSE(shown->windowHandle()->isExposed());
    progress.end();
    QCoreApplication::sendPostedEvents(); // the close comes before the window system's word
    EXPECT_NE(qeltest::topLevel<CalcShow>("CALCSHOW"), nullptr);
    serveMessages();
    EXPECT_EQ(qeltest::topLevel<CalcShow>("CALCSHOW"), nullptr);

    // A call before the word comes keeps it, and closes it as any call does.
    progress.begin();
    progress.end();
    QCoreApplication::sendPostedEvents();
    progress.begin();
    serveMessages();
    EXPECT_NE(qeltest::topLevel<CalcShow>("CALCSHOW"), nullptr);
    progress.end();
    serveMessages();
    EXPECT_EQ(qeltest::topLevel<CalcShow>("CALCSHOW"), nullptr);
}

// The window offers no commands: the window system is asked to give it neither the pointer nor the keys,
// and to leave the user's window active when a run shows it. Each call brings it in front of the windows
// shown since the last one, the main window among them.
TEST_F(CalcShowWindow, EachCallShowsItInFrontAskingForNoInputAndNoActivation) {
    CalcShowProgress progress([]() -> Language & { return popt().Language(); });
    struct Raises : QObject {
        bool eventFilter(QObject *, QEvent *e) override {
            count += e->type() == QEvent::ZOrderChange;
            return false;
        }
        int count = 0;
    } raises;
    for (int call = 0; call < 2; ++call) {
        progress.begin();
        CalcShow *shown = qeltest::topLevel<CalcShow>("CALCSHOW");
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->windowHandle(), nullptr);
        const Qt::WindowFlags asked = shown->windowHandle()->flags();
        EXPECT_TRUE(asked.testFlag(Qt::WindowTransparentForInput)) << call;
        EXPECT_TRUE(asked.testFlag(Qt::WindowDoesNotAcceptFocus)) << call;
        EXPECT_TRUE(shown->windowHandle()->property("_q_showWithoutActivating").toBool()) << call;
        if (call == 0)
            shown->installEventFilter(&raises);
        else
            EXPECT_EQ(raises.count, 1) << "the second call brings it to the front";
        progress.end();
    }
}

TEST_F(CalcShowWindow, InSwedishItsTextIsWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    CalcShow w(popt().Language());
    w.show();
    w.setShare(0.5);
    check(w, "Svenska");
}

} // namespace
