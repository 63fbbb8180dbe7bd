#include "support/qt_program_start.h"

#include "common/forms/main_window_controls.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/start_sequence_windows_qt.h"
#include "ui/forms/start_window.h"
#include "ui/forms/startup_windows_qt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

namespace qeltest {

using namespace qel;

StartResult startThroughTheStartMenu(const ProgramStartRequest &request, std::unique_ptr<Grunden> &main,
                                     QtStartupWindows &settingsWindows, QtStartSequenceWindows &windows) {
    installProgramWindows(nullptr);
    main = std::make_unique<Grunden>();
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
    QTimer user;
    const int row = request.templateRow;
    QObject::connect(&user, &QTimer::timeout, [&windows, &request, row] {
        Present *w = windows.startWindow();
        if (w && w->TextIn(row)->isVisible() && w->DERSTCheck()->isVisible() &&
            windows.startWindowState().v.SelType == 0) {
            if (request.onStartWindow)
                request.onStartWindow(*w);
            QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2),
                             w->TextIn(row)->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(w->TextIn(row), &down);
        }
    });
    user.start(50);
    const StartResult r = RunStartSequence(windows, in);
    user.stop();
    // What the start left queued (the start window's closing, the results window's hosting) runs.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    return r;
}

} // namespace qeltest
