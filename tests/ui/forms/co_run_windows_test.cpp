// The windows of a co-run's display: a real co-run of the open project's file in two time zones, then every
// window its result window's menu opens, each closed by its own button (or its close box), while the
// program's event loop runs. None of them ends the program or asks the main window's exit question; the
// result window stays up over the hidden main window until its own OK brings the main window back.
#include "every_window.h"

#include "platform/qt/form.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/result_co_op.h"
#include "results/forms/results_windows_state.h"
#include "startup/program_state.h"
#include "ui/forms/program_co_run.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace {

using namespace qel;

// Counts the program's attempts to end and keeps it running, so the test sees what came after.
class QuitWatch : public QObject {
public:
    QuitWatch() { qApp->installEventFilter(this); }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    int quits = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++quits;
            return true;
        }
        return false;
    }
};

// The button that ends a window as its user ends it.
QAbstractButton *endButton(QWidget &w) {
    static const std::set<QString> captions = {"Cancel", "Avbryt", "OK", "Ok", "Close", "Stäng"};
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&w) && b->isEnabled() && captions.count(plat::displayCaption(b->text()).trimmed()))
            return b;
    return nullptr;
}

class CoRunWindows : public qeltest::EveryWindow {
protected:
    // Runs open(); every window it shows is ended by its own button as soon as it is up.
    void openAndEnd(const std::function<void()> &open, std::set<std::string> &ended) {
        std::set<const QWidget *> before;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<plat::Form *>(w);
                if (!form || !form->isVisible() || before.count(form))
                    continue;
                before.insert(form);
                ended.insert(form->objectName().toStdString());
                if (QAbstractButton *b = endButton(*form))
                    b->click();
                else
                    form->close();
            }
        });
        watch.start();
        open();
        QApplication::processEvents();
        watch.stop();
    }
};

TEST_F(CoRunWindows, EveryWindowOfTheCoRunsDisplayClosesWithoutEndingTheProgram) {
    const std::string file = (root.path() / "office1.qel").string();
    std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    CoRunBatch batch;
    batch.timeZones = 2;
    batch.files(1, 1).Filname = file;
    batch.files(2, 1).Filname = file;
    batch.files(1, 0).Time = 5;
    batch.files(2, 0).Time = 2;

    QuitWatch quit;
    std::set<std::string> ended;
    QTimer::singleShot(0, [&] {
        struct Leave {
            ~Leave() { QCoreApplication::exit(0); }
        } leave;
        ASSERT_TRUE(verstall_Click(batch));
        QApplication::processEvents();
        QPointer<ResultCoOp> result = resultsWindows().resultCoOp().form();
        ASSERT_TRUE(result && result->isVisible());
        EXPECT_FALSE(window->isVisible());
        for (const char *entry : {"MNUResultCoEnergy", "MNUSpecEnergy", "MNUEkonomiF", "MNUOptions", "MNUAbout"}) {
            QAction *item = result->menu(entry);
            ASSERT_NE(item, nullptr) << entry;
            ASSERT_TRUE(item->isEnabled()) << entry;
            openAndEnd([item] { item->trigger(); }, ended);
            EXPECT_EQ(quit.quits, 0) << "closing what " << entry << " opened ended the program";
            ASSERT_TRUE(result && result->isVisible()) << "closing what " << entry << " opened ended the co-run";
            EXPECT_FALSE(window->isVisible()) << entry;
        }
        // The main window's exit question is the only Yes/No/Cancel one.
        for (const MessageBoxRequest &m : prompt.messages)
            EXPECT_NE(m.buttons, MsgButtons::YesNoCancel) << m.text;
        // Its own OK ends the display: the main window is back and the program runs on.
        result->find<QAbstractButton>("Ok")->click();
        QApplication::processEvents();
        EXPECT_TRUE(result.isNull() || !result->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(quit.quits, 0);
    });
    QCoreApplication::exec();
    for (const char *shown : {"ResultCoEnergy", "Ekonomi"})
        EXPECT_TRUE(ended.count(shown)) << shown << " was not opened";
    std::string names;
    for (const std::string &n : ended)
        names += n + " ";
    std::printf("ended %s\n", names.c_str());
}

} // namespace
