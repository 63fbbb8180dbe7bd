/*
 * Starts the program with its main window and leads a visitor through the windows it can open.
 * waysIn() turns the menu table and a short list of dialog buttons into closures;
 * visitEveryWindow() runs them in turn and closes what each left open. Both kinds of way end in
 * visitWhatOpens(), which finds new forms by comparing the shown ones with those shown before, and
 * does so from a timer because a modal window keeps its opener waiting. The set visited is shared
 * by all ways of one test, so behind() can tell whether a dialog has already had its visit.
 */
#include "every_window.h"

#include "common/forms/file_dialog.h"
#include "settings/program_settings.h"
#include "startup/init_program.h"
#include "startup/main_menu_table.h"
#include "support/shipped_program.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace qeltest {

using namespace qel;

// The prompt and message loop are set before InitProgram(), so questions asked during the start
// are answered by the test. If an ASSERT fails here, gtest skips the test body but still runs
// TearDown(), possibly with a null window.
void EveryWindow::SetUp() {
    state->prompt = &prompt;
    state->messageLoop = &loop;
    ASSERT_TRUE(useShippedDataInEnglish(root.path()));
    installProgramWindows(nullptr);
    InitProgram();
    ASSERT_TRUE(initProgram().completed);
    // An empty path is the answer of a cancelled file dialog.
    fileDialogHook() = [](const FileDialogRequest &) { return std::string(); };
    window = std::make_unique<Grunden>();
    installProgramWindows(window.get());
    popt().NewStart = 0;
    window->show();
    installProgramResults();
    QApplication::processEvents();
}

void EveryWindow::TearDown() {
    fileDialogHook() = {};
    closeAllBut({});
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Searches allWidgets() instead of the top-level ones, so forms embedded in another window are
// found too.
std::vector<plat::Form *> EveryWindow::shownForms() {
    std::vector<plat::Form *> found;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = qobject_cast<plat::Form *>(w); f && f->isVisible())
            found.push_back(f);
    return found;
}

// Dialogs are rejected and other forms closed, since each can refuse in its own way. The second
// pass reads the widget list afresh and schedules deletion of the forms still visible; they
// disappear when the DeferredDelete events are sent.
void EveryWindow::closeAllBut(const std::set<const QWidget *> &keep) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->isVisible() && (w->isWindow() || qobject_cast<plat::Form *>(w)) && !keep.count(w) &&
            !qobject_cast<Grunden *>(w)) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else if (qobject_cast<plat::Form *>(w))
                w->close();
        }
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = qobject_cast<plat::Form *>(w); f && f->isVisible() && !keep.count(f))
            f->deleteLater();
}

void EveryWindow::visitWhatOpens(const std::string &how, const std::function<void()> &open,
                                 const Visit &visit) {
    std::set<const QWidget *> before;
    for (plat::Form *f : shownForms())
        before.insert(f);
    // A visit may process events itself and let the timer fire again; busy makes such a nested
    // tick return at once.
    bool busy = false;
    auto visitNew = [&] {
        if (busy)
            return;
        busy = true;
        for (plat::Form *f : shownForms())
            if (!before.count(f)) {
                // Entered before the visit, so a form that stays open over many ticks is visited
                // once.
                before.insert(f);
                visited.insert(f->objectName().toStdString());
                visit(*f, how);
            }
        // A modal window ends its wait here, so open() returns.
        if (QWidget *modal = QApplication::activeModalWidget();
            modal && !modal->property("walked").toBool()) {
            modal->setProperty("walked", true);
            closeAllBut({});
        }
        busy = false;
    };
    QTimer watch;
    // With interval 0 the timer fires whenever the event loop is idle, also in the nested loop of
    // a modal window while open() has not yet returned.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, visitNew);
    watch.start();
    open();
    QApplication::processEvents();
    watch.stop();
    // Catches forms shown after the last tick.
    visitNew();
}

