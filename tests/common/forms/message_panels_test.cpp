// The check question, the notice and the short notice that closes by its own timer.
#include "common/forms/message_panels.h"

#include "platform/qt/form.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace {

using plat::twipsToPixels;

// Button rectangle in pixels from a left edge and width in twips; top 120 and height 615 are the
// same for all buttons. At 15 twips to the pixel, twips(120, 2415) is x 8, y 8, width 161, height
// 41.
QRect twips(int left, int width) {
    return {twipsToPixels(left), twipsToPixels(120), twipsToPixels(width), twipsToPixels(615)};
}

// The third button changes the layout of the other two: Command3D1 shrinks from 2415 to 1210 twips
// and Command3D2 moves left from 2520 to 1210 to make room.
TEST(OkForm, TwoButtonsOrThreeInTheirPlaces) {
    qel::ScopedProgramState state;
    qel::Ok_Form two("info", "question", false, [] {});
    two.show();
    EXPECT_FALSE(two.findChild<QPushButton *>("no_check")->isVisible());
    EXPECT_EQ(two.findChild<QPushButton *>("Command3D1")->geometry(), twips(120, 2415));
    EXPECT_EQ(two.findChild<QPushButton *>("Command3D2")->geometry(), twips(2520, 2175));

    qel::Ok_Form three("info", "question", true, [] {});
    three.show();
    EXPECT_TRUE(three.findChild<QPushButton *>("no_check")->isVisible());
    EXPECT_EQ(three.findChild<QPushButton *>("Command3D1")->geometry(), twips(120, 1210));
    EXPECT_EQ(three.findChild<QPushButton *>("Command3D2")->geometry(), twips(1210, 2255));
    EXPECT_EQ(three.findChild<QPushButton *>("no_check")->geometry(), twips(3465, 1125));
}

TEST(OkForm, EachButtonGivesItsAnswerToTheAskingDialog) {
    qel::ScopedProgramState state;
    struct Case {
        std::function<QPushButton *(qel::Ok_Form &)> button;
        std::int16_t answer;
    };
    // The numbers are what callers receive: -1 from Command3D1, 0 from Command3D2 and 12 from
    // no_check, the last being kCheckNoMoreChecks.
    const Case cases[] = {
        {[](qel::Ok_Form &f) { return f.findChild<QPushButton *>("Command3D1"); }, -1},
        {[](qel::Ok_Form &f) { return f.findChild<QPushButton *>("Command3D2"); }, 0},
        {[](qel::Ok_Form &f) { return f.findChild<QPushButton *>("no_check"); }, 12},
    };
    for (const Case &c : cases) {
        // No button gives 99, so an answer left over from the previous case cannot pass for a new
        // one.
        qel::projectGlobals().OkFormAnswer = 99;
        // The modal question is answered once it is shown.
        QTimer::singleShot(0, [&] {
            // AskCheckQuestion() makes the form itself and blocks until it is answered, so the
            // form has to be found among the top-level widgets from inside the modal loop. The
            // timer is therefore queued before the call.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *form = qobject_cast<qel::Ok_Form *>(w); form && form->isVisible())
                    c.button(*form)->click();
        });
        const qel::PanelHandover handover{.normalPointer = [] {},
                                          .answer = &qel::projectGlobals().OkFormAnswer};
        // The answer arrives twice, as the return value and through the handover's pointer, and
        // the two must agree.
        EXPECT_EQ(qel::AskCheckQuestion("info", "question", true, handover), c.answer);
        EXPECT_EQ(qel::projectGlobals().OkFormAnswer, c.answer);
    }
}

TEST(MesForm, LeavesTheAnswerAtNo) {
    qel::ScopedProgramState state;
    // Starts at -1, the answer of the other panel's first button, so that the 0 afterwards proves
    // the notice wrote it.
    qel::projectGlobals().OkFormAnswer = -1;
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<qel::Mes_form *>(w); form && form->isVisible())
                form->findChild<QPushButton *>("Command3D2")->click();
    });
    qel::ShowNotice("info", "text", {.normalPointer = [] {}, .answer = &qel::projectGlobals().OkFormAnswer});
    EXPECT_EQ(qel::projectGlobals().OkFormAnswer, 0);
}

// Clicks the button of the panel of that kind once it is shown.
template <class Panel> void clickWhenShown(const char *button) {
    // Call this before opening the panel: the shot runs in the panel's own event loop. `button` is
    // captured by value because this function has returned by then; the text it points to must
    // still exist, as a string literal does.
    QTimer::singleShot(0, [button] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *panel = qobject_cast<Panel *>(w); panel && panel->isVisible())
                panel->template findChild<QPushButton *>(button)->click();
    });
}

