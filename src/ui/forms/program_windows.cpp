#include "ui/forms/program_windows.h"
#include "common/forms/window_slot.h"
#include "ui/forms/program_desktop.h"

#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/helper_services.h"
#include "compliance/forms/bbr_ask.h"
#include "platform/qt/form.h"
#include "platform/qt/print_services.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/forms/missing_file_window.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/init_program.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "ui/forms/about_window.h"
#include "ui/forms/grunden.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/option_form.h"
#include "ui/forms/program_windows_state.h"

#include <QApplication>
#include <QPointer>

namespace qel {

using plat::toQString;
using plat::toStdString;

// The window's slot lives as long as the program state, so the window is made once and reused.
struct MissingFileWindowSlot {
    plat::FormSlot<StartSelectFile> slot;
};

namespace {

// The end of the program closes the main window.
class MainWindowControl : public ProgramControl {
public:
    explicit MainWindowControl(QMainWindow *window) : window_(window) {}
    void endProgramNow() override {
        // Closing the main window runs its own closing questions; a queued call lets the caller finish.
        if (window_)
            QMetaObject::invokeMethod(window_.data(), "close", Qt::QueuedConnection);
    }

private:
    QPointer<QMainWindow> window_;
};

// The printers are the system's.
class QtStartWindows : public StartWindows {
public:
    PrinterEnumeration installedPrinters() override;
};

PrinterEnumeration QtStartWindows::installedPrinters() {
    PrinterEnumeration printers;
    // Without the print module there are no printers; a print tells the user why.
    std::string why;
    if (const plat::PrintServices *services = plat::printServices(why)) {
        printers.deviceNames = services->printerNames();
        printers.defaultDeviceName = services->defaultPrinterName();
    }
    return printers;
}

} // namespace

void QtMissingFileWindow::show(const MissingFileRequest &r) {
    plat::FormSlot<StartSelectFile> &slot = qel::programWindows().missingFileWindowSlot().slot;
    StartSelectFile &w = slot.load(programMissingFileContext(slot));
    w.Use_this_as_the_default_directory()->setValue(1);
    w.Use_this_as_the_default_directory()->setCaption(toQString(r.defaultDirection));
    w.Skip_this_search_Run_QEL_without_the_file()->setCaption(toQString(r.skipCaption));
    w.Skip_this_search_Run_QEL_without_the_file()->setVisible(true);
    w.FileNameT()->setCaption(toQString(r.ShortName));
    w.DirPath()->setText(toQString(r.Folder));
    w.File1()->setPattern(toQString(r.Pattern));
    try {
        w.File1()->setPath(toQString(r.Folder));
    } catch (const std::exception &) {
        // A folder that does not exist leaves the list empty; the user picks another.
    }
    w.Missing_file_for()->setCaption(toQString(r.missingFileFor));
    w.Descript()->setCaption(toQString(r.descript));
    w.ok()->setCaption(toQString(r.okCaption));
    w.end_program()->setCaption(toQString(r.endCaption));
    w.Change()->setCaption(toQString(r.changeCaption));
    w.SELECT_FILE()->setCaption(toQString(r.selectFile));
    w.Standard_plats_för_filer()->setCaption(toQString(r.standardFolder));
    w.CommonDialog1.DialogTitle = r.dialogTitle;
    w.CommonDialog1.FileName = r.ShortName;
    w.CommonDialog1.Filter = r.dialogFilter;
    w.CommonDialog1.Flags = 0;
    w.CommonDialog1.InitDir = r.Folder;
    w.show();
}

void installProgramWindows(QMainWindow *mainWindow) {
    dataFileSearch().window = std::make_shared<QtMissingFileWindow>();
    initProgram().windows = std::make_shared<QtStartWindows>();
    if (mainWindow) {
        auto *grunden = dynamic_cast<Grunden *>(mainWindow);
        mainWindowState().controls =
            grunden ? mainWindowControls(*grunden) : std::make_shared<QtMainWindowControls>(mainWindow);
        // What places windows on the main window finds it here.
        formGlobals().Grunden = mainWindow;
    }
    helperServices().control = std::make_shared<MainWindowControl>(mainWindow);
    // The climate readers ask for the zone a climate file does not give.
    state().project.climateHost.askZone = askBBRZone;
}

void showProgramOptions() {
    ListPrintersWhenNeeded();
    showOptionForm(popt(), project(), {mainModule(), languageGlobals(), mainWindowState(), resultDiagrams()});
}

void showProgramAbout(QWidget *parent) {
    showAboutWindow(programWindows().aboutWindow(), {popt(), projectGlobals().ProgramYear}, parent);
}

} // namespace qel
