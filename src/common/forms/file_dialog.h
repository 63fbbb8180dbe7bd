#pragma once
// What a file dialog is asked, and the Qt dialog that asks it. A window asks the desktop its opener gave it
// (common/forms/window_desktop.h), never the dialog itself.
#include <QWidget>

#include <string>

namespace qel {

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string folder;           // a folder, or a file to start on
    std::string filter;           // "konstruktion (*.qem)|*.qem|Alla filer (*.*)|*.*"
    std::string defaultExtension; // "qem"
    // Last, so that requests written in field order keep their meaning.
    bool chooseFolder = false; // a folder is chosen, not a file (filter and extension unused)
};

// The save dialog of an Excel workbook.
FileDialogRequest workbookSaveRequest();

// The file (or folder) the user chose in the Qt dialog, or "" when the dialog was cancelled.
std::string askFileInDialog(QWidget *parent, const FileDialogRequest &request);

// "name|*.x|All|*.*" (a name may carry its pattern: "name (*.x)|*.x") as Qt writes filters.
QString qtFileFilter(const std::string &filter);

} // namespace qel
