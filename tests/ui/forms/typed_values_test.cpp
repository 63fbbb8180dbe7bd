// Typed values never end the program: every number box of every window the main menu opens (and of the
// part dialogs the building dialog opens) takes numbers beyond the Single range, beyond the Double range
// and letters, typed key by key and left, and no handler lets an exception out; the open project stays as
// it was. The windows are found from the menu table and their boxes from their forms, not listed here.
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/prompt.h"
#include "platform/qt/form.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "startup/init_program.h"
#include "startup/main_menu_table.h"
#include "startup/program_state.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_message_loop.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qel;

const QString kTyped[] = {"1e39", "-1e39", "1e999", "abc"};

class TypedValues : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
        installProgramWindows(nullptr);
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
        fileDialogHook() = [](const FileDialogRequest &) { return std::string(); };
        window = std::make_unique<Grunden>();
        installProgramWindows(window.get());
        popt().NewStart = 0;
        window->show();
        installProgramResults();
        QApplication::processEvents();
    }
    void TearDown() override {
        fileDialogHook() = {};
        closeAllBut({});
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The project's inputs as a file would hold them, without its change stamp: a window that takes each
    // number as it is typed (the sun views) has the project back once its box holds its own text again.
    static std::size_t projectBytes() {
        Project &p = project();
        const auto changed = p.DataChanged;
        const double stamp = p.Pv_ChangeTime;
        p.Pv_ChangeTime = 0;
        const std::string bytes = ProjectFileBytes(openDocument().parts(), "walk.qel");
        p.DataChanged = changed;
        p.Pv_ChangeTime = stamp;
        return std::hash<std::string>{}(bytes);
    }
    static std::vector<plat::Form *> shownForms() {
        std::vector<plat::Form *> found;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *f = qobject_cast<plat::Form *>(w); f && f->isVisible())
                found.push_back(f);
        return found;
    }
    // Closes every window the walk opened; one that refuses to close (its question answered No) ends.
    static void closeAllBut(const std::set<const QWidget *> &keep) {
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

    // Every reachable number box of the window, each bad text typed key by key and left.
    void walk(plat::Form &form, const std::string &how) {
        walked.insert(form.objectName().toStdString());
        NumericBoxes *boxes = findNumericBoxes(form);
        if (!boxes)
            return;
        const QPointer<plat::Form> alive(&form);
        std::vector<QPointer<QLineEdit>> reachable;
        for (const NumericBoxes::Entry &e : boxes->entries())
            if (boxes->isReachable(e.box) && !e.unused && e.box->isEnabled() && !e.box->isReadOnly())
                reachable.emplace_back(e.box);
        const std::size_t before = projectBytes();
        for (const QPointer<QLineEdit> &box : reachable) {
            if (!box || !alive || !alive->isVisible())
                break;
            const QString own = box->text();
            const std::string name = form.objectName().toStdString() + "." + box->objectName().toStdString();
            for (const QString &text : kTyped) {
                if (!box)
                    break;
                const std::string fault = qeltest::typeKeyByKey(box, text);
                if (!fault.empty())
                    ADD_FAILURE() << how << ": " << name << " \"" << text.toStdString() << "\" ended in "
                                  << fault;
            }
            if (box)
                qeltest::typeKeyByKey(box, own);
            ++boxesTyped;
        }
        EXPECT_EQ(projectBytes(), before)
            << how << ": typing into " << form.objectName().toStdString() << " changed the open project";
    }

    // Runs open (which shows one or more windows, modal or not) and walks each window it shows.
    void walkWhatOpens(const std::string &how, const std::function<void()> &open) {
        std::set<const QWidget *> before;
        for (plat::Form *f : shownForms())
            before.insert(f);
        bool busy = false;
        auto walkNew = [&] {
            if (busy)
                return;
            busy = true;
            for (plat::Form *f : shownForms())
                if (!before.count(f)) {
                    before.insert(f);
                    walk(*f, how);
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
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, walkNew);
        watch.start();
        open();
        QApplication::processEvents();
        watch.stop();
        walkNew();
    }

    qeltest::TempDir root;
    ScopedProgramState state;
    RecordingPrompt prompt; // every question answered as by a user who refuses
    qeltest::ScriptedMessageLoop loop;
    std::unique_ptr<Grunden> window;
    std::set<std::string> walked;
    int boxesTyped = 0;
};

TEST_F(TypedValues, NoBoxOfAnyWindowEndsTheProgram) {
    const std::set<const QWidget *> keep = [] {
        std::set<const QWidget *> k;
        for (plat::Form *f : shownForms())
            k.insert(f);
        return k;
    }();
    const auto table = mainMenuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MainMenuEntry &e = table[i];
        if (e.command != MenuCommand::OpenWindow)
            continue;
        QAction *a = window->menuAction(i);
        if (!a || !a->isVisible() || !a->isEnabled())
            continue;
        walkWhatOpens(e.name, [a] { a->trigger(); });
        closeAllBut(keep);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (HasFailure())
            break;
    }
    // The part dialogs of the building dialog, behind its buttons.
    for (const char *part : {"FASADER", "ROOF", "BFLOOR", "WINDOWS", "DOORS", "CalcLeak"}) {
        QAction *building = window->menuAction("MNUBuilding_kon");
        ASSERT_NE(building, nullptr);
        building->trigger();
        QApplication::processEvents();
        plat::Form *dialog = nullptr;
        for (plat::Form *f : shownForms())
            if (f->objectName() == "Bygg_kon")
                dialog = f;
        ASSERT_NE(dialog, nullptr);
        if (!walked.count("Bygg_kon"))
            walk(*dialog, "MNUBuilding_kon");
        auto *button = dialog->find<QAbstractButton>(part);
        ASSERT_NE(button, nullptr) << part;
        walkWhatOpens(std::string("Bygg_kon.") + part, [button] { button->click(); });
        closeAllBut(keep);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(walked.count("Bygg_kon"));
    EXPECT_TRUE(walked.count("Kon_wall"));
    EXPECT_TRUE(walked.count("Kon_win"));
    EXPECT_GT(boxesTyped, 0);
    std::string names;
    for (const std::string &n : walked)
        names += n + " ";
    std::printf("walked %zu windows, %d boxes: %s\n", walked.size(), boxesTyped, names.c_str());
}

} // namespace
