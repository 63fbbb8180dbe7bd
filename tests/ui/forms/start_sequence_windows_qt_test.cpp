// The start-up sequence's windows on Qt: what the sequence asks of the start window arrives on its
// controls, and the start menu's wait ends only through the timer and a choice.
#include "ui/forms/program_windows_state.h"
#include "ui/forms/start_sequence_windows_qt.h"

#include "common/forms/window_slot.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"
#include "startup/welcome_choice.h"
#include "support/manual_clock.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/welcome_panel.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class StartSequenceWindowsQt : public ::testing::Test {
protected:
    StartSequenceWindowsQt() {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        state->clock = &clock;
        qel::createProgramSettings();
        windows.startWindowState().endProgram = [this] { ++ends; };
    }

    qel::Present &startWindow() {
        qel::Present *w = windows.startWindow();
        if (!w)
            throw std::logic_error("the start window is not loaded");
        return *w;
    }
    static void press(QWidget *target) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
    }
    qel::StartMenuWait menuWait() const {
        return {clock.now(), "Steg i sekvens II:2745", "Steg i sekvens II:4341", "Steg i sekvens III:6339"};
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    qeltest::ManualClock clock;
    std::unique_ptr<qel::Grunden> main;
    qel::QtStartSequenceWindows windows{[this]() -> qel::Grunden & {
        if (!main)
            main = std::make_unique<qel::Grunden>();
        return *main;
    }};
    int ends = 0;
};

TEST_F(StartSequenceWindowsQt, TheViewArrivesOnTheControls) {
    qel::StartWindowView view;
    view.visible = true;
    view.progressText = "Startar QEL ...";
    view.progressMarked = true;
    view.versionCaption = "Version 2012Beta:7";
    view.releasedCaption = "Testutgåva, skapad 2012-12-03";
    view.releasedLeftTwips = 0;
    view.templateNames = {"Kontor", "Bostad", "Skola"};
    view.restoreLatestVisible = false;
    view.stepLabelVisible = true;
    view.stepLabelText = "Steg 2";
    windows.showStartWindow(view);
    qel::Present &w = startWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.label("VadSker")->text(), "Startar QEL ...");
    EXPECT_TRUE(w.pic("pip", 1)->styleSheet().contains("#00FF00"));
    EXPECT_EQ(w.label("NewVersionX", 0)->text(), "Version 2012Beta:7");
    EXPECT_EQ(w.label("NewVersionX", 1)->text(), "Version 2012Beta:7");
    EXPECT_DOUBLE_EQ(w.label("Released")->Left(), 0);
    EXPECT_EQ(w.TextIn(1)->text(), "Bostad");
    EXPECT_FALSE(w.TextIn(6)->isVisible());
    EXPECT_EQ(w.label("Label2Programstart_step_2")->text(), "Steg 2");

    // A release version: the creation text starts at 3480 twips and reaches the frame's inner edge.
    view.releasedLeftTwips = 3480;
    view.restoreLatestVisible = true;
    windows.showStartWindow(view);
    const double inner = plat::pixelsToTwips(w.pic("Vram")->contentsRect().width());
    EXPECT_DOUBLE_EQ(w.label("Released")->Left(), 3480);
    EXPECT_NEAR(w.label("Released")->Width(), inner - 3480, plat::twipsPerPixel);
    EXPECT_TRUE(w.TextIn(6)->isVisible());
}

TEST_F(StartSequenceWindowsQt, TheOpeningPictureShrinksAwayOneYieldAStep) {
    windows.showStartWindow({});
    const int before = loop.yields();
    windows.shrinkOpeningPicture();
    const double inner = plat::pixelsToTwips(startWindow().height());
    EXPECT_EQ(loop.yields() - before, static_cast<int>((inner - 1) / 100) + 1);
    EXPECT_FALSE(startWindow().pic("MyFront")->isVisible());
}