TEST(MessagePanels, TheAnswerAndThePointerGoWhereTheOpenerSays) {
    qel::ScopedProgramState state;
    qel::projectGlobals().OkFormAnswer = 99;
    int pointerResets = 0;
    std::int16_t kept = 5;
    // The answer goes to the local `kept` while the program's own OkFormAnswer stays at 99, which
    // shows that the panels write just where the handover points.
    const qel::PanelHandover handover{[&] { ++pointerResets; }, &kept};

    clickWhenShown<qel::Ok_Form>("no_check");
    EXPECT_EQ(qel::AskCheckQuestion("info", "question", true, handover), qel::kCheckNoMoreChecks);
    EXPECT_EQ(kept, qel::kCheckNoMoreChecks);
    EXPECT_EQ(pointerResets, 2) << "as the question opens and as it is answered";

    clickWhenShown<qel::Mes_form>("Command3D2");
    qel::ShowNotice("info", "text", handover);
    EXPECT_EQ(kept, qel::kCheckNo);
    // The notice resets the pointer twice as well, which brings the shared count from 2 to 4.
    EXPECT_EQ(pointerResets, 4);
    EXPECT_EQ(qel::projectGlobals().OkFormAnswer, 99)
        << "the program's own answer is not the panels' to write";
}

// A main window with its client area, where the notices open.
struct ClientArea {
    // The main window takes ownership of `area` as its central widget, so it is not deleted here.
    // It is shown at once because the notices are placed by its outer size.
    explicit ClientArea(QSize size = {1200, 900}) {
        main.setCentralWidget(area);
        main.resize(size);
        main.show();
    }
    QMainWindow main;
    QMdiArea *area = new QMdiArea;
};

TEST(MessagePanel, StaysUntilItsTimerIsStartedThenCloses) {
    ClientArea client;
    qel::Message m("Läser projektet", *client.area);
    m.show();
    EXPECT_EQ(m.findChild<QLabel *>("text")->text(), "Läser projektet");
    EXPECT_EQ(m.findChild<QLabel *>("text")->font().pointSize(), 12);
    // Showing the notice does not start its timer; it stays open until the opener calls
    // startTimer().
    EXPECT_FALSE(m.Stopme()->isActive());
    EXPECT_EQ(m.Stopme()->interval(), 1200);
    m.startTimer();
    EXPECT_TRUE(m.Stopme()->isActive());
    EXPECT_TRUE(m.isVisible());
    // Its tick, without waiting the 1.2 s for it.
    QMetaObject::invokeMethod(m.Stopme(), "timeout");
    EXPECT_FALSE(m.isVisible());
}

// Both notices are child windows of the main window's client area, framed there, a little left of its
// middle and well above it: Left = dW \ 2 - 50 and Top = dH \ 2 - 300 twips, dW and dH being the main
// window's outer size less the panel's.
TEST(MessagePanels, BothOpenInTheClientAreaWhereTheMainWindowsSizeSays) {
    qel::ScopedProgramState state;
    struct Case {
        const char *panel;
        QSize main;
    };
    // The odd size tests the whole-number halving: a width difference of 501 pixels is 7515 twips,
    // half of that is 3757, and less 50 it is 3707, or 247 pixels.
    const Case cases[] = {{"Message", {1200, 900}}, {"Message_ok", {1200, 900}}, {"Message", {801, 701}}};
    for (const Case &c : cases) {
        ClientArea client(c.main);
        // One branch is cast to the base class because the conditional operator finds no common
        // type for pointers to two sibling classes.
        plat::Form *panel = std::string(c.panel) == "Message"
                                ? static_cast<plat::Form *>(new qel::Message("Visa information", *client.area))
                                : new qel::Message_ok("Visa information", *client.area);
        panel->show();
        ASSERT_TRUE(panel->MDIChild()) << c.panel;
        // The client area is new for each case, so a count of one means that this panel made
        // exactly one child window.
        ASSERT_EQ(client.area->subWindowList().size(), 1) << c.panel;
        QWidget *frame = client.area->subWindowList().front();
        EXPECT_TRUE(frame->isVisible()) << c.panel;
        // The frame holds the panel at the size of its form, its caption the window's.
        EXPECT_EQ(panel->size(), c.panel == std::string("Message") ? QSize(300, 80) : QSize(360, 140));
        EXPECT_GT(frame->width(), panel->width()) << c.panel;
        // In twips, 15 to the pixel, from the outer sizes of both windows.
        const QRect outer = client.main.frameGeometry();
        // The outer sizes, borders included, go into the sum on both sides; the inner sizes would
        // shift the expected place by half the border.
        const int dW = (outer.width() - frame->frameGeometry().width()) * 15;
        const int dH = (outer.height() - frame->frameGeometry().height()) * 15;
        EXPECT_EQ(frame->pos(), QPoint(twipsToPixels(dW / 2 - 50), twipsToPixels(dH / 2 - 300))) << c.panel;
        // For a child window, Left() gives the position of the frame within the client area, in
        // twips.
        EXPECT_DOUBLE_EQ(panel->Left(), frame->x() * 15.0) << c.panel;
        panel->close();
    }
}

