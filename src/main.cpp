#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/helper_services.h"
#include "platform/folders.h"
#include "platform/locale.h"
#include "platform/qt/display_link.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/qt/qt_prompt.h"
#include "platform/qt/qt_translations.h"
#include "project/notes_file.h"
#include "settings/backup.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/material_library_file.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"
#include "tools/forms/calc_show.h"
#include "ui/forms/event_handler_net.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/first_window.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/run_indicator.h"
#include "ui/forms/start_sequence_windows_qt.h"
#include "ui/forms/startup_windows_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// The start-up windows on Qt; the screen they measure is also the one the windows' centring uses.
class ProgramStartWindows : public qel::QtStartSequenceWindows {
public:
    using QtStartSequenceWindows::QtStartSequenceWindows;
    ScreenTwips screenSizeTwips() override {
        const ScreenTwips screen = QtStartSequenceWindows::screenSizeTwips();
        qel::FormGlobals &forms = qel::formGlobals();
        forms.ScreenWidthTwips = screen.width;
        forms.ScreenHeightTwips = screen.height;
        return screen;
    }
};

// With QEL_END_WHEN_STARTED on a first start (a new home) the time to the first-start window is what the
// bench measures: at its first paint the program says so and ends through the window's own "End".
class FirstWindowShown : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!told_ && event->type() == QEvent::Paint)
            if (auto *widget = qobject_cast<QWidget *>(watched))
                if (auto *first = qobject_cast<qel::FirstWindow *>(widget->window())) {
                    told_ = true;
                    std::printf("started first\n");
                    std::fflush(stdout);
                    QAbstractButton *end = first->EndProgram();
                    QMetaObject::invokeMethod(end, &QAbstractButton::click, Qt::QueuedConnection);
                }
        return QObject::eventFilter(watched, event);
    }

private:
    bool told_ = false;
};

// Once the program has ended and kept what it keeps, the rest of its teardown (the windows, the models,
// Qt's own) only holds the process up, so it ends at once: its work folder removed and what it drew sent
// to the display. Work still queued (a chart's build for its next paint) would draw nothing that anyone
// sees, so it is dropped first. Waiting for the display to have drawn it would only hold the end up. Qt's own
// end still runs while the program holds the clipboard, as only then does a clipboard manager take the copy
// over.
class ProgramEnd {
public:
    explicit ProgramEnd(const plat::folders::FolderResult &work) : workFolder_(std::in_place, work) {}
    int operator()(int status) {
        if (QGuiApplication::clipboard()->ownsClipboard())
            return status;
        workFolder_.reset();
        QCoreApplication::removePostedEvents(nullptr);
        plat::sendToDisplay();
        std::fflush(nullptr);
        std::_Exit(status);
    }

private:
    std::optional<plat::folders::RunFolderRemoval> workFolder_;
};

} // namespace

int main(int argc, char **argv) {
#ifdef __GLIBC__
    // The models' tables (horizons, unit tables, result months) are made and dropped many times in a start;
    // from the heap, and kept there when freed, they are reused instead of mapped and faulted in anew. The
    // climate's hour tables, larger, still come mapped, zero and untouched until written.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    qel::ProgramApplication app(argc, argv);
    const plat::FontConfigurationReadAhead fonts;
    QApplication::setApplicationName("QEL");
    plat::useProgramFont();
    // Qt's own texts in the machine's language until the settings name the user's.
    plat::useQtTranslations(plat::windowsLanguageName());
    // For the start-up time bench: the program reports and ends once its start has calculated.
    const bool endWhenStarted = std::getenv("QEL_END_WHEN_STARTED") != nullptr;

    plat::QtPrompt windowPrompt;
    UnwatchedPrompt unwatchedPrompt;
    qel::Prompt &prompt = endWhenStarted ? static_cast<qel::Prompt &>(unwatchedPrompt) : windowPrompt;
    FirstWindowShown firstWindowShown;
    if (endWhenStarted)
        app.installEventFilter(&firstWindowShown);
    plat::QtMessageLoop messageLoop;
    qel::ProgramRunIndicator busy;
    qel::ScopedProgramState state;
    state->prompt = &prompt;
    state->messageLoop = &messageLoop;
    state->calculation.indicator = &busy;
    qel::CalcShowProgress coolingWindow([]() -> qel::Language & { return qel::popt().Language(); });
    state->calculation.coolingProgress = &coolingWindow;

    const plat::folders::FolderResult work = plat::folders::workFolder("QEL");
    ProgramEnd end(work);
    if (!work)
        tellProblems({work.error});

    // The main window exists from the start, hidden, so the runs of the start reach the results window.
    qel::installProgramWindows(nullptr);
    qel::Grunden mainWindow;
    qel::mainWindowState().controls = qel::mainWindowControls(mainWindow);
    qel::installProgramResults();

    qel::QtStartupWindows settingsWindows;
    ProgramStartWindows startWindows([&mainWindow]() -> qel::Grunden & { return mainWindow; });
    qel::StartSequenceInputs in;
    in.arguments.assign(argv + 1, argv + argc);
    in.localeLanguage = plat::windowsLanguageName();
    in.backupFolder = qel::backupFolder();
    if (work)
        in.workFolder = work.path;
    in.steps = qel::standardStartSteps(settingsWindows);
    const qel::StartResult started = qel::RunStartSequence(startWindows, in);
    if (started.end == qel::StartEnd::ProgramEnded)
        return end(0);
    plat::useQtTranslations(qel::popt().Language().DefinedLanguage);
    if (const auto &templates = qel::startSequence().mainWindowTemplates) {
        qel::fileCommandHooks().templateName = templates->names;
        qel::fileCommandHooks().templateFile = templates->files;
    }
    if (endWhenStarted) {
        std::printf("started %d\n", started.end == qel::StartEnd::MainWindowShown ? 1 : 0);
        std::fflush(stdout);
        return end(started.end == qel::StartEnd::MainWindowShown ? 0 : 1);
    }
    // After a start error the start window stays open for the user to close, with the main window only
    // when the start had shown it.
    if (started.end == qel::StartEnd::Failed && !mainWindow.isVisible() && !startWindows.startWindow())
        return end(1);
    const int status = app.exec();
    qel::removeAllNotesWorkingFiles(qel::notesWorkingFiles());

    // Material edits are kept under the name the next start reads.
    if (auto stored = qel::storeMaterialLibrary(); !stored)
        tellProblems({stored.error});
    return end(status);
}