// What the shrinking picture uncovers is the window itself as soon as the picture is gone, by a click on it
// half-way or at the end: a choice under the mouse lights up where the user sees it.
TEST_F(StartSequenceWindowsQt, TheWindowUnderTheOpeningPictureIsLiveOnceThePictureIsGone) {
    qel::StartWindowView view;
    view.visible = true;
    windows.showStartWindow(view);
    qel::Present &w = startWindow();
    auto shown = [&w](int choice) {
        const QRect box = w.TextIn(choice)->geometry();
        return w.grab().toImage().pixelColor(box.left() + 4, box.center().y());
    };
    bool frontHidden = false;
    QColor lit;
    loop.post([&] {
        press(w.pic("MyFront"));
        frontHidden = w.pic("MyFront")->isHidden();
        loop.post([&] {
            w.colourChoices(0);
            lit = shown(0);
        });
    });
    windows.shrinkOpeningPicture();
    EXPECT_TRUE(frontHidden) << "a click hides the picture at once";
    EXPECT_EQ(lit, QColor(Qt::white));

    windows.showStartWindow(view);
    windows.shrinkOpeningPicture();
    w.colourChoices(1);
    EXPECT_EQ(shown(1), QColor(Qt::white));
    EXPECT_NE(shown(0), QColor(Qt::white));
}

// Half-way, what the picture has uncovered (an L of two rectangles, repainted as one region) shows the
// window as it is without the picture, pixel for pixel.
TEST_F(StartSequenceWindowsQt, TheStripTheShrinkingPictureUncoversIsTheWindowBeneath) {
    qel::StartWindowView view;
    view.visible = true;
    view.templateNames = {"Kontor", "Bostad", "Skola"};
    windows.showStartWindow(view);
    qel::Present &w = startWindow();
    QWidget *front = w.pic("MyFront");
    front->hide();
    const QImage beneath = w.grab().toImage();
    front->show();

    int steps = 0;
    QRegion uncovered;
    QImage painted;
    std::function<void()> step = [&] {
        if (++steps < 10) {
            loop.post(step);
            return;
        }
        uncovered = QRegion(w.rect()) - front->geometry();
        QPixmap picture(w.size());
        picture.fill(Qt::magenta);
        w.render(&picture, {}, uncovered);
        painted = picture.toImage();
    };
    loop.post(step);
    windows.shrinkOpeningPicture();

    ASSERT_EQ(uncovered.rectCount(), 2) << "the picture is still there, in the window's top left corner";
    int differing = 0;
    for (const QRect &r : uncovered)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                differing += painted.pixel(x, y) != beneath.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// The controls of a window that Qt paints while the log is alive.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget &window) {
        for (QWidget *w : window.findChildren<QWidget *>())
            w->installEventFilter(this);
    }
    std::set<QWidget *> painted;

    // The names of those painted outside rect (window coordinates).
    std::set<std::string> paintedOutside(const QWidget &window, const QRect &rect) const {
        std::set<std::string> names;
        for (QWidget *w : painted)
            if (!QRect(w->mapTo(&window, QPoint()), w->size()).intersects(rect))
                names.insert(w->objectName().toStdString());
        return names;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted.insert(static_cast<QWidget *>(watched));
        return false;
    }
};

// While the opening picture covers the window, a new progress text is set beneath it and nothing is
// painted for it; the picture gone, the label shows the last text.
TEST_F(StartSequenceWindowsQt, AProgressTextUnderTheOpeningPicturePaintsOnceUncovered) {
    qel::StartWindowView view;
    view.visible = true;
    view.progressText = "Startar QEL ...";
    windows.showStartWindow(view);
    qel::Present &w = startWindow();
    QApplication::processEvents(); // the first paint, of the opening picture

    PaintLog log(w);
    for (const char *text : {"Läser fönsterbiblioteket", "Läser materialbiblioteket"}) {
        view.progressText = text;
        windows.showStartWindow(view);
        QApplication::processEvents();
    }
    EXPECT_EQ(w.label("VadSker")->text(), "Läser materialbiblioteket");
    EXPECT_EQ(log.painted.size(), 0u) << "painted beneath the picture";

    windows.shrinkOpeningPicture();
    QApplication::processEvents();
    EXPECT_TRUE(log.painted.count(w.label("VadSker")));
}

