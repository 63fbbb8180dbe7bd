/*
 * Shows the two start-up windows and holds the caller until the user has answered. Both methods
 * load the window from its slot, fill in its texts, show it, handle events until a condition turns
 * true, copy the answer out and unload. The flag chosen is handed over at loading and ends either
 * wait when it becomes 1.
 */
#include "ui/forms/startup_windows_qt.h"

#include "platform/qt/qt_message_loop.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "startup/program_state.h"

namespace qel {

namespace {

constexpr std::string_view kAppPathKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel.exe";

// Handles events until done; the program's loop when one is installed.
void waitFor(const std::function<bool()> &done) {
    // state() is reached only after hasState() has answered true; with no state or no installed
    // loop, a loop local to this call does the waiting.
    if (hasState() && state().messageLoop) {
        state().messageLoop->waitUntil(done);
        return;
    }
    plat::QtMessageLoop loop;
    loop.waitUntil(done);
}

} // namespace

StartupWindows::FirstWindowAnswer
QtStartupWindows::showFirstWindow(const std::string &rootDir, ProgramSettings &s, std::int16_t &chosen) {
    FirstWindow &w = firstWindow.load(FirstWindow::Settings{
        s.SROOTDIR, s.SROOTDIRTOT, chosen, s.Language(), [&s](const std::string &programPath) {
            SaveRegString(s.registry(), RegRoot::HKEY_LOCAL_MACHINE, kAppPathKey, "", programPath);
        }});
    w.DefaultWindowInfo(1)->setCaption(QString::fromStdString(rootDir));
    w.RootDir()->setText(QString::fromStdString(rootDir));
    // The wait below goes on while this word stands, so it must be set before the wait begins.
    firstWindow.state.StatusString = "Start";
    w.show();
    // A 1 left from an earlier answer would end the wait at once.
    chosen = 0;
    waitFor([&] { return firstWindow.state.StatusString != "Start" || chosen == 1; });

    FirstWindowAnswer answer;
    answer.StatusString = firstWindow.state.StatusString;
    // The form may be gone by now, and RootDir then keeps its default. The text has to be read
    // before the unload.
    if (FirstWindow *open = firstWindow.form())
        answer.RootDir = open->RootDir()->text().toStdString();
    firstWindow.unload();
    return answer;
}

StartupWindows::IniFileSelectorAnswer QtStartupWindows::showIniFileSelector(const IniFileSelectorTexts &texts,
                                                                            std::int16_t &chosen) {
    IniFileselector &w = iniFileSelector.load(chosen);
    for (int i = 0; i < 4; ++i)
        w.Info(i)->setCaption(QString::fromStdString(texts.Info[i]));
    for (int i = 0; i < 3; ++i)
        w.Chois(i)->setCaption(QString::fromStdString(texts.Chois[i]));
    w.Force()->setCaption(QString::fromStdString(texts.Force));
    // The state outlives each window, so an earlier answer is wiped before this showing.
    iniFileSelector.state = {};
    w.show();
    chosen = 0;
    waitFor([&] { return chosen == 1; });

    IniFileSelectorAnswer answer;
    answer.StatusString = iniFileSelector.state.StatusString;
    answer.Force = iniFileSelector.state.Force;
    iniFileSelector.unload();
    return answer;
}

} // namespace qel