// The file's information runs to several lines at the notice's 12 points: the panel grows to show them all,
// with the OK button below them.
TEST(MessagePanels, ALongTextMakesThePanelTallerWithNothingCut) {
    qel::ScopedProgramState state;
    ClientArea client;
    const std::string text =
        "Reading the project file.\nVersion: 201206\nSaved: 2026/12/30 06:30:53\nGeneration: QEL-2007";
    qel::Message notice(text, *client.area);
    qel::Message_ok withOk(text, *client.area);
    for (plat::Form *panel : {static_cast<plat::Form *>(&notice), static_cast<plat::Form *>(&withOk)}) {
        panel->show();
        const QLabel &label = *panel->findChild<QLabel *>("text");
        // The text has three line breaks, so four lines. The label must be at least four line
        // spacings high, and its lower edge must still lie within the panel.
        const int lines = 4;
        EXPECT_GE(label.height(), lines * label.fontMetrics().lineSpacing()) << panel->Name().toStdString();
        EXPECT_LE(label.geometry().bottom(), panel->height()) << panel->Name().toStdString();
        // The button checks apply where the panel has an "ok" button: it must begin below the text
        // and end inside the panel.
        if (auto *ok = panel->findChild<QPushButton *>("ok")) {
            EXPECT_GT(ok->y(), label.geometry().bottom());
            EXPECT_LE(ok->geometry().bottom(), panel->height());
        }
    }
    // 80 pixels is the notice's height with a one-line text, so anything above it shows that the
    // panel grew.
    EXPECT_GT(notice.height(), 80) << "four lines of 12 points";
}

} // namespace

namespace {

// The reader's wait on the file's information: OK, clicked or taken by Enter, ends it at once; else its
// time does, 20 s unless the caller gives another.
TEST(FileNotice, TheReaderWaitsForOkOrUntilTheTimeIsUp) {
    enum class Ends { Click, Enter, Time };
    struct Case {
        Ends by;
        std::optional<std::chrono::milliseconds> waitAtMost;
        int interval;
    };
    // An empty wait stands for the call without a time argument, which must give the default of
    // 20,000 ms; the other two must reach the timer unchanged.
    const Case cases[] = {{Ends::Click, std::nullopt, 20'000},
                          {Ends::Enter, std::chrono::seconds(30), 30'000},
                          {Ends::Time, std::nullopt, 20'000},
                          {Ends::Time, std::chrono::milliseconds(100), 100}};
    for (const Case &c : cases) {
        ClientArea client;
        // These starting values show up a callback that returned early: `shown` would stay false
        // and the interval -1.
        int interval = -1;
        bool shown = false, closedByOk = false;
        // Queued first, because ShowFileNotice() returns only when the notice has ended; the
        // lambda acts on it from within that wait.
        QTimer::singleShot(0, [&] {
            // The notice is a child of the client area and no top-level window, so it is searched
            // for there.
            auto *notice = client.area->findChild<qel::Message_ok *>();
            if (!notice || !notice->isVisible())
                return;
            shown = true;
            auto *timeUp = notice->findChild<QTimer *>("TimeUp");
            // A failure here leaves the lambda and not the whole test, so the notice would then
            // stay until its own time runs out.
            ASSERT_NE(timeUp, nullptr);
            EXPECT_TRUE(timeUp->isActive());
            interval = timeUp->interval();
            auto *ok = notice->findChild<QPushButton *>("ok");
            if (c.by == Ends::Click) {
                ok->click();
            } else if (c.by == Ends::Enter) {
                // The key event is sent straight to the button, so this does not depend on the
                // window system having made the window active.
                ok->setFocus();
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(ok, &enter);
            }
            // Read before the timer is fired by hand, since afterwards the notice is closed in
            // every case. For Ends::Time nothing has touched the button, so it is still visible
            // and this is false.
            closedByOk = !notice->isVisible();
            // The time is up at once where OK did not end the wait.
            if (!closedByOk)
                QMetaObject::invokeMethod(timeUp, "timeout");
        });
        if (c.waitAtMost)
            qel::ShowFileNotice("Visa information", true, *client.area, *c.waitAtMost);
        else
            qel::ShowFileNotice("Visa information", true, *client.area);
        EXPECT_TRUE(shown) << c.interval;
        EXPECT_EQ(closedByOk, c.by != Ends::Time) << c.interval;
        EXPECT_EQ(interval, c.interval);
        // Deletions asked for with deleteLater() wait for an event loop, and none runs here after
        // the call. Sending them now lets the next two checks see that neither the notice nor its
        // frame is left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(client.area->findChild<qel::Message_ok *>(), nullptr) << c.interval;
        EXPECT_TRUE(client.area->subWindowList().isEmpty()) << c.interval;
    }
}

} // namespace
