/*
 * Drives the modal prompts of plat::QtPrompt from inside, because each prompt call blocks until
 * its dialog is answered. A test first arms a timer through whenModalShows, then makes the
 * blocking call; the timer fires in the dialog's own event loop, where the callback reads the
 * dialog and answers it. What the callback saw goes into locals captured by reference and is
 * checked after the call returns. The test of a vanishing window uses that window's destruction as
 * the trigger instead of the timer.
 */
#include "platform/qt/qt_prompt.h"
#include "support/qt_event_waits.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using qel::MsgButtons;
using qel::MsgIcon;
using qel::MsgResult;

// Runs act on the modal dialog once it is shown.
void whenModalShows(std::function<void(QWidget *)> act) {
    // On the heap because the poll has to outlive this function, which returns before any dialog
    // exists.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            // Stopped before act runs, so that an event loop entered by act cannot call it a
            // second time. The timer is in the middle of emitting its own signal, hence
            // deleteLater and not delete.
            poll->stop();
            poll->deleteLater();
            act(w);
        }
    });
    // Repeats every 10 ms until a modal widget is found, so it may be started well before the
    // dialog appears.
    poll->start(10);
}

QPushButton *buttonOf(QMessageBox *box, QMessageBox::StandardButton which) {
    return qobject_cast<QPushButton *>(box->button(which));
}

TEST(QtPrompt, MessageBoxShowsTheRequestAndReturnsTheOriginalCodes) {
    struct {
        MsgButtons buttons;
        QMessageBox::StandardButton click;
        MsgResult expected;
        int buttonCount;
    } cases[] = {
        {MsgButtons::OK, QMessageBox::Ok, MsgResult::OK, 1},
        {MsgButtons::OKCancel, QMessageBox::Cancel, MsgResult::Cancel, 2},
        {MsgButtons::AbortRetryIgnore, QMessageBox::Ignore, MsgResult::Ignore, 3},
        {MsgButtons::AbortRetryIgnore, QMessageBox::Abort, MsgResult::Abort, 3},
        {MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No, 3},
        {MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes, 2},
        {MsgButtons::RetryCancel, QMessageBox::Retry, MsgResult::Retry, 2},
    };
    plat::QtPrompt prompt;
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        int seenButtons = 0;
        // Capturing by reference works because messageBox does not return before the click, so
        // seenButtons and c are still alive when this runs.
        whenModalShows([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            // Counted before the click, while the box is still open. The count catches a surplus
            // button that the returned code alone would not show.
            seenButtons = static_cast<int>(box->buttons().size());
            buttonOf(box, c.click)->click();
        });
        EXPECT_EQ(prompt.messageBox("Text", c.buttons), c.expected);
        EXPECT_EQ(seenButtons, c.buttonCount);
    }
}

TEST(QtPrompt, MessageBoxCarriesTitleIconPlainTextAndDefaultButton) {
    plat::QtPrompt prompt;
    QString title, text;
    QMessageBox::Icon icon{};
    bool noIsDefault = false;
    whenModalShows([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        // Cancel is not the expected default button, so the result below comes from this click and
        // not from the default.
        box->button(QMessageBox::Cancel)->click();
    });
    // The last argument counts buttons from one: 2 among Yes, No, Cancel makes No the default.
    EXPECT_EQ(prompt.messageBox("Spara <1742>?", MsgButtons::YesNoCancel, MsgIcon::Question, "Ändra", 2),
              MsgResult::Cancel);
    EXPECT_EQ(title, QString("Ändra"));
    EXPECT_EQ(text, QString("Spara <1742>?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(noIsDefault);

    // This setting is global to the application and stays in force after this test ends.
    QApplication::setApplicationDisplayName("QEL");
    whenModalShows([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    prompt.messageBox("Note", MsgButtons::OK, MsgIcon::Exclamation);
    EXPECT_EQ(title, QString("QEL")); // the program's default title
    EXPECT_EQ(icon, QMessageBox::Warning);
}

// The start unloads its window and goes on to a message before the window's deletion has run: the deletion
// then runs in the box's own event loop. The box stays up until it is answered, whatever window went.
TEST(QtPrompt, BoxesOutliveTheWindowTheUserWasInWhenItGoesWhileTheyShow) {
    plat::QtPrompt prompt;
    for (const bool inputBox : {false, true}) {
        SCOPED_TRACE(inputBox ? "input box" : "message box");
        // QPointer turns null when the widget is destroyed, so it can still be tested after the
        // deletion.
        QPointer<QWidget> opener = new QWidget;
        opener->show();
        opener->activateWindow();
        // Activation arrives through the event loop, so the test waits until this window really is
        // the active one before opening a prompt.
        ASSERT_TRUE(qeltest::untilEvents([&] { return QApplication::activeWindow() == opener; }));
        bool answeredAfterTheWindowWent = false;
        // The answer is queued from the destroyed signal, so it runs on a later turn of the event
        // loop, once the destruction is over. Had the box gone down with the window, no modal
        // dialog would be found then and the flag would stay false.
        QObject::connect(opener, &QObject::destroyed, qApp, [&] {
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    QWidget *shown = QApplication::activeModalWidget();
                    if (auto *box = qobject_cast<QMessageBox *>(shown)) {
                        answeredAfterTheWindowWent = true;
                        box->button(QMessageBox::Ok)->click();
                    } else if (auto *dialog = qobject_cast<QInputDialog *>(shown)) {
                        answeredAfterTheWindowWent = true;
                        dialog->setTextValue("kept");
                        dialog->accept();
                    }
                },
                Qt::QueuedConnection);
        });
        // Only posts the deletion; the window still exists when the prompt is called below.
        opener->deleteLater();
        if (inputBox)
            EXPECT_EQ(prompt.inputBox("Temperatur"), "kept");
        else
            EXPECT_EQ(prompt.messageBox("Text", MsgButtons::OK), MsgResult::OK);
        EXPECT_TRUE(opener.isNull());
        EXPECT_TRUE(answeredAfterTheWindowWent);
    }
}

TEST(QtPrompt, InputBoxReturnsTheTextOrNothingOnCancel) {
    plat::QtPrompt prompt;
    QString shownDefault;
    whenModalShows([&](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        shownDefault = dialog->textValue();
        dialog->setTextValue("21,5");
        dialog->accept();
    });
    // The field starts at "20" and the callback replaces it, so getting "21,5" back shows that the
    // edited text is returned, not the default.
    EXPECT_EQ(prompt.inputBox("Temperatur", "Titel", "20"), "21,5");
    EXPECT_EQ(shownDefault, QString("20"));

    whenModalShows([](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        // Text is entered before rejecting to show that Cancel discards it.
        dialog->setTextValue("ignored");
        dialog->reject();
    });
    EXPECT_EQ(prompt.inputBox("Temperatur"), std::nullopt);

    // Accepting an untouched, empty field must give an empty string, which callers can tell apart
    // from the nullopt of a cancelled box.
    whenModalShows([](QWidget *w) { qobject_cast<QInputDialog *>(w)->accept(); });
    EXPECT_EQ(prompt.inputBox("Empty is an answer"), "");
}

} // namespace
