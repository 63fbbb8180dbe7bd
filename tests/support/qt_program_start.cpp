/*
 * Brings the program up to its main window and plays the user at the start menu. The start
 * sequence runs until it is done, so the click is prepared beforehand: a filter on the application
 * sees the tick box appear and queues a mouse press on the template row. Local event loops then
 * wait for the start window's deletion and for the results window to get its parent. The end
 * function closes the other windows before it deletes the main one.
 */
#include "support/qt_program_start.h"

#include "common/forms/main_window_controls.h"
#include "results/forms/results_window.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/welcome_choice.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/start_sequence_windows_qt.h"
#include "ui/forms/start_window.h"
#include "ui/forms/startup_windows_qt.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>

#include <functional>

namespace qeltest {

using namespace qel;

namespace {

// Calls back for every event the watched object (the application: every object) receives.
class OnEvent : public QObject {
public:
    // The callback may refer to the caller's locals, so this object must not outlive them; Qt
    // drops the filter when it is destroyed.
    OnEvent(QObject &watched, std::function<void(QObject *, QEvent *)> seen) : seen_(std::move(seen)) {
        watched.installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        seen_(watched, event);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> seen_;
};

} // namespace

StartResult startThroughTheStartMenu(const ProgramStartRequest &request, std::unique_ptr<Grunden> &main,
                                     QtStartupWindows &settingsWindows, QtStartSequenceWindows &windows) {
    installProgramWindows(nullptr);
    main = std::make_unique<Grunden>();
    // Needs the main window made just above, whose controls the start sequence then finds in the
    // shared state.
    mainWindowState().controls = mainWindowControls(*main);
    installProgramResults();
    StartSequenceInputs in;
    in.localeLanguage = "English";
    in.backupFolder = request.root / "backup";
    in.workFolder = request.root / "work";
    std::filesystem::create_directories(in.workFolder);
    in.steps = standardStartSteps(settingsWindows);
    const std::filesystem::path root = request.root;
    const std::string language = request.languageFile;
    // Replaces the standard step, so that the settings live in the test folder and the language is
    // the one requested; root and language are captured by value.
    in.steps.createSettings = [root, language](const std::string &startString) {
        ProgramSettings &s = popt();
        s.NewSets(root.string());
        s.Wsx = root.string();
        s.StartString = startString;
        s.GetAdress().Language().Dir = (root / "Language").string();
        std::string file = language;
        s.Language().SetLanguage(file);
        s.GetAdress().Language().Filename = language;
        return StartOutcome::Run;
    };
    // The user clicks once the choices are offered: the start shows the tick box "skip this menu" then.
    QPointer<Present> shown;
    bool clicked = false;
    OnEvent offered(*qApp, [&](QObject *watched, QEvent *event) {
        Present *w = windows.startWindow();
        // Only the first show counts; a second one would queue a second click.
        if (clicked || event->type() != QEvent::Show || !w || watched != w->DERSTCheck())
            return;
        clicked = true;
        shown = w;
        // Queued, so that the tick box's show is finished before the row is pressed; with w as
        // context the call is dropped if the window is deleted first.
        QMetaObject::invokeMethod(
            w,
            [&request, w] {
                if (request.onStartWindow)
                    request.onStartWindow(*w);
                // A press alone is sent, two pixels inside the row, straight to the row's widget.
                QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2),
                                 w->TextIn(request.templateRow)->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w->TextIn(request.templateRow), &down);
            },
            Qt::QueuedConnection);
    });
    const StartResult r = RunStartSequence(windows, in);
    // What the start left queued: the unloaded start window's deletion and the main window's taking in of
    // the results window, which it does once the results window's show has finished.
    if (shown && !windows.startWindow()) {
        // Waits only while the window still exists: once it is deleted, shown is null, and a loop
        // waiting for destroyed would never end.
        QEventLoop gone;
        QObject::connect(shown.data(), &QObject::destroyed, &gone, &QEventLoop::quit);
        gone.exec();
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *results = qobject_cast<ResultsWindow *>(top);
        if (!results || !results->isVisible())
            continue;
        QEventLoop hosted;
        // A results window already taken in is no longer top-level and is not met here, so the
        // loop waits only for a parent still to come.
        OnEvent parentChange(*results, [&](QObject *watched, QEvent *event) {
            if (watched == results && event->type() == QEvent::ParentChange)
                hosted.quit();
        });
        hosted.exec();
    }
    return r;
}

void endTheStartedProgram(std::unique_ptr<Grunden> &main) {
    // The welcome panel no longer holds the menus, so the main window closes without waiting on it.
    if (main)
        mainModule().WelcomeState = kWelcomeChosen;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != main.get())
            top->close();
    main.reset();
    // No event loop runs here to carry out the deleteLater() calls, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace qeltest
