#include "common/forms/program_windows.h"
#include "common/helper_services.h"
#include "construction/material.h"
#include "platform/folders.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_calculation_indicator.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/qt/qt_prompt.h"
#include "results/forms/program_results.h"
#include "settings/backup.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/init_program.h"
#include "startup/material_library_file.h"
#include "startup/program_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/startup_windows_qt.h"

#include <QApplication>

#include <string>

namespace {

// The project file named on the command line, without the quotes a shell link may leave around it.
std::string startString(int argc, char **argv) {
    if (argc < 2)
        return {};
    std::string arg = argv[1];
    std::erase(arg, '"');
    return arg;
}

void tellProblems(const std::vector<std::string> &problems) {
    for (const std::string &p : problems)
        qel::state().prompt->messageBox(p, qel::MsgButtons::OK, qel::MsgIcon::Exclamation, "QEL");
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("QEL");
    plat::installFontSubstitutions();

    plat::QtPrompt prompt;
    plat::QtMessageLoop messageLoop;
    plat::QtCalculationIndicator busy;
    qel::ScopedProgramState state;
    state->prompt = &prompt;
    state->messageLoop = &messageLoop;
    state->calculation.indicator = &busy;

    // The backup folder and its clean-up, then the program's own temporary folder.
    tellProblems(qel::prepareBackupFolderAtStart(qel::backupFolder(), *state->clock).problems);
    const plat::folders::FolderResult work = plat::folders::workFolder("QEL");
    const plat::folders::RunFolderRemoval removeWorkFolderAtEnd(work);
    if (work)
        qel::TempDir() = work.path.string() + "/";
    else
        tellProblems({work.error});

    qel::ProgramSettings &settings = qel::createProgramSettings();
    qel::QtStartupWindows startupWindows;
    if (settings.Initialize(startString(argc, argv), startupWindows) == qel::StartOutcome::EndProgram)
        return 0;

    // The data libraries, the global model objects and the default project; a window that asks for a
    // missing file may end the start-up here.
    qel::installProgramWindows(nullptr);
    qel::InitProgram();
    if (qel::programEndRequested())
        return 0;

    qel::Grunden mainWindow;
    qel::installProgramWindows(&mainWindow);
    // The start is over: from now on the main window's placement is kept.
    settings.NewStart = 0;
    mainWindow.show();
    qel::installProgramResults();
    const int status = app.exec();

    // Material edits are kept under the name the next start reads.
    if (auto stored = qel::storeMaterialLibrary(); !stored)
        tellProblems({stored.error});
    return status;
}
