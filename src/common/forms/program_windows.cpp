#include "common/forms/program_windows.h"
#include "platform/qt/window_slot.h"

#include "common/forms/main_window_controls.h"
#include "common/helper_services.h"
#include "platform/qt/form.h"
#include "settings/forms/missing_file_window.h"
#include "startup/init_program.h"
#include "startup/main_window_state.h"

#include <QApplication>
#include <QPointer>
#include <QPrinterInfo>

namespace qel {

namespace {

// The window's slot lives as long as the program state, so the window is made once and reused.
struct MissingFileWindowSlot {
    plat::FormSlot<StartSelectFile> slot;
};

QString qs(const std::string &s) {
    return QString::fromStdString(s);
}

PrinterEnumeration installedPrinters() {
    PrinterEnumeration printers;
    for (const QString &name : QPrinterInfo::availablePrinterNames())
        printers.deviceNames.push_back(name.toStdString());
    printers.defaultDeviceName = QPrinterInfo::defaultPrinterName().toStdString();
    return printers;
}

} // namespace

void QtMissingFileWindow::show(const MissingFileRequest &r) {
    plat::FormSlot<StartSelectFile> &slot = plat::windowObject<MissingFileWindowSlot>().slot;
    StartSelectFile::Context context = programMissingFileContext();
    // The window's end button asks the program to end; the window goes, so the search stops waiting.
    context.endProgram = [&slot] {
        requestProgramEnd();
        slot.unload();
    };
    StartSelectFile &w = slot.load(std::move(context));
    w.Use_this_as_the_default_directory()->setValue(1);
    w.Use_this_as_the_default_directory()->setCaption(qs(r.defaultDirection));
    w.Skip_this_search_Run_QEL_without_the_file()->setCaption(qs(r.skipCaption));
    w.Skip_this_search_Run_QEL_without_the_file()->setVisible(true);
    w.FileNameT()->setCaption(qs(r.ShortName));
    w.DirPath()->setText(qs(r.Folder));
    w.File1()->setPattern(qs(r.Pattern));
    try {
        w.File1()->setPath(qs(r.Folder));
    } catch (const std::exception &) {
        // A folder that does not exist leaves the list empty; the user picks another.
    }
    w.Missing_file_for()->setCaption(qs(r.missingFileFor));
    w.Descript()->setCaption(qs(r.descript));
    w.ok()->setCaption(qs(r.okCaption));
    w.end_program()->setCaption(qs(r.endCaption));
    w.Change()->setCaption(qs(r.changeCaption));
    w.SELECT_FILE()->setCaption(qs(r.selectFile));
    w.Standard_plats_för_filer()->setCaption(qs(r.standardFolder));
    w.CommonDialog1.DialogTitle = r.dialogTitle;
    w.CommonDialog1.FileName = r.ShortName;
    w.CommonDialog1.Filter = r.dialogFilter;
    w.CommonDialog1.Flags = 0;
    w.CommonDialog1.InitDir = r.Folder;
    w.show();
}

void installProgramWindows(QMainWindow *mainWindow) {
    dataFileSearch().window = std::make_shared<QtMissingFileWindow>();
    initProgram().enumeratePrinters = installedPrinters;
    if (mainWindow)
        mainWindowState().controls = std::make_shared<QtMainWindowControls>(mainWindow);
    HelperServices &services = helperServices();
    QPointer<QMainWindow> window = mainWindow;
    services.endProgramNow = [&services, window] {
        services.endRequested = true;
        // Closing the main window runs its own closing questions; a queued call lets the caller finish.
        if (window)
            QMetaObject::invokeMethod(window.data(), "close", Qt::QueuedConnection);
    };
}

} // namespace qel
