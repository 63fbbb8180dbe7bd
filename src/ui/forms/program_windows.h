#pragma once
// Connects the shared helpers and the start-up to the windows: the missing data-file window that the
// data-file search shows, the installed printers, the main window's menus, and the end of the program as
// a request to close the main window normally.
#include "startup/data_file_search.h"

#include <QMainWindow>

namespace qel {

// The missing data-file window filled from the search's request and shown modeless.
class QtMissingFileWindow : public MissingFileWindow {
public:
    void show(const MissingFileRequest &request) override;
};

// Installs all of the above in the current program state. mainWindow may be null while the program starts;
// an end request then only stops the start-up, which its caller checks (programEndRequested()).
void installProgramWindows(QMainWindow *mainWindow);

// The settings window and the about window over the program, as the main window's menu opens them.
void showProgramOptions();
void showProgramAbout(QWidget *parent);

} // namespace qel