// Visibility is asked relative to the form, so a button counts even while the form itself is
// hidden.
QAbstractButton *EveryWindow::okButton(plat::Form &form) {
    for (QAbstractButton *b : form.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&form) && b->isEnabled() &&
            plat::displayCaption(b->text()).trimmed().compare("OK", Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

std::vector<EveryWindow::WayIn> EveryWindow::waysIn() {
    std::vector<WayIn> ways;
    const auto table = mainMenuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MainMenuEntry &e = table[i];
        if (e.command != MenuCommand::OpenWindow)
            continue;
        // The closure keeps the index and a copy of the name, because e refers into a table local
        // to this function. An entry that is hidden or disabled when walked is passed over without
        // a failure.
        ways.push_back({e.name, [this, i, how = std::string(e.name)](const Visit &visit) {
                            QAction *a = window->menuAction(i);
                            if (!a || !a->isVisible() || !a->isEnabled())
                                return;
                            visitWhatOpens(
                                how, [a] { a->trigger(); }, visit);
                        }});
    }
    // The part dialogs of the building dialog behind its buttons, and the air system's parameters behind
    // the system dialog's.
    struct Behind {
        const char *menu, *form, *button;
    };
    for (const Behind &b : {Behind{"MNUBuilding_kon", "Bygg_kon", "FASADER"},
                            {"MNUBuilding_kon", "Bygg_kon", "ROOF"},
                            {"MNUBuilding_kon", "Bygg_kon", "BFLOOR"},
                            {"MNUBuilding_kon", "Bygg_kon", "WINDOWS"},
                            {"MNUBuilding_kon", "Bygg_kon", "DOORS"},
                            {"MNUBuilding_kon", "Bygg_kon", "CalcLeak"},
                            {"MNUVkv", "V_VAL", "WorkMode_0"}})
        ways.push_back({std::string(b.form) + "." + b.button,
                        [this, b](const Visit &visit) { behind(b.menu, b.form, b.button, visit); }});
    return ways;
}

void EveryWindow::behind(const char *menu, const char *form, const char *buttonName, const Visit &visit) {
    QAction *opener = window->menuAction(menu);
    ASSERT_NE(opener, nullptr) << menu;
    opener->trigger();
    QApplication::processEvents();
    plat::Form *dialog = nullptr;
    for (plat::Form *f : shownForms())
        if (f->objectName() == form)
            dialog = f;
    ASSERT_NE(dialog, nullptr) << form;
    // The visit may close and destroy the dialog; the QPointer then turns null, where a plain
    // pointer would dangle.
    const QPointer<plat::Form> alive(dialog);
    // insert() reports whether the name is new. Six ways go through Bygg_kon, but only the first
    // to meet it visits the dialog; the others just open it again to reach their button.
    if (visited.insert(form).second)
        visit(*dialog, menu);
    if (!alive || !alive->isVisible())
        return; // the visit closed it (its OK)
    // A user clicks the button of the dialog in front; under a window manager it comes in front a
    // moment after it shows.
    if (!dialog->isActiveWindow()) {
        QEventLoop active;
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &active, [&] {
            if (dialog->isActiveWindow())
                active.quit();
        });
        QTimer::singleShot(60 * 1000, &active, &QEventLoop::quit); // only against a hang
        active.exec();
        ASSERT_TRUE(dialog->isActiveWindow()) << form << " never came in front";
    }
    auto *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(buttonName));
    ASSERT_NE(button, nullptr) << buttonName;
    visitWhatOpens(
        std::string(form) + "." + buttonName, [button] { button->click(); }, visit);
}

void EveryWindow::visitEveryWindow(const Visit &visit) {
    std::set<const QWidget *> keep;
    for (plat::Form *f : shownForms())
        keep.insert(f);
    for (const WayIn &way : waysIn()) {
        way.walk(visit);
        closeAllBut(keep);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // HasFailure() covers the whole test so far, so a failure from before the walk also ends
        // it after its first entry.
        if (stopOnFailure && ::testing::Test::HasFailure())
            return;
    }
}

} // namespace qeltest