// At the end of the shrink the window keeps what the picture of it shows, without painting its controls
// again; a choice lit while the picture covered the window is painted where the user sees it.
TEST_F(StartSequenceWindowsQt, TheShrunkPictureLeavesTheWindowAsItIsOnTheScreen) {
    struct Case {
        const char *name;
        int litMidway; // the choice lit half-way through the shrink, -1 none
    };
    for (const Case &c : {Case{"nothing changes", -1}, Case{"a choice lights up", 2}}) {
        SCOPED_TRACE(c.name);
        qel::StartWindowView view;
        view.visible = true;
        view.progressText = "Startar QEL ...";
        view.templateNames = {"Kontor", "Bostad", "Skola"};
        windows.showStartWindow(view);
        qel::Present &w = startWindow();
        w.pic("MyFront")->setVisible(true);
        // The mouse off the window: an item it enters as the picture uncovers it would light up.
        QCursor::setPos(w.mapToGlobal(QPoint(w.width() + 40, w.height() + 40)));
        w.colourChoices(-1);
        QApplication::processEvents();

        // Each step paints what it uncovers, as the program's message loop does.
        const int total = static_cast<int>((plat::pixelsToTwips(w.height()) - 1) / 100) + 1;
        int steps = 0;
        std::function<void()> step = [&] {
            QApplication::processEvents();
            if (++steps == total / 2 && c.litMidway >= 0)
                w.colourChoices(c.litMidway);
            if (steps < total)
                loop.post(step);
        };
        loop.post(step);
        windows.shrinkOpeningPicture();
        PaintLog log(w);
        QApplication::processEvents();
        // Only what the picture's last step still hid is painted anew.
        const std::set<std::string> paintedAgain = log.paintedOutside(w, w.pic("MyFront")->geometry());

        const QImage onScreen =
            w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage window = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(onScreen.size(), window.size());
        int differing = 0;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x)
                differing += onScreen.pixel(x, y) != window.pixel(x, y);
        EXPECT_EQ(differing, 0) << "the screen shows the window as it is";
        if (c.litMidway < 0) {
            EXPECT_EQ(paintedAgain, std::set<std::string>{});
        } else {
            const QRect box = w.TextIn(c.litMidway)->geometry();
            EXPECT_EQ(onScreen.pixelColor(box.left() + 4, box.center().y()), QColor(Qt::white));
        }
    }
}

// Each show passes the whole view: one that changes only the progress text repaints that label and what
// shows through it, nothing elsewhere in the window.
TEST_F(StartSequenceWindowsQt, AShowRepaintsOnlyWhatItsViewChanged) {
    qel::StartWindowView view;
    view.visible = true;
    view.progressMarked = true;
    view.versionCaption = "Version 2012:1:7";
    view.releasedCaption = "Skapad 2012-12-03";
    view.releasedLeftTwips = 3480;
    view.templateNames = {"Kontor", "Bostad", "Skola"};
    view.stepLabelVisible = true;
    view.stepLabelText = "Steg 2";
    windows.showStartWindow(view);
    windows.shrinkOpeningPicture();
    qel::Present &w = startWindow();
    QApplication::processEvents();

    PaintLog log(w);
    view.progressText = "Läser klimatfiler";
    windows.showStartWindow(view);
    QApplication::processEvents();
    plat::Label &label = *w.label("VadSker");
    EXPECT_TRUE(log.painted.count(&label));
    EXPECT_EQ(log.paintedOutside(w, QRect(label.mapTo(&w, QPoint()), label.size())), std::set<std::string>{});
    EXPECT_EQ(w.TextIn(2)->text(), "Skola");
    EXPECT_TRUE(w.pic("pip", 1)->styleSheet().contains("#00FF00"));
}

TEST_F(StartSequenceWindowsQt, TheMenuComesAfterTheTimerAndTheWaitEndsWithAChoice) {
    qel::StartWindowView view;
    view.visible = true;
    windows.showStartWindow(view);
    qel::Present &w = startWindow();
    bool menuBeforeTimer = false;
    loop.post([&] {
        menuBeforeTimer = w.DERSTCheck()->isVisible();
        // Keys and clicks on the information panel do nothing while the start runs.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(&w, &key);
        press(w.label("VadSker"));
        clock.advance(999ms);
    });
    loop.post([&] { clock.advance(1ms); });
    // The message loop runs once while the label shows the menu text, then the choice text stands.
    loop.post([&] {
        EXPECT_EQ(w.label("Label2Programstart_step_2")->text(), "Steg i sekvens II:4341");
        loop.post([&] {
            EXPECT_EQ(w.label("Label2Programstart_step_2")->text(), "Steg i sekvens III:6339");
            w.DERSTCheck()->click();
            press(w.TextIn(2));
        });
    });
    const qel::StartChoice choice = windows.waitForStartChoice(menuWait());
    EXPECT_FALSE(menuBeforeTimer);
    EXPECT_EQ(choice.SelType, 2);
    EXPECT_EQ(choice.SetMode, 2);
    EXPECT_TRUE(choice.skipMenuTicked);
    EXPECT_TRUE(windows.startWindow()) << "the window stays until the sequence closes it";
    EXPECT_FALSE(w.pic("Panel3D1")->isVisible());
    EXPECT_TRUE(w.label("DERST", 0)->isVisible());
    EXPECT_EQ(ends, 0);

    windows.closeStartWindow();
    QApplication::processEvents();
    EXPECT_FALSE(windows.startWindow());
    EXPECT_EQ(ends, 0) << "the program closing its start window ends nothing";
}

