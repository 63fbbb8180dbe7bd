#pragma once
// The program's file dialogs. Every window asks through askFile, so one replaceable hook answers for all
// of them: a test or a run without a person sets it, and the Qt dialog asks when it is left empty.
#include <QWidget>

#include <functional>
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

// The chosen file, or "" when the user cancelled. Empty: the Qt dialog asks.
using FileDialogHook = std::function<std::string(const FileDialogRequest &)>;
FileDialogHook &fileDialogHook();

// The file (or folder) the user chose, or "" when the dialog was cancelled.
std::string askFile(QWidget *parent, const FileDialogRequest &request);

// "name|*.x|All|*.*" (a name may carry its pattern: "name (*.x)|*.x") as Qt writes filters.
QString qtFileFilter(const std::string &filter);

} // namespace qel
