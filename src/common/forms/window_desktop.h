#pragma once
// What a window asks of the desktop it runs on: a file chosen in a file dialog, a document opened with the
// desktop's program for it, and the main window it stands centred on. Its opener hands it one; the
// program's answers through the replaceable hooks a test or a run without a person installs.
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"

#include <string>

class QWidget;

namespace qel {

class WindowDesktop {
public:
    virtual ~WindowDesktop() = default;
    // The file (or folder) the user chose, or "" when the dialog was cancelled.
    virtual std::string askFile(QWidget *parent, const FileDialogRequest &request) = 0;
    // Opens a document the program wrote with the desktop's default application.
    virtual void openDocument(const std::string &path) = 0;
    // The main window, the current form and the screen the forms are placed on.
    virtual FormGlobals &forms() = 0;
};

} // namespace qel