TEST_F(StartSequenceWindowsQt, TheFileInformationPanelCoversTheWindowUntilItsOkOrItsTimer) {
    qel::StartWindowView view;
    view.visible = true;
    windows.showStartWindow(view);
    qel::Present &w = startWindow();
    // The user presses Ok after ten seconds.
    bool shownWhileWaiting = false;
    loop.post([&] {
        shownWhileWaiting = w.pic("Message")->isVisible();
        EXPECT_EQ(w.label("MessageText")->text(), "Filen är sparad av version 2001");
        clock.advance(10s);
    });
    loop.post([&] { w.find<plat::CommandButton>("MessageOk")->click(); });
    qel::ShowStartFileInformation(windows, "Filen är sparad av version 2001");
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_FALSE(w.pic("Message")->isVisible());
    EXPECT_EQ(loop.pending(), 0u);

    // Nobody presses it: the panel goes after twenty seconds.
    loop.post([&] { clock.advance(19s); });
    loop.post([&] {
        shownWhileWaiting = w.pic("Message")->isVisible();
        clock.advance(1s);
    });
    qel::ShowStartFileInformation(windows, "Andra filen");
    EXPECT_TRUE(shownWhileWaiting) << "still there after 19 seconds";
    EXPECT_FALSE(w.pic("Message")->isVisible());
    EXPECT_EQ(ends, 0);
}

