#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/forms/program_windows.h"
#include "common/helper_services.h"
#include "platform/folders.h"
#include "platform/locale.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_calculation_indicator.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/qt/qt_prompt.h"
#include "results/forms/program_results.h"
#include "results/forms/results_window.h"
#include "settings/backup.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/material_library_file.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/grunden.h"
#include "ui/forms/startup_windows_qt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void tellProblems(const std::vector<std::string> &problems) {
    for (const std::string &p : problems)
        qel::state().prompt->messageBox(p, qel::MsgButtons::OK, qel::MsgIcon::Exclamation, "QEL");
}

// With QEL_END_WHEN_STARTED nobody watches: every box is answered as by a user who does nothing, and what
// it said goes to standard error.
class UnwatchedPrompt : public qel::UnattendedPrompt {
public:
    qel::MsgResult ask(const qel::MessageBoxRequest &request) override {
        std::fprintf(stderr, "message: %s\n", request.text.c_str());
        return UnattendedPrompt::ask(request);
    }
    std::optional<std::string> ask(const qel::InputBoxRequest &request) override {
        std::fprintf(stderr, "question: %s\n", request.prompt.c_str());
        return UnattendedPrompt::ask(request);
    }
};

// The start's windows until the start window's own form is wired: the main window, and the start menu as a
// plain choice list.
class PlainStartWindows : public qel::StartSequenceWindows {
public:
    explicit PlainStartWindows(qel::Grunden &mainWindow) : main_(mainWindow) {}

    void showStartWindow(const qel::StartWindowView &) override { QCoreApplication::processEvents(); }
    ScreenTwips screenSizeTwips() override {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return {};
        const QSize size = screen->size();
        // The windows' centring reads the screen from here.
        qel::FormGlobals &forms = qel::formGlobals();
        forms.ScreenWidthTwips = plat::pixelsToTwips(size.width());
        forms.ScreenHeightTwips = plat::pixelsToTwips(size.height());
        return {static_cast<float>(forms.ScreenWidthTwips), static_cast<float>(forms.ScreenHeightTwips)};
    }
    void shrinkOpeningPicture() override {}
    qel::StartChoice waitForStartChoice(const qel::StartMenuWait &) override {
        const qel::StartSequenceGlobals &g = qel::startSequence();
        QStringList items;
        for (const std::string &name : g.FileN)
            items << plat::toQString(name);
        const qel::Language &lang = qel::popt().Language();
        items << plat::toQString(lang.Strings(4364)) << plat::toQString(lang.Strings(4366)) << "Reset";
        if (g.view.restoreLatestVisible)
            items << QString::fromUtf8("ÅTERSTÄLL SENASTE");
        bool chosen = false;
        const QString item = QInputDialog::getItem(
            nullptr, "QEL 2012 Start", plat::toQString(lang.Strings(4367)), items, 0, false, &chosen);
        if (!chosen)
            return {};
        return {2, static_cast<std::int16_t>(items.indexOf(item)), false};
    }
    void closeStartWindow() override {}
    void reopenRecentProject(std::int16_t index) override { qel::ReopenCommand(index); }
    void showMainWindow() override {
        qel::installProgramWindows(&main_);
        main_.show();
    }
    void showProjectTitle(const std::string &title) override {
        qel::showResultsWindow().setWindowTitle(plat::toQString(title));
        main_.unsetCursor();
    }

private:
    qel::Grunden &main_;
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("QEL");
    plat::installFontSubstitutions();
    // For the start-up time bench: the program reports and ends once its start has calculated.
    const bool endWhenStarted = std::getenv("QEL_END_WHEN_STARTED") != nullptr;

    plat::QtPrompt windowPrompt;
    UnwatchedPrompt unwatchedPrompt;
    qel::Prompt &prompt = endWhenStarted ? static_cast<qel::Prompt &>(unwatchedPrompt) : windowPrompt;
    plat::QtMessageLoop messageLoop;
    plat::QtCalculationIndicator busy;
    qel::ScopedProgramState state;
    state->prompt = &prompt;
    state->messageLoop = &messageLoop;
    state->calculation.indicator = &busy;

    const plat::folders::FolderResult work = plat::folders::workFolder("QEL");
    const plat::folders::RunFolderRemoval removeWorkFolderAtEnd(work);
    if (!work)
        tellProblems({work.error});

    // The main window exists from the start, hidden, so the runs of the start reach the results window.
    qel::installProgramWindows(nullptr);
    qel::Grunden mainWindow;
    qel::mainWindowState().controls = std::make_shared<qel::QtMainWindowControls>(&mainWindow);
    qel::installProgramResults();

    qel::QtStartupWindows settingsWindows;
    PlainStartWindows startWindows(mainWindow);
    qel::StartSequenceInputs in;
    in.arguments.assign(argv + 1, argv + argc);
    in.localeLanguage = plat::windowsLanguageName();
    in.backupFolder = qel::backupFolder();
    if (work)
        in.workFolder = work.path;
    in.steps = qel::standardStartSteps(settingsWindows);
    const qel::StartResult started = qel::RunStartSequence(startWindows, in);
    if (started.end == qel::StartEnd::ProgramEnded)
        return 0;
    if (const auto &templates = qel::startSequence().mainWindowTemplates) {
        qel::fileCommandHooks().templateName = templates->names;
        qel::fileCommandHooks().templateFile = templates->files;
    }
    if (endWhenStarted) {
        std::printf("started %d\n", started.end == qel::StartEnd::MainWindowShown ? 1 : 0);
        std::fflush(stdout);
        return started.end == qel::StartEnd::MainWindowShown ? 0 : 1;
    }
    if (started.end == qel::StartEnd::Failed && !mainWindow.isVisible())
        return 1;
    const int status = app.exec();

    // Material edits are kept under the name the next start reads.
    if (auto stored = qel::storeMaterialLibrary(); !stored)
        tellProblems({stored.error});
    return status;
}
