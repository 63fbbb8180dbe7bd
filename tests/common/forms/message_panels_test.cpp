// The check question, the notice and the short notice that closes by its own timer.
#include "common/forms/message_panels.h"

#include "platform/qt/form.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using plat::twipsToPixels;

QRect twips(int left, int width) {
    return {twipsToPixels(left), twipsToPixels(120), twipsToPixels(width), twipsToPixels(615)};
}

TEST(OkForm, TwoButtonsOrThreeInTheirPlaces) {
    qel::ScopedProgramState state;
    qel::Ok_Form two("info", "question", false);
    two.show();
    EXPECT_FALSE(two.findChild<QPushButton *>("no_check")->isVisible());
    EXPECT_EQ(two.findChild<QPushButton *>("Command3D1")->geometry(), twips(120, 2415));
    EXPECT_EQ(two.findChild<QPushButton *>("Command3D2")->geometry(), twips(2520, 2175));

    qel::Ok_Form three("info", "question", true);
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
    const Case cases[] = {
        {[](qel::Ok_Form &f) { return f.findChild<QPushButton *>("Command3D1"); }, -1},
        {[](qel::Ok_Form &f) { return f.findChild<QPushButton *>("Command3D2"); }, 0},
        {[](qel::Ok_Form &f) { return f.findChild<QPushButton *>("no_check"); }, 12},
    };
    for (const Case &c : cases) {
        qel::projectGlobals().OkFormAnswer = 99;
        // The modal question is answered once it is shown.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *form = qobject_cast<qel::Ok_Form *>(w); form && form->isVisible())
                    c.button(*form)->click();
        });
        EXPECT_EQ(
            qel::AskCheckQuestion("info", "question", true, {.answer = &qel::projectGlobals().OkFormAnswer}),
            c.answer);
        EXPECT_EQ(qel::projectGlobals().OkFormAnswer, c.answer);
    }
}

TEST(MesForm, LeavesTheAnswerAtNo) {
    qel::ScopedProgramState state;
    qel::projectGlobals().OkFormAnswer = -1;
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<qel::Mes_form *>(w); form && form->isVisible())
                form->findChild<QPushButton *>("Command3D2")->click();
    });
    qel::ShowNotice("info", "text", {.answer = &qel::projectGlobals().OkFormAnswer});
    EXPECT_EQ(qel::projectGlobals().OkFormAnswer, 0);
}

// Clicks the button of the panel of that kind once it is shown.
template <class Panel> void clickWhenShown(const char *button) {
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
    const qel::PanelHandover handover{[&] { ++pointerResets; }, &kept};

    clickWhenShown<qel::Ok_Form>("no_check");
    EXPECT_EQ(qel::AskCheckQuestion("info", "question", true, handover), qel::kCheckNoMoreChecks);
    EXPECT_EQ(kept, qel::kCheckNoMoreChecks);
    EXPECT_EQ(pointerResets, 2) << "as the question opens and as it is answered";

    clickWhenShown<qel::Mes_form>("Command3D2");
    qel::ShowNotice("info", "text", handover);
    EXPECT_EQ(kept, qel::kCheckNo);
    EXPECT_EQ(pointerResets, 4);
    EXPECT_EQ(qel::projectGlobals().OkFormAnswer, 99)
        << "the program's own answer is not the panels' to write";
}

TEST(MessagePanel, StaysUntilItsTimerIsStartedThenCloses) {
    qel::Message m("Läser projektet");
    m.show();
    EXPECT_EQ(m.findChild<QLabel *>("text")->text(), "Läser projektet");
    EXPECT_EQ(m.findChild<QLabel *>("text")->font().pointSize(), 12);
    EXPECT_FALSE(m.Stopme()->isActive());
    EXPECT_EQ(m.Stopme()->interval(), 1200);
    m.startTimer();
    EXPECT_TRUE(m.Stopme()->isActive());
    QEventLoop wait;
    QTimer::singleShot(1400, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_FALSE(m.isVisible());
}

} // namespace

namespace {

TEST(FileNotice, TheReaderWaitsForOkOrUntilTheTimeIsUp) {
    // OK pressed: the wait ends at once and the notice is gone.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *notice = qobject_cast<qel::Message_ok *>(w); notice && notice->isVisible())
                notice->findChild<QPushButton *>("ok")->click();
    });
    QElapsedTimer clock;
    clock.start();
    qel::ShowFileNotice("Visa information", true, nullptr, std::chrono::seconds(30));
    EXPECT_LT(clock.elapsed(), 10000);

    // Nobody presses OK: the time ends the wait and closes the notice.
    clock.restart();
    qel::ShowFileNotice("Visa information", true, nullptr, std::chrono::milliseconds(100));
    EXPECT_GE(clock.elapsed(), 90);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<qel::Message_ok *>(w) && w->isVisible());
}

} // namespace