TEST_F(StartSequenceWindowsQt, ShuttingDownOrClosingDuringTheWaitAnswersNoChoice) {
    for (bool closeBox : {false, true}) {
        windows.showStartWindow({});
        qel::Present &w = startWindow();
        loop.post([&] { clock.advance(1s); });
        loop.post([&] {
            if (closeBox)
                w.close();
            else
                w.ShutDown()->click();
        });
        const qel::StartChoice choice = windows.waitForStartChoice(menuWait());
        EXPECT_TRUE(choice.ended()) << closeBox;
        windows.closeStartWindow();
        QApplication::processEvents();
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(StartSequenceWindowsQt, TheMainWindowShowsWithTheWelcomePanelWaiting) {
    qel::mainModule().WelcomeState = qel::kWelcomeChosen; // as the start menu leaves it
    qel::programWindows().welcome().state.endProgram = [this] { ++ends; };
    windows.showMainWindow();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    ASSERT_TRUE(qel::programWindows().welcome().isLoaded());
    EXPECT_EQ(qel::mainModule().WelcomeState, qel::kWelcomeWaiting);
    EXPECT_FALSE(main->menuAction("MNUFile")->isEnabled());
}

// The window's load, activation and the panel's lock change the menu bar while its layout is held: once
// shown, every visible title has room for its text, each right of the one before, and hidden ones none.
TEST_F(StartSequenceWindowsQt, TheMainWindowsMenuBarIsLaidOutForWhatItsShowLeftInIt) {
    // The shipped texts: the activation turns the titles' text numbers into words of other widths.
    qel::popt().GetAdress().Language().Dir = (fs::path(QEL_SOURCE_DIR) / "data" / "Language").string();
    std::string file = "English.cod";
    ASSERT_EQ(qel::popt().Language().SetLanguage(file), 2);
    windows.showMainWindow();
    ASSERT_TRUE(main);
    QMenuBar *bar = main->menuBar();
    const QFontMetrics metrics(bar->font());
    int right = -1;
    int laidOut = 0;
    for (QAction *a : bar->actions()) {
        const QString text = QString(a->text()).remove('&');
        SCOPED_TRACE(text.toStdString());
        const QRect r = bar->actionGeometry(a);
        if (!a->isVisible()) {
            EXPECT_TRUE(r.isEmpty());
            continue;
        }
        EXPECT_GE(r.width(), metrics.horizontalAdvance(text));
        EXPECT_GT(r.left(), right);
        right = r.right();
        ++laidOut;
    }
    EXPECT_GT(laidOut, 0);
}

TEST_F(StartSequenceWindowsQt, TheMainWindowsUnloadOfTheStartWindowReachesIt) {
    windows.showStartWindow({});
    windows.showMainWindow();
    ASSERT_TRUE(windows.startWindow());
    qel::mainWindowState().controls->unloadStartWindow();
    QApplication::processEvents();
    EXPECT_FALSE(windows.startWindow());
    EXPECT_EQ(ends, 0);
}

// The whole start through these windows: the user waits for the menu and picks the second template.
TEST_F(StartSequenceWindowsQt, TheStartRunsThroughTheRealWindows) {
    qeltest::TempDir root;
    const fs::path dataRoot = root / "data";
    fs::create_directories(dataRoot / "Language");
    std::vector<std::string> log;
    qel::StartSequenceInputs in;
    in.backupFolder = root / "backup";
    in.workFolder = root / "work";
    in.localeLanguage = "English";
    qel::StartSteps &s = in.steps;
    s.createSettings = [&](const std::string &) {
        qel::ProgramSettings &p = qel::popt();
        p.NewSets(dataRoot.string());
        p.Wsx = dataRoot.string();
        qeltest::writeAll(dataRoot / "Language" / "English.cod", "QEL language file\r\n222\tNew project\r\n");
        p.GetAdress().Language().Dir = (dataRoot / "Language").string();
        std::string file = "English.cod";
        p.Language().SetLanguage(file);
        return qel::StartOutcome::Run;
    };
    s.initProgram = [&] { log.push_back("init"); };
    s.readTemplate = [&](const std::string &path) { log.push_back("read " + path); };
    s.buildTemplate = [&](int k) { log.push_back("build " + std::to_string(k)); };
    s.chooseProjectFile = [] { return std::optional<std::string>(); };
    s.openChosenProject = [&](const std::string &path) { log.push_back("open " + path); };
    s.calculate = [&](const std::string &from) { log.push_back("calc " + from); };
    s.applyPresentationMode = [] {};
    s.openCommandLineProject = [] { return std::int16_t{1}; };
    s.newProject = [] {};
    s.activateFromStart = [](bool) {};
    prompt.okBoxesAnswerThemselves();

    bool offeredAfterTimer = false;
    std::function<void()> user = [&] {
        qel::Present *w = windows.startWindow();
        if (w && w->TextIn(1)->isVisible() && w->DERSTCheck()->isVisible()) {
            offeredAfterTimer = windows.startWindowState().v.TimerBaseV == 1;
            press(w->TextIn(1));
            return;
        }
        clock.advance(100ms);
        loop.post(user);
    };
    loop.post(user);
    const qel::StartResult result = qel::RunStartSequence(windows, in);
    EXPECT_EQ(result.end, qel::StartEnd::MainWindowShown);
    EXPECT_TRUE(offeredAfterTimer);
    EXPECT_NE(std::find(log.begin(), log.end(), "build 2"), log.end());
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    // The start window goes at the tick of the main window's timer, 100 ms after the sequence's end.
    auto *grunTimer = main->findChild<QTimer *>("grunTimer");
    ASSERT_NE(grunTimer, nullptr);
    EXPECT_TRUE(grunTimer->isActive());
    EXPECT_EQ(grunTimer->interval(), 100);
    grunTimer->stop();
    QApplication::processEvents();
    EXPECT_TRUE(windows.startWindow()) << "the start window stays until the tick";
    QMetaObject::invokeMethod(grunTimer, "timeout");
    QApplication::processEvents();
    EXPECT_FALSE(windows.startWindow());
    EXPECT_TRUE(qel::programWindows().welcome().isLoaded());
    EXPECT_EQ(ends, 0);
}

} // namespace
