/*
 * Runs the search for a missing data file through the real windows over a throwaway folder. The
 * fixture wires prompt, message loop, settings and main window into the program state, then each
 * test queues a zero-delay timer before calling OpenFileAtNear. That call blocks in the window's
 * event loop, where the timer's lambda plays the user, and the outcome is checked once it returns.
 */
#include "ui/forms/program_windows.h"

#include "common/helper_services.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/text_file.h"
#include "settings/forms/missing_file_window.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ProgramWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        qel::ProgramSettings &s = qel::popt();
        s.NewSets(root.path().string());
        s.Wsx = root.path().string();
        s.Language().DefinedLanguage = "English";
        qel::settingsGlobals().TempDir = root.path().string() + "/";
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        // The program's own library folder is left empty, so the lookup of "Window [English].QEI"
        // fails and the window has to open. The only library lies in the other folder, under a
        // name the lookup would not find.
        fs::create_directories(root.path() / "Window_Descript");
        fs::create_directories(elsewhere);
        qeltest::writeAll(elsewhere / "My windows.QEI", plat::encodeTextLines({"Mine\t1.1\t0.5"}));
        qel::installProgramWindows(&mainWindow);
        mainWindow.show();
    }
    // Deferred deletions need an event loop, and none runs between tests, so they are flushed here
    // while the fixture's members still exist.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The missing data-file window once it shows.
    static qel::StartSelectFile *missingFileWindow() {
        // Qt also lists hidden top-level widgets, hence the visibility check besides the cast.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = dynamic_cast<qel::StartSelectFile *>(w); f && f->isVisible())
                return f;
        return nullptr;
    }

    qeltest::TempDir root;
    // Initialised from root, so it must stay declared after it.
    fs::path elsewhere = root.path() / "elsewhere";
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    plat::QtMessageLoop loop;
    QMainWindow mainWindow;
};

TEST_F(ProgramWindowsTest, TheUserPointsTheSearchToAnotherFolder) {
    std::string shownName, shownFolder;
    QTimer::singleShot(0, [&] {
        qel::StartSelectFile *w = missingFileWindow();
        ASSERT_TRUE(w);
        shownName = w->FileNameT()->Caption().toStdString();
        shownFolder = w->DirPath()->text().toStdString();
        EXPECT_EQ(w->Use_this_as_the_default_directory()->Value(), 1);
        EXPECT_EQ(w->File1()->Pattern(), "*.QEI");
        w->DirPath()->setText(QString::fromStdString(elsewhere.string()));
        w->ok()->click();
    });
    qel::DataFile file;
    std::string description = "The window library";
    ASSERT_EQ(qel::OpenFileAtNear(file, "Window", "input", description), 1);
    EXPECT_EQ(shownName, "Window [English].QEI");
    EXPECT_EQ(shownFolder, (root.path() / "Window_Descript").string());
    // Reading the line back proves that the user's file was opened, not merely that a path was
    // accepted.
    EXPECT_EQ(file.input->nextLine(), "Mine\t1.1\t0.5");
    EXPECT_EQ(qel::popt().GetAdress().Window().Dir, elsewhere.string());
    EXPECT_EQ(qel::popt().GetAdress().Window().Filename, "My windows.QEI");
}

TEST_F(ProgramWindowsTest, TheEndButtonStopsTheSearchAndClosesTheMainWindowNormally) {
    QTimer::singleShot(0, [&] {
        qel::StartSelectFile *w = missingFileWindow();
        ASSERT_TRUE(w);
        w->end_program()->click();
    });
    qel::DataFile file;
    std::string description = "The window library";
    EXPECT_EQ(qel::OpenFileAtNear(file, "Window", "input", description), 0);
    EXPECT_TRUE(qel::programEndRequested());
    // Pending events are handled first, so that a close still waiting in the queue takes effect
    // before the check.
    QApplication::processEvents();
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(missingFileWindow(), nullptr);
}

} // namespace
