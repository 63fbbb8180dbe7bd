/*
 * Opens the windows of the program's start under Qt and answers them as a user would. A call that
 * shows a window returns only after the answer, so a test first queues the user's action with
 * whenShown and then makes the call, which runs that action from its event loop. The returned
 * answer, the settings and the stored registry strings are checked afterwards.
 */
#include "common/program_services.h"
#include "platform/qt/qt_message_loop.h"
#include "settings/settings_fixture.h"
#include "settings/settings_globals.h"
#include "ui/forms/startup_windows_qt.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Takes the first visible top-level window with this object name. The result is null both when
// there is none and when that window is not an F, because the dynamic_cast then fails.
template <class F> F *openWindow(const char *name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return dynamic_cast<F *>(w);
    return nullptr;
}

class QtStartupWindowsTest : public qeltest::SettingsTest {
protected:
    plat::QtMessageLoop loop;
    qel::QtStartupWindows windows;

    void SetUp() override {
        SettingsTest::SetUp();
        state->messageLoop = &loop;
    }
    // What the user does once the window is up.
    template <class F> void whenShown(const char *name, std::function<void(F &)> action) {
        // A zero timer fires only once an event loop runs, so this must be queued before the call
        // that shows the window. The name and action are copied because whenShown has returned by
        // then.
        QTimer::singleShot(0, [name, action] {
            F *w = openWindow<F>(name);
            ASSERT_NE(w, nullptr) << name << " is not shown";
            action(*w);
        });
    }
};

TEST_F(QtStartupWindowsTest, FirstStartRunsThroughTheWindow) {
    bool shown = false;
    whenShown<qel::FirstWindow>("FirstWindow", [&](qel::FirstWindow &w) {
        shown = true;
        EXPECT_EQ(w.RootDir()->text().toStdString(), settings().SROOTDIR);
        w.DefaultWindowOk()->click();
    });
    EXPECT_EQ(settings().Initialize("", windows,
                                    {qel::settingsGlobals(), qel::currentPrompt(), qel::currentClock()}),
              qel::StartOutcome::Run);
    // The Run outcome alone would not prove that the window came up.
    EXPECT_TRUE(shown);
    EXPECT_NE(readRegString("FirstDate"), "<missing>");
    EXPECT_EQ(readRegString("Ini_Dir2007"), settings().SROOTDIR);
    EXPECT_TRUE(fs::exists(fs::path(qel::IniFolder()) / "QEL.INI"));
    EXPECT_FALSE(windows.firstWindow.isLoaded());

    // A second start asks nothing.
    qel::createProgramSettings();
    // No action is queued here, so a window that opened now would get no answer.
    EXPECT_EQ(settings().Initialize("", windows,
                                    {qel::settingsGlobals(), qel::currentPrompt(), qel::currentClock()}),
              qel::StartOutcome::Run);
}

TEST_F(QtStartupWindowsTest, OkWithTheDefaultBoxStoresTheProgramPath) {
    const fs::path chosen = root.path() / "chosen";
    fs::create_directories(chosen);
    whenShown<qel::FirstWindow>("FirstWindow", [&](qel::FirstWindow &w) {
        w.DefaultWindowNo()->click();
        w.RootDir()->setText(QString::fromStdString(chosen.string()));
        w.ok()->click();
    });
    // Called without Initialize, so the path and registry string checked below are stored on the
    // window's own route.
    const auto answer = windows.showFirstWindow(settings().SROOTDIR, settings(), qel::IniDirChosen());
    EXPECT_EQ(answer.StatusString, "Selected");
    EXPECT_EQ(answer.RootDir, chosen.string());
    EXPECT_EQ(settings().SROOTDIR, chosen.string());
    // The separator is a backslash on any platform: the folder /t/chosen is stored as
    // /t/chosen\QEL.EXE.
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_LOCAL_MACHINE,
                                "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel.exe", ""),
              chosen.string() + "\\QEL.EXE");
}

TEST_F(QtStartupWindowsTest, ClosingTheFirstWindowEndsTheProgram) {
    whenShown<qel::FirstWindow>("FirstWindow", [](qel::FirstWindow &w) { w.close(); });
    EXPECT_EQ(windows.showFirstWindow(settings().SROOTDIR, settings(), qel::IniDirChosen()).StatusString,
              "End");
}

TEST_F(QtStartupWindowsTest, ChooserShowsTheTextsAndAnswersTheButtonAndTheBox) {
    qel::StartupWindows::IniFileSelectorTexts texts;
    texts.Info = {"i0", "i1", "i2", "i3"};
    texts.Chois = {"c0", "c1", "c2"};
    texts.Force = "f";
    whenShown<qel::IniFileselector>("IniFileselector", [](qel::IniFileselector &w) {
        EXPECT_EQ(w.Info(3)->Caption(), "i3");
        EXPECT_EQ(w.Chois(2)->Caption(), "c2");
        EXPECT_EQ(w.Force()->Caption(), "f");
        // The box is ticked first because the button ends the window; its index, 2, comes back as
        // the status "2".
        w.Force()->click();
        w.Chois(2)->click();
    });
    const auto answer = windows.showIniFileSelector(texts, qel::IniDirChosen());
    EXPECT_EQ(answer.StatusString, "2");
    EXPECT_EQ(answer.Force, 1);
    EXPECT_FALSE(windows.iniFileSelector.isLoaded());

    // Closed without a button: the standard file, and the box as it was left.
    whenShown<qel::IniFileselector>("IniFileselector", [](qel::IniFileselector &w) {
        // One click gives 1 only if the box starts unticked, so the tick from the first showing
        // must not carry over.
        w.Force()->click();
        w.close();
    });
    const auto closed = windows.showIniFileSelector(texts, qel::IniDirChosen());
    EXPECT_EQ(closed.StatusString, "0");
    EXPECT_EQ(closed.Force, 1);
}

} // namespace
